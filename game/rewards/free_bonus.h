#pragma once
// The free bonus: a fixed amount of gold to collect once per waiting period, measured on the wall clock
// and remembered across runs as the UTC time from which the next one may be taken.
//
// The clock is trusted only as far as it must be: the bonus opens when the clock reaches the stored time,
// so setting the clock back never opens it again, and the countdown never shows more than one period, so
// the player is never made to wait longer than that once the clock is right again.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Button;
class Label;
class Object;
}  // namespace pe

class FreeBonus : public pe::Component {
  public:
    static constexpr const char* kNextKey = "DateBonusNew";

    pe::Ref<pe::Object> bonusPanel;
    pe::Ref<pe::Button> prizeButton;  // its child label is the caption
    pe::Ref<pe::Label> TimerText;     // on the panel
    pe::Ref<pe::Label> ButtonTimerText;
    pe::Ref<pe::Label> addedText;  // what the last collection added
    int32_t waitingTime = 360;     // minutes between two bonuses
    int32_t value = 100;           // gold a bonus pays
    bool openWhenReady = true;     // the panel opens by itself when a screen starts with the bonus ready

    FreeBonus();

    // The stored time of the next bonus as text, or now when none is stored.
    std::string GetNewBonusDate() const;
    // Stores now plus `minutes` as the time of the next bonus.
    void SetNewBonusDate(int32_t minutes);

    // Pays the bonus once it is ready: the gold and the next time in one store transaction.
    void GetPrize();
    void OpenPanel();
    void ClosePanel();
    bool Ready() const;

    void OnStart() override;
    void OnUpdate() override;

  private:
    // Reads the stored time; an unreadable one counts as now.
    void Restart();
    void ShowState(bool openWhenReady);

    pe::DateTime newBonusTime;
    int64_t shownSeconds_ = -1;  // the countdown last written
};
