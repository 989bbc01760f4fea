#pragma once
// Input state for one world: keys, mouse, touches, gamepads and the named axes and buttons built on them.
// Devices (the window's events, a test, a script, the bot) feed it through the Inject calls; what a frame
// sees changes only at the start of the next frame (BeginFrame), so every component of a frame reads the
// same state. On-screen sticks and buttons publish named axes and buttons directly (SetVirtualAxis).
#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/axes.h"
#include "engine/input/devices.h"
#include "engine/input/keys.h"

namespace pe {

class Input final : public WorldService {
  public:
    Input();

    // --- keyboard
    // Held this frame / went down this frame / went up this frame.
    bool GetKey(Key k) const { return keys_.held[Index(k)]; }
    bool GetKeyDown(Key k) const { return keys_.down[Index(k)]; }
    bool GetKeyUp(Key k) const { return keys_.up[Index(k)]; }
    // Any key, mouse button, gamepad button or touch is held / went down this frame.
    bool anyKey() const;
    bool anyKeyDown() const;
    // Text typed this frame (UTF-8), for input fields; editing keys arrive as keys.
    const std::string& inputString() const { return typedText_; }

    // --- mouse (touches are also reported as mouse button 0 while simulateMouseWithTouches is on)
    bool simulateMouseWithTouches = true;
    bool mousePresent() const { return mousePresent_; }
    // Pixels, origin bottom left, y up.
    Vec2 mousePosition() const;
    Vec2 mouseDelta() const { return mouseDelta_; }
    Vec2 mouseScrollDelta() const { return wheelDelta_; }  // notches; y up (away from the user) positive
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    // The mouse alone, without touches (the interface treats touches as pointers of their own).
    bool GetRealMouseButton(int button) const { return Valid(button) && mouse_.held[button]; }
    bool GetRealMouseButtonDown(int button) const { return Valid(button) && mouse_.down[button]; }
    bool GetRealMouseButtonUp(int button) const { return Valid(button) && mouse_.up[button]; }
    Vec2 realMousePosition() const { return mousePosition_; }

    // --- touches, in the order the fingers came down; an ended touch is reported for one frame
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }

    // --- gamepads 0..kMaxGamepads-1
    bool GamepadConnected(int pad) const { return ValidPad(pad) && pads_[pad].connected; }
    const std::string& GamepadName(int pad) const;
    bool GetGamepadButton(int pad, GamepadButton b) const;
    bool GetGamepadButtonDown(int pad, GamepadButton b) const;
    bool GetGamepadButtonUp(int pad, GamepadButton b) const;
    float GetGamepadAxis(int pad, GamepadAxis a) const;

    // --- named axes and buttons (see DefaultAxes); an unknown name logs once and reads 0 / false
    // Smoothed value, -1..1 for keys and sticks, unbounded for mouse motion.
    float GetAxis(std::string_view name) const;
    // Unsmoothed: keys read -1, 0 or 1.
    float GetAxisRaw(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    bool HasAxis(std::string_view name) const;
    void DefineAxis(AxisDef def);
    void ClearAxes();
    const std::vector<AxisDef>& axes() const { return axes_; }
    // Sets every smoothed axis back to 0 (after a pause, for example).
    void ResetInputAxes();

    // Published by on-screen sticks and buttons; takes effect at once and lasts until published again.
    // A virtual value joins the name's other sources (the strongest wins); a name need not be defined.
    void SetVirtualAxis(std::string_view name, float value);
    void SetVirtualButton(std::string_view name, bool held);

    // The interface holds the mouse (dragging a stick or a slider): mouse motion then drives no axis.
    void SetMouseCapturedByInterface(bool captured) { mouseCaptured_ = captured; }
    bool mouseCapturedByInterface() const { return mouseCaptured_; }
    // An input field has the focus: the device layer shows the on-screen keyboard and sends text.
    void SetTextInputActive(bool active) { textInputActive_ = active; }
    bool textInputActive() const { return textInputActive_; }

    // --- injection, queued for the start of the next frame
    void InjectKeyDown(Key k) { Queue({.type = EventType::Key, .key = k, .down = true}); }
    void InjectKeyUp(Key k) { Queue({.type = EventType::Key, .key = k, .down = false}); }
    // Down in the next frame, up in the one after.
    void InjectKeyPress(Key k);
    void InjectText(std::string utf8) { Queue({.type = EventType::Text, .text = std::move(utf8)}); }
    // Absolute pointer position in pixels (origin bottom left); the delta follows from the last position.
    void InjectMouseMove(Vec2 position) { Queue({.type = EventType::MouseMove, .position = position}); }
    // Relative motion (a locked cursor): adds to the delta, the position stays.
    void InjectMouseMotion(Vec2 delta) { Queue({.type = EventType::MouseMotion, .position = delta}); }
    void InjectMouseButton(int button, bool down);
    // Down in the next frame, up in the one after.
    void InjectMousePress(int button);
    // Moves to `position` and clicks the button there (down next frame, up the one after).
    void InjectMouseClick(Vec2 position, int button = 0);
    void InjectMouseWheel(Vec2 notches) { Queue({.type = EventType::Wheel, .position = notches}); }
    void InjectTouchDown(int fingerId, Vec2 position);
    void InjectTouchMove(int fingerId, Vec2 position);
    void InjectTouchUp(int fingerId, Vec2 position);
    void InjectTouchCancel(int fingerId);
    // A finger down at `position` next frame and up the frame after.
    void InjectTap(Vec2 position, int fingerId = 0);
    void InjectGamepadConnected(int pad, std::string name);
    void InjectGamepadDisconnected(int pad);
    void InjectGamepadButton(int pad, GamepadButton b, bool down);
    void InjectGamepadAxis(int pad, GamepadAxis a, float value);
    // Lets go of everything held (focus lost): keys and buttons go up and touches are cancelled next frame.
    void ReleaseAll() { Queue({.type = EventType::ReleaseAll}); }

    void BeginFrame(World& world) override;

  private:
    enum class EventType {
        Key,
        Text,
        MouseMove,
        MouseMotion,
        MouseButton,
        Wheel,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        PadConnect,
        PadDisconnect,
        PadButton,
        PadAxis,
        ReleaseAll
    };
    struct Event {
        EventType type = EventType::Key;
        Key key = Key::None;
        bool down = false;
        int index = 0;  // mouse button, finger, gamepad
        int code = 0;   // gamepad button or axis
        Vec2 position{0};
        float value = 0;
        std::string text;
    };
    template <std::size_t N>
    struct Buttons {
        std::bitset<N> held, down, up;
        void BeginFrame() { down.reset(), up.reset(); }
        void Set(std::size_t i, bool pressed);
    };
    struct Pad {
        bool connected = false;
        std::string name;
        Buttons<kGamepadButtonCount> buttons;
        std::array<float, kGamepadAxisCount> axes{};
    };
    struct Virtual {
        std::string name;
        float value = 0;
        bool held = false;
        int64_t downFrame = -1, upFrame = -1;
    };

    static std::size_t Index(Key k) { return static_cast<std::size_t>(k); }
    static bool Valid(int button) { return button >= 0 && button < kMouseButtonCount; }
    static bool ValidPad(int pad) { return pad >= 0 && pad < kMaxGamepads; }
    void Queue(Event e) { queue_.push_back(std::move(e)); }
    void Apply(const Event& e, std::vector<Event>& deferred);
    void ApplyTouch(const Event& e, std::vector<Event>& deferred);
    void ReleaseEverything();
    void UpdateAxes(float dt);
    const Touch* SimulatedTouch() const;
    float Evaluate(const AxisDef& def, std::size_t slot, bool raw) const;
    bool ButtonHeld(const AxisDef& def) const;
    bool ButtonEdge(const AxisDef& def, bool wentDown) const;
    float StickValue(const AxisDef& def) const;
    const Virtual* FindVirtual(std::string_view name) const;
    Virtual& VirtualSlot(std::string_view name);
    bool Known(std::string_view name) const;

    Buttons<static_cast<std::size_t>(Key::Count)> keys_;
    Buttons<kMouseButtonCount> mouse_;
    std::array<Pad, kMaxGamepads> pads_{};
    std::vector<Touch> touches_;
    Vec2 mousePosition_{0}, mouseDelta_{0}, wheelDelta_{0};
    bool mousePresent_ = false;
    bool mouseCaptured_ = false;
    bool textInputActive_ = false;
    std::string typedText_;

    std::vector<AxisDef> axes_;
    std::vector<float> axisValues_;  // smoothed value of each Keys definition, by index in axes_
    std::vector<Virtual> virtuals_;
    mutable std::vector<std::string> warnedNames_;

    std::vector<Event> queue_;  // for the next BeginFrame
    std::vector<Event> later_;  // for the BeginFrame after that (the second half of a press)
    int64_t frame_ = 0;
};

}  // namespace pe
