#pragma once
// The localization table: every user-visible text by key and language, read once from the XML text
// resource "loc" (plus the optional "user_loc" and "fake_update_loc", which may only add texts).
//
// The file: <body> (the last one counts) holds <Languages>, whose children are named by platform language
// names and carry a tag (<English tag="en"/>), and <Text>, a list of <Line text="key"> elements whose
// children, named by tags, hold the key's text in that language (<en>Play</en>). When a key appears in
// several lines the last line in the file wins; an empty text element gives the key itself.
//
// Process-wide, like the progress store. The application binds the world's resources and platform once;
// the device language is read from the platform on each lookup, so a language switch takes effect at once.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/core/state/world_static.h"
#include "game/localization/system_language.h"

namespace pe {
class Platform;
class Resources;
}  // namespace pe

class XMLNode;

class Localizator {
  public:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using LanguageTexts = std::map<SystemLanguage, std::string>;
    using Table = std::unordered_map<std::string, LanguageTexts, KeyHash, std::equal_to<>>;

    // The "Localizator:" log lines are written while this is set; Init reads it from kDebugKey.
    static inline WorldStatic<bool> DebugMode{true};
    static constexpr const char* kDebugKey = "localizator_editor_debug";
    static inline WorldStatic<std::string> basic_filename{"loc"};
    // Read after the main file, in this order; each may be missing.
    static inline WorldStatic<std::vector<std::string>> ext_filenames{{"user_loc", "fake_update_loc"}};
    static inline WorldStatic<Table> strings;
    // The tags the main file declared, and "" for English.
    static inline WorldStatic<std::map<std::string, SystemLanguage, std::less<>>> languageTags;
    // The table has been loaded, successfully or not.
    static inline WorldStatic<bool> isInited{false};
    // Never set during play; shown in the not-found text.
    static inline WorldStatic<bool> DefLangLoaded{false};

    // Where the text resources come from and which platform tells the device language; nullptr unbinds.
    // Unbound, there is no "loc" to read and the language comes from the locale environment.
    static void Bind(pe::Resources* resources, const pe::Platform* platform);

    // Always English; setting it has no effect.
    static SystemLanguage defaultLanguage() { return SystemLanguage::English; }
    static void SetDefaultLanguage(SystemLanguage) {}

    // Loads the table the first time; later calls only log.
    static void Init();
    static void ForceInit() { Init(); }
    // Replaces the table with an empty one.
    static void InitStringsHard() { strings->clear(); }

    // The text of `key` in the device language (both Chinese variants count as Chinese).
    static std::string GetString(std::string_view key);
    // The text of `key` in `language`, else its English text. An empty key gives "". A key that is not in
    // the table (or has neither text) gives "String '<key>' not found (dl: False)", which is logged too.
    static std::string GetString(std::string_view key, SystemLanguage language);
    static bool HasString(std::string_view key) { return strings->find(key) != strings->end(); }
    static bool HasString(std::string_view key, SystemLanguage language);
    static const Table& GetStrings() { return strings; }
    // `source` with every "[key]" (a key of word characters, digits and whitespace) replaced by
    // GetString(key), left to right; everything else unchanged.
    static std::string Localize(std::string_view source);

    // Chinese, Japanese and Korean.
    static bool IsEastLanguage(SystemLanguage language);
    // The platform's system language, Chinese Simplified and Traditional mapped to Chinese.
    static SystemLanguage DeviceLanguage();

    // Stores `text` (the key itself when `text` is empty) unless the key already has a text in `language`.
    static void AddString(std::string_view key, std::string_view text, SystemLanguage language);

  private:
    // The steps of an import; a returned message abandons it.
    static void ImportStrings();
    static std::optional<std::string> ReadFiles();
    static std::optional<std::string> ParseMainFile(const XMLNode& root);
    static void ParseExtraFile(const std::string& name, const XMLNode& root);
    static std::optional<std::string> ParseLanguages(const XMLNode& languages);
    static void ParseTexts(const XMLNode& text);
    static std::string NotFound(std::string_view key);

    static inline WorldStatic<pe::Resources*> resources_{nullptr};
    static inline WorldStatic<const pe::Platform*> platform_{nullptr};
};
