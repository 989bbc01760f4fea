/*
 * Switches toggles on and off and keeps a group to one that is on. A state change goes through the
 * toggle, which asks its group before turning off and tells it after turning on; the group then
 * switches the others off directly. Enabled toggles register with their group and leave it when
 * disabled.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/ui/widget.h"

namespace pe {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.Get();
    if (!on && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        // The last toggle of a group that must keep one on stays on.
        bool another = false;
        // This toggle is still on here and so is in the list itself; it may go off only if a
        // different one is on.
        for (Toggle* t : g->ActiveToggles()) another = another || t != this;
        if (!another) return;
    }
    isOn_ = on;
    ShowGraphic();
    // The others' listeners hear false before this toggle's hear true, even when this one was set
    // without notifying.
    if (on && g) g->TurnedOn(*this);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Widget* w = graphic.Get()) w->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = g;
    // An inactive toggle registers later, in OnEnable.
    if (g && isActiveAndEnabled()) g->Register(*this);
}

void Toggle::OnEnable() {
    ShowGraphic();
    if (ToggleGroup* g = group_.Get()) g->Register(*this);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
}

void ToggleGroup::Register(Toggle& t) {
    for (const Ref<Toggle>& r : toggles_)
        if (r.Get() == &t) return;
    toggles_.emplace_back(&t);
    // A toggle that joins while on takes over from the one that was on.
    if (t.isOn()) TurnedOn(t);
}

void ToggleGroup::Unregister(Toggle& t) {
    // Also drops references whose toggle is gone.
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.Get() == &t; });
}

void ToggleGroup::TurnedOn(Toggle& on) {
    // Iterates over a copy because a listener may enable, disable or regroup toggles, which
    // changes toggles_.
    for (const Ref<Toggle>& r : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* t = r.Get(); t && t != &on && t->isOn()) {
            t->isOn_ = false;
            t->ShowGraphic();
            t->onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    for (const Ref<Toggle>& r : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* t = r.Get(); t && t->isOn()) {
            // Written directly, since Set would refuse to turn off the last one.
            t->isOn_ = false;
            t->ShowGraphic();
            t->onValueChanged.Invoke(false);
        }
}

}  // namespace pe
