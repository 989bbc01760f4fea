#include "engine/core/platform.h"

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

Platform::Platform(PlatformOptions options, UserEnvironment environment)
    : productName_(std::move(options.productName)),
      environment_(std::move(environment)),
      language_(LanguageFromLocale(environment_.locale)) {}

}  // namespace pe
