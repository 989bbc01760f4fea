/*
 * Answers screenshot requests in headless runs with a warning and false.
 */
#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace pe {

bool NullRenderer::SaveScreenshot(const std::string& path) {
    Log::Warning(Fmt("screenshot: no window in a headless run; {} was not written", path));
    return false;
}

}  // namespace pe
