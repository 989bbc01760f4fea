// Reading the localization file and looking texts up.
//
// ParseLoc/* parse the game's real loc.xml, the same bytes for every reader: ours, tinyxml2 and pugixml
// (each with its default options, each building its own tree from a copy of the bytes). ParseRatio runs
// ours and the other two interleaved in one loop and reports how many times longer the others take
// (tinyxml2_over_ours must stay at 1.5 or more). GetString is one table lookup in the device language.
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true and read the medians.
#include <benchmark/benchmark.h>
#include <tinyxml2.h>
#include <pugixml.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/localization/localization.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/core/state/game_state.h"
#include "game/localization/localizator.h"
#include "game/localization/xml_parser.h"

namespace {

const std::string& LocBytes() {
    static const std::string bytes = [] {
        std::ifstream in(content::LocalizationFilePath(), std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        if (text.empty()) {
            std::fprintf(stderr, "loc_bench: cannot read %s\n", content::LocalizationFilePath().c_str());
            std::exit(1);
        }
        return text;
    }();
    return bytes;
}

// The three readers must see the same document, or the comparison means nothing.
int CountLines() {
    const std::string& bytes = LocBytes();
    XMLDocument ours = XMLParser::Parse(bytes);
    const XMLNodeList* lines = ours.root().GetNodeList("body>0>Text>0>Line");
    int oursCount = lines ? lines->Count() : 0;

    tinyxml2::XMLDocument tiny;
    tiny.Parse(bytes.data(), bytes.size());
    int tinyCount = 0;
    if (auto* text = tiny.FirstChildElement("body")
                         ? tiny.FirstChildElement("body")->FirstChildElement("Text")
                         : nullptr)
        for (auto* line = text->FirstChildElement("Line"); line; line = line->NextSiblingElement("Line"))
            ++tinyCount;

    pugi::xml_document pugiDoc;
    pugiDoc.load_buffer(bytes.data(), bytes.size());
    int pugiCount = 0;
    for (auto line : pugiDoc.child("body").child("Text").children("Line")) {
        (void)line;
        ++pugiCount;
    }
    if (oursCount == 0 || oursCount != tinyCount || oursCount != pugiCount) {
        std::fprintf(stderr, "loc_bench: readers disagree: ours %d, tinyxml2 %d, pugixml %d lines\n",
                     oursCount, tinyCount, pugiCount);
        std::exit(1);
    }
    return oursCount;
}

void ParseOurs(const std::string& bytes) {
    XMLDocument doc = XMLParser::Parse(bytes);
    benchmark::DoNotOptimize(doc.root().Children("body"));
}

void ParseTiny(const std::string& bytes) {
    tinyxml2::XMLDocument doc;
    doc.Parse(bytes.data(), bytes.size());
    benchmark::DoNotOptimize(doc.FirstChildElement("body"));
}

void ParsePugi(const std::string& bytes) {
    pugi::xml_document doc;
    doc.load_buffer(bytes.data(), bytes.size());
    benchmark::DoNotOptimize(doc.child("body"));
}

template <void (*Parse)(const std::string&)>
void ParseLoc(benchmark::State& state) {
    const std::string& bytes = LocBytes();
    for (auto _ : state) Parse(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ParseLoc<ParseOurs>)->Name("ParseLoc/XMLParser");
BENCHMARK(ParseLoc<ParseTiny>)->Name("ParseLoc/tinyxml2");
BENCHMARK(ParseLoc<ParsePugi>)->Name("ParseLoc/pugixml");

void ParseRatio(benchmark::State& state) {
    const std::string& bytes = LocBytes();
    state.counters["lines"] = CountLines();
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{}, tiny{}, pugi{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        ParseOurs(bytes);
        auto t1 = Clock::now();
        ParseTiny(bytes);
        auto t2 = Clock::now();
        ParsePugi(bytes);
        auto t3 = Clock::now();
        ours += t1 - t0;
        tiny += t2 - t1;
        pugi += t3 - t2;
    }
    const double oursSeconds = std::chrono::duration<double>(ours).count();
    state.counters["tinyxml2_over_ours"] = std::chrono::duration<double>(tiny).count() / oursSeconds;
    state.counters["pugixml_over_ours"] = std::chrono::duration<double>(pugi).count() / oursSeconds;
    state.counters["ours_us"] = oursSeconds * 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(ParseRatio);

// The real table, bound to a headless platform set to German.
struct Table {
    pe::Resources resources;
    pe::HeadlessPlatform platform;
    // The table lives in a world's game state; this world holds nothing else.
    pe::World world{platform};
    GameState& state = GameState::Install(world);
    std::vector<std::string> keys;
    Table() {
        pe::Log::SetQuiet(true);
        Localizator::Bind(&resources, &platform);
        platform.SetSystemLanguage("German");
        resources.AddText("loc", LocBytes());
        Localizator::Init();
        for (const auto& [key, texts] : Localizator::GetStrings()) keys.push_back(key);
        // Visit the keys in a scattered order, as screens do.
        for (std::size_t i = 0; i < keys.size(); ++i) std::swap(keys[i], keys[(i * 7919) % keys.size()]);
    }
    ~Table() { Localizator::Bind(nullptr, nullptr); }
};

void GetString(benchmark::State& state) {
    Table table;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Localizator::GetString(table.keys[i]));
        if (++i == table.keys.size()) i = 0;
    }
    state.counters["keys"] = static_cast<double>(table.keys.size());
}
BENCHMARK(GetString);

void Localize(benchmark::State& state) {
    Table table;
    const std::string source = "[Mission] 3: [goal_kill] [Triceratops]";
    for (auto _ : state) benchmark::DoNotOptimize(Localizator::Localize(source));
}
BENCHMARK(Localize);

}  // namespace

BENCHMARK_MAIN();
