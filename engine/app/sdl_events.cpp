// SDL's events turned into the engine's input and application events.
#include <SDL2/SDL.h>

#include "engine/app/sdl_keys.h"
#include "engine/app/sdl_platform.h"
#include "engine/app/x11_window_guard.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace pe {

namespace {

// Drains SDL's event queue on each pump and turns it into Inject calls on the world's Input
// service and into application events posted by the platform. PumpEvents first takes over a window
// opened in the background, then deals with a lost window and the text input mode, and hands each
// polled event to HandleEvent. HandleEvent and OpenGamepad share the pad slots, which tie SDL's
// instance ids to the engine's pad numbers. Button codes with no engine counterpart are dropped.
std::optional<GamepadButton> PadButton(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return GamepadButton::Guide;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DpadRight;
        default:
            return std::nullopt;
    }
}

// Mouse buttons: SDL counts 1 left, 2 middle, 3 right; the engine 0 left, 1 right, 2 middle.
int MouseButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        // HandleEvent tests for b >= 0, so the press and the release of such a button are both
        // ignored.
        default:
            return -1;
    }
}

}  // namespace

void SdlPlatform::PumpEvents(World& world) {
    // For a window opened in the background, the first call gives the waiting worker its go
    // signal; false means return at once while the worker is still busy, so frames keep running.
    AttachIfOpened(false);
    if (!window_) return;  // no window yet (or none to come): no events
    // The flag latches, so a lost window posts Quit once and not on each later pump.
    if (!windowLost_ && x11::WatchedWindowLost()) {
        // Destroyed from outside: quit as the close button does, so the stores are saved on the way out.
        windowLost_ = true;
        Log::Warning("window: the window was destroyed by another program; quitting");
        Post(AppEvent::Quit);
    }
    Input* input = world.Service<Input>();
    // SDL is told only when the wish changes. Attach starts with text input off, so a field that
    // took the focus before the window existed is picked up here on the first pump after it opens.
    if (input && input->textInputActive() != textInput_) {
        textInput_ = input->textInputActive();
        if (textInput_) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e, input);
}

// Opens a device and gives it the lowest free slot, so the other pads keep their numbers: with
// pads in 0, 1 and 2, unplugging 1 and plugging in another fills 1 again.
void SdlPlatform::OpenGamepad(int deviceIndex, Input* input) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        Log::Warning(Fmt("gamepad: cannot open device {} ({})", deviceIndex, SDL_GetError()));
        return;
    }
    // A device index can shift as devices come and go; SDL's later events name the pad by its
    // instance id, so that is what the slot keeps.
    const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    std::size_t slot = 0;
    while (slot < pads_.size() && pads_[slot].controller) ++slot;
    // With every slot taken no Pad would own the handle, so it is closed here.
    if (slot >= static_cast<std::size_t>(kMaxGamepads)) {
        SDL_GameControllerClose(c);
        return;
    }
    if (slot == pads_.size()) pads_.push_back({});
    // The slot owns the open controller from here until the device is removed or the platform is
    // destroyed.
    pads_[slot] = Pad{c, instance};
    const char* name = SDL_GameControllerName(c);
    if (input) input->InjectGamepadConnected(static_cast<int>(slot), name ? name : "gamepad");
}

// Application events are posted even when input is null. Pads are opened and closed without it
// too, so the slots keep matching the devices.
void SdlPlatform::HandleEvent(const SDL_Event& e, Input* input) {
    // Gives -1 for an id that holds no slot. The controller check skips freed slots, whatever
    // instance id they carry.
    auto padSlot = [&](SDL_JoystickID id) {
        for (std::size_t i = 0; i < pads_.size(); ++i)
            if (pads_[i].controller && pads_[i].instance == id) return static_cast<int>(i);
        return -1;
    };
    switch (e.type) {
        case SDL_QUIT:
            // The close button, the window manager or a signal: the world delivers OnAppQuit and the loop
            // ends, so the stores are saved on the way out.
            Post(AppEvent::Quit);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Post(AppEvent::FocusLost);
                    // Keys held while another window takes the keyboard would never come up.
                    if (input) input->ReleaseAll();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Post(AppEvent::FocusGained);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // The flag pairs the events: a repeated minimise posts no second Pause, and
                    // maximising a window that was not minimised posts no Resume.
                    if (!minimised_) Post(AppEvent::Pause);
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    if (minimised_) Post(AppEvent::Resume);
                    minimised_ = false;
                    RefreshSize();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    // One resize can raise both events; RefreshSize reads the current sizes
                    // afresh, so a second run changes nothing.
                    RefreshSize();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    Post(AppEvent::Quit);
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Post(AppEvent::Pause);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Post(AppEvent::Resume);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) break;  // the input state tracks holding by itself
            if (Key k = KeyFromScancode(e.key.keysym.scancode); k != Key::None && input) {
                if (e.type == SDL_KEYDOWN) {
                    input->InjectKeyDown(k);
                } else {
                    input->InjectKeyUp(k);
                }
            }
            break;
        case SDL_TEXTINPUT:
            // Arrives only while PumpEvents has SDL's text input switched on.
            if (input) input->InjectText(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            // Touches arrive on their own; SDL's mouse copies of them would count twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !input) break;
            if (cursorLocked_) {
                // Subtracting two converted points cancels the height offset in ToPixels and
                // leaves (pixels per window unit, 0), which is why x scales both axes. With 1600
                // pixels across an 800 wide window the scale is 2, so a motion of (5, 3) becomes
                // (10, -6), y being up-positive.
                const Vec2 scale = ToPixels(1, 0) - ToPixels(0, 0);
                input->InjectMouseMotion(Vec2(static_cast<float>(e.motion.xrel) * scale.x,
                                              -static_cast<float>(e.motion.yrel) * scale.x));
            } else {
                // ToPixels also flips y: in an 800 x 600 window drawn at 1600 x 1200, (100, 50)
                // becomes (200, 1100).
                input->InjectMouseMove(
                    ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || !input) break;
            if (int b = MouseButton(e.button.button); b >= 0) {
                // The position goes in before the button, so the click lands where it was made. A
                // locked cursor reports motion only, so its position is left alone.
                if (!cursorLocked_)
                    input->InjectMouseMove(
                        ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                input->InjectMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID || !input) break;
            {
                // Under flipped ("natural") scrolling SDL reports the opposite sign; this undoes
                // it, so a y of 1 becomes -1.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                input->InjectMouseWheel(Vec2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)) *
                                        flip);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!input) break;
            // Finger positions come normalised to the window, y down.
            const Vec2 at(e.tfinger.x * static_cast<float>(screenWidth_),
                          (1 - e.tfinger.y) * static_cast<float>(screenHeight_));
            // SDL's finger ids are 64 bits wide; keeping the low 31 gives a non-negative int that
            // is the same for a finger's down, move and up.
            const auto finger = static_cast<int>(e.tfinger.fingerId & 0x7FFFFFFF);
            if (e.type == SDL_FINGERDOWN) input->InjectTouchDown(finger, at);
            if (e.type == SDL_FINGERMOTION) input->InjectTouchMove(finger, at);
            if (e.type == SDL_FINGERUP) input->InjectTouchUp(finger, at);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index; in the removal, button and axis events it is an
            // instance id, hence padSlot there.
            OpenGamepad(e.cdevice.which, input);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (int slot = padSlot(e.cdevice.which); slot >= 0) {
                SDL_GameControllerClose(static_cast<SDL_GameController*>(pads_[slot].controller));
                // The slot is emptied, not erased, since erasing would renumber the pads after it.
                pads_[slot] = Pad{};
                if (input) input->InjectGamepadDisconnected(slot);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (int slot = padSlot(e.cbutton.which); slot >= 0 && input)
                if (auto b = PadButton(e.cbutton.button))
                    input->InjectGamepadButton(slot, *b, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (int slot = padSlot(e.caxis.which); slot >= 0 && input) {
                // The raw range is -32768 to 32767, so full negative would come to about -1.00003
                // without the clamp.
                const float v = std::max(-1.0f, static_cast<float>(e.caxis.value) / 32767.0f);
                switch (e.caxis.axis) {
                    case SDL_CONTROLLER_AXIS_LEFTX:
                        input->InjectGamepadAxis(slot, GamepadAxis::LeftX, v);
                        break;
                    // SDL's sticks are down-positive; the engine's are up-positive.
                    case SDL_CONTROLLER_AXIS_LEFTY:
                        input->InjectGamepadAxis(slot, GamepadAxis::LeftY, -v);
                        break;
                    case SDL_CONTROLLER_AXIS_RIGHTX:
                        input->InjectGamepadAxis(slot, GamepadAxis::RightX, v);
                        break;
                    case SDL_CONTROLLER_AXIS_RIGHTY:
                        input->InjectGamepadAxis(slot, GamepadAxis::RightY, -v);
                        break;
                    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                        // A trigger rests at 0 and reaches 32767, giving 0..1; a negative reading
                        // is held at 0.
                        input->InjectGamepadAxis(slot, GamepadAxis::LeftTrigger, std::max(0.0f, v));
                        break;
                    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                        input->InjectGamepadAxis(slot, GamepadAxis::RightTrigger, std::max(0.0f, v));
                        break;
                    default:
                        break;
                }
            }
            break;
        default:
            break;
    }
}

}  // namespace pe
