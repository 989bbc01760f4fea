/*
 * Turns what the system reports about its user into a language name and per-product directories,
 * and supplies the default display behaviour of the platform base class. The language and
 * directory functions work only from their arguments, apart from the one that reads the process
 * environment itself. The constructor keeps the environment and derives the language once, while
 * directories are worked out again on each request. The display methods only update or read
 * remembered state, through virtual calls that a derived platform may replace.
 */
#include "engine/core/platform.h"

#include <algorithm>
#include <map>
#include <tuple>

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
    // Keeps the lower-cased part before the first separator: "de_DE.UTF-8" gives "de" and "PT-br"
    // gives "pt". An empty locale or "C" matches no entry and ends as English.
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '.' || c == '@' || c == '-') break;
        code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    auto it = names.find(code);
    return it == names.end() ? "English" : it->second;
}

std::string SystemLanguageFromEnvironment() { return LanguageFromLocale(ReadUserEnvironment().locale); }

namespace {
bool IsAbsolute(const std::string& path) {
    return !path.empty() && std::filesystem::path(path).is_absolute();
}
}  // namespace

std::filesystem::path DataDirectoryOf(const UserEnvironment& environment, const std::string& productName) {
    if (productName.empty()) return {};
    if (IsAbsolute(environment.dataHome)) return std::filesystem::path(environment.dataHome) / productName;
    // The account's home steps in only when the environment's is empty; the cache lookup has no
    // such fallback and returns an empty path instead.
    const std::string& home = environment.home.empty() ? environment.accountHome : environment.home;
    if (home.empty()) return std::filesystem::path(productName);
    return std::filesystem::path(home) / ".local" / "share" / productName;
}

std::filesystem::path CacheDirectoryOf(const UserEnvironment& environment, const std::string& productName) {
    if (productName.empty()) return {};
    if (IsAbsolute(environment.cacheHome)) return std::filesystem::path(environment.cacheHome) / productName;
    if (environment.home.empty()) return {};
    return std::filesystem::path(environment.home) / ".cache" / productName;
}

// Members initialise in their declared order, so environment_ must stay declared before language_,
// which reads the locale from the member because the parameter has been moved from.
Platform::Platform(PlatformOptions options, UserEnvironment environment)
    : productName_(std::move(options.productName)),
      environment_(std::move(environment)),
      language_(LanguageFromLocale(environment_.locale)) {}

}  // namespace pe

namespace pe {

std::vector<Resolution> Platform::resolutions() const {
    // A fixed set, with one size at two rates and one whose rate is unknown, as real displays report.
    std::vector<Resolution> modes{
        {1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}, {1920, 1080, 144}, {2560, 1440, 0}};
    const Resolution current = currentResolution();
    // The default 1280 x 720 at 60 is already listed, so it adds nothing; 800 x 600 would become a
    // sixth mode, sorted first.
    if (std::find(modes.begin(), modes.end(), current) == modes.end()) modes.push_back(current);
    std::sort(modes.begin(), modes.end(), [](const Resolution& a, const Resolution& b) {
        return std::tie(a.width, a.height, a.refreshRate) < std::tie(b.width, b.height, b.refreshRate);
    });
    return modes;
}

void Platform::SetResolution(int width, int height, bool fullScreen) {
    // A zero or negative size keeps the current one, yet the full-screen flag still applies.
    if (width > 0 && height > 0) SetScreenSize(width, height);
    SetFullScreen(fullScreen);
}

const std::vector<std::string>& Platform::QualityNames() {
    static const std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return names;
}

void Platform::SetQualityLevel(int level) {
    // Six names give levels 0 to 5, so -3 becomes 0 and 9 becomes 5.
    displayQuality_ = std::clamp(level, 0, static_cast<int>(QualityNames().size()) - 1);
}

}  // namespace pe
