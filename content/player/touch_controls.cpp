// The hunt's touch interface: the movement stick at the lower left, the look stick and the weapon buttons
// at the lower right, the run button above the movement stick. The sticks publish the named axes and the
// buttons call the touch controller, so the same interface works with a mouse.
#include <memory>
#include <string>

#include "content/player/player.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/widget.h"
#include "game/weapons/button_event_control.h"
#include "game/weapons/subscription_buttons_event.h"
#include "game/weapons/switch_controls.h"

namespace content {

namespace {

// Over the hunt's own interface (aim, ammunition, the menu's panels); it steps aside while a menu screen
// shows.
constexpr int kTouchSortingOrder = 5;
constexpr float kStickSize = 220;
constexpr float kKnobSize = 100;
constexpr pe::Color kButtonTint{1, 1, 1, 0.8f};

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

pe::Button& WeaponButton(pe::Scene& scene, const char* name, pe::Object& parent, pe::Vec2 position,
                         float size, const std::string& icon) {
    pe::Image& back = Round(scene, name, parent, {1, 0}, position, size, "Knob");
    Icon(scene, back.object(), icon, size * 0.6f);
    auto& button = back.object().AddComponent<pe::Button>();
    auto& effect = PressEffect(back.object());
    button.onPress.Add(&effect, &ButtonEventControl::OnPress);
    button.onRelease.Add(&effect, &ButtonEventControl::OnRelease);
    return button;
}

}  // namespace

pe::Object& BuildTouchControls(pe::Scene& scene) {
    pe::Object& gui = scene.Create(kTouchInterfaceName);
    auto& root = gui.AddComponent<pe::UIRoot>();
    root.manualHeight = 720;
    root.sortingOrder = kTouchSortingOrder;
    gui.AddComponent<pe::CanvasGroup>();  // SwitchControls fades it out while a menu screen shows

    Stick(scene, kMoveStickName, gui, {0, 0}, {180, 180}, "Horizontal", "Vertical");
    Stick(scene, kLookStickName, gui, {1, 0}, {-640, 170}, "HorizontalX", "VerticalY");

    auto& events = gui.AddComponent<SubscriptionButtonsEvent>();
    events.shot = &WeaponButton(scene, kShotButtonName, gui, {-150, 200}, 160, "Crosshair");
    pe::Button& zoom = WeaponButton(scene, kZoomButtonName, gui, {-150, 390}, 110, "Crosshair");
    Caption(scene, zoom.object(), "+", 44, {22, 22});  // the sight's magnifier
    events.zoom = &zoom;
    events.reload = &WeaponButton(scene, kReloadButtonName, gui, {-300, 80}, 100, "Ammo");

    // Running lasts while the button is held, so it listens to the pointer going down and up.
    pe::Image& run = Round(scene, kRunButtonName, gui, {0, 0}, {180, 390}, 100, "Knob");
    Caption(scene, run.object(), ">>", 36, {0, 0});
    auto& trigger = run.object().AddComponent<pe::EventTrigger>();
    auto& runEffect = PressEffect(run.object());
    trigger.onPointerDown.Add(&runEffect, &ButtonEventControl::OnPress);
    trigger.onPointerUp.Add(&runEffect, &ButtonEventControl::OnRelease);
    events.run = &trigger;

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
