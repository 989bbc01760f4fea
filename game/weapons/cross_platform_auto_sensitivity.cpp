/*
 * Carries one sensitivity value between the preference store and the first-person controller,
 * using it for both look axes. Creation reads the store and applies the value; the slider applies
 * a new value and writes it back.
 */
#include "game/weapons/cross_platform_auto_sensitivity.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/kits/first_person_controller.h"

float CrossPlatformAutoSensitivity::StoredSensivity() {
    pe::PreferenceStore& prefs = pe::Prefs::Main();
    // Without a stored value the look would not turn at all until the player found the setting.
    if (!prefs.HasKey(kKey)) return kDefaultSensivity;
    const float stored = prefs.GetFloat(kKey, kDefaultSensivity);
    // The finite test has to come first: std::max(0.0f, NaN) yields 0, which would stop the look
    // instead of giving the default. A stored -3 becomes 0.
    return std::isfinite(stored) ? std::max(0.0f, stored) : kDefaultSensivity;
}

void CrossPlatformAutoSensitivity::OnCreate() {
    FPS = object().GetComponent<pe::FirstPersonController>();
    if (auto* fps = FPS.Get()) fps->sensitivityX = fps->sensitivityY = StoredSensivity();
}

void CrossPlatformAutoSensitivity::ChangeSliderInGame(float sens) {
    if (!std::isfinite(sens)) {
        pe::Log::Warning("sensitivity: a value that is not a number was ignored; the old one stays");
        return;
    }
    sens = std::max(0.0f, sens);
    // Without a controller the value is still stored, so the next player created picks it up.
    if (auto* fps = FPS.Get()) fps->sensitivityX = fps->sensitivityY = sens;
    pe::PreferenceStore& prefs = pe::Prefs::Main();
    prefs.SetFloat(kKey, sens);
    prefs.Save();
}
