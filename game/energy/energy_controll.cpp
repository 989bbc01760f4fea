#include "game/energy/energy_controll.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "game/core/prefs_helper.h"
#include "game/core/sounds.h"
#include "game/core/text_table.h"
#include "game/core/vn_game_setting.h"

namespace {

constexpr pe::Color kEmptyColor{180 / 255.0f, 45 / 255.0f, 45 / 255.0f, 1};

std::optional<pe::DateTime> StoredDate() {
    return pe::DateTime::Parse(pe::Prefs::Main().GetString(EnergyControll::kRealDateKey));
}

}  // namespace

EnergyControll::EnergyControll() {
    ExposeOperation("MinusEnergy", [this](std::string_view) { MinusEnergy(); });
    ExposeOperation("SetEnergy", [this](std::string_view amount) {
        SetEnergy(static_cast<int32_t>(std::strtol(std::string(amount).c_str(), nullptr, 10)));
    });
}

bool EnergyControll::Energy() {
    if (energy <= 0) {
        energyEailEvent->Raise();
        return false;
    }
    energy = energy - 1;
    if (EnergyControll* c = current.Get(); c && c->loaded_)
        c->Save();
    else
        pe::Prefs::Main().SetInt(kEnergyKey, energy);
    energySuccessEvent->Raise();
    return true;
}

void EnergyControll::SetEnergy(int32_t value) {
    energy = std::min(energy + value, energyCount);
    energyEvent->Raise(energy);
}

void EnergyControll::OnEnable() {
    if (VnGameSetting::InfinityEnergy()) {
        // Hunts cost nothing: no screen offers energy. Switching off saves nothing, as nothing was read.
        object().SetActive(false);
        return;
    }
    world().platform().SetRunInBackground(true);
    pe::PreferenceStore& prefs = pe::Prefs::Main();
    const bool established = PrefsHelper::GetBool(kFirstStartKey);
    // The very first start gets full energy.
    energy = established ? std::clamp(prefs.GetInt(kEnergyKey, 0), 0, energyCount) : energyCount;
    loaded_ = true;
    current = this;
    paused_ = false;
    // The count is stored with the mark that it was established, so that no crash can leave the one
    // without the other.
    prefs.RunTransaction([&] {
        if (!established) PrefsHelper::SetBool(kFirstStartKey, true);
        Initialization();
    });
    VnGameSetting::InfinityEnergyChanged->Add(this, &EnergyControll::OnUnlimitedEnergy);
    energySuccessEvent->Add(this, &EnergyControll::ShowMinus);
    energyEailEvent->Add(this, &EnergyControll::EnergyFail);
    subscribed_ = true;
}

void EnergyControll::OnDisable() {
    OnOut();
    if (!subscribed_) return;
    VnGameSetting::InfinityEnergyChanged->Remove(this, &EnergyControll::OnUnlimitedEnergy);
    energySuccessEvent->Remove(this, &EnergyControll::ShowMinus);
    energyEailEvent->Remove(this, &EnergyControll::EnergyFail);
    subscribed_ = false;
}

void EnergyControll::OnAppQuit() { OnOut(); }

void EnergyControll::OnAppPause(bool paused) {
    if (!loaded_ || paused == paused_) return;
    paused_ = paused;
    // Time in the background is credited from the wall clock on return, not from frames, so that a
    // platform that keeps running frames meanwhile does not count it twice.
    if (paused)
        Save();
    else
        Initialization();
}

void EnergyControll::OnOut() {
    if (!loaded_) return;
    world().platform().SetRunInBackground(false);
    Save();
    if (current.Get() == this) current = nullptr;
    loaded_ = false;
}

void EnergyControll::Save() {
    if (!loaded_) return;
    const pe::DateTime now = world().clock().Now();
    // The stored time never moves back: a clock set back and then forward again must not be paid as time
    // away.
    pe::DateTime mark = now;
    if (auto stored = StoredDate(); stored && stored->unixSeconds > now.unixSeconds) mark = *stored;
    pe::PreferenceStore& prefs = pe::Prefs::Main();
    prefs.RunTransaction([&] {
        prefs.SetString(kRealDateKey, mark.ToUtcText());
        prefs.SetInt(kEnergyKey, energy);
        prefs.SetFloat(kGameTimeKey, gameTime);
    });
}

void EnergyControll::Initialization() {
    if (energy >= energyCount) {
        // A full count charges nothing, away or not.
        gameTime = 0;
        Save();
        UpdateLabels();
        return;
    }
    const pe::DateTime now = world().clock().Now();
    // A missing or unreadable time counts as now; a time ahead of the clock (set back) as no time away.
    double away = 0;
    if (auto stored = StoredDate())
        away = static_cast<double>(std::max<int64_t>(0, now.SecondsSince(*stored)));
    float counted = pe::Prefs::Main().GetFloat(kGameTimeKey, 0);
    if (!std::isfinite(counted) || counted < 0) counted = 0;
    double b = away + counted;
    // At most energyCount units; what is left over stays counted, and pays a unit a frame once the count
    // drops below the most again.
    for (int32_t i = 0; i < energyCount; ++i)
        if (chargingTime > 0 && b >= chargingTime) {
            SetEnergy(1);
            b -= chargingTime;
        }
    gameTime = static_cast<float>(b);
    // The credit is stored at once, so that it is never paid a second time.
    Save();
    UpdateLabels();
}

void EnergyControll::Calculation(float realDeltaSeconds) {
    gameTime += realDeltaSeconds;
    if (chargingTime > 0 && gameTime >= chargingTime) {
        gameTime -= chargingTime;
        SetEnergy(1);
        Save();
    }
}

void EnergyControll::OnUpdate() {
    if (!loaded_) return;
    if (!paused_ && energy < energyCount) Calculation(time().unscaledDeltaTime);
    UpdateLabels();
}

void EnergyControll::UpdateLabels() {
    if (pe::Label* label = energyText.Get()) {
        label->text = std::to_string(energy);
        const pe::Color want = energy <= 0 ? kEmptyColor : pe::Color{1, 1, 1, 1};
        if (label->color != want) label->color = want;
    }
    pe::Label* timer = energyTimerText.Get();
    if (!timer) return;
    if (energy == energyCount) {
        if (timer->enabled()) timer->SetEnabled(false);
        return;
    }
    // Banked time beyond a unit pays on the next frame; the countdown never reads below zero.
    const float left = std::clamp(chargingTime - gameTime, 0.0f, chargingTime);
    const int minutes = static_cast<int>(std::floor(left / 60));
    const int seconds = static_cast<int>(std::floor(left - 60.0f * static_cast<float>(minutes)));
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02d:%02d", minutes, seconds);
    if (!timer->enabled()) timer->SetEnabled(true);
    // With none left the line says so, as the reason a hunt does not start.
    timer->text =
        TextTable::instance->GetString(energy <= 0 ? "energy_empty" : "energy_countdown") + " " + clock;
}

void EnergyControll::ShowMinus() {
    pe::Object* marker = tweenEnergyObject.Get();
    if (!marker) return;  // a controller without the marker only counts
    if (!marker->activeSelf()) marker->SetActive(true);
    if (auto* tween = marker->GetComponent<pe::TweenPosition>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    InvokeRealtime("HideMinus", 1, [this] { HideMinus(); });
}

void EnergyControll::HideMinus() {
    if (pe::Object* marker = tweenEnergyObject.Get()) marker->SetActive(false);
}

void EnergyControll::EnergyFail() {
    if (pe::Label* label = energyText.Get())
        if (auto* pulse = label->object().GetComponent<pe::TweenScale>()) {
            pulse->ResetToBeginning();
            pulse->PlayForward();
        }
    if (Sounds::Current) Sounds::Current->Play("no", 1);
}

void EnergyControll::OnUnlimitedEnergy() {
    if (!VnGameSetting::InfinityEnergy()) return;
    // The screens that offer energy hide with this object: the energy panel is its child.
    object().SetActive(false);
}
