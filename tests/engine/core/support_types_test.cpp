/*
 * Checks the small core types the rest of the engine leans on: date text and clocks, the seeded
 * random source, and the platform's language and directories. The clock tests move time by hand,
 * so no result depends on the real time. The directory rules run from a table of made-up
 * environments handed to the platform. The last test changes the real process environment, so it
 * saves the variables first and puts them back at the end.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <set>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "tests/engine/core/test_world.h"

namespace {

TEST(WallClock, TextReadsBackToTheSameInstant) {
    // The last two offsets are -05:30 and +12:45: the text has to carry minutes as well as hours,
    // and the sign must apply to both.
    for (int32_t offset : {0, 3600, -5 * 3600 - 1800, 12 * 3600 + 2700}) {
        pe::DateTime t{1766437629, offset};
        auto back = pe::DateTime::Parse(t.ToText());
        ASSERT_TRUE(back) << t.ToText();
        EXPECT_EQ(*back, t) << t.ToText();
    }
    EXPECT_EQ((pe::DateTime{0, 0}.ToText()), "1970-01-01 00:00:00 +0000");
    EXPECT_FALSE(pe::DateTime::Parse("yesterday"));
    EXPECT_FALSE(pe::DateTime::Parse("2026-13-01 00:00:00"));

    pe::ManualClock clock(pe::DateTime{1000, 0});
    auto start = clock.Now();
    clock.Advance(25 * 60);
    EXPECT_EQ(clock.Now().SecondsSince(start), 1500);
}

TEST(WallClock, TheUtcFormIsOneTextWhateverTheLocalOffset) {
    // One instant seen from three time zones (a flight, a daylight-saving change) stores as one text.
    for (int32_t offset : {0, 3600, -8 * 3600}) {
        const pe::DateTime t{1766437629, offset};
        // An offset of -8 hours would show 13:07:09 on a local clock; the UTC form leaves the
        // offset out, so the text stays 21:07:09.
        EXPECT_EQ(t.ToUtcText(), "2025-12-22T21:07:09Z");
        auto back = pe::DateTime::Parse(t.ToUtcText());
        ASSERT_TRUE(back);
        // Only the instant is compared, because the text ending in Z no longer holds the local
        // offset.
        EXPECT_EQ(back->unixSeconds, t.unixSeconds);
    }
    // In turn: no zone mark, an hour past 23, and a letter among the seconds.
    for (const char* bad : {"2025-12-22T21:07:09", "2025-12-22T25:07:09Z", "2025-12-22T21:07:0xZ"})
        EXPECT_FALSE(pe::DateTime::Parse(bad)) << bad;
}

// The clock either follows its source plus a shift, or holds a set time that only its own Advance
// moves. Holding does not discard the shift.
TEST(WallClock, TheAdjustableClockMovesAndHoldsWhereItIsSet) {
    pe::ManualClock system(pe::DateTime{10'000, 3600});
    pe::AdjustableClock clock(system);
    EXPECT_EQ(clock.Now(), system.Now());
    clock.Advance(-86'400);  // set back a day: it keeps running with the system clock
    system.Advance(5);
    EXPECT_EQ(clock.Now().unixSeconds, 10'005 - 86'400);
    clock.Set(pe::DateTime{50'000, 0});  // held: the system clock no longer moves it
    system.Advance(100);
    clock.Advance(30);
    EXPECT_EQ(clock.Now().unixSeconds, 50'030);
    clock.Release();
    // The source stands at 10'000 + 5 + 100. The day's shift from before Set applies again, while
    // the 30 seconds added during the hold are gone.
    EXPECT_EQ(clock.Now().unixSeconds, 10'105 - 86'400);
}

TEST(Random, SeededRunsRepeatAndRangesHold) {
    // The first two share a seed and must agree draw by draw; the third has another seed and must
    // differ at least once.
    pe::Random a(7), b(7), c(8);
    bool differs = false;
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(0, 5);
        EXPECT_EQ(x, b.Range(0, 5));
        differs |= x != c.Range(0, 5);
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 5);
        seen.insert(x);
        // All three generators take this float draw too. If one skipped it, the next integers
        // would come from different points of their sequences and could not be compared.
        float f = a.Range(-2.0f, 3.0f);
        b.Range(-2.0f, 3.0f);
        c.Range(-2.0f, 3.0f);
        EXPECT_GE(f, -2.0f);
        // The float range may reach its upper end, while the integer range above stops short of
        // it.
        EXPECT_LE(f, 3.0f);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(a.Range(3, 3), 3) << "an empty range gives its start";
}

TEST(Platform, LanguageFromLocale) {
    EXPECT_EQ(pe::LanguageFromLocale("de_DE.UTF-8"), "German");
    EXPECT_EQ(pe::LanguageFromLocale("ru_RU"), "Russian");
    EXPECT_EQ(pe::LanguageFromLocale("fr"), "French");
    EXPECT_EQ(pe::LanguageFromLocale("xx_YY"), "English");
    pe::HeadlessPlatform p;
    EXPECT_FALSE(p.isEditor());
    EXPECT_EQ(p.platform(), pe::RuntimePlatform::LinuxPlayer);
}

TEST(Platform, DirectoriesFollowTheBaseDirectoryRulesUnderTheProductsName) {
    struct Case {
        pe::UserEnvironment environment;
        std::string product, data, cache;
    };
    const Case cases[] = {
        {{.dataHome = "/xdg/data", .cacheHome = "/xdg/cache", .home = "/home/u"},
         "sim",
         "/xdg/data/sim",
         "/xdg/cache/sim"},
        {{.home = "/home/u"}, "sim", "/home/u/.local/share/sim", "/home/u/.cache/sim"},
        // A relative base is not valid, and is ignored.
        {{.dataHome = "rel/data", .cacheHome = "rel/cache", .home = "/home/u"},
         "sim",
         "/home/u/.local/share/sim",
         "/home/u/.cache/sim"},
        // Without $HOME the account's home serves the data, and nothing is cached.
        {{.accountHome = "/home/acct"}, "sim", "/home/acct/.local/share/sim", ""},
        {{}, "sim", "sim", ""},
        // A platform without a product name names no directory at all.
        {{.dataHome = "/xdg/data", .cacheHome = "/xdg/cache", .home = "/home/u"}, "", "", ""},
    };
    for (const Case& c : cases) {
        // Passing the environment explicitly keeps the machine's own variables out of the result.
        pe::HeadlessPlatform platform({.productName = c.product}, c.environment);
        EXPECT_EQ(platform.DataDirectory(), c.data) << c.environment.dataHome << " / " << c.environment.home;
        EXPECT_EQ(platform.CacheDirectory(), c.cache)
            << c.environment.cacheHome << " / " << c.environment.home;
    }
}

TEST(Platform, ReadsTheProcessEnvironmentWhenMade) {
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "HOME", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The value is copied at once, since a later setenv may invalidate the pointer from
        // getenv. An empty optional marks a variable that was not set, which differs from one set
        // to empty text.
        const char* v = getenv(name);
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
    setenv("XDG_DATA_HOME", "/env/data", 1);
    setenv("XDG_CACHE_HOME", "/env/cache", 1);
    // A set LC_ALL would take precedence over the two variables below.
    unsetenv("LC_ALL");
    setenv("LC_MESSAGES", "C", 1);  // names no language, so the next one counts
    setenv("LANG", "de_DE.UTF-8", 1);

    pe::HeadlessPlatform platform({.productName = "sim"});
    EXPECT_EQ(platform.DataDirectory(), "/env/data/sim");
    EXPECT_EQ(platform.CacheDirectory(), "/env/cache/sim");
    EXPECT_EQ(platform.systemLanguage(), "German");
    // LANG still says German here, so these two lines show that an environment passed in replaces
    // the process's own, even when it is empty.
    EXPECT_EQ(pe::HeadlessPlatform({}, {.locale = "ru_RU"}).systemLanguage(), "Russian");
    EXPECT_EQ(pe::HeadlessPlatform({}, {}).systemLanguage(), "English");

    // The checks above are EXPECT, which do not leave the test on failure, so this loop still runs
    // and later tests see the old values.
    for (const Saved& s : saved) {
        if (s.value)
            setenv(s.name, s.value->c_str(), 1);
        else
            unsetenv(s.name);
    }
}

}  // namespace
