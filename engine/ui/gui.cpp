/*
 * Records the immediate-mode calls of one pass as draw commands and answers button clicks from a
 * single pointer sample. A pass runs Begin, then BeginComponent ahead of a component's calls, then
 * End; in between, the static GUI functions reach the context through current_. The press position
 * is carried from pass to pass, so a release can be matched with a press from an earlier frame.
 */
#include "engine/ui/gui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"

namespace pe {

GUIContext* GUIContext::current_ = nullptr;

GUIContext* GUI::Current(const char* call) {
    GUIContext* c = GUIContext::current_;
    if (!c) Log::Warning(Fmt("GUI::{} called outside OnGUI; ignored", call));
    return c;
}

void GUIContext::Begin(const Input* input, int screenHeight, bool inputOn) {
    commands_.clear();
    current_ = this;
    inputOn_ = inputOn && input;
    pointerHeld_ = pointerReleased_ = false;
    if (!inputOn_) {
        // Forgets a press under way, so a release after input comes back can't complete a click
        // begun before.
        pressKnown_ = false;
        return;
    }
    // The pass measures y from the top of the screen.
    Vec2 p = input->mousePosition();
    // On a screen 1080 high, a mouse y of 1000 becomes 80.
    pointer_ = {p.x, static_cast<float>(screenHeight) - p.y};
    if (input->GetMouseButtonDown(0)) {
        pressAt_ = pointer_;
        pressKnown_ = true;
    }
    pointerHeld_ = input->GetMouseButton(0);
    pointerReleased_ = input->GetMouseButtonUp(0);
}

// Keeps one component's depth, tint or disabled state from leaking into the next.
void GUIContext::BeginComponent() {
    depth_ = 0;
    color_ = Color(1);
    enabled_ = true;
}

void GUIContext::End() {
    // Cleared only after the components have tested the release; doing it in Begin would make
    // Clicked fail in the very frame it should succeed.
    if (pointerReleased_) pressKnown_ = false;
    current_ = nullptr;
    // Deeper commands draw first, so lower depths end on top; equal depths keep their call order.
    std::stable_sort(commands_.begin(), commands_.end(),
                     [](const GUICommand& a, const GUICommand& b) { return a.depth > b.depth; });
}

// Both ends must lie in the rectangle: pressing one button and releasing over a separate one
// clicks neither.
bool GUIContext::Clicked(const Rect& rect) const {
    return inputOn_ && enabled_ && pointerReleased_ && pressKnown_ && rect.Contains(pointer_) &&
           rect.Contains(pressAt_);
}

// Sliding off the rectangle ends the pressed look and sliding back restores it, because pressAt_
// stays put until the release.
bool GUIContext::Held(const Rect& rect) const {
    return inputOn_ && pointerHeld_ && pressKnown_ && rect.Contains(pointer_) && rect.Contains(pressAt_);
}

// Stamps the state at call time, so a later SetDepth or SetColor leaves earlier commands
// unchanged.
void GUIContext::Add(GUICommand c) {
    c.depth = depth_;
    c.color = color_;
    commands_.push_back(std::move(c));
}

void GUI::SetDepth(int depth) {
    if (auto* c = Current("SetDepth")) c->depth_ = depth;
}
void GUI::SetColor(Color color) {
    if (auto* c = Current("SetColor")) c->color_ = color;
}
void GUI::SetEnabled(bool enabled) {
    if (auto* c = Current("SetEnabled")) c->enabled_ = enabled;
}

void GUI::Label(const Rect& rect, const std::string& text, const GUIStyle& style) {
    if (auto* c = Current("Label"))
        c->Add({.kind = GUICommand::Kind::Label, .rect = rect, .text = text, .style = style});
}

void GUI::DrawTexture(const Rect& rect, std::shared_ptr<const Sprite> texture) {
    DrawTexture(rect, std::move(texture), 0);
}

void GUI::DrawTexture(const Rect& rect, std::shared_ptr<const Sprite> texture, float angleDegrees) {
    if (auto* c = Current("DrawTexture"))
        c->Add({.kind = GUICommand::Kind::Texture,
                .rect = rect,
                .texture = std::move(texture),
                .angleDegrees = angleDegrees});
}

bool GUI::Button(const Rect& rect, const std::string& text, const GUIStyle& style) {
    auto* c = Current("Button");
    if (!c) return false;
    c->Add({.kind = GUICommand::Kind::Button,
            .rect = rect,
            .text = text,
            .style = style,
            .pressed = c->Held(rect)});
    return c->Clicked(rect);
}

bool GUI::Button(const Rect& rect, std::shared_ptr<const Sprite> texture, const GUIStyle& style) {
    auto* c = Current("Button");
    if (!c) return false;
    c->Add({.kind = GUICommand::Kind::Button,
            .rect = rect,
            .texture = std::move(texture),
            .style = style,
            .pressed = c->Held(rect)});
    return c->Clicked(rect);
}

}  // namespace pe
