#pragma once
// The test harness: the game's runtime (on the headless platform and in a scratch data directory unless the
// test says otherwise), with the conveniences tests drive it with.
#include <functional>
#include <string>

#include "app/runtime/runtime.h"

namespace support {

using HarnessOptions = runtime::RuntimeOptions;
using runtime::FileStoreFile;
using runtime::PreferenceFile;

class Harness : public runtime::Runtime {
  public:
    explicit Harness(HarnessOptions options = {}) : Runtime(std::move(options)) {}

    // Builds a test's own scene now.
    pe::Scene& Build(std::string name, const std::function<void(pe::Scene&)>& build);
    // Runs frames until `predicate` holds or `maxFrames` ran; returns whether it held.
    bool StepUntil(const std::function<bool()>& predicate, int maxFrames = 10000);

    void PressKey(pe::Key key) { input().InjectKeyPress(key); }
    void HoldKey(pe::Key key) { input().InjectKeyDown(key); }
    void ReleaseKey(pe::Key key) { input().InjectKeyUp(key); }
};

}  // namespace support
