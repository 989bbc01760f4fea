#pragma once
// Hides another object while its own object is shown: a screen that needs the room of what lies under it
// (the settings panel over the title's logo).
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class HideWhileShown : public pe::Component {
  public:
    pe::Ref<pe::Object> target;

    void OnEnable() override {
        if (target) target->SetActive(false);
    }
    void OnDisable() override {
        if (target) target->SetActive(true);
    }

    std::string TypeName() const override { return "HideWhileShown"; }
};
