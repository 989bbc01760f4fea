/*
 * Checks how the localizer turns XML texts into a table of keys and languages, and how lookups,
 * the English fallback and bracketed replacement read that table back. Localizator is reached
 * through static calls, so a test first builds a LocFixture, which binds resources and a platform
 * of its own, then registers its texts, and only then lets Init load them. The Localizator tests
 * mostly use small bodies put together by Loc, while the LocFile tests work with the game's own
 * file, whole, cut short, corrupted or overridden. The captured log is checked beside the texts,
 * because a failed load reports itself there and leaves an empty table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <unistd.h>

#include "content/localization/localization.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/core/state/game_state.h"
#include "game/localization/localizator.h"
#include "game/localization/xml_parser.h"
#include "tests/support/harness.h"

namespace {

// A fresh table bound to resources and a platform of the test's own.
struct LocFixture {
    pe::Resources resources;
    // Declared ahead of the world, which takes it in its constructor. Members are built in this
    // order and destroyed in reverse, so the platform also outlives the world.
    pe::HeadlessPlatform platform;
    // The table lives in a world's game state; this world holds nothing else.
    pe::World world{platform};
    // Installed while the members are initialised, so the game state already exists when the
    // constructor body calls Bind.
    GameState& state = GameState::Install(world);
    pe::LogCapture log;

    LocFixture() {
        pe::Log::SetQuiet(true);
        pe::Log::SetDevelopment(true);  // the table's trace lines are development lines
        Localizator::Bind(&resources, &platform);
        platform.SetSystemLanguage("English");
    }
    // Bind was given the addresses of this fixture's own members. A destructor's body runs before
    // its members are destroyed, so the localizer lets go of them while they still exist.
    ~LocFixture() { Localizator::Bind(nullptr, nullptr); }
    // Registers the main text and loads at once. Extra files such as user_loc have to be added
    // before this call, because a later Init does not read the texts again.
    void Load(const std::string& loc) {
        resources.AddText("loc", loc);
        Localizator::Init();
    }
    // Works after loading as well: a lookup without a language argument follows the platform's
    // current language, so the table needs no reload.
    void Device(const char* language) { platform.SetSystemLanguage(language); }
};

// <body> with the given languages and lines.
std::string Loc(const std::string& languages, const std::string& lines) {
    // Neither argument is escaped or checked, so a test can pass markup that is wrong on purpose,
    // such as a language without a tag.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<body>\n  <Languages>" + languages +
           "</Languages>\n  <Text>\n" + lines + "  </Text>\n</body>\n";
}
const std::string kEnRu = "<English tag=\"en\" /><Russian tag=\"ru\" />";
// Builds the expected text for a missing key. MissingKeyTextAndLog compares against the same
// message written out in full, so the wording does not rest on this helper alone.
std::string NotFound(const std::string& key) { return "String '" + key + "' not found (dl: False)"; }

TEST(Localizator, DeviceLanguageWithEnglishFallback) {
    LocFixture f;
    f.Load(Loc(kEnRu + "<Chinese tag=\"zh\" />",
               "<Line text=\"play\"><en>Play</en><ru>Играть</ru><zh>开始</zh></Line>"
               "<Line text=\"only_en\"><en>English only</en></Line>"
               "<Line text=\"only_ru\"><ru>Только русский</ru></Line>"));
    EXPECT_FALSE(f.log.Contains("Localizator: ")) << "missing extra files are skipped silently";
    struct Case {
        const char* device;
        const char* key;
        std::string text;
    };
    for (const Case& c : {
             Case{"English", "play", "Play"},
             Case{"Russian", "play", "Играть"},
             Case{"German", "play", "Play"},   // no German text: English
             Case{"Klingon", "play", "Play"},  // a language the platform does not define
             Case{"ChineseTraditional", "play", "开始"},
             Case{"ChineseSimplified", "play", "开始"},
             Case{"Russian", "only_en", "English only"},
             Case{"German", "only_ru", NotFound("only_ru")},  // neither German nor English
             Case{"English", "", ""},
         }) {
        // The table was loaded once, above. Just the device language changes between rows, so a
        // stale language kept from loading would show up here: Russian gives "Играть" for "play",
        // then German falls back to "Play".
        f.Device(c.device);
        EXPECT_EQ(Localizator::GetString(c.key), c.text) << c.device << " " << c.key;
    }
    EXPECT_EQ(Localizator::GetString("play", SystemLanguage::Russian), "Играть");
    // A language passed explicitly falls back to English too: no Japanese text exists, so "Play"
    // comes back.
    EXPECT_EQ(Localizator::GetString("play", SystemLanguage::Japanese), "Play");
    EXPECT_EQ(Localizator::GetString("play", SystemLanguage::ChineseTraditional), "Play")
        << "only the device language maps the Chinese variants";
    // Without a language, HasString asks whether the key exists at all. The last row left the
    // device on English, for which GetString would report only_ru as not found, yet the key counts
    // as present. With a language it looks at that one alone and does not fall back, so English
    // gives false.
    EXPECT_TRUE(Localizator::HasString("only_ru"));
    EXPECT_TRUE(Localizator::HasString("only_ru", SystemLanguage::Russian));
    EXPECT_FALSE(Localizator::HasString("only_ru", SystemLanguage::English));
    EXPECT_FALSE(Localizator::HasString("nope"));
    // The table holds an entry for the empty tag that the file never declared.
    // EveryKeyInEveryLanguage subtracts it when counting languages.
    EXPECT_EQ(Localizator::languageTags->at(""), SystemLanguage::English);
    EXPECT_EQ(Localizator::languageTags->at("zh"), SystemLanguage::Chinese);
}

TEST(Localizator, LastLineWinsAndExtraFilesOnlyAdd) {
    LocFixture f;
    // Both extra files are registered before Load, which reads everything in one pass. The German
    // tag declared here is there to be ignored: de_only has no text in a language the main file
    // declares.
    f.resources.AddText("user_loc",
                        "<body><Languages><German tag=\"de\" /></Languages><Text>"
                        "<Line text=\"k\"><en>from user_loc</en><ru>Р</ru></Line>"
                        "<Line text=\"new\"><en>New</en></Line>"
                        "<Line text=\"de_only\"><de>Nur deutsch</de></Line></Text></body>");
    f.resources.AddText("fake_update_loc",
                        "<body><Text><Line text=\"new\"><en>Newer</en></Line>"
                        "<Line text=\"upd\"><en>Update</en></Line></Text></body>");
    // Within one file later texts overwrite earlier ones, so the English "k" goes through "first",
    // "second" and "third" before it ends on the last element. The English text from user_loc
    // cannot replace it, but its Russian one fills a gap.
    f.Load(Loc(kEnRu,
               "<Line text=\"k\"><en>first</en></Line>\n"
               "<Line text=\"k\"><en>second</en></Line>\n"
               "<Line text=\"k\"><en>third</en><en>third, later element</en></Line>\n"));
    EXPECT_EQ(Localizator::GetString("k"), "third, later element") << "the last line, its last element";
    EXPECT_EQ(Localizator::GetString("k", SystemLanguage::Russian), "Р") << "an extra file adds a language";
    EXPECT_EQ(Localizator::GetString("new"), "New") << "user_loc is read before fake_update_loc";
    EXPECT_EQ(Localizator::GetString("upd"), "Update");
    EXPECT_FALSE(Localizator::HasString("de_only")) << "extra files use the main file's tags only";
    // The three keys are k, new and upd. The line for de_only leaves no entry at all, not even one
    // without texts.
    EXPECT_EQ(Localizator::strings->size(), 3u);
    EXPECT_FALSE(f.log.Contains("Localizator: ")) << "nothing to complain about";
}

TEST(Localizator, OnlyChildElementsOfDeclaredTagsCarryTexts) {
    LocFixture f;
    // The declarations clash on purpose: English names two tags and Russian claims the first of
    // them. In line "a" the undeclared <xx> is dropped and <eng> supplies the English text, while
    // the en and de attributes count for nothing.
    f.Load(Loc("<English tag=\"en\" /><English tag=\"eng\" /><Russian tag=\"en\" /><German tag=\"de\" />",
               "<Line text=\"a\" en=\"attribute\" de=\"x\"><xx>undeclared</xx><eng>Eng</eng></Line>"
               "<Line text=\"empty\"><en></en><eng /></Line>"
               "<Line><en>no key</en></Line>"
               "<Line text=\"b\"><en>  spaced &amp; raw <![CDATA[<i>]]></en></Line>"
               "<Line\ntext=\"broken\"><en>x</en></Line>"));
    // English's last element declares "eng"; the tag "en" then goes to the next language that declares it.
    EXPECT_EQ(Localizator::languageTags->at("eng"), SystemLanguage::English);
    EXPECT_EQ(Localizator::languageTags->at("en"), SystemLanguage::Russian);
    EXPECT_EQ(Localizator::GetString("a"), "Eng");
    EXPECT_FALSE(Localizator::HasString("a", SystemLanguage::German)) << "attributes carry no texts";
    // The key here is the word "empty" itself. Russian owns the "en" tag in this table, so its
    // element with no content is found, and the lookup answers with the key instead of a blank.
    EXPECT_EQ(Localizator::GetString("empty", SystemLanguage::Russian), "empty")
        << "an empty text is the key";
    // Spaces are kept and the entity stays as written, while the CDATA wrapper is taken off and
    // its content kept.
    EXPECT_EQ(Localizator::GetString("b", SystemLanguage::Russian), "  spaced &amp; raw <i>");
    EXPECT_FALSE(Localizator::HasString("broken")) << "an attribute after a line break is not seen";
    // The three are a, empty and b; neither the line without a key nor the one with the line break
    // is stored.
    EXPECT_EQ(Localizator::strings->size(), 3u) << "a line without a key is skipped";
}

TEST(Localizator, MissingKeyTextAndLog) {
    LocFixture f;
    f.Load(Loc(kEnRu, "<Line text=\"x\"><en>X</en></Line>"));
    EXPECT_EQ(Localizator::GetString("xyz"), "String 'xyz' not found (dl: False)");
    EXPECT_EQ(f.log.Count("Localizator: String 'xyz' not found (dl: False)"), 1);
    // The not-found message has to be the newest line, and logged as an error rather than as a
    // trace line.
    EXPECT_EQ(f.log.Lines().back().level, pe::LogLevel::Error);
    Localizator::DebugMode = false;
    // Clears the error logged by the first lookup, so that the check below sees only what the
    // second one writes.
    f.log.Clear();
    EXPECT_EQ(Localizator::GetString("xyz"), NotFound("xyz"));
    EXPECT_FALSE(f.log.Contains("Localizator")) << "DebugMode off silences the table";
}

// The player's switch "localizator_editor_debug": 0 turns the localizer's log off, missing or 1 keeps it.
TEST(Localizator, TheDebugKeySwitchesTheLog) {
    for (int stored : {-1, 0, 1}) {
        support::Harness h({.installContent = false});
        // A stored value of -1 means that nothing is written, which covers a player who has no
        // such preference. The value is in place before Init runs.
        if (stored >= 0) h.prefs().SetInt(Localizator::kDebugKey, stored);
        LocFixture f;  // no "loc" text: the load fails
        Localizator::Init();
        // The failed load and the missing key are two separate reasons to log, so with 0 stored
        // both have to stay silent.
        Localizator::GetString("xyz");
        EXPECT_EQ(f.log.Contains("Localizator:"), stored != 0) << "stored " << stored;
    }
}

// Replaces bracketed keys in a single pass from the source text. Replacements may differ in length
// from the key: in "[a] [b]" the first, three characters long, becomes eleven, and "[b]" must
// still be found behind it.
TEST(Localizator, LocalizeReplacesBracketedKeys) {
    LocFixture f;
    f.Load(Loc(kEnRu,
               "<Line text=\"play\"><en>Start</en></Line><Line text=\"a\"><en>Longer text</en></Line>"
               "<Line text=\"b\"><en>X</en></Line><Line text=\"two words\"><en>2w</en></Line>"
               "<Line text=\"_x9\"><en>[b]</en></Line>"));
    struct Case {
        const char* source;
        std::string localized;
    };
    // The inner pair of "[[play]]" is the key, so the outer brackets survive. A hyphenated name,
    // an empty pair and an unclosed bracket do not count as keys and stay as they are, whereas
    // "[missing]" has the form of a key and turns into the not-found text.
    for (const Case& c : {
             Case{"[play] now", "Start now"},
             Case{"[a] [b]", "Longer text X"},
             Case{"no brackets", "no brackets"},
             Case{"[[play]]", "[Start]"},
             Case{"[two words]!", "2w!"},
             Case{"[_x9]", "[b]"},  // replaced once, not again
             Case{"[no-key] [] [play", "[no-key] [] [play"},
             Case{"[missing]", NotFound("missing")},
             Case{"", ""},
         })
        EXPECT_EQ(Localizator::Localize(c.source), c.localized) << c.source;
}

TEST(Localizator, FailedImportLeavesAnEmptyTable) {
    struct Case {
        const char* what;
        std::string loc;  // empty: no "loc" resource
        std::string error;
    };
    const std::string line = "<Line text=\"k\"><en>K</en></Line>";
    // Where the expected error ends at the opening parenthesis, the reason behind it is left open
    // and just the failure is required. A single bad language declaration fails the whole import,
    // even with a valid English one in front of it.
    for (const Case& c : {
             Case{"no resource", "", "Localizator: Can't load loc file! (no text resource \"loc\")"},
             Case{"no body", "<Text>" + line + "</Text>",
                  "Localizator: <body> tag in loc file could not found!"},
             Case{"no Languages", "<body><Text>" + line + "</Text></body>",
                  "Localizator: Can't load loc file! ("},
             Case{"no Text", "<body><Languages><English tag=\"en\" /></Languages></body>",
                  "Localizator: Can't load loc file! ("},
             Case{"unknown language", Loc("<English tag=\"en\" /><Elvish tag=\"el\" />", line),
                  "Localizator: Can't load loc file! (unknown language <Elvish>)"},
             Case{"language without tag", Loc("<English tag=\"en\" /><German x=\"1\" />", line),
                  "Localizator: Can't load loc file! ("},
             Case{"empty tag declared", Loc("<English tag=\"en\" /><German tag=\"\" />", line),
                  "Localizator: Can't load loc file! ("},
         }) {
        LocFixture f;
        if (!c.loc.empty()) f.resources.AddText("loc", c.loc);
        // This extra file is well formed, so the empty table checked below also shows that extra
        // texts are not taken in when the main file fails.
        f.resources.AddText("user_loc", Loc(kEnRu, "<Line text=\"u\"><en>U</en></Line>"));
        Localizator::Init();
        // A failed import still counts as finished. Code that waits for this flag goes on and
        // shows the not-found texts instead of waiting forever.
        EXPECT_TRUE(Localizator::isInited) << c.what;
        EXPECT_TRUE(f.log.Contains(c.error)) << c.what;
        EXPECT_TRUE(Localizator::strings->empty()) << c.what;
        EXPECT_EQ(Localizator::GetString("k"), NotFound("k")) << c.what;
    }
}

TEST(Localizator, DamagedExtraFileIsSkipped) {
    LocFixture f;
    // The two extra files fail differently: this one has no <body>, which is logged, and the next
    // has a body but no <Text>. The main file's key must survive both.
    f.resources.AddText("user_loc", "<Text><Line text=\"u\"><en>U</en></Line></Text>");
    f.resources.AddText("fake_update_loc", "<body><Languages/></body>");
    f.Load(Loc(kEnRu, "<Line text=\"k\"><en>K</en></Line>"));
    EXPECT_TRUE(f.log.Contains("Localizator: <body> tag in user_loc file could not found!"));
    EXPECT_EQ(Localizator::GetString("k"), "K") << "an extra file without texts costs nothing";
    EXPECT_FALSE(Localizator::HasString("u"));
}

TEST(Localizator, LoadsOnceAndCanBeEmptied) {
    LocFixture f;
    f.Load(Loc(kEnRu, "<Line text=\"k\"><en>K</en></Line>"));
    EXPECT_EQ(f.log.Count("Init1"), 1);
    EXPECT_EQ(f.log.Count("Init2"), 1);
    // Puts a different text in place, so that a reload would be visible as "changed".
    f.resources.AddText("loc", Loc(kEnRu, "<Line text=\"k\"><en>changed</en></Line>"));
    Localizator::Init();
    Localizator::ForceInit();
    // Init1 is logged on each call and Init2 just when the load is carried out: one Load, one Init
    // and one ForceInit give 3 and 1.
    EXPECT_EQ(f.log.Count("Init1"), 3);
    EXPECT_EQ(f.log.Count("Init2"), 1);
    EXPECT_EQ(Localizator::GetString("k"), "K") << "never reloaded";
    // Empties the table but leaves isInited set, so an empty table does not mean that loading is
    // still to come.
    Localizator::InitStringsHard();
    EXPECT_TRUE(Localizator::GetStrings().empty());
    EXPECT_TRUE(Localizator::isInited);
}

TEST(Localizator, LanguageHelpers) {
    for (SystemLanguage east : {SystemLanguage::Chinese, SystemLanguage::ChineseTraditional,
                                SystemLanguage::Japanese, SystemLanguage::Korean})
        EXPECT_TRUE(Localizator::IsEastLanguage(east));
    EXPECT_FALSE(Localizator::IsEastLanguage(SystemLanguage::Russian));
    Localizator::SetDefaultLanguage(SystemLanguage::German);
    // The call above changes nothing here: the default language stays English.
    EXPECT_EQ(Localizator::defaultLanguage(), SystemLanguage::English);
    // Runs through the enum's values from 0 to Unknown and needs each name to parse back to its
    // own value, so two languages cannot share a name. A language placed after Unknown would not
    // be reached.
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
        auto language = static_cast<SystemLanguage>(i);
        EXPECT_EQ(ParseSystemLanguage(SystemLanguageName(language)), language);
    }
    // Every name the platform derives from a locale is one of ours.
    for (const char* locale : {"de_DE.UTF-8", "ru_RU", "zh_TW", "pt_BR", "nb_NO", "hu_HU", "be_BY", "xx"})
        EXPECT_TRUE(ParseSystemLanguage(pe::LanguageFromLocale(locale))) << locale;
}

// --- the game's own file

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes exactly as stored. A file that cannot be opened gives an empty
    // string rather than an error, so callers have to notice that themselves.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(LocFile, EveryKeyInEveryLanguage) {
    LocFixture f;
    f.Load(ReadFile(content::LocalizationFilePath()));
    EXPECT_FALSE(f.log.Contains("Localizator: ")) << "the file loads cleanly";
    // With five languages the map holds six entries, and each key below must then have exactly
    // five texts.
    const std::size_t languages = Localizator::languageTags->size() - 1;  // without the empty tag
    EXPECT_GE(languages, 5u);
    EXPECT_EQ(Localizator::GetString("play", SystemLanguage::French), "Jouer");
    EXPECT_EQ(Localizator::GetString("play", SystemLanguage::Spanish), "Jugar");
    EXPECT_GT(Localizator::strings->size(), 150u);
    for (const auto& [key, texts] : Localizator::strings) {
        EXPECT_EQ(texts.size(), languages) << key;
        for (const auto& [language, text] : texts) {
            EXPECT_FALSE(text.empty()) << key;
            // Line breaks, tabs or angle brackets in a text would point to markup or layout that
            // slipped into it.
            EXPECT_EQ(text.find_first_of("\n\t<>"), std::string::npos)
                << key << " " << SystemLanguageName(language);
        }
    }
    // The keys other parts of the game ask for by name.
    for (const char* key : {"Mission",
                            "Press Enter to start the game",
                            "ha_prey",
                            "energy_countdown",
                            "Get a prize",
                            "done",
                            "play",
                            "settings",
                            "shop",
                            "pause",
                            "resume",
                            "restart",
                            "menu",
                            "win",
                            "lose",
                            "time_over",
                            "gold",
                            "stars",
                            "weapons",
                            "Concavenator",
                            "Giganotosaurus",
                            "Diplodocus",
                            "Pachycephalosaurus",
                            "Triceratops",
                            "goal_kill",
                            "goal_skin",
                            "goal_headshot"})
        EXPECT_TRUE(Localizator::HasString(key)) << key;
    // The placeholder has to survive loading, or there would be no place to put a value into the
    // text.
    EXPECT_NE(Localizator::GetString("ha_prey").find("{0}"), std::string::npos);

    f.Device("German");
    EXPECT_EQ(Localizator::GetString("play"), "Spielen");
    f.Device("Russian");
    EXPECT_EQ(Localizator::Localize("[Mission] 3"), "Миссия 3");
}

TEST(LocFile, TruncatedOrBinaryFileNeverCrashesAndShowsMissingKeys) {
    const std::string real = ReadFile(content::LocalizationFilePath());
    // The cuts below subtract from an unsigned size. If the file could not be read, real.size() -
    // 20 would wrap round to a huge number and the cut would keep everything.
    ASSERT_GT(real.size(), 1000u);
    // The fixed seed gives the same damaged inputs on each run, so a failure can be repeated.
    std::mt19937 rng(11);
    std::vector<std::string> damaged;
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{40}, real.size() / 3, real.size() / 2,
                            real.size() - 20, real.size() - 1})
        damaged.push_back(real.substr(0, cut));
    for (int i = 0; i < 20; ++i) {
        std::string binary(4096, '\0');
        for (char& c : binary) c = static_cast<char>(rng());
        damaged.push_back(binary);
    }
    std::string flipped = real;
    // Overwrites up to 200 bytes; fewer may differ, since a position can be drawn twice or receive
    // the value it already had.
    for (int i = 0; i < 200; ++i) flipped[rng() % flipped.size()] = static_cast<char>(rng());
    damaged.push_back(flipped);

    for (const std::string& loc : damaged) {
        LocFixture f;
        f.Load(loc);
        ASSERT_TRUE(Localizator::isInited);
        // A key is either read whole from the part that survived or shows the not-found text.
        for (const char* key : {"play", "Mission", "survive"}) {
            std::string text = Localizator::GetString(key);
            // Which keys survive depends on the damage, so no particular text is demanded for a
            // key that is present.
            if (!Localizator::HasString(key)) {
                EXPECT_EQ(text, NotFound(key));
            }
        }
    }
    // Cut before the texts begin: nothing loads, every key is missing.
    LocFixture f;
    f.Load(real.substr(0, real.find("<Text>")));
    EXPECT_TRUE(f.log.Contains("Localizator: Can't load loc file!"));
    EXPECT_EQ(Localizator::GetString("play"), NotFound("play"));
}

TEST(LocFile, ResourcesDirectoryReplacesTheBuiltInText) {
    // The process id keeps test processes running at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("primeval-loc-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The stream is a temporary, destroyed at the end of the statement, so the file is written
        // out and closed before Init reads it.
        std::ofstream(dir / "loc.xml", std::ios::binary)
            << Loc(kEnRu, "<Line text=\"play\"><en>Override</en></Line>");
        std::ofstream(dir / "user_loc.xml", std::ios::binary) << "\x01\x02<body<<<\xff";
    }
    LocFixture f;
    f.resources.SetOverrideDirectory(dir);
    f.resources.AddText("loc", ReadFile(content::LocalizationFilePath()));
    Localizator::Init();
    EXPECT_EQ(Localizator::GetString("play"), "Override");
    // The override replaces the built-in text as a whole, not key by key: "settings" exists in the
    // game's file but not in the override. The unreadable user_loc beside it does not stop the
    // override from loading.
    EXPECT_EQ(Localizator::GetString("settings"), NotFound("settings"));
    std::filesystem::remove_all(dir);
}

}  // namespace
