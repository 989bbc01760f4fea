#pragma once
// Puts the hunt on the touch controls: on its first frame the player's keyboard controller goes off, the
// touch controller on and the touch interface is shown; the desktop key help is removed. It also carries
// the in-hunt sensitivity slider. While the in-game menu shows a screen other than play, a touch interface
// with a fading group steps aside (invisible, taking no pointer), so the menu's buttons under it work.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

namespace pe {
class Object;
class Slider;
}  // namespace pe
class FPSInputController;
class FPSInputMobileController;

class SwitchControls : public pe::Component {
  public:
    // The first one created.
    static inline WorldStatic<pe::Ref<SwitchControls>> Instance;

    pe::Ref<pe::Object> Player;  // the object tagged "Player", found on the first frame
    pe::Ref<FPSInputController> PCControls;
    pe::Ref<FPSInputMobileController> MobileControls;
    pe::Ref<pe::Object> MobileGUI;  // the touch interface
    pe::Ref<pe::Object> Keyboard;   // the desktop key help; destroyed
    pe::Ref<pe::Slider> sensivitySlider;
    float sens = 0;  // the slider's last value

    // The slider's listener: passes its value to the player's sensitivity.
    void ChangeSensivity();

    // The touch-control tutorial has been done ("WindowsTutor").
    bool isTutorCompleted() const;
    // The hunt screens' question whether this is a touch device build; always true.
    static bool IsWindowsMobile() { return true; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    std::string TypeName() const override { return "SwitchControls"; }

  private:
    void DestroyKeyboard();
};
