// The XML reader and the localization import on arbitrary bytes: no crash, hang or sanitizer report, and
// the tree answers every query. Half of each input is tried as the main file, all of it as an extra file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/core/state/game_state.h"
#include "game/localization/localizator.h"
#include "game/localization/xml_parser.h"

namespace {

// Visits every node without recursion (inputs nest as deep as they like) and asks each what a caller may.
std::size_t Walk(const XMLNode& root) {
    std::size_t seen = 0;
    std::vector<const XMLNode*> todo{&root};
    while (!todo.empty()) {
        const XMLNode* node = todo.back();
        todo.pop_back();
        ++seen;
        seen += node->Text().size() + node->Name().size();
        node->ForEachAttribute([&](std::string_view name, std::string_view value, bool bare) {
            seen += name.size() + value.size() + bare;
            // Built in two steps: g++ 12 misreads `"@" + std::string(name)` as an overlapping copy.
            std::string attribute = "@";
            attribute += name;
            seen += node->Get(attribute).string.size();
        });
        node->ForEachChildList([&](std::string_view name, const XMLNodeList& list) {
            if (list.Count() <= 0 || node->Children(name) != &list) __builtin_trap();
            for (int i = 0; i < list.Count(); ++i) todo.push_back(list[i]);
            seen += node->GetValue(std::string(name) + ">0>_text").value_or("").size();
        });
    }
    for (const char* path :
         {"body>0>Text>0>Line>0>@text", "body>0>Languages>0", "a>b>c", ">", "0>0", "body>99999"})
        seen += root.GetValue(path).value_or("").size() + (root.GetNode(path) != nullptr);
    return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = (pe::Log::SetQuiet(true), true);
    (void)quiet;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    XMLDocument doc = XMLParser::Parse(bytes);
    volatile std::size_t sink = Walk(doc.root());
    (void)sink;

    pe::Resources resources;
    pe::HeadlessPlatform platform;
    // The table lives in a world's game state; this world holds nothing else.
    pe::World world(platform);
    GameState::Install(world);
    resources.AddText("loc", bytes.substr(0, size / 2));
    resources.AddText("user_loc", bytes);
    Localizator::Bind(&resources, &platform);
    Localizator::Init();
    for (const auto& [key, texts] : Localizator::GetStrings()) {
        if (texts.empty()) __builtin_trap();
        sink = Localizator::Localize("[" + key + "] " + key).size();
    }
    sink = Localizator::GetString("play").size();
    Localizator::Bind(nullptr, nullptr);
    return 0;
}
