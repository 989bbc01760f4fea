#pragma once
// Hides another object while its own object is shown: a screen that needs the room of what lies under it
// (the settings panel over the title's logo).
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class HideWhileShown : public pe::Component {
  public:
    pe::Ref<pe::Object> target;

    // Shows again only what it hid: a target another screen keeps hidden stays hidden.
    void OnEnable() override {
        hid_ = target && target->activeSelf();
        if (hid_) target->SetActive(false);
    }
    void OnDisable() override {
        if (hid_ && target) target->SetActive(true);
        hid_ = false;
    }

    std::string TypeName() const override { return "HideWhileShown"; }

  private:
    bool hid_ = false;
};
