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

}  // namespace pe
