/*
 * Supplies the harness's scene building and its frame-by-frame wait, which tests the predicate
 * before each step and once after the last.
 */
#include "tests/support/harness.h"

namespace support {

pe::Scene& Harness::Build(std::string name, const std::function<void(pe::Scene&)>& build) {
    return world().LoadSceneNow(std::move(name), build);
}

bool Harness::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        Step();
    }
    return predicate();
}

}  // namespace support
