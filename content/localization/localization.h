#pragma once
// The localization text "loc": the XML file content/data/loc.xml, registered as a text resource.
#include <filesystem>

namespace pe {
class World;
}

namespace content {

// Where the game's localization file lives.
std::filesystem::path LocalizationFilePath();

// Registers the text resource "loc". A file that cannot be read is logged and left unregistered: the
// game then shows its texts as missing keys. ("--resources DIR" can still supply DIR/loc.xml.)
void RegisterLocalization(pe::World& world);

}  // namespace content
