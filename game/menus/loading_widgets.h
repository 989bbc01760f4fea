#pragma once
// Small animated pieces of the loading screens: a label that grows dots, a spinning image whose fill
// swings between empty and full, and a plain spinner. The two spinners turn in real time, so they keep
// turning while the briefing holds game time at 1 %.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace pe {
class Image;
class Label;
class Widget;
}  // namespace pe

// Shows its text followed by no, one, two and three full stops in turn, one step per Interval of game time.
class NULoadingLabel : public pe::Component {
  public:
    float MaxDots = 3;
    float Interval = 0.33f;  // seconds
    pe::Ref<pe::Label> text;
    int dots = 0;
    std::string original_value;
    float timer = 0;

    void OnStart() override;
    // Works only while the text component is enabled (a text waiting for its translation is not).
    void OnUpdate() override;
};

class NURotator : public pe::Component {
  public:
    pe::Vec3 SpeedVector{0, 0, 0};  // degrees per second about x, y and z
    float speedFillUp = 1;          // fill units per second
    float speedFillDown = 1;
    bool value = false;  // true while the fill rises
    pe::Ref<pe::Widget> rt;
    pe::Ref<pe::Image> irt;

    void OnStart() override;
    void OnUpdate() override;
};

class LoadingIndicator : public pe::Component {
  public:
    float speed = 180;  // degrees per second about the object's own forward axis
    pe::Ref<pe::Object> tform;

    void OnStart() override;
    void OnUpdate() override;
};
