/*
 * Runs a script one line at a time: a line is split into words, its command is looked up in the
 * table and run against the host. Files and strings both end up in RunLines, which stops at the
 * first non-zero code and hands it back unchanged. The source name and line number are kept as
 * members so that Fail can place a message.
 */
#include "app/runtime/script_runner.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "app/runtime/engine_commands.h"
#include "engine/core/platform.h"

namespace runtime {

const commands::CommandTable& ScriptCommands() {
    // Built on the first call and kept until the program ends, so runners can hold a reference to
    // it.
    static const commands::CommandTable table = [] {
        commands::CommandTable t;
        AddEngineCommands(t);
        commands::AddGameCommands(t);
        return t;
    }();
    return table;
}

ScriptRunner::ScriptRunner(commands::ScriptHost& host, std::ostream& out, std::ostream& err)
    : host_(host), table_(ScriptCommands()), out_(out), err_(err) {}

// Returns the code it was given, so a caller can report and return in one statement.
int ScriptRunner::Fail(int code, const std::string& message) {
    err_ << source_ << ':' << line_ << ": " << message << '\n';
    return code;
}

int ScriptRunner::RunFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        err_ << "script: cannot read " << file.string() << '\n';
        return 2;
    }
    // Line by line from the file: a long script is never held whole, let alone copied.
    return RunLines(in, file.string());
}

int ScriptRunner::RunText(const std::string& text, const std::string& sourceName) {
    std::istringstream in(text);
    return RunLines(in, sourceName);
}

int ScriptRunner::RunLines(std::istream& in, const std::string& sourceName) {
    source_ = sourceName;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (int rc = RunLine(line, number); rc != 0) return rc;
        // A quit asked for by a command ends the script as a success, and the lines after it are
        // not run.
        if (host_.platform().quitRequested()) break;
    }
    return 0;
}

int ScriptRunner::RunLine(const std::string& line, int lineNumber) {
    line_ = lineNumber;
    // Only a line whose first non-blank character is # is a comment; a # further on stays part of
    // the command.
    if (auto hash = line.find('#'); hash != std::string::npos && line.find_first_not_of(" \t") == hash)
        return 0;
    commands::Call call{.host = host_, .table = table_, .out = out_, .line = line};
    std::istringstream in(line);
    // Splits on whitespace alone, so quotes do not group words; call.line keeps the whole line.
    for (std::string w; in >> w;) call.words.push_back(std::move(w));
    if (call.words.empty()) return 0;
    const commands::Command* command = table_.Find(call.name());
    if (!command) return Fail(2, "unknown command \"" + call.name() + "\"");
    call.usage = command->usage;
    if (int rc = command->run(call); rc != 0) return Fail(rc, call.failure);
    return 0;
}

}  // namespace runtime
