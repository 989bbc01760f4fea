/*
 * Converts instants to and from their two text forms and reads the system clock and the adjustable
 * one. Both writers let gmtime_r split a count of seconds into date fields; Parse goes the other
 * way through DaysFromCivil. The instant is kept as Unix seconds, with the offset beside it only
 * to show local time.
 */
#include "engine/core/clock.h"

#include <cstdio>
#include <ctime>

namespace pe {

namespace {
// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so a leap day comes last and January and February belong to
    // the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // For 1970-01-01 the year is 1969, era 4, yoe 369, doy 306 and doe 135080, so the result is
    // 584388 + 135080 - 719468 = 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

std::string DateTime::ToText() const {
    // With the offset added first, gmtime_r yields local fields whatever time zone the process
    // runs in.
    std::time_t local = static_cast<std::time_t>(unixSeconds + utcOffsetSeconds);
    std::tm tm{};
    gmtime_r(&local, &tm);
    int off = utcOffsetSeconds;
    char sign = off < 0 ? '-' : '+';
    if (off < 0) off = -off;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d %c%02d%02d", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, sign, off / 3600,
                  (off / 60) % 60);
    return buf;
}

std::string DateTime::ToUtcText() const {
    std::time_t instant = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&instant, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    int y, mo, d, h, mi, s, oh = 0, om = 0;
    if (text.size() == 20 && text[10] == 'T' && text[19] == 'Z') {
        int used = 0;
        // sscanf counts conversions only and would return 6 even without the Z; `used` reaches 20
        // only if the whole text matched.
        if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 ||
            used != 20)
            return std::nullopt;
        if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
            return std::nullopt;
        return DateTime{DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 +
                            h * 3600 + mi * 60 + s,
                        0};
    }
    char sign = '+';
    int n =
        std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d %c%2d%2d", &y, &mo, &d, &h, &mi, &s, &sign, &oh, &om);
    // Six fields mean no offset was given, which reads as UTC; seven or eight mean it was cut
    // short.
    if (n != 6 && n != 9) return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
        return std::nullopt;
    if (n == 9 && sign != '+' && sign != '-') return std::nullopt;
    int offset = (oh * 3600 + om * 60) * (sign == '-' ? -1 : 1);
    int64_t localSeconds = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 +
                           h * 3600 + mi * 60 + s;
    // 21:07:09 +0100 has offset 3600 and gives the instant 20:07:09 UTC.
    return DateTime{localSeconds - offset, offset};
}

DateTime SystemClock::Now() const {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return DateTime{static_cast<int64_t>(now), static_cast<int32_t>(tm.tm_gmtoff)};
}

DateTime AdjustableClock::Now() const {
    if (held_) return *held_;
    return base_.Now().PlusSeconds(offsetSeconds_);
}

// While held, only the held instant moves: Advance(60), Set(t), Advance(30), Release() reads the
// base clock plus 60 seconds.
void AdjustableClock::Advance(int64_t seconds) {
    if (held_)
        held_ = held_->PlusSeconds(seconds);
    else
        offsetSeconds_ += seconds;
}

}  // namespace pe
