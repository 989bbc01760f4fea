#pragma once
// The device's wall clock: local date and time with a text form that reads back to the same instant.
#include <cstdint>
#include <optional>
#include <string>

namespace pe {

struct DateTime {
    int64_t unixSeconds = 0;       // the instant
    int32_t utcOffsetSeconds = 0;  // local offset at that instant

    // "2026-12-22 21:07:09 +0100": local time and its offset.
    std::string ToText() const;
    // "2026-12-22T20:07:09Z": the instant in UTC, the one form the game stores. A change of time zone or
    // daylight-saving time leaves it as it is.
    std::string ToUtcText() const;
    // Reads either form back to the same instant (the UTC form with offset 0); nullopt when it is neither.
    static std::optional<DateTime> Parse(const std::string& text);
    // Seconds from `earlier` to this instant.
    int64_t SecondsSince(const DateTime& earlier) const { return unixSeconds - earlier.unixSeconds; }
    DateTime PlusSeconds(int64_t s) const { return DateTime{unixSeconds + s, utcOffsetSeconds}; }
    bool operator==(const DateTime&) const = default;
};

class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual DateTime Now() const = 0;
};

// The operating system's local time.
class SystemClock final : public WallClock {
  public:
    DateTime Now() const override;
};

// A clock that tests move by hand ("25 minutes later").
class ManualClock final : public WallClock {
  public:
    explicit ManualClock(DateTime start) : now_(start) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime t) { now_ = t; }
    void Advance(int64_t seconds) { now_.unixSeconds += seconds; }

  private:
    DateTime now_;
};

// The run's one wall clock: another clock (the system's) moved by a set amount, or held at a set instant.
// Scripts and tests move it ("the player set the phone back a day"); the game only reads it.
class AdjustableClock final : public WallClock {
  public:
    explicit AdjustableClock(const WallClock& base) : base_(base) {}
    DateTime Now() const override;
    // From now on the clock reads `t` and stands there until it is advanced or set again.
    void Set(DateTime t) { held_ = t; }
    // Moves the clock by `seconds` (negative: back), held or running.
    void Advance(int64_t seconds);
    // Follows the base clock again, moved by what Advance added while it was not held.
    void Release() { held_.reset(); }

  private:
    const WallClock& base_;
    std::optional<DateTime> held_;
    int64_t offsetSeconds_ = 0;
};

}  // namespace pe
