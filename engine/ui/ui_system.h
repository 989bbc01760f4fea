#pragma once
// The interface service: once a frame it lays out every UI root, hit-tests the pointers (the mouse and each
// touch, read from Input) and sends the pointer events; after the updates it runs the immediate-mode pass
// (OnGUI); at the end of the frame it lays out again, so the renderer and queries read this frame's state.
//
// Add it after Input: its BeginFrame reads the input of the frame.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/events.h"
#include "engine/ui/gui.h"
#include "engine/ui/widget.h"

namespace pe {

class Input;
class UIRoot;
class InterfaceInput;
namespace ui_detail {
class PartsCache;
}

class UISystem final : public WorldService {
  public:
    UISystem();
    ~UISystem() override;

    // A pointer must move this many pixels from where it went down before a drag begins.
    float dragThresholdPixels = 10;

    // --- the whole interface's input switch (also off while any InterfaceInput object is inactive)
    void SetInputEnabled(bool enabled);
    bool inputEnabled() const;

    // Lays every root out now (the frame does this by itself; call it to read fresh results mid-frame).
    void Layout();
    // Visible widgets in draw order, as of the last layout.
    const std::vector<Ref<Widget>>& drawList() const { return drawList_; }
    // The immediate-mode draw commands of this frame, in draw order.
    const std::vector<GUICommand>& guiCommands() const { return gui_.commands(); }

    // --- hit testing, against the last layout
    // The top-most widget that takes the pointer at this screen point, or nullptr.
    Widget* Raycast(Vec2 screen) const;
    // Every widget that takes the pointer there, top-most first.
    std::vector<Widget*> RaycastAll(Vec2 screen) const;
    // The object that would receive `events` for a pointer at this point (the hit widget or a parent).
    Object* ReceiverAt(Vec2 screen, uint32_t events = kPointerClick | kPointerDown) const;
    // Whether the mouse (kMousePointer) or that finger is over a widget that takes the pointer.
    bool IsPointerOverInterface(int pointerId = kMousePointer) const;

    // --- focus (input fields, the last pressed selectable)
    Object* selected() const { return selected_.Get(); }
    void SetSelected(Object* object);

    // --- for scripts and bots: a click that a player could make on this object's widget
    // The screen point a click on the object should use (the centre of its widget), when the object is
    // visible and a click there would reach it; otherwise nullopt and `why` says what is in the way.
    std::optional<Vec2> ClickPoint(Object& object, std::string* why = nullptr) const;
    // Injects a mouse click at ClickPoint (pressed next frame, released the frame after); false when the
    // object cannot be clicked.
    bool InjectClick(Object& object, std::string* why = nullptr);

    // --- registration by the components themselves
    void AddRoot(UIRoot& root);
    void RemoveRoot(UIRoot& root);
    void BlockInput(InterfaceInput& source);
    void UnblockInput(InterfaceInput& source);

    void BeginFrame(World& world) override;
    void AfterUpdate(World& world) override;
    void EndFrame(World& world) override;

  private:
    struct Pointer {
        int id = kMousePointer;
        Vec2 position{0};
        Vec2 pressPosition{0};
        double pressTime = 0;
        Ref<Object> press;  // receives up and click
        Ref<Object> drag;   // receives the drag
        bool dragging = false;
        bool useDragThreshold = true;
    };

    void FindRoots(World& world);
    void ProcessPointers(World& world, Input& input);
    void Press(Pointer& p, Vec2 at, double now);
    void Move(Pointer& p, Vec2 to);
    void Release(Pointer& p, Vec2 at, bool cancelled);
    void CancelAllPointers();
    void Scroll(Vec2 at, Vec2 notches);
    PointerEvent EventFor(const Pointer& p) const;

    World* world_ = nullptr;
    bool rootsSearched_ = false;
    std::vector<Ref<UIRoot>> roots_;
    std::vector<Ref<InterfaceInput>> blockers_;
    bool inputEnabled_ = true;
    std::vector<Ref<Widget>> drawList_;
    std::unordered_map<int, Pointer> pointers_;
    Ref<Object> selected_;
    GUIContext gui_;
    std::unique_ptr<ui_detail::PartsCache> parts_;
};

}  // namespace pe
