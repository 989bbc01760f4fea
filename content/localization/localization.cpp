/*
 * Loads the localization file from the data directory and hands its text, unparsed, to the world's
 * resources under the name "loc".
 */
#include "content/localization/localization.h"

#include <fstream>
#include <sstream>

#include "content/data_files.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace content {

std::filesystem::path LocalizationFilePath() { return DataFilesDirectory() / "loc.xml"; }

void RegisterLocalization(pe::World& world) {
    const std::filesystem::path path = LocalizationFilePath();
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        pe::Log::Error(
            pe::Fmt("localization: cannot read {}; texts will show as missing keys", path.string()));
        // Nothing is registered under "loc" then, and the start goes on.
        return;
    }
    world.resources().AddText("loc", text.str());
}

}  // namespace content
