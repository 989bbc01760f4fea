/*
 * Turns a JSON table into the pop-up message of the run and the menu's rows of prizes.
 * RegisterAchievements puts the file's text into the world's resources, and both builders then
 * parse that text through ReadAchievements. The controller and the rows share no object here: they
 * agree because each takes its keys and counts from the same table. A missing or malformed table
 * yields an empty list, so the screens are still built, without entries.
 */
#include "content/achievements/achievements.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/data_files.h"
#include "content/menus/menu_kit.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/achievements/achivements_controll.h"
#include "game/achievements/achivements_unlock.h"
#include "game/audio/sound_player.h"
#include "game/menus/n_menu.h"

namespace content {

using namespace menu_kit;
using nlohmann::json;

// On a failed read nothing is registered under the resource name. An empty file still counts as
// read, and is rejected later as not being a JSON list.
void RegisterAchievements(pe::World& world) {
    const auto path = DataFilesDirectory() / kAchievementsResource;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        pe::Log::Error(pe::Fmt("{}: cannot read it; the game runs without achievements", path.string()));
        return;
    }
    world.resources().AddText(kAchievementsResource, text.str());
}

// Parses the text afresh on each call, so a bad entry is logged once per caller. Text that cannot
// be loaded gives an empty list without a log line here.
std::vector<AchievementEntry> ReadAchievements(pe::World& world) {
    std::vector<AchievementEntry> out;
    auto text = world.resources().LoadText(kAchievementsResource);
    if (!text) return out;
    // With exceptions turned off, broken JSON comes back as a discarded value, which is not an
    // array and so takes the error path below.
    const json table = json::parse(*text, nullptr, false);
    if (!table.is_array()) {
        pe::Log::Error(
            pe::Fmt("{}: not a JSON list; the game runs without achievements", kAchievementsResource));
        return out;
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        const json& e = table[i];
        AchievementEntry a;
        // A missing field falls back to a null value, which fails the type test instead of
        // throwing. The order matters: the count is read as a number only once it is known to be
        // one. A count of 0 is refused, 0.5 passes.
        if (!e.is_object() || !e.value("key", json()).is_string() || !e.value("count", json()).is_number() ||
            e["count"].get<double>() <= 0) {
            pe::Log::Error(pe::Fmt("{}: entry {} needs a \"key\" and a positive \"count\"; it is left out",
                                   kAchievementsResource, i));
            continue;
        }
        a.key = e["key"].get<std::string>();
        a.count = e["count"].get<float>();
        a.title = e.value("title", a.key);
        a.description = e.value("description", std::string());
        // A missing prize becomes 100, and a negative one such as -5 becomes 0.
        a.prize = std::max(0, e.value("prize", 100));
        out.push_back(std::move(a));
    }
    return out;
}

// Returns before creating anything when an instance exists, so building another scene does not add
// a second message.
void BuildAchievements(pe::Scene& scene) {
    if (AchievementEvents::instance) return;
    pe::World& world = scene.world();
    pe::Object& root = scene.Create("Achievements");
    // Above every screen, and never in the way of a touch: the message is only read.
    Root(root, 50);
    root.AddComponent<pe::CanvasGroup>().blocksRaycasts = false;
    auto& controller = root.AddComponent<AchivementsControll>();
    const auto star = world.resources().Load<pe::Sprite>("Sprites/UI/Star");
    for (const AchievementEntry& e : ReadAchievements(world))
        controller.achivements.push_back(
            {.key = e.key, .title = e.title, .description = e.description, .icon = star, .count = e.count});

    // At the top of the screen, clear of the hunt's controls at the sides and the bottom.
    pe::Image& message = Panel(scene, "AchievementMessage", root, {0, 0}, {520, 96});
    message.Place({0.5f, 1}, {0, -70}, {520, 96}, {0.5f, 1});
    message.raycastTarget = false;
    auto& icon = scene.Create("Icon", &message.object()).AddComponent<pe::Image>();
    icon.Place({0, 0.5f}, {16, 0}, {64, 64}, {0, 0.5f});
    icon.color = kTitle;
    icon.raycastTarget = false;
    pe::Label& title = Text(scene, "Title", message.object(), {40, 20}, {400, 40}, "", 28);
    title.color = kTitle;
    pe::Label& description = Text(scene, "Description", message.object(), {40, -20}, {400, 40}, "", 20);
    controller.icon = &icon;
    controller.title = &title;
    controller.disctiption = &description;
    controller.massageObject = &message.object();
    // Hidden only after the controller holds pointers to its parts.
    message.object().SetActive(false);
}

namespace {

// Builds one row and hands its widgets to the unlock component, which holds plain pointers to
// them; all of them hang below the row.
AchivementsUnlock& Row(pe::Scene& scene, pe::Object& rows, const AchievementEntry& e, int index) {
    // The row's parts are named after the achievement's key, so that a script can name them.
    pe::Object& row = scene.Create("Achievement_" + e.key, &rows);
    // Rows are 50 high and start every 54 units, leaving a gap of 4. Index 2 sits at -10 - 108 =
    // -118. The eighth row ends at -438, the last that fits the 440 high area.
    row.AddComponent<pe::Widget>().Place({0.5f, 1}, {0, -10.0f - 54.0f * static_cast<float>(index)},
                                         {860, 50}, {0.5f, 1});
    auto& unlock = row.AddComponent<AchivementsUnlock>();
    unlock.key = e.key;
    unlock.count = e.count;
    unlock.value = e.prize;
    pe::Label& title = Text(scene, e.key + "Title", row, {-250, 0}, {340, 46}, "[" + e.title + "]", 22, true);
    title.alignment = pe::TextAlignment::MiddleLeft;
    auto& track = scene.Create(e.key + "Track", &row).AddComponent<pe::Image>();
    track.Place({0.5f, 0.5f}, {90, 0}, {220, 16});
    track.color = pe::Color{0.1f, 0.12f, 0.1f, 1};
    unlock.DesableObject = &track.object();
    auto& bar = scene.Create(e.key + "Bar", &row).AddComponent<pe::Image>();
    // The same rectangle as the track, so the filled part covers it exactly; the track is created
    // first.
    bar.Place({0.5f, 0.5f}, {90, 0}, {220, 16});
    bar.type = pe::Image::Type::Filled;
    bar.fillMethod = pe::FillMethod::Horizontal;
    bar.color = kTitle;
    unlock.ProgressBar = &bar;
    unlock.Progress = &Text(scene, e.key + "Progress", row, {240, 0}, {90, 46}, "", 22);
    pe::Button& prize = Button(scene, e.key + "Prize", row, {360, 0}, {120, 44}, "", 22);
    Text(scene, e.key + "Amount", prize.object(), {0, 0}, {110, 40}, "", 22).color = kTitle;
    prize.onClick.Add(&unlock, &AchivementsUnlock::GetPrize);
    unlock.getPrize = &prize;
    pe::Label& added = Text(scene, e.key + "Added", row, {360, 34}, {120, 30}, "", 22);
    added.color = kTitle;
    added.object().SetActive(false);
    unlock.addedText = &added;
    return unlock;
}

}  // namespace

// Fills the panel, then adds the button that opens it, and hands both to the menu.
void BuildAchievementsScreen(pe::Scene& scene, pe::Object& parent, NMenu& menu) {
    pe::Object& panel = Panel(scene, "StatisticPanel", parent, {0, -20}, {900, 500}).object();
    Text(scene, "Heading", panel, {0, 220}, {800, 50}, "[achievements]", 34, true).color = kTitle;
    pe::Object& rows = scene.Create("Rows", &panel);
    rows.AddComponent<pe::Widget>().Place({0.5f, 0.5f}, {0, -30}, {880, 440});
    // Rejected entries are already gone from this list, so the row indices have no gaps.
    const auto table = ReadAchievements(scene.world());
    for (std::size_t i = 0; i < table.size(); ++i) Row(scene, rows, table[i], static_cast<int>(i));
    menu.StatisticPanel = &panel;

    pe::Button& open = Button(scene, "StatisticButton", parent, {0, 0}, {260, 60}, "[achievements]");
    // Moves the button from the centred place it was created with to the parent's lower left
    // corner.
    open.object().GetComponent<pe::Widget>()->Place({0, 0}, {24, 100}, {260, 60}, {0, 0});
    open.onClick.Add(&menu, &NMenu::OnStatisticButton_Click);
    menu.StatisticButton = &open.object();
    menu.HasStatisticMenu = true;
    // The number of prizes waiting, on the button.
    auto& badge = open.object().AddComponent<AchievementsBadge>();
    badge.rows = &rows;
    pe::Image& dot = Panel(scene, "Badge", open.object(), {0, 0}, {36, 36}, pe::Color{0.8f, 0.2f, 0.15f, 1});
    // Centred 6 units beyond the button's upper right corner, so half of its 36 units plus 6, that
    // is 24, stick out on both sides.
    dot.Place({1, 1}, {6, 6}, {36, 36}, {0.5f, 0.5f});
    badge.numberImage = &dot.object();
    badge.numberText = &Text(scene, "Number", dot.object(), {0, 0}, {36, 36}, "0", 22);
}

}  // namespace content
