#pragma once
// The immediate-mode interface for the few components that draw in OnGUI: each call records a draw command
// for this frame, and a button answers whether the pointer clicked it. Rectangles are screen pixels with
// the origin at the top left and y down. Calls outside the OnGUI pass log a warning and do nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/rect.h"
#include "engine/ui/widget.h"

namespace pe {

class GUIContext;
class Input;
struct Sprite;

struct GUIStyle {
    int fontSize = 0;  // pixels; 0: the renderer's default
    bool bold = false;
    Color textColor{1, 1, 1, 1};
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wordWrap = false;
    bool background = true;  // buttons draw a box behind their content; false: borderless

    static GUIStyle Borderless() {
        GUIStyle s;
        s.background = false;
        return s;
    }
};

struct GUICommand {
    enum class Kind { Label, Button, Texture };
    Kind kind = Kind::Label;
    Rect rect;  // pixels, origin top left, y down
    std::string text;
    std::shared_ptr<const Sprite> texture;
    GUIStyle style;
    Color color{1, 1, 1, 1};
    int depth = 0;
    bool pressed = false;    // a button the pointer holds down
    float angleDegrees = 0;  // a texture's turn about the rectangle's centre, counter-clockwise on screen
};

class GUI {
  public:
    // Commands drawn after this call use this depth; lower depths draw on top. Reset to 0 for each component.
    static void SetDepth(int depth);
    // Tint of what follows; reset to white for each component.
    static void SetColor(Color color);
    // While false, buttons draw but never report a click; reset to true for each component.
    static void SetEnabled(bool enabled);

    static void Label(const Rect& rect, const std::string& text, const GUIStyle& style = {});
    static void DrawTexture(const Rect& rect, std::shared_ptr<const Sprite> texture);
    // The same, turned about the rectangle's centre by `angleDegrees`, counter-clockwise on the screen.
    static void DrawTexture(const Rect& rect, std::shared_ptr<const Sprite> texture, float angleDegrees);
    // True in the frame the pointer is released over the button after going down on it.
    static bool Button(const Rect& rect, const std::string& text, const GUIStyle& style = {});
    static bool Button(const Rect& rect, std::shared_ptr<const Sprite> texture, const GUIStyle& style = {});

  private:
    static GUIContext* Current(const char* call);
};

// The state of one frame's pass; owned by the UISystem.
class GUIContext {
  public:
    // Starts a pass with the pointer of this frame (the mouse, or the first touch); no input when !inputOn.
    void Begin(const Input* input, int screenHeight, bool inputOn);
    void BeginComponent();
    // Ends the pass and puts the commands in draw order.
    void End();
    const std::vector<GUICommand>& commands() const { return commands_; }

  private:
    friend class GUI;
    static GUIContext* current_;
    bool Clicked(const Rect& rect) const;
    bool Held(const Rect& rect) const;
    void Add(GUICommand c);

    std::vector<GUICommand> commands_;
    int depth_ = 0;
    Color color_{1, 1, 1, 1};
    bool enabled_ = true;
    bool inputOn_ = false;
    Vec2 pointer_{0};
    bool pointerHeld_ = false, pointerReleased_ = false;
    Vec2 pressAt_{0};
    bool pressKnown_ = false;
};

}  // namespace pe
