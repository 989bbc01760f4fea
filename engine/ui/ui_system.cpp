/*
 * Keeps the lists of roots and input blockers, drives the interface's steps of a frame and answers
 * hit queries. Roots, blockers and drawn widgets are held as Refs that can go empty, so the code
 * tests them before following them. The queries read the draw list and the results of the last
 * layout, so a widget moved since then is still found at its old place until Layout runs again.
 * InjectClick therefore lays out first, while ClickPoint leaves that to its caller.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <optional>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface_input.h"
#include "engine/ui/layout_math.h"

namespace pe {

UISystem::UISystem() : parts_(std::make_unique<ui_detail::PartsCache>()) {}
// The header only forward-declares PartsCache, so the destructor has to be defined here, where
// unique_ptr can see the full type.
UISystem::~UISystem() = default;

// --- registration

void UISystem::AddRoot(UIRoot& root) {
    for (const Ref<UIRoot>& r : roots_)
        if (r.Get() == &root) return;
    roots_.emplace_back(&root);
}

void UISystem::RemoveRoot(UIRoot& root) {
    // Entries whose root is already gone are dropped along the way, so empty Refs do not pile up.
    std::erase_if(roots_, [&](const Ref<UIRoot>& r) { return !r || r.Get() == &root; });
}

void UISystem::BlockInput(InterfaceInput& source) {
    for (const Ref<InterfaceInput>& b : blockers_)
        if (b.Get() == &source) return;
    blockers_.emplace_back(&source);
}

void UISystem::UnblockInput(InterfaceInput& source) {
    std::erase_if(blockers_, [&](const Ref<InterfaceInput>& b) { return !b || b.Get() == &source; });
}

void UISystem::SetInputEnabled(bool enabled) { inputEnabled_ = enabled; }

bool UISystem::inputEnabled() const {
    if (!inputEnabled_) return false;
    // A blocker that was destroyed without unblocking leaves an empty Ref, which no longer holds
    // input off.
    for (const Ref<InterfaceInput>& b : blockers_)
        if (b) return false;
    return true;
}

void UISystem::FindRoots(World& world) {
    // Roots woken before this service existed could not register themselves.
    rootsSearched_ = true;
    // AddRoot skips duplicates, so a root that did register itself is not listed twice.
    for (UIRoot* r : world.FindObjectsOfType<UIRoot>())
        if (r->enabled()) AddRoot(*r);
}

// --- the frame

void UISystem::BeginFrame(World& world) {
    world_ = &world;
    if (!rootsSearched_) FindRoots(world);
    Layout();
    // Pointers come after Layout because hit testing reads its results.
    if (Input* input = world.Service<Input>()) ProcessPointers(world, *input);
}

void UISystem::AfterUpdate(World& world) {
    gui_.Begin(world.Service<Input>(), world.platform().screenHeight(), inputEnabled());
    world.ForEachComponent(
        [this](Component& c) {
            gui_.BeginComponent();
            c.OnGUI();
        },
        kGuiPass);
    gui_.End();
}

void UISystem::EndFrame(World& world) {
    world_ = &world;
    Layout();
}

// --- queries

Widget* UISystem::Raycast(Vec2 screen) const {
    // Walks from the top-most widget down. The test happens before the decrement, so the unsigned
    // index never wraps inside the loop: three widgets give 2, 1, 0.
    for (std::size_t i = drawList_.size(); i-- > 0;) {
        Widget* w = drawList_[i].Get();
        // Activity is asked again here because the object may have been switched off since the
        // layout.
        if (w && w->layout_.hittable && w->object().activeInHierarchy() && w->ContainsScreenPoint(screen))
            return w;
    }
    return nullptr;
}

std::vector<Widget*> UISystem::RaycastAll(Vec2 screen) const {
    std::vector<Widget*> out;
    for (std::size_t i = drawList_.size(); i-- > 0;) {
        Widget* w = drawList_[i].Get();
        if (w && w->layout_.hittable && w->object().activeInHierarchy() && w->ContainsScreenPoint(screen))
            out.push_back(w);
    }
    return out;
}

bool UISystem::IsPointerOverInterface(int pointerId) const {
    if (!world_) return false;
    const Input* input = world_->Service<Input>();
    if (!input) return false;
    if (pointerId == kMousePointer) return input->mousePresent() && Raycast(input->realMousePosition());
    for (const Touch& t : input->touches())
        if (t.fingerId == pointerId) return Raycast(t.position) != nullptr;
    return false;
}

std::optional<Vec2> UISystem::ClickPoint(Object& object, std::string* why) const {
    auto fail = [&](std::string reason) -> std::optional<Vec2> {
        if (why) *why = object.name + " " + std::move(reason);
        return std::nullopt;
    };
    if (!object.activeInHierarchy()) return fail("is inactive");
    const Widget* w = object.GetComponent<Widget>();
    if (!w) return fail("has no widget");
    if (!w->visible()) return fail("is not shown (disabled, faded out, off screen or its canvas is off)");
    Vec2 at = w->LocalToScreen(w->layout().rect.center());
    Object* receiver = ReceiverAt(at, kPointerDown | kPointerUp | kPointerClick);
    // A click on a label inside a button reaches the button: any receiver from the object up will do.
    for (Object* o = &object; o; o = o->parent()) {
        if (receiver == o) return at;
        // The root itself has been compared by now; objects above it never count as receivers.
        if (o->GetComponent<UIRoot>()) break;
    }
    Widget* top = Raycast(at);
    // When the top widget is the object's own, nothing covers it, so the refusal is about clicks;
    // otherwise the covering object is named.
    if (!receiver || !top || &top->object() == &object) return fail("takes no clicks");
    return fail("is covered by " + top->object().name);
}

bool UISystem::InjectClick(Object& object, std::string* why) {
    Layout();
    std::optional<Vec2> at = ClickPoint(object, why);
    Input* input = world_ ? world_->Service<Input>() : nullptr;
    if (!at || !input) {
        // Written only when a point was found, so the reason ClickPoint gave is not overwritten.
        if (at && why) *why = "there is no input service";
        return false;
    }
    input->InjectMouseClick(*at);
    return true;
}

}  // namespace pe
