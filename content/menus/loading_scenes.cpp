#include <memory>
#include <string>

#include "content/art/shop_pictures.h"
#include "content/level/level_data.h"
#include "content/menus/menu_kit.h"
#include "content/menus/menu_scenes.h"
#include "content/menus/picture_fit.h"
#include "content/menus/settings_panel.h"
#include "content/sounds/music_library.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/core/mission.h"
#include "game/core/prefs_components.h"
#include "game/menus/custom_info_level_loader.h"
#include "game/menus/custom_level_loader.h"
#include "game/menus/loading_widgets.h"
#include "game/menus/vn_loading_info_control.h"

namespace content {

using namespace menu_kit;

namespace {

// The sprite is not registered among the resources; it lives as long as someone holds the pointer.
// Its size is fixed at 64 by 64.
std::shared_ptr<const pe::Sprite> Picture(std::string name, std::string texture) {
    return std::make_shared<const pe::Sprite>(pe::Sprite{std::move(name), std::move(texture), {64, 64}});
}

// A spinning ring whose fill swings between empty and full, with a small spinner inside it.
void Spinner(pe::Scene& scene, pe::Object& parent, pe::Vec2 position, float size) {
    pe::Object& ring = scene.Create("Spinner", &parent);
    auto& ringImage = ring.AddComponent<pe::Image>();
    ringImage.sprite = scene.world().resources().Load<pe::Sprite>("Sprites/UI/Knob");
    ringImage.type = pe::Image::Type::Filled;
    ringImage.fillMethod = pe::FillMethod::Radial360;
    ringImage.color = kTitle;
    ringImage.raycastTarget = false;
    ringImage.Place({0.5f, 0.5f}, position, {size, size});
    auto& rotator = ring.AddComponent<NURotator>();
    rotator.SpeedVector = {0, 0, -120};
    rotator.speedFillUp = 0.8f;
    rotator.speedFillDown = 0.8f;

    // A child of the ring, centred in it at half its size: 60 by 60 for the ring of 120 on the
    // loading screen.
    pe::Object& dot = scene.Create("Indicator", &ring);
    auto& dotImage = dot.AddComponent<pe::Image>();
    dotImage.sprite = scene.world().resources().Load<pe::Sprite>("Sprites/UI/Crosshair");
    dotImage.color = kText;
    dotImage.raycastTarget = false;
    dotImage.Place({0.5f, 0.5f}, {0, 0}, {size * 0.5f, size * 0.5f});
    dot.AddComponent<LoadingIndicator>().speed = 200;
}

// A row of the briefing: a text on the left, and a count on the right when `count` is given.
pe::Object& GoalRow(pe::Scene& scene, pe::Object& goals, const std::string& name, const std::string& text,
                    pe::Label** count = nullptr) {
    return CountRow(scene, goals, name, text, {}, count);
}

// The weapon row is the weapon's picture itself (drawn at its own aspect in the middle), so showing the
// picture shows the row.
pe::Image& WeaponRow(pe::Scene& scene, pe::Object& goals) {
    pe::Object& row = scene.Create("GoalWeapon", &goals);
    auto& picture = row.AddComponent<pe::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    picture.Place({0.5f, 1}, {0, 0}, {560, 36}, {0.5f, 1});
    // The text ends at -20, left of the centre, to leave the middle to the picture. As a child of
    // the picture's object it is shown and hidden with it.
    pe::Label& label = Text(scene, "Text", row, {-150, 0}, {260, 36}, "[goal_weapon]", 26, true);
    label.alignment = pe::TextAlignment::MiddleLeft;
    return picture;
}

}  // namespace

void BuildLoadingScene(pe::Scene& scene) {
    // The loader wakes first: it loads the localization table before the texts below ask for it.
    scene.Create("Loader").AddComponent<CustomLevelLoader>();
    // The first scene of every run: the file store is saved from here on (the listener keeps itself).
    scene.Create("FileStoreSaveListener").AddComponent<FileStoreSaveListener>();
    AddMusicPlayer(scene);
    AddStoredGraphics(scene, false);

    pe::Object& ui = scene.Create("LoadingUI");
    Root(ui);
    Backdrop(scene, "Background", ui, kBackdrop);
    pe::Label& title = Text(scene, "Title", ui, {0, 120}, {900, 90}, "[game_title]", 64, true);
    title.fontStyle = pe::Label::FontStyle::Bold;
    title.color = kTitle;
    Spinner(scene, ui, {0, -40}, 120);
    pe::Label& label = Text(scene, "LoadingLabel", ui, {0, -170}, {400, 48}, "[loading]", 32, true);
    label.object().AddComponent<NULoadingLabel>().text = &label;
}

void BuildBriefingScene(pe::Scene& scene) {
    BuildLevelData(scene);

    // The whole briefing hangs below the loader's object, which outlives this scene.
    pe::Object& root = scene.Create("Briefing");
    Root(root, 100);
    auto& loader = root.AddComponent<CustomInfoLevelLoader>();
    auto& info = root.AddComponent<VnLoadingInfoControl>();

    // The chosen location's view over a plain backdrop: as high as the screen and as wide as its shape
    // gives, so it is never stretched (a wide phone shows the backdrop at its sides).
    Backdrop(scene, "Background", root, {0.16f, 0.24f, 0.15f, 1});
    auto& view = scene.Create("LocationPicture", &root).AddComponent<pe::Image>();
    view.raycastTarget = false;
    view.color = {0.7f, 0.7f, 0.7f, 1};
    view.Stretch();
    KeepShapeByHeight(view.object());
    info.background = &view;
    for (int l = 0; l < art::kPictureLocations; ++l)
        info.locSprite.push_back(
            scene.world().resources().Load<pe::Sprite>("Sprites/UI/" + art::LocationPicture(l)));

    pe::Object& panel = Panel(scene, "BriefingPanel", root, {0, 10}, {720, 600}).object();
    pe::Label& title = Text(scene, "BriefingTitle", panel, {0, 255}, {640, 56}, "", 44);
    title.fontStyle = pe::Label::FontStyle::Bold;
    title.color = kTitle;
    info.capTitle = &title;
    Text(scene, "GoalsHeading", panel, {0, 200}, {640, 36}, "[goals]", 28, true);

    pe::Object& goals = scene.Create("Goals", &panel);
    goals.AddComponent<pe::Widget>().Place({0.5f, 0.5f}, {0, 20}, {560, 320});
    goals.AddComponent<StackRows>();
    AddGoalRows(info, "Goal", "[goal_kill]: ",
                [&](const std::string& name, const std::string& text, pe::Label** count) -> pe::Object& {
                    return GoalRow(scene, goals, name, text, count);
                });
    info.gunQuest = &WeaponRow(scene, goals);
    for (int i = 0; i < kWeaponTaskSlots; ++i)
        info.gunSprite.push_back(Picture("Weapon" + std::to_string(i), "Textures/UI/Ammo"));

    pe::Label& awardCaption =
        Text(scene, "AwardCaption", panel, {-90, -170}, {300, 40}, "[award]:", 28, true);
    awardCaption.alignment = pe::TextAlignment::MiddleRight;
    pe::Label& award = Text(scene, "Award", panel, {180, -170}, {200, 40}, "0", 32);
    award.alignment = pe::TextAlignment::MiddleLeft;
    award.color = kTitle;
    info.award = &award;

    pe::Image& bar = Panel(scene, "ProgressBar", panel, {0, -240}, {560, 28}, {0.05f, 0.08f, 0.05f, 1});
    auto& fill = scene.Create("Fill", &bar.object()).AddComponent<pe::Image>();
    fill.sprite = scene.world().resources().Load<pe::Sprite>("Sprites/UI/SliderFill");
    fill.type = pe::Image::Type::Filled;
    fill.fillMethod = pe::FillMethod::Horizontal;
    fill.fillOrigin = pe::FillOrigin::Left;
    fill.color = kTitle;
    fill.raycastTarget = false;
    fill.Stretch({4, 4}, {-4, -4});
    loader.progressBar = &bar.object();
    loader.fill = &fill;

    // Once the hunt has loaded, the bar gives way to the way in and, beside it, the way back.
    pe::Button& next = Button(scene, "NextButton", panel, {70, -240}, {420, 56}, "", 26);
    next.onClick.Add(&loader, &CustomInfoLevelLoader::Next);
    loader.nextButton = &next.object();
    info.nextButtonText = Caption(next.object());

    // The way back to the choice of hunt; Escape takes it too.
    pe::Button& back = Button(scene, "BriefingBackButton", panel, {-215, -240}, {130, 56}, "[back]", 26);
    back.onClick.Add(&loader, &CustomInfoLevelLoader::Back);
    loader.backButton = &back.object();
    loader.backScene = kSelectionScene;
}

}  // namespace content
