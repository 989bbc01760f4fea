/*
 * Turns platform values and locale strings into readable names. The environment lookup picks one
 * locale value and hands it to the locale parser, which cuts out the language code and looks it up
 * in a fixed table. Unknown input gets a fallback name instead of an error.
 */
#include "engine/core/platform.h"

#include <cstdlib>
#include <map>

namespace pe {

const char* RuntimePlatformName(RuntimePlatform p) {
    switch (p) {
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::WebGLPlayer:
            return "WebGLPlayer";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

std::string LanguageFromLocale(const std::string& locale) {
    static const std::map<std::string, std::string> names = {
        {"en", "English"},    {"de", "German"},    {"fr", "French"},     {"es", "Spanish"},
        {"ru", "Russian"},    {"it", "Italian"},   {"pt", "Portuguese"}, {"zh", "Chinese"},
        {"ja", "Japanese"},   {"ko", "Korean"},    {"uk", "Ukrainian"},  {"pl", "Polish"},
        {"tr", "Turkish"},    {"nl", "Dutch"},     {"sv", "Swedish"},    {"ar", "Arabic"},
        {"cs", "Czech"},      {"fi", "Finnish"},   {"da", "Danish"},     {"nb", "Norwegian"},
        {"no", "Norwegian"},  {"hu", "Hungarian"}, {"el", "Greek"},      {"he", "Hebrew"},
        {"id", "Indonesian"}, {"th", "Thai"},      {"vi", "Vietnamese"}, {"ro", "Romanian"},
        {"be", "Belarusian"}, {"bg", "Bulgarian"},
    };
    std::string code;
    // Keeps the part before the first separator, in lower case to match the table's keys:
    // "de_DE.UTF-8" stops at '_' with "de" and gives "German".
    for (char c : locale) {
        if (c == '_' || c == '.' || c == '@' || c == '-') break;
        code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    auto it = names.find(code);
    return it == names.end() ? "English" : it->second;
}

std::string SystemLanguageFromEnvironment() {
    // The first usable variable decides, even if its language is unknown; LC_ALL=C with
    // LANG=fr_FR.UTF-8 moves on and gives "French".
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") return LanguageFromLocale(v);
    }
    return "English";
}

}  // namespace pe
