// The platform's questions to a POSIX system: the user's base directories, home and locale, and where the
// running program lies.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/platform.h"

namespace pe {
namespace {
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
}  // namespace

UserEnvironment ReadUserEnvironment() {
    UserEnvironment e;
    e.dataHome = Variable("XDG_DATA_HOME");
    e.cacheHome = Variable("XDG_CACHE_HOME");
    e.home = Variable("HOME");
    if (e.home.empty())
        if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) e.accountHome = entry->pw_dir;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = Variable(name);
        if (!value.empty() && value != "C" && value != "POSIX") {
            e.locale = std::move(value);
            break;
        }
    }
    return e;
}

std::filesystem::path ProgramDirectory() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

}  // namespace pe
