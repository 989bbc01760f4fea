#pragma once
// Where the game reads its tables and texts at run time (the level, mission, shop and achievement tables
// and the localization): an installed game from its share directory beside the program
// (<prefix>/share/primeval/data for <prefix>/bin/primeval), a game run where it was built from the source
// tree's content/data.
#include <filesystem>

namespace content {

std::filesystem::path DataFilesDirectory();

}  // namespace content
