// The script commands that move the world's wall clock, as a player moves the phone's clock.
#include <cstdint>
#include <ostream>

#include "app/runtime/engine_commands.h"
#include "engine/core/clock.h"

namespace runtime {
namespace {

int SetClock(commands::Call& call) {
    if (!call.Has(1)) return call.Usage();
    // Takes the rest of the line instead of one word, so a time with a space in it reaches the
    // parser whole.
    const std::string text = call.RestAfter(1);
    auto when = pe::DateTime::Parse(text);
    if (!when) return call.Fail(2, "set-clock: \"" + text + "\" is not a time (2027-01-01T12:00:00Z)");
    // Reached only with a time that was understood; after a failure the clock stays as it was.
    call.host.wallClock().Set(*when);
    return 0;
}

int AdvanceClock(commands::Call& call) {
    int64_t seconds = 0;
    // Has(1) must come first, since it guards words[1]. "advance-clock -3600" moves the clock back
    // by an hour.
    if (!call.Has(1) || !commands::ParseNumber(call.words[1], seconds)) return call.Usage();
    call.host.wallClock().Advance(seconds);
    return 0;
}

int PrintClock(commands::Call& call) {
    call.out << "clock = " << call.host.wallClock().Now().ToUtcText() << '\n';
    return 0;
}

}  // namespace

// AddEngineCommands calls this, so a table with the engine's commands has these as well.
void AddClockCommands(commands::CommandTable& table) {
    table.Add(
        {"set-clock", "set-clock TIME", "hold the wall clock at TIME (2027-01-01T12:00:00Z)", SetClock});
    table.Add(
        {"advance-clock", "advance-clock SECONDS", "move the wall clock (negative: back)", AdvanceClock});
    table.Add({"print-clock", "print-clock", "print the wall clock's time in UTC", PrintClock});
}

}  // namespace runtime
