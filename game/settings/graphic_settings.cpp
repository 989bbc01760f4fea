/*
 * Carries graphics and control choices between the preference store, the platform and the settings
 * screen. The static functions need only a world, so stored choices can be applied without the
 * screen; OnStart fills the screen from the same keys, and the change handlers apply a choice,
 * store it and redraw what shows it. Resolutions pass through two lists: an option's index leads
 * to a mode's index, and that to the mode. ReadResolutions builds both and must run before
 * ApplyResolution has anything to apply.
 */
#include "game/settings/graphic_settings.h"

#include <algorithm>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/core/prefs_helper.h"
#include "game/core/user_settings.h"

namespace {
void Show(const pe::Ref<pe::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

// Sets both the platform's level and the renderer's preset, and leaves the store alone;
// ChooseQuality is the variant that also stores. A world without a renderer service gets the
// platform's level only.
void GraphicSettings::ApplyQuality(pe::World& world, int level) {
    world.platform().SetQualityLevel(level);
    if (auto* renderer = world.Service<pe::Renderer>()) renderer->quality = pe::QualityPreset(level);
}

// Every platform other than Android and iPhone counts as a desktop here.
bool GraphicSettings::OffersResolution(const pe::Platform& platform) {
    const auto p = platform.platform();
    return p != pe::RuntimePlatform::Android && p != pe::RuntimePlatform::IPhonePlayer;
}

std::string GraphicSettings::ResolutionText(const pe::Resolution& r) {
    std::ostringstream text;
    text << r.width << " x " << r.height;
    if (r.refreshRate != 0) text << " " << r.refreshRate << "Hz";
    return text.str();
}

void GraphicSettings::ApplyStored(pe::World& world) {
    pe::PreferenceStore& prefs = pe::Prefs::Main();
    ApplyQuality(world, prefs.GetInt(kQualityKey, kDefaultQuality));
    pe::Platform& platform = world.platform();
    if (!OffersResolution(platform)) return;
    const bool fullScreen = PrefsHelper::GetBool(kFullScreenKey);
    const int width = prefs.GetInt(kResolutionWidthKey, 0), height = prefs.GetInt(kResolutionHeightKey, 0);
    // A size counts only when both halves are above 0, and the defaults of 0 stand for nothing
    // stored. Without a size just the full-screen flag is applied, and only if it differs from the
    // platform's present state.
    if (width > 0 && height > 0)
        platform.SetResolution(width, height, fullScreen);
    else if (fullScreen != platform.fullScreen())
        platform.SetFullScreen(fullScreen);
}

void GraphicSettings::ReadResolutions() {
    pe::Platform& platform = world().platform();
    curResolution = platform.currentResolution();
    resolutions.clear();
    // A display that cannot say (an offscreen or virtual one) reports modes of no size: they are no choice.
    for (const pe::Resolution& r : platform.resolutions())
        if (r.width > 0 && r.height > 0) resolutions.push_back(r);
    // With no usable mode the screen's present size becomes the single choice, so the list is
    // never empty. Its rate of 0 keeps "Hz" out of its text.
    if (resolutions.empty()) resolutions.push_back({platform.screenWidth(), platform.screenHeight(), 0});
    dropOptions.clear();
    optionResolution.clear();
    // Each text once; `optionResolution` keeps which mode an option stands for, since a mode whose text
    // is already offered has no option of its own and the two lists' indices part ways.
    const int want =
        PrefsHelper::HasKey(kResolutionWidthKey) ? pe::Prefs::Main().GetInt(kResolutionWidthKey) : -1;
    // The -1 defaults mean that no choice is stored; only then may the desktop's current mode be
    // preselected below.
    const int wantHeight = pe::Prefs::Main().GetInt(kResolutionHeightKey, -1);
    bool chosen = false;
    // Modes reading A, A, B give the options A, B and optionResolution 0, 2, so option 1 leads to
    // the third mode.
    for (std::size_t i = 0; i < resolutions.size(); ++i) {
        const std::string text = ResolutionText(resolutions[i]);
        auto at = std::find(dropOptions.begin(), dropOptions.end(), text);
        if (at == dropOptions.end()) {
            dropOptions.push_back(text);
            optionResolution.push_back(static_cast<int>(i));
            at = dropOptions.end() - 1;
        }
        // For a repeated text this is the earlier option, so a match on a duplicate mode still
        // selects an entry that exists.
        const int option = static_cast<int>(at - dropOptions.begin());
        const pe::Resolution& r = resolutions[i];
        // The stored choice wins over the desktop's mode; the first mode of that size is taken.
        if (!chosen && r.width == want && r.height == wantHeight) {
            res = option;
            chosen = true;
        } else if (!chosen && want < 0 && r.width == curResolution.width &&
                   r.height == curResolution.height) {
            res = option;
            chosen = true;
        }
    }
}

void GraphicSettings::OnStart() {
    pe::PreferenceStore& prefs = pe::Prefs::Main();
    pe::Platform& platform = world().platform();
    const bool desktop = OffersResolution(platform);
    for (auto& o : desktopOnly) Show(o, desktop);

    isFullScreen = PrefsHelper::GetBool(kFullScreenKey);
    if (desktop) {
        platform.SetFullScreen(isFullScreen);
        ReadResolutions();
        // Stored again because the option's index is worked out anew from the modes the display
        // reports now.
        prefs.SetInt(kResolutionKey, res);
        if (resolutionDrop) {
            resolutionDrop->ClearOptions();
            resolutionDrop->AddOptions(dropOptions);
            resolutionDrop->onValueChanged.Add(this, &GraphicSettings::ChangeResolution);
            // Set silently, since notifying would run ChangeResolution and so switch the display
            // and store a choice merely because the screen opened.
            resolutionDrop->SetValueWithoutNotify(res);
        }
    }
    if (qualityDrop) {
        qualityDrop->ClearOptions();
        qualityDrop->AddOptions(pe::Platform::QualityNames());
        qualityDrop->onValueChanged.Add(this, &GraphicSettings::ChangeQuality);
    }
    // Looks for the key itself, so a stored level 0 is not mistaken for a missing one. When it is
    // missing the default is written, and later readers find a value.
    if (prefs.FindInt(kQualityKey)) {
        qua = prefs.GetInt(kQualityKey);
    } else {
        qua = kDefaultQuality;
        prefs.SetInt(kQualityKey, qua);
    }
    ApplyQuality(world(), qua);
    if (qualityDrop) qualityDrop->SetValueWithoutNotify(qua);

    // The two switches show what is stored, so that a tap turns the stored value over.
    isInverted = PrefsHelper::GetBool(kInvertedKey);
    isSlowMotion = PrefsHelper::GetBool(kSlowMotionKey);
    if (sensivitySlider) sensivitySlider->SetValueWithoutNotify(prefs.GetFloat(kSensivityKey, 1));
    ShowToggles();
    ShowCrosshair();
    Show(resetQuestion, false);
    // Set last: until then OnAppFocus does nothing, because the full-screen flag and the mode
    // lists may not have been read.
    started_ = true;
}

void GraphicSettings::ShowToggles() {
    Show(fullScreenToggle, isFullScreen);
    Show(toggleImage, isInverted);
    Show(slowMotionImage, isSlowMotion);
}

void GraphicSettings::ShowCrosshair() {
    pe::PreferenceStore& prefs = pe::Prefs::Main();
    const int shape = prefs.GetInt(kAimImageKey, 0), colour = prefs.GetInt(kAimColorKey, 0);
    // A stored number beyond the frames matches none of them, and all are hidden.
    for (std::size_t i = 0; i < aimFrame.size(); ++i) Show(aimFrame[i], static_cast<int>(i) == shape);
    for (std::size_t i = 0; i < aimColorFrame.size(); ++i)
        Show(aimColorFrame[i], static_cast<int>(i) == colour);
    // The stored number is checked before it is used as an index; an unknown shape leaves the
    // sprites as they are. The colour has its own check below, so one bad value does not hold back
    // the other.
    const bool knownShape = shape >= 0 && shape < static_cast<int>(aimSprite.size());
    for (auto& swatch : aimColorImage)
        if (swatch && knownShape) swatch->sprite = aimSprite[static_cast<std::size_t>(shape)];
    if (aimPreview) {
        if (knownShape) aimPreview->sprite = aimSprite[static_cast<std::size_t>(shape)];
        if (colour >= 0 && colour < static_cast<int>(aimColor.size()))
            aimPreview->color = aimColor[static_cast<std::size_t>(colour)];
    }
}

void GraphicSettings::FullScreen() {
    isFullScreen = !isFullScreen;
    world().platform().SetFullScreen(isFullScreen);
    ShowToggles();
    PrefsHelper::SetBool(kFullScreenKey, isFullScreen);
}

void GraphicSettings::ApplyResolution() {
    // Also covers the time before the modes are read, when the option list is empty.
    if (res < 0 || res >= static_cast<int>(optionResolution.size())) return;
    const pe::Resolution& r =
        resolutions[static_cast<std::size_t>(optionResolution[static_cast<std::size_t>(res)])];
    world().platform().SetResolution(r.width, r.height, isFullScreen);
}

void GraphicSettings::ChangeResolution(int num) {
    if (num < 0 || num >= static_cast<int>(optionResolution.size())) return;
    // ApplyResolution works from res, so it has to be set first.
    res = num;
    ApplyResolution();
    pe::PreferenceStore& prefs = pe::Prefs::Main();
    const pe::Resolution& r =
        resolutions[static_cast<std::size_t>(optionResolution[static_cast<std::size_t>(num)])];
    prefs.SetInt(kResolutionKey, num);
    // The size is kept beside the index because an index means something only within the list it
    // came from; ApplyStored goes by the size alone.
    prefs.SetInt(kResolutionWidthKey, r.width);
    prefs.SetInt(kResolutionHeightKey, r.height);
}

int GraphicSettings::ChooseQuality(pe::World& world, int level) {
    // With three levels, 7 becomes 2 and -1 becomes 0. There must be at least one quality name, or
    // the upper bound would fall below the lower, which std::clamp does not allow.
    level = std::clamp(level, 0, static_cast<int>(pe::Platform::QualityNames().size()) - 1);
    ApplyQuality(world, level);
    pe::Prefs::Main().SetInt(kQualityKey, level);
    return level;
}

// Keeps the level returned, which may differ from the number asked for after clamping.
void GraphicSettings::ChangeQuality(int num) { qua = ChooseQuality(world(), num); }

void GraphicSettings::TakeAimImage(int num) {
    // When no sprites are set, any number from 0 up is accepted and stored.
    if (num < 0 || (!aimSprite.empty() && num >= static_cast<int>(aimSprite.size()))) return;
    pe::Prefs::Main().SetInt(kAimImageKey, num);
    // ShowCrosshair reads the choice back from the store, so the write above must come first.
    ShowCrosshair();
}

void GraphicSettings::ChangeAimColor(int num) {
    if (num < 0 || (!aimColor.empty() && num >= static_cast<int>(aimColor.size()))) return;
    pe::Prefs::Main().SetInt(kAimColorKey, num);
    ShowCrosshair();
}

void GraphicSettings::ChangeSensivity() {
    if (sensivitySlider) pe::Prefs::Main().SetFloat(kSensivityKey, sensivitySlider->value());
}

void GraphicSettings::InversingMouse() {
    isInverted = !isInverted;
    PrefsHelper::SetBool(kInvertedKey, isInverted);
    ShowToggles();
}

void GraphicSettings::SlowMotion() {
    isSlowMotion = !isSlowMotion;
    PrefsHelper::SetBool(kSlowMotionKey, isSlowMotion);
    ShowToggles();
}

// Only shows the question; Reset itself does not check that it was asked.
void GraphicSettings::AskReset() { Show(resetQuestion, true); }
void GraphicSettings::CancelReset() { Show(resetQuestion, false); }

void GraphicSettings::Reset() {
    Show(resetQuestion, false);
    pe::PreferenceStore& prefs = pe::Prefs::Main();
    if (OffersResolution(world().platform())) {
        isFullScreen = true;
        world().platform().SetFullScreen(true);
        PrefsHelper::SetBool(kFullScreenKey, true);
    }
    ChangeQuality(kDefaultQuality);
    // ChangeQuality applies and stores the level but does not move the dropdown. It is moved
    // silently here, so its listener does not apply the level a second time.
    if (qualityDrop) qualityDrop->SetValueWithoutNotify(kDefaultQuality);
    UserSettings::SetSoundVolume(0.5f);
    UserSettings::SetMusicVolume(0.5f);
    if (sensivitySlider) sensivitySlider->SetValueWithoutNotify(1);
    prefs.SetFloat(kSensivityKey, 1);
    prefs.SetInt(kPostProcessingKey, 0);
    ShowToggles();
}

void GraphicSettings::ApplyButton_Click() {
    // Applies the chosen option again and stores nothing, as ChangeResolution has already done so.
    if (OffersResolution(world().platform())) ApplyResolution();
}

void GraphicSettings::OnAppFocus(bool focused) {
    // Acts only when focus returns, on a desktop, after OnStart. Earlier, isFullScreen would still
    // be its initial false and ApplyResolution would pass that on in place of the stored flag.
    if (!focused || !started_ || !OffersResolution(world().platform())) return;
    ReadResolutions();
    ApplyResolution();
}
