#pragma once
// The script language's vocabulary: a command is a name, a usage line and a handler; a table holds them.
// The run's composition root implements ScriptHost and registers the engine's commands; the game's own
// commands (those that read game classes) are added by AddGameCommands.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace pe {
class AdjustableClock;
class Input;
class Object;
class Platform;
class HeadlessPlatform;
class PreferenceStore;
class World;
}  // namespace pe

namespace commands {

// What a script runs against: one world, stepped at a fixed delta.
class ScriptHost {
  public:
    virtual ~ScriptHost() = default;
    virtual pe::World& world() = 0;
    virtual pe::Platform& platform() = 0;
    // The headless platform, or nullptr when the run has a window.
    virtual pe::HeadlessPlatform* headless() = 0;
    virtual pe::Input& input() = 0;
    virtual pe::PreferenceStore& prefs() = 0;
    // The wall clock the world reads.
    virtual pe::AdjustableClock& wallClock() = 0;
    virtual void Step(int frames) = 0;
    // Runs frames at the fixed step until `seconds` of game-clock time have passed.
    virtual void StepSeconds(double seconds) = 0;
    // Loads a build-list scene now; false (logged) when there is none by that name.
    virtual bool LoadScene(std::string_view name) = 0;
    // The label text of the named active object, or nullopt when it has no label.
    virtual std::optional<std::string> Text(std::string_view objectName) = 0;
    // Clicks the named object as a player would; on failure `why` says what stood in the way.
    virtual bool Click(std::string_view objectName, std::string* why) = 0;
    virtual bool Screenshot(const std::filesystem::path& file) = 0;
    virtual void Quit() = 0;

    // The active object with this name (or path), in the active or the persistent scene.
    pe::Object* Find(std::string_view name);
};

class CommandTable;

// One command line being run.
struct Call {
    ScriptHost& host;
    const CommandTable& table;
    std::ostream& out;
    // The words of the line; words[0] is the command's name.
    std::vector<std::string> words;
    // The line as written (for values with spaces).
    std::string line;
    // The usage line of the command being run.
    std::string_view usage;
    // Set by Fail: what the runner reports.
    std::string failure;

    const std::string& name() const { return words[0]; }
    // Whether the line has at least `n` words after the command.
    bool Has(std::size_t n) const { return words.size() >= n + 1; }
    // The text after the first `n` words, as written, without trailing blanks.
    std::string RestAfter(int n) const;
    // Records `message` and returns `code` (1: an expectation failed, 2: a malformed line).
    int Fail(int code, std::string message);
    // Fail(2, "usage: " + the command's usage line).
    int Usage() { return Fail(2, "usage: " + std::string(usage)); }
};

// Returns 0, or the code of Call::Fail.
using CommandHandler = std::function<int(Call&)>;

struct Command {
    std::string name;
    // How the command is written; commands that share a handler may share one line ("focus|pause ...").
    std::string usage;
    // What it does, in a few words, for --help.
    std::string summary;
    CommandHandler run;
};

class CommandTable {
  public:
    // Adds a command; a second one with the same name is a programming error.
    void Add(Command command);
    const Command* Find(std::string_view name) const;
    const std::vector<Command>& commands() const { return commands_; }

    // Caches that hold a preference outside the store: each hook re-reads them after a script's write of
    // `key`, so that what the game shows and pays agrees with the store.
    void AddPreferenceWriteHook(std::function<void(const std::string& key)> hook);
    void PreferenceWritten(const std::string& key) const;

    // The usage lines and summaries, one a line, commands sharing a usage line once.
    void PrintHelp(std::ostream& out) const;

  private:
    std::vector<Command> commands_;
    std::vector<std::function<void(const std::string&)>> preferenceHooks_;
};

// The commands that read the game's classes: the player's aim, the animals, the weapons.
void AddGameCommands(CommandTable& table);
// The commands that read the choosing screens (carousels, cards) and the weapon in hand.
void AddSelectionCommands(CommandTable& table);
// The commands that read what the template menus draw (template_menu_commands.cpp).
void AddTemplateMenuCommands(CommandTable& table);
// The zombie levels' commands (zombie_commands.cpp).
void AddZombieCommands(CommandTable& table);
// The music player's commands (music_commands.cpp).
void AddMusicCommands(CommandTable& table);
// Typing, and the walking speed the developer console sets (console_commands.cpp).
void AddConsoleCommands(CommandTable& table);
// Whether a picture keeps its shape on the screen (picture_commands.cpp).
void AddPictureCommands(CommandTable& table);

// A whole word as a number: an integer in range, or a finite float.
template <typename T>
bool ParseNumber(const std::string& s, T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        char* end = nullptr;
        errno = 0;
        double v = std::strtod(s.c_str(), &end);
        if (s.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
        value = static_cast<T>(v);
        return true;
    } else {
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        return ec == std::errc() && ptr == s.data() + s.size();
    }
}
// true/1/yes/on or false/0/no/off.
bool ParseBool(const std::string& s, bool& value);
// A float as the commands print it (the stream's shortest form).
std::string FloatText(float v);

}  // namespace commands
