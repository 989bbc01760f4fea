#pragma once
// The settings screen's graphics and control choices: resolution and full screen (not on phones), the
// quality level, the crosshair's shape and colour, look sensitivity, inverted look and the slow-motion
// bullet camera, and restoring the defaults. Every choice is applied at once and kept in the preference
// store, where the hunt reads it; the screen shows the stored choices when it opens.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/platform.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace pe {
class Dropdown;
class Image;
class Object;
class Slider;
class World;
struct Sprite;
}  // namespace pe

class GraphicSettings : public pe::Component {
  public:
    // --- preference keys
    static constexpr const char* kFullScreenKey = "fullscreen";
    static constexpr const char* kResolutionKey = "resolution";
    // The chosen mode's size, so that it can be applied again at the next start.
    static constexpr const char* kResolutionWidthKey = "resolutionWidth";
    static constexpr const char* kResolutionHeightKey = "resolutionHeight";
    static constexpr const char* kQualityKey = "quality";
    static constexpr const char* kAimImageKey = "aimImage";
    static constexpr const char* kAimColorKey = "aimColor";
    static constexpr const char* kSensivityKey = "Sensivity";
    static constexpr const char* kInvertedKey = "isInvertedMouse";
    static constexpr const char* kSlowMotionKey = "IsSlowMotion";
    static constexpr const char* kPostProcessingKey = "postProcessing";
    static constexpr int kDefaultQuality = 2;

    // Applies a quality level to the platform and the world's renderer.
    static void ApplyQuality(pe::World& world, int level);
    // Applies a quality level (clamped to the levels there are) and stores it, as choosing it on the
    // settings screen does; returns the level applied.
    static int ChooseQuality(pe::World& world, int level);
    // Applies what the store holds (quality; on a desktop the full-screen flag and the chosen mode): at
    // start-up, before the first hunt.
    static void ApplyStored(pe::World& world);
    // Resolution choices are the desktop's: a phone's screen is what it is.
    static bool OffersResolution(const pe::Platform& platform);
    // "1920 x 1080 60Hz", or "1920 x 1080" when the rate is unknown.
    static std::string ResolutionText(const pe::Resolution& r);

    // --- the screen's parts (set by the scene)
    pe::Ref<pe::Dropdown> qualityDrop;
    pe::Ref<pe::Object> qualityText;
    pe::Ref<pe::Dropdown> resolutionDrop;
    std::vector<pe::Ref<pe::Object>> aimFrame;
    std::vector<pe::Ref<pe::Image>> aimColorImage;
    std::vector<std::shared_ptr<const pe::Sprite>> aimSprite;
    std::vector<pe::Color> aimColor;  // the colours the swatches stand for, as the crosshair reads them
    std::vector<pe::Ref<pe::Object>> aimColorFrame;
    pe::Ref<pe::Object> fullScreenToggle;
    pe::Ref<pe::Slider> sensivitySlider;
    pe::Ref<pe::Object> toggleImage;
    pe::Ref<pe::Object> slowMotionImage;
    // The crosshair as chosen, shown beside the choices.
    pe::Ref<pe::Image> aimPreview;
    // The rows hidden on a phone, and the question Reset asks first.
    std::vector<pe::Ref<pe::Object>> desktopOnly;
    pe::Ref<pe::Object> resetQuestion;

    // --- state
    std::vector<std::string> dropOptions;
    std::vector<pe::Resolution> resolutions;
    std::vector<int> optionResolution;  // for each option, its mode in `resolutions`
    pe::Resolution curResolution;
    int res = 0;  // the chosen option
    int qua = kDefaultQuality;
    bool isFullScreen = false;
    bool isInverted = false;
    bool isSlowMotion = false;

    void FullScreen();
    void ChangeResolution(int num);
    void ChangeQuality(int num);
    void TakeAimImage(int num);
    void ChangeAimColor(int num);
    void ChangeSensivity();
    // The sensitivity slider's listener.
    void OnSensivityMoved(float) { ChangeSensivity(); }
    void InversingMouse();
    void SlowMotion();
    // Asks first: shows the question that says what a reset puts back.
    void AskReset();
    void CancelReset();
    // Full screen on, quality 2, sound and music volume 0.5, sensitivity 1; the crosshair, inverted look
    // and slow motion stay as chosen.
    void Reset();
    void ApplyButton_Click();

    void OnStart() override;
    void OnAppFocus(bool focused) override;

    std::string TypeName() const override { return "GraphicSettings"; }

  private:
    void ReadResolutions();
    void ApplyResolution();
    void ShowCrosshair();
    void ShowToggles();
    bool started_ = false;
};
