// The hunt's touch interface: the movement stick at the lower left, the look stick and the weapon buttons
// at the lower right (shot with its cooldown sweep, zoom with its two faces, reload while the magazine is
// not full, the magnification steps above the zoom), the ammunition text beside the shot button, and the
// run button above the movement stick. The sticks publish the named axes and the buttons call the touch
// controller. On a desktop window the sticks and buttons stay hidden (keys, mouse and gamepad play) and a
// key-help line shows instead until the first shot; a touch brings the touch controls back.
#include <memory>
#include <string>

#include "content/player/developer_tools.h"
#include "content/player/player.h"
#include "content/scenes/hud_art.h"
#include "content/weapons/weapon_stats.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/widget.h"
#include "game/hud/shoot_button.h"
#include "game/hud/vn_ammo_controll.h"
#include "game/hud/vn_hud_bindings.h"
#include "game/hud/vn_show_reloaded_button.h"
#include "game/hud/vn_zoom_button.h"
#include "game/hud/vn_zoom_slider.h"
#include "game/weapons/button_event_control.h"
#include "game/weapons/key_hints.h"
#include "game/weapons/subscription_buttons_event.h"
#include "game/weapons/switch_controls.h"
#include "game/weapons/touch_overlay.h"

namespace content {

namespace {

// Over the hunt's own interface (aim, ammunition, the menu's panels); it steps aside while a menu screen
// shows.
constexpr int kTouchSortingOrder = 5;
constexpr float kStickSize = 220;
constexpr float kKnobSize = 100;
constexpr pe::Color kButtonTint{1, 1, 1, 0.8f};
constexpr const char* kAmmoLabelName = "AmmoLabel";
constexpr const char* kTouchLayerName = "TouchLayer";
constexpr const char* kKeyHintsName = "KeyHints";

std::shared_ptr<const pe::Sprite> UISprite(pe::Scene& scene, const std::string& name) {
    return scene.world().resources().Load<pe::Sprite>("Sprites/UI/" + name);
}

pe::Image& Round(pe::Scene& scene, const std::string& name, pe::Object& parent, pe::Vec2 anchor,
                 pe::Vec2 position, float size, const std::string& sprite) {
    auto& image = scene.Create(name, &parent).AddComponent<pe::Image>();
    image.sprite = UISprite(scene, sprite);
    image.color = image.sprite ? kButtonTint : pe::Color(0.2f, 0.2f, 0.2f, 0.5f);
    image.Place(anchor, position, {size, size});
    return image;
}

void Icon(pe::Scene& scene, pe::Object& button, const std::string& icon, float size) {
    auto& image = scene.Create("Icon", &button).AddComponent<pe::Image>();
    image.sprite = UISprite(scene, icon);
    image.raycastTarget = false;
    image.Place({0.5f, 0.5f}, {0, 0}, {size, size});
}

void Stick(pe::Scene& scene, const char* name, pe::Object& parent, pe::Vec2 anchor, pe::Vec2 position,
           const char* horizontal, const char* vertical) {
    pe::Image& ring = Round(scene, name, parent, anchor, position, kStickSize, "JoystickBase");
    pe::Image& knob = Round(scene, "Knob", ring.object(), {0.5f, 0.5f}, {0, 0}, kKnobSize, "JoystickKnob");
    knob.raycastTarget = false;
    auto& stick = ring.object().AddComponent<pe::VirtualJoystick>();
    stick.horizontalAxis = horizontal;
    stick.verticalAxis = vertical;
    stick.background = &ring;
    stick.handle = &knob;
}

// A short sign drawn over a button, `offset` from its centre (symbols, so no language is needed).
void Caption(pe::Scene& scene, pe::Object& button, const std::string& text, int fontSize, pe::Vec2 offset) {
    auto& label = scene.Create("Caption", &button).AddComponent<pe::Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.fontStyle = pe::Label::FontStyle::Bold;
    label.color = pe::Color(0.15f, 0.15f, 0.15f, 1);
    label.Place({0.5f, 0.5f}, offset, {60, 60});
}

// Pressed, a button shrinks a little; released, it is back.
ButtonEventControl& PressEffect(pe::Object& button) { return button.AddComponent<ButtonEventControl>(); }

pe::Button& Pressable(pe::Image& back) {
    auto& button = back.object().AddComponent<pe::Button>();
    auto& effect = PressEffect(back.object());
    button.onPress.Add(&effect, &ButtonEventControl::OnPress);
    button.onRelease.Add(&effect, &ButtonEventControl::OnRelease);
    return button;
}

pe::Button& WeaponButton(pe::Scene& scene, const char* name, pe::Object& parent, pe::Vec2 position,
                         float size, const std::string& icon) {
    pe::Image& back = Round(scene, name, parent, {1, 0}, position, size, "Knob");
    Icon(scene, back.object(), icon, size * 0.6f);
    return Pressable(back);
}

// The magnification steps: a row of small buttons over the zoom button, with the marker that slides under
// the selected one (marker first, so it draws beneath them).
constexpr int kMagnificationButtons = 3;
constexpr float kStepSize = 54;

void MagnificationRow(pe::Scene& scene, pe::Object& gui, VnZoomSlider& slider) {
    pe::Object& row = scene.Create("Magnification", &gui);
    row.AddComponent<pe::Widget>().Place({1, 0}, {-150, 500}, {kMagnificationButtons * 70.0f, 64});
    pe::Image& marker = Round(scene, "ZoomMarker", row, {0.5f, 0.5f}, {-70, 0}, kStepSize + 6, "Knob");
    marker.raycastTarget = false;
    slider.Slider = &marker.object();
    for (int i = 0; i < kMagnificationButtons; ++i) {
        const std::string name = "ZoomStep" + std::to_string(i);
        pe::Image& back = Round(scene, name, row, {0.5f, 0.5f}, {-70.0f + 70.0f * static_cast<float>(i), 0},
                                kStepSize, "JoystickBase");
        auto& button = back.object().AddComponent<pe::Button>();
        auto& text = scene.Create("Text", &back.object()).AddComponent<pe::Label>();
        text.text = std::to_string(i + 1) + "x";
        text.fontSize = 24;
        text.fontStyle = pe::Label::FontStyle::Bold;
        text.Place({0.5f, 0.5f}, {0, 0}, {kStepSize, kStepSize});
        slider.zoomButton.emplace_back(&button);
    }
}

// Seconds a sweep of the shot button lasts at 60 frames a second for a pacing value, inverted: each step
// adds one frame's time and waits pacing / 100 s.
float PacingFor(float seconds) { return 100.0f * seconds / 60.0f; }

float ShotCycleSeconds(const content::weapons::WeaponStats& gun) {
    return gun.shotSeconds + (gun.worksAction() ? gun.cycleSeconds : 0.0f);
}

float ReloadSeconds(const content::weapons::WeaponStats& gun) {
    if (!gun.loadsOneByOne()) return gun.reloadSeconds;
    // One cartridge or shell usually: a top-up after a shot or two.
    return gun.reloadSeconds + gun.loadOneSeconds + gun.closeSeconds;
}

// The components that follow the weapon hub for the touch interface. They sit outside the interface's
// tree, which shows only once the hunt switches onto it, after the weapon has been put in the hands.
void WeaponDisplays(pe::Scene& scene, pe::Object& gui, SubscriptionButtonsEvent& events) {
    pe::Object& displays = scene.Create("WeaponDisplays");
    const auto& guns = content::weapons::Specs();
    pe::World& world = scene.world();

    auto& zoomFace = displays.AddComponent<VnZoomButton>();
    zoomFace.zoomButton = events.zoom->object().GetComponent<pe::Image>();
    zoomFace.inActive = world.resources().Load<pe::Sprite>(std::string("Sprites/UI/") + hud_art::kZoomIn);
    zoomFace.active = world.resources().Load<pe::Sprite>(std::string("Sprites/UI/") + hud_art::kZoomOut);

    auto& slider = displays.AddComponent<VnZoomSlider>();
    MagnificationRow(scene, gui, slider);

    pe::Object& shot = events.shot->object();
    auto& sweep = scene.Create("Cooldown", &shot).AddComponent<pe::Image>();
    sweep.sprite = UISprite(scene, hud_art::kCooldownRing);
    sweep.type = pe::Image::Type::Filled;
    sweep.fillMethod = pe::FillMethod::Radial360;
    sweep.fillOrigin = pe::FillOrigin::EdgeTop;
    sweep.SetFillAmount(0);
    sweep.raycastTarget = false;
    sweep.Stretch({-4, -4}, {4, 4});
    auto& shootButton = displays.AddComponent<ShootButton>();
    shootButton.reloadImage = &sweep;

    auto& reload = displays.AddComponent<VnShowReloadedButton>();
    reload.reloadedButton = &events.reload->object();
    events.reload->onClick.Add(&shootButton, &ShootButton::Reload, true);

    for (const auto& gun : guns) {
        zoomFace.enable.enableScope.push_back(!gun.zoomFov.empty());
        slider.count.push_back(static_cast<int32_t>(gun.zoomFov.size()));
        shootButton.shotSpeed.push_back(PacingFor(ShotCycleSeconds(gun)));
        shootButton.reloadSpeed.push_back(PacingFor(ReloadSeconds(gun)));
        reload.enable.enableScope.push_back(gun.reserve > 0);
    }
    // The crosshair's kick is bound here too; the hunt interface gives it its crosshair.
    displays.AddComponent<VnHudBindings>().shotButton = &shootButton;
}

// The ammunition text, between the shot and the zoom buttons; it stays when the touch controls do not
// show.
void AmmoDisplay(pe::Scene& scene, pe::Object& gui) {
    auto& back = scene.Create("AmmoBack", &gui).AddComponent<pe::Image>();
    back.sprite = UISprite(scene, "Panel");
    back.type = pe::Image::Type::Sliced;
    back.color = pe::Color(1, 1, 1, 0.85f);
    back.raycastTarget = false;
    back.Place({1, 0}, {-150, 308}, {150, 48});
    auto& icon = scene.Create("Icon", &back.object()).AddComponent<pe::Image>();
    icon.sprite = UISprite(scene, "Ammo");
    icon.raycastTarget = false;
    icon.Place({0, 0.5f}, {24, 0}, {34, 34});
    auto& label = scene.Create(kAmmoLabelName, &back.object()).AddComponent<pe::Label>();
    label.fontSize = 26;
    label.fontStyle = pe::Label::FontStyle::Bold;
    label.color = pe::Color(0.95f, 0.93f, 0.88f, 1);
    label.wrap = false;
    label.Place({0, 0.5f}, {44, 0}, {100, 40}, {0, 0.5f});
    label.alignment = pe::TextAlignment::MiddleLeft;
    back.object().AddComponent<VnAmmoControll>().AmmoLabel = &label;
}

// The desktop player's key help along the bottom edge, in the player's language.
void KeyHintLine(pe::Scene& scene, pe::Object& gui, TouchOverlay& overlay) {
    auto& label = scene.Create(kKeyHintsName, &gui).AddComponent<pe::Label>();
    label.text =
        "WASD move · mouse look · click shoot · right click zoom · wheel magnify · R reload · Shift run · "
        "Esc "
        "pause";
    label.fontSize = 20;
    label.color = pe::Color(0.95f, 0.93f, 0.88f, 0.9f);
    // Above the strip where the save warning would show.
    label.Place({0.5f, 0}, {0, 84}, {900, 56});
    auto& hints = gui.AddComponent<KeyHints>();
    hints.label = &label;
    hints.overlay = &overlay;
}

}  // namespace

pe::Object& BuildTouchControls(pe::Scene& scene) {
    hud_art::RegisterHudArt(scene.world().resources());
    pe::Object& gui = scene.Create(kTouchInterfaceName);
    auto& root = gui.AddComponent<pe::UIRoot>();
    root.manualHeight = 720;
    root.sortingOrder = kTouchSortingOrder;
    gui.AddComponent<pe::CanvasGroup>();  // SwitchControls fades it out while a menu screen shows

    // The sticks and buttons; on a desktop window they step aside until a touch asks for them.
    pe::Object& touch = scene.Create(kTouchLayerName, &gui);
    touch.AddComponent<pe::Widget>().Stretch();
    touch.AddComponent<pe::CanvasGroup>();
    auto& overlay = touch.AddComponent<TouchOverlay>();

    // Apart on the narrowest screen we support (800 x 600 is 960 units wide): the move stick spans 70 to
    // 290 units from the left, the look stick 370 to 590 from the right, clear of the reload button.
    Stick(scene, kMoveStickName, touch, {0, 0}, {180, 180}, "Horizontal", "Vertical");
    Stick(scene, kLookStickName, touch, {1, 0}, {-480, 170}, "HorizontalX", "VerticalY");

    auto& events = gui.AddComponent<SubscriptionButtonsEvent>();
    events.shot = &WeaponButton(scene, kShotButtonName, touch, {-150, 200}, 160, "Crosshair");
    pe::Image& zoomFace = Round(scene, kZoomButtonName, touch, {1, 0}, {-150, 390}, 110, hud_art::kZoomIn);
    zoomFace.color = pe::Color(1);
    events.zoom = &Pressable(zoomFace);
    events.reload = &WeaponButton(scene, kReloadButtonName, touch, {-300, 80}, 100, "Ammo");
    events.reload->object().SetActive(false);  // shown while the magazine is not full
    AmmoDisplay(scene, gui);
    WeaponDisplays(scene, touch, events);
    KeyHintLine(scene, gui, overlay);

    // Running lasts while the button is held, so it listens to the pointer going down and up.
    pe::Image& run = Round(scene, kRunButtonName, touch, {0, 0}, {180, 390}, 100, "Knob");
    Caption(scene, run.object(), ">>", 36, {0, 0});
    auto& trigger = run.object().AddComponent<pe::EventTrigger>();
    auto& runEffect = PressEffect(run.object());
    trigger.onPointerDown.Add(&runEffect, &ButtonEventControl::OnPress);
    trigger.onPointerUp.Add(&runEffect, &ButtonEventControl::OnRelease);
    events.run = &trigger;

    AddDeveloperTools(scene, gui, *events.zoom);
    gui.SetActive(false);  // shown when the hunt switches onto it

    // The desktop key help of the keyboard controller; the hunt plays on the touch controls, so it goes.
    pe::Object& keyboard = scene.Create("Keyboard");
    keyboard.SetActive(false);

    auto& switcher = scene.Create("SwitchControls").AddComponent<SwitchControls>();
    switcher.MobileGUI = &gui;
    switcher.Keyboard = &keyboard;
    return gui;
}

}  // namespace content
