/*
 * Swaps the object's local scale between a pressed and a resting value, through two operations
 * exposed by name.
 */
#include "game/weapons/button_event_control.h"

#include "engine/core/object.h"

ButtonEventControl::ButtonEventControl() {
    ExposeOperation("OnPress", [this](std::string_view) { OnPress(); });
    ExposeOperation("OnRelease", [this](std::string_view) { OnRelease(); });
}

void ButtonEventControl::OnCreate() { startScale = object().localScale(); }
// Sets an absolute scale, so repeated presses do not compound.
void ButtonEventControl::OnPress() { object().SetLocalScale(pressedScale); }
void ButtonEventControl::OnRelease() { object().SetLocalScale(startScale); }
