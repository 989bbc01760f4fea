#include "content/scenes/tutorial_scene.h"

#include "content/menus/menu_scenes.h"

#include "content/menus/menu_kit.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "game/core/events/vn_event_aggregator.h"
#include "game/level/load_template.h"
#include "game/level/pointer.h"
#include "game/level/vn_tutorial_control.h"
#include "game/level/vn_tutorial_level_logic.h"
#include "game/menus/n_game_menu.h"
#include "game/menus/vn_template_ui.h"

namespace content {
namespace {

namespace kit = content::menu_kit;
using pe::Vec2;

// The tutorial's harvest pays through the level hub, as the hunt's gains do.
class TutorialHarvestReward : public pe::Component {
  public:
    void OnEnable() override {
        VnEventAggregator::resourceHarvested.Add(this, &TutorialHarvestReward::OnHarvest);
    }
    void OnDisable() override {
        VnEventAggregator::resourceHarvested.Remove(this, &TutorialHarvestReward::OnHarvest);
    }
    std::string TypeName() const override { return "TutorialHarvestReward"; }

  private:
    // A carcass pays once, however often its marker is used.
    void OnHarvest(pe::Object* carcass) {
        if (!carcass) return;
        for (const pe::Ref<pe::Object>& paid : paid_)
            if (paid.Get() == carcass) return;
        paid_.emplace_back(carcass);
        VnEventAggregator::coin.Raise(kTutorialHarvestGold);
        VnEventAggregator::exp.Raise(kTutorialHarvestExperience);
    }
    std::vector<pe::Ref<pe::Object>> paid_;
};

// One Triceratops on the nearest spawn point, and two more farther out, so the first is easy to find.
void PlaceAnimals(pe::Scene& scene) {
    pe::TemplateRef triceratops = LoadTemplate(scene.world().resources(), "Prefabs/Animals/Triceratops");
    if (!triceratops) {
        pe::Log::Error("tutorial: no Triceratops template; the tutorial has nothing to hunt");
        return;
    }
    std::vector<Pointer*> points = scene.FindObjectsOfType<Pointer>();
    pe::Object& animals = scene.Create("Animals");
    for (std::size_t i = 0; i < points.size() && i < 3; ++i) {
        pe::Object& animal = scene.Instantiate(*triceratops, points[i]->object().position(),
                                               points[i]->object().rotation(), &animals);
        animal.name = triceratops->name;
    }
}

// Three hints, one after another: walking, shooting, harvesting. Each goes with its button or by itself.
void AddHintPanels(pe::Scene& scene, pe::Object& parent) {
    pe::Object& root = scene.Create(names::kTutorialPanels, &parent);
    root.AddComponent<pe::Widget>().Stretch();
    auto& control = root.AddComponent<VnTutorialControl>();
    control.swichTime = 1;
    control.autoDismissSeconds = 6;
    control.completesTutorial = false;  // the tutorial is done when it is won
    int i = 0;
    for (const char* key : {"tutorial_hint_move", "tutorial_hint_shoot", "tutorial_hint_harvest"}) {
        pe::Image& panel =
            kit::Panel(scene, "TutorialPanel" + std::to_string(i++), root, Vec2(0, 150), Vec2(700, 130));
        kit::Text(scene, "Text", panel.object(), Vec2(0, 22), Vec2(660, 60), std::string("[") + key + "]", 24,
                  true);
        pe::Button& ok =
            kit::Button(scene, "OkButton", panel.object(), Vec2(0, -36), Vec2(160, 44), "[ok]", 24);
        ok.onClick.Add(&control, &VnTutorialControl::ExitPanel);
        control.panels.emplace_back(&panel.object());
    }
}

}  // namespace

void BuildTutorialController(pe::Scene& scene, const hunt_kit::Interface& ui,
                             const TutorialWidgets& widgets) {
    // No clock and no count in the tutorial: the first harvest ends it.
    if (pe::Object* clock = ui.hud->FindChild(names::kTimeLabel)) clock->SetActive(false);
    if (pe::Object* count = widgets.gamePanel.FindChild(names::kHarvested)) count->SetActive(false);
    if (pe::Object* icon = widgets.gamePanel.FindChild("TargetIcon")) icon->SetActive(false);

    pe::Label& hint = kit::Text(scene, names::kTutorialHint, widgets.gamePanel, Vec2(0), Vec2(1000, 70),
                                "[tutorial_hint]", 26, true);
    hint.Place(Vec2(0.5f, 0), Vec2(0, 70), Vec2(1000, 70));

    // The win screen's next button leads on to the selection of locations and missions.
    ui.menu->SetNextLevelName(kSelectionScene);
    if (ui.screen) ui.screen->leadsOnTo = kSelectionScene;

    PlaceAnimals(scene);
    scene.Create("TutorialReward").AddComponent<TutorialHarvestReward>();

    auto& logic = scene.Create(names::kTutorial).AddComponent<VnTutorialLevelLogic>();
    logic.tutorialObj = &hint.object();
    AddHintPanels(scene, widgets.gamePanel);
    logic.back = &widgets.dim;
    logic.fullAlpha = pe::Color(0.04f, 0.06f, 0.04f, 0.75f);
    logic.coin.CoinLabel = &widgets.coins;
    logic.coin.CoinsAnim = &widgets.coinTween;
    logic.experience.ExpLabel = &widgets.experience;
    logic.experience.ExperienceAnim = &widgets.experienceTween;
}

}  // namespace content
