#pragma once
// Scripts in tests run through the game's own runner.
#include "app/runtime/script_runner.h"
#include "tests/support/harness.h"

namespace support {
using runtime::ScriptRunner;
}
