/*
 * Keeps the script commands in a table and gives their handlers the means to read arguments and
 * report failure. Commands stay in the order they were added, which is the order Find searches and
 * PrintHelp prints. A handler receives a Call; Fail leaves the message there and passes the code
 * back as the handler's result.
 */
#include "content/commands/script_commands.h"

#include <cstdlib>
#include <ostream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace commands {

pe::Object* ScriptHost::Find(std::string_view name) { return world().Find(name); }

// Walks the raw line instead of joining the words, so blanks inside a value survive: "set a  b"
// with n = 1 gives "a  b". A line of n words or fewer gives an empty string.
std::string Call::RestAfter(int n) const {
    std::size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return {};
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return {};
    std::string rest = line.substr(pos);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
        rest.pop_back();
    return rest;
}

int Call::Fail(int code, std::string message) {
    failure = std::move(message);
    return code;
}

void CommandTable::Add(Command command) {
    // Find returns the first match, so a second command of the same name could never be reached.
    if (Find(command.name)) {
        pe::Log::Error(pe::Fmt("script commands: \"{}\" is registered twice", command.name));
        std::abort();
    }
    commands_.push_back(std::move(command));
}

const Command* CommandTable::Find(std::string_view name) const {
    for (const Command& c : commands_)
        if (c.name == name) return &c;
    return nullptr;
}

void CommandTable::AddPreferenceWriteHook(std::function<void(const std::string&)> hook) {
    preferenceHooks_.push_back(std::move(hook));
}

void CommandTable::PreferenceWritten(const std::string& key) const {
    for (const auto& hook : preferenceHooks_) hook(key);
}

void CommandTable::PrintHelp(std::ostream& out) const {
    // A usage line longer than the column puts its summary on the next line.
    constexpr std::size_t kColumn = 38;
    // Only neighbours are compared, so commands sharing a usage line must be added one after
    // another to be printed once.
    std::string_view previous;
    for (const Command& c : commands_) {
        if (c.usage == previous) continue;
        previous = c.usage;
        out << "  " << c.usage;
        // A usage of 36 characters still fits, leaving two blanks before the summary; 37 moves the
        // summary to the next line, indented by 40.
        if (c.usage.size() + 2 > kColumn)
            out << '\n' << std::string(kColumn + 2, ' ');
        else
            out << std::string(kColumn - c.usage.size(), ' ');
        out << c.summary << '\n';
    }
}

bool ParseBool(const std::string& s, bool& value) {
    if (s == "true" || s == "1" || s == "yes" || s == "on") {
        value = true;
        return true;
    }
    if (s == "false" || s == "0" || s == "no" || s == "off") {
        value = false;
        return true;
    }
    return false;
}

std::string FloatText(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace commands
