#pragma once
// The script runner: one command a line, run against a script host. The commands are the table's
// (ScriptCommands()); the README lists them, and so does `primeval --help`.
#include <filesystem>
#include <iosfwd>
#include <string>

#include "content/commands/script_commands.h"

namespace runtime {

// Every script command: the engine's, then the game's.
const commands::CommandTable& ScriptCommands();

class ScriptRunner {
  public:
    // Output of print commands goes to `out`, failures to `err`.
    ScriptRunner(commands::ScriptHost& host, std::ostream& out, std::ostream& err);

    // Runs every line; stops at the first failure. Returns 0 on success, 1 when an expectation failed,
    // 2 for a malformed script or a file that cannot be read.
    int RunFile(const std::filesystem::path& file);
    int RunText(const std::string& text, const std::string& sourceName = "script");
    // One command; `lineNumber` is for messages.
    int RunLine(const std::string& line, int lineNumber = 0);

  private:
    int RunLines(std::istream& in, const std::string& sourceName);
    int Fail(int code, const std::string& message);

    commands::ScriptHost& host_;
    const commands::CommandTable& table_;
    std::ostream& out_;
    std::ostream& err_;
    std::string source_ = "script";
    int line_ = 0;
};

}  // namespace runtime
