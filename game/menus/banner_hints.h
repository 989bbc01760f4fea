#pragma once
// A banner of hints that slides in, stays five seconds, slides out and comes back two seconds later with
// another hint: a localized text and its picture.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace pe {
class Image;
class Label;
class TweenPosition;
struct Sprite;
}  // namespace pe

class BannerHints : public pe::Component {
  public:
    std::vector<std::string> hintText;  // localization keys
    pe::Ref<pe::Label> text;
    std::vector<std::shared_ptr<const pe::Sprite>> hintImage;  // the pictures, in the order of the texts
    pe::Ref<pe::Image> img;
    pe::Ref<pe::TweenPosition> twPos;  // the slide; its own object's when none is set
    float shownSeconds = 5;
    float hiddenSeconds = 2;

    // The hint on show (an index of hintText), -1 before the first.
    int shown() const { return shown_; }

    void OnEnable() override;

  private:
    pe::Routine Cycle();
    void ShowHint(int index);
    int shown_ = -1;
};
