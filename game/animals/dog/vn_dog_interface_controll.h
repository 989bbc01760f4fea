#pragma once
// The dog's controls on the hunt screen: the dog button (also the key Q), whose picture shows whether the
// dog is searching, and the notice that no animal is left. On a map without a dog they stay hidden.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Button;
class Image;
class Label;
class Object;
struct Sprite;
}  // namespace pe
class OnScreenMarker;
class VnDogControll;

class VnDogInterfaceControll : public pe::Component {
  public:
    // Seconds the "no animal left" notice stays.
    static constexpr double kNoticeSeconds = 4;

    pe::Ref<VnDogControll> DC;
    pe::Ref<OnScreenMarker> blhud;
    pe::Ref<pe::Button> button;
    pe::Ref<pe::Image> dogImage;
    std::shared_ptr<const pe::Sprite> ActiveButton, InactiveButton;
    pe::Ref<pe::Object> controls;  // the button and the hint: hidden without a dog
    pe::Ref<pe::Label> notice;     // "no animal left", shown when the dog gives up for good

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void SwichButton();

  private:
    void Subscribe(bool on);
    void PressDog();
    bool subscribed_ = false;
};
