#pragma once
// Internal to the interface: how one object's rectangle follows from its parent's. The layout pass and
// the on-demand queries (Widget::rect) share it, so both always agree.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/rect.h"

namespace pe {

class AspectRatioFitter;
class Component;
class Canvas;
class CanvasGroup;
class Object;
class Selectable;
class UIRoot;
class Widget;
class WorldAnchor;

namespace ui_detail {

// The interface components of one object, found in one look over its components.
struct Parts {
    Widget* widget = nullptr;
    Canvas* canvas = nullptr;
    UIRoot* root = nullptr;
    CanvasGroup* group = nullptr;
    AspectRatioFitter* fitter = nullptr;
    WorldAnchor* anchor = nullptr;
    Selectable* selectable = nullptr;
    bool receiver = false;  // an enabled pointer receiver of any kind
};
Parts Classify(const Object& object);

// Classify, remembered per object until its components change: the layout looks at every interface
// object every frame, and finding a component's kind is the costly part of that.
class PartsCache {
  public:
    Parts Get(const Object& object);
    // Forgets the objects not asked about since the last sweep.
    void Sweep();

  private:
    struct Entry {
        std::vector<const Component*> components;
        std::vector<std::weak_ptr<char>>
            lives;  // a destroyed component's expires, so its address can't alias
        std::vector<const Component*> receivers;  // pointer receivers that are not interface elements
        Parts parts;
        uint32_t stamp = 0;
    };
    bool Current(const Entry& e, const Object& object) const;
    std::unordered_map<const Object*, Entry> entries_;
    uint32_t stamp_ = 1;
};

struct Frame {
    Rect rect;          // local rectangle, origin at the pivot, design units
    Affine2D toScreen;  // local to screen pixels
    float scale = 1;    // pixels per design unit
};

// The frame of a root on a screen of this size.
Frame RootFrame(const UIRoot& root, int screenWidth, int screenHeight);
// The frame of an object inside its parent's frame. Sets `onScreen` false for a world-placed widget whose
// point is not on the screen side of the camera.
Frame ChildFrame(const Object& object, const Parts& parts, const Frame& parent, bool* onScreen);
// The frame of an object now, walking up to its root (or to the screen when it has none).
Frame FrameNow(const Object& object);

}  // namespace ui_detail
}  // namespace pe
