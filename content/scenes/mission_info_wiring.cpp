/*
 * Builds two separate parts of a hunt's interface: an info panel opened from a button on the pause
 * panel, and a hint that slides within the HUD. Each is a set of widgets with one controller,
 * VnInfoPanel or Hint, which is handed pointers to the widgets and is called by a button's click.
 * The interface must be built first, and either part is left out by itself when what it hangs on
 * is absent.
 */
#include "content/scenes/mission_info_wiring.h"

#include "content/art/shop_pictures.h"
#include "content/menus/menu_kit.h"
#include "content/scenes/hunt_scenes.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "game/level/hint.h"
#include "game/level/vn_info_panel.h"
#include "game/menus/n_game_menu.h"

namespace content {

namespace {

namespace kit = content::menu_kit;
using pe::Vec2;

// Narrow enough to pass between the run and zoom buttons on a 4:3 screen.
constexpr Vec2 kHintSize{480, 130};
// It rises into the middle of the view, between the goals and the controls, and sinks away again.
constexpr float kHintShownY = 20;
// Measured from the middle of the view, so the slide covers 80 units, from -60 up to 20.
constexpr float kHintHiddenY = -60;
// Game time: the briefing runs the hunt at a crawl, so the hint comes once play has begun.
constexpr float kHintDelaySeconds = 1.5f;

void AddInfoPanel(pe::Scene& scene, const hunt_kit::Interface& ui) {
    // The parent is needed too, because the info panel becomes a sibling of the pause panel and
    // not its child.
    pe::Object* pause = ui.menu ? ui.menu->pausePanel.Get() : nullptr;
    if (!pause || !pause->parent()) return;
    pe::World& world = scene.world();
    // Location 0's picture stands for the whole set, so the pictures are registered once however
    // many scenes ask for them.
    if (!world.resources().Exists("Sprites/UI/" + art::LocationPicture(0)))
        art::RegisterShopPictures(world.resources());

    pe::Button& open = kit::Button(scene, names::kInfoButton, *pause, Vec2(195, 185), Vec2(56, 56), "i", 32);

    // Over the pause panel: made after it under the same layer.
    pe::Image& back = kit::Panel(scene, names::kInfoPanel, *pause->parent(), Vec2(0, 20), Vec2(560, 440));
    auto& group = back.object().AddComponent<pe::CanvasGroup>();
    group.alpha = 0;
    pe::Object& picture = scene.Create("MissionInfoPicture", &back.object());
    picture.AddComponent<pe::Widget>().Place(Vec2(0.5f), Vec2(0, 40), Vec2(440, 240), Vec2(0.5f));
    auto& cap = picture.AddComponent<pe::Image>();
    pe::Label& title =
        kit::Text(scene, names::kInfoTitle, back.object(), Vec2(0, 185), Vec2(500, 52), "", 38);
    title.color = kit::kTitle;
    pe::Button& close =
        kit::Button(scene, names::kInfoBack, back.object(), Vec2(0, -165), Vec2(240, 56), "[back]");
    back.object().SetActive(false);

    // The controller has an object of its own, since the panel starts inactive and the open button
    // must still reach it.
    auto& info = scene.Create(names::kInfoControl).AddComponent<VnInfoPanel>();
    info.infoPanel = &group;
    info.cap = &cap;
    info.capTitle = &title;
    info.backButton = {&close};
    // Pushed in location order, so the index in caps is the location's number.
    for (int l = 0; l < art::kPictureLocations; ++l)
        info.caps.push_back(world.resources().Load<pe::Sprite>("Sprites/UI/" + art::LocationPicture(l)));
    cap.sprite = info.caps.empty() ? nullptr : info.caps.front();
    open.onClick.Add(&info, &VnInfoPanel::ShowInfoPanel);
}

void AddHint(pe::Scene& scene, const hunt_kit::Interface& ui) {
    if (!ui.hud) return;
    pe::Object& holder = scene.Create(names::kHint, ui.hud);
    holder.AddComponent<pe::Widget>().Stretch();
    pe::Image& panel = kit::Panel(scene, names::kHintPanel, holder, Vec2(0), kHintSize);
    // Starts where the tween's from value is, so the panel does not jump when the slide begins.
    panel.Place(Vec2(0.5f), Vec2(0, kHintHiddenY), kHintSize, Vec2(0.5f));
    // The text spans -230 to 134 across the panel and the button 138 to 228, which leaves 4 units
    // between them.
    kit::Text(scene, "HintText", panel.object(), Vec2(-48, 0), Vec2(364, 122), "[hint_skins_and_doors]", 18,
              true);
    pe::Button& close =
        kit::Button(scene, names::kHintClose, panel.object(), Vec2(183, 0), Vec2(90, 52), "[ok]");
    auto& slide = panel.object().AddComponent<pe::TweenPosition>();
    slide.from = pe::Vec3(0, kHintHiddenY, 0);
    slide.to = pe::Vec3(0, kHintShownY, 0);
    slide.duration = 0.5f;
    auto& hint = holder.AddComponent<Hint>();
    hint.tweenP = &slide;
    hint.showDelay = kHintDelaySeconds;
    close.onClick.Add(&hint, &Hint::CloseHintPanel);
}

}  // namespace

void AddMissionInfo(pe::Scene& scene, const hunt_kit::Interface& ui) {
    AddInfoPanel(scene, ui);
    AddHint(scene, ui);
}

}  // namespace content
