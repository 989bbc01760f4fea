#pragma once
// The hint that teaches the dog (a label of its own, which it shows and hides): it blinks until the dog is
// first sent, or until it has blinked for showTime seconds.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Label;
}

class HelpDog : public pe::Component {
  public:
    pe::Ref<pe::Label> messageText;
    float t = 0;          // since the last blink
    float totalT = 0;     // shown so far
    float delta = 0.6f;   // blink period, seconds
    float showTime = 12;  // seconds
    bool messaging = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    void ShowMessage();
    void HideMessage();
    void OnDogRun() { HideMessage(); }
};
