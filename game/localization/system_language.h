#pragma once
// The device languages, spelled as the platform names them ("English", "German", "ChineseTraditional").
#include <optional>
#include <string_view>

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

// The platform's name of the language ("German").
std::string_view SystemLanguageName(SystemLanguage language);
// The language the platform calls `name` (exact spelling), or nullopt for a name it does not define.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);
