/*
 * Plays a chain of Autoplay runs, driven by one BeforeFrame call a frame. While a run exists it
 * gets the frames; once it is finished, EndRun books the outcome and BackToTitle steers the menus
 * until Plan can choose the next run and StartRun can create it. Stars, gold and ownership are
 * read afresh at each planning, so the choice follows what the last run earned. Finish sets the
 * result, after which further frames do nothing.
 */
#include "app/bot/campaign.h"

#include <algorithm>
#include <limits>

#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "game/core/shop_catalog.h"
#include "game/core/vn_game_setting.h"
#include "game/level/vn_level_info.h"
#include "game/menus/n_game_menu.h"

namespace bot {

namespace {

// Frames between two actions between the missions, as in the menus.
constexpr int64_t kPauseFrames = 20;

// The weapon a mission's goals ask for by number (a goal keyed with a weapon's number), else the first.
int WeaponFor(const Mission& mission) {
    for (const Task& t : mission.task) {
        // The empty key must be skipped here: all_of holds for an empty string, and stoi would
        // then throw.
        if (t.count <= 0 || t.additionally || t.key.empty()) continue;
        // A key "2" gives weapon 2, while "2a" is passed over and the search goes on.
        if (std::all_of(t.key.begin(), t.key.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::stoi(t.key);
    }
    return 0;
}

int Stars(int location, int mission) {
    return VnGameSetting::GetStars(ShopCatalog::StarKey(location, mission));
}

bool Owned(const std::vector<ShopItem>& list, int index) {
    const ShopItem* item = ShopCatalog::At(list, index);
    // An index without a shop item counts as owned, and PriceOf gives it 0, so a missing entry
    // holds no mission back.
    return !item || ShopCatalog::Owns(*item);
}

int PriceOf(const std::vector<ShopItem>& list, int index) {
    const ShopItem* item = ShopCatalog::At(list, index);
    return item && !ShopCatalog::Owns(*item) ? item->price : 0;
}

}  // namespace

Campaign::Campaign(pe::World& world, std::ostream& out, CampaignOptions options)
    : world_(world), out_(out), options_(options), input_(world.Service<pe::Input>()) {}

Campaign::~Campaign() = default;

void Campaign::Finish(bool won, const std::string& why) {
    // The first result stands; a later call neither prints a second line nor changes the exit
    // code.
    if (result_) return;
    out_ << (won ? std::string("campaign: won") : "campaign: lost (" + why + ")") << std::endl;
    result_ = won ? 0 : 1;
}

// An empty result has two meanings, told apart by `why`: left empty, every mission is won; filled
// in, the campaign cannot go on. BackToTitle relies on this, so each new failure path must set
// `why`.
std::optional<Campaign::Run> Campaign::Plan(std::string& why) {
    Run run;
    // Decided before the mission table is asked for, since the tutorial needs none and the table
    // may not be read yet.
    if (!tutorialWon_) {
        run.tutorial = true;
        return run;
    }
    const VnLevelInfo* info = VnLevelInfo::instance.Get();
    if (!info) {
        why = "no mission table";
        return std::nullopt;
    }
    // The missions played, location by location.
    auto missionsOf = [&](int location) {
        const int all = static_cast<int>(info->location[static_cast<std::size_t>(location)].mission.size());
        return options_.missionsPerLocation > 0 ? std::min(all, options_.missionsPerLocation) : all;
    };
    const int locations = std::min(options_.locations, static_cast<int>(info->location.size()));
    // Turns the running count into a location and a mission. With 5 missions in each location,
    // next_ = 7 leaves 7 - 5 = 2, which is location 1, mission 2, both counted from 0.
    int index = next_;
    run.location = 0;
    while (run.location < locations && index >= missionsOf(run.location)) index -= missionsOf(run.location++);
    if (run.location >= locations) return std::nullopt;  // every mission is won
    run.mission = index;
    const VnLevelInfo::Missions* entry = info->Find(run.location, run.mission);
    if (!entry) {
        why = "no such mission";
        return std::nullopt;
    }
    run.weapon = WeaponFor(entry->mission);

    // Locked by stars: play the location's weakest earlier mission again.
    const ShopCatalog& shop = Shop::catalog;
    // Only the missions this campaign plays add stars, so a limit on missions per location also
    // limits the sum.
    int stars = 0;
    for (int m = 0; m < missionsOf(run.location); ++m) stars += Stars(run.location, m);
    if (stars < shop.StarsFor(run.mission)) {
        // The strict comparison keeps the earliest of equals: stars 3, 1, 1 choose mission 1.
        int weakest = 0;
        for (int m = 1; m < run.mission; ++m)
            if (Stars(run.location, m) < Stars(run.location, weakest)) weakest = m;
        const VnLevelInfo::Missions* again = info->Find(run.location, weakest);
        return Run{false, run.location, weakest, again ? WeaponFor(again->mission) : 0, true};
    }

    // Too dear: play the best-paying won mission again, with what is owned.
    const int price = PriceOf(shop.locations, run.location) + PriceOf(shop.weapons, run.weapon);
    // Owned items cost 0 in the sum, so with the location owned and a weapon at 500 the purse
    // needs 500.
    if (pe::Prefs::Main().GetInt("money", 0) < price) {
        std::optional<Run> best;
        // Starting below zero lets a won mission that pays 0 still qualify.
        int bestReward = -1;
        for (int l = 0, i = 0; l < locations; ++l)
            for (int m = 0; m < missionsOf(l); ++m, ++i) {
                const VnLevelInfo::Missions* won = info->Find(l, m);
                // `i` counts missions in the same order as next_, so i < next_ means already won.
                // The location, and below it the weapon, must be owned, or the replay itself would
                // cost gold.
                if (i >= next_ || !won || !Owned(shop.locations, l)) continue;
                const int weapon = WeaponFor(won->mission);
                if (!Owned(shop.weapons, weapon) || won->parametersLevel.money <= bestReward) continue;
                bestReward = won->parametersLevel.money;
                best = Run{false, l, m, weapon, true};
            }
        // Without this text the caller would take the empty result for a campaign won.
        if (!best) why = "no won mission pays for what is needed";
        return best;
    }
    return run;
}

void Campaign::StartRun(const Run& run) {
    run_ = run;
    // Clears the last run's report, so that an old loss line cannot be read as the reason for this
    // run.
    events_.str("");
    AutoplayOptions options;
    options.menuTarget = MenuTarget{run.location, run.mission, run.weapon, run.tutorial};
    autoplay_ = std::make_unique<Autoplay>(world_, events_, options);
}

void Campaign::EndRun() {
    // Read before the reset destroys the run. BeforeFrame calls this only after the run's own
    // BeforeFrame has returned.
    const bool won = autoplay_->exitCode() == 0;
    autoplay_.reset();
    ++runs_;
    // The bot's last line says why a mission was lost.
    std::string why = "lost";
    {
        // The prefix is cut and the rest kept: "autoplay: lost (gave up)" becomes "lost (gave
        // up)". If several lines match, the last one wins.
        std::istringstream lines(events_.str());
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("autoplay: lost")) why = line.substr(sizeof("autoplay: ") - 1);
    }
    if (run_.tutorial) {
        out_ << "campaign: tutorial: " << (won ? "won" : why) << std::endl;
        if (won) tutorialWon_ = true;
    } else {
        const VnLevelInfo* info = VnLevelInfo::instance.Get();
        const std::string location = info && run_.location < static_cast<int>(info->location.size())
                                         ? info->location[static_cast<std::size_t>(run_.location)].name
                                         : "location " + std::to_string(run_.location + 1);
        out_ << "campaign: " << location << " mission " << run_.mission + 1
             << (run_.replay ? " (replay)" : "") << ": ";
        if (won)
            out_ << "won, " << Stars(run_.location, run_.mission) << " stars" << std::endl;
        else
            out_ << why << std::endl;
        // A replayed mission lies before next_ or is still locked, so winning it must not move the
        // count on.
        if (won && !run_.replay) ++next_;
    }
    // Any win, a replay or the tutorial included, starts the count again. With a limit of 5, the
    // fifth loss in a row ends the campaign.
    lossesInARow_ = won ? 0 : lossesInARow_ + 1;
    if (lossesInARow_ >= options_.maxLossesInARow)
        Finish(false, "lost " + std::to_string(lossesInARow_) + " times in a row");
    else if (runs_ >= options_.maxRuns)
        Finish(false, "gave up after " + std::to_string(runs_) + " missions");
    waitUntilFrame_ = frames_ + kPauseFrames;
}

// Gives at most one input and then waits kPauseFrames, so the screen can react before it is looked
// at again.
void Campaign::BackToTitle() {
    if (frames_ < waitUntilFrame_) return;
    const std::string& scene = world_.activeScene().name();
    auto click = [&](const char* name) {
        pe::Object* o = world_.Find(name);
        auto* ui = world_.Service<pe::UISystem>();
        if (!o || !ui || !ui->ClickPoint(*o)) return;
        ui->InjectClick(*o);
        waitUntilFrame_ = frames_ + kPauseFrames;
    };
    // While a hunt's menu exists the function returns from this block, so nothing is planned until
    // the hunt's scene is left.
    if (const NGameMenu* menu = NGameMenu::Instance.Get()) {
        // The result screen: Escape leaves it for the main menu, as the menu button does.
        const NGameMenuState state = menu->State();
        if (state == NGameMenuState::Win || state == NGameMenuState::Loss ||
            state == NGameMenuState::Normal) {
            input_->InjectKeyPress(pe::Key::Escape);
            waitUntilFrame_ = frames_ + kPauseFrames;
        }
        // A mission given up: the pause screen's menu button leaves it.
        if (state == NGameMenuState::Pause) click("MenuButton");
        return;
    }
    if (scene == "MainMenu") click("TitleButton");
    // The mission table is read with the first screen that shows missions.
    if (scene == "menu" && tutorialWon_ && !VnLevelInfo::instance) {
        click("PlayButton");
        return;
    }
    // Runs are planned only on the two screens from which MenuWalk can head for a hunt.
    if (scene != "menu" && scene != "Selection") return;
    std::string why;
    if (std::optional<Run> run = Plan(why)) {
        StartRun(*run);
    } else if (why.empty()) {
        Finish(true, "");
    } else {
        Finish(false, why);
    }
}

void Campaign::BeforeFrame() {
    if (finished()) return;
    if (!input_) {
        Finish(false, "no input");
        return;
    }
    // Counted during runs too, so that waitUntilFrame_ and this counter share one clock.
    ++frames_;
    if (autoplay_) {
        autoplay_->BeforeFrame();
        if (autoplay_->finished()) EndRun();
        return;
    }
    BackToTitle();
}

}  // namespace bot
