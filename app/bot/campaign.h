#pragma once
// The bot plays the whole campaign: the tutorial, then every mission of every hunting location in order,
// each through the real menus as a player goes (one Autoplay a mission). Before a mission it looks at the
// store as a player looks at the screens: a mission still locked by stars waits while an earlier mission
// of its location is played again for more stars; a location or weapon too dear waits while a won mission
// is played again for gold. It writes one line a mission:
//   "campaign: <location> mission <n>: won, <stars> stars" (or "lost (<why>)"; replays say "replay"),
// then "campaign: won" once every mission is won, or "campaign: lost (<why>)".
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "app/bot/autoplay.h"

namespace pe {
class Input;
class World;
}  // namespace pe

namespace bot {

struct CampaignOptions {
    // The hunting locations played, from the first (the survival location after them is another mode).
    int locations = 3;
    // Missions played of each location, from the first; 0: all of them.
    int missionsPerLocation = 0;
    // Runs (missions played, replays included) after which the bot gives up.
    int maxRuns = 60;
    // Losses of one mission in a row after which the bot gives up.
    int maxLossesInARow = 5;
};

class Campaign {
  public:
    Campaign(pe::World& world, std::ostream& out, CampaignOptions options = {});
    ~Campaign();
    Campaign(const Campaign&) = delete;
    Campaign& operator=(const Campaign&) = delete;

    // Reads the world as the last frame left it and queues this frame's input.
    void BeforeFrame();
    bool finished() const { return result_.has_value(); }
    // 0 once every mission is won; 1 otherwise.
    int exitCode() const { return result_.value_or(1); }

  private:
    // What is played next: the tutorial, the next mission, or an earlier one again.
    struct Run {
        bool tutorial = false;
        int location = 0, mission = 0, weapon = 0;
        bool replay = false;
    };
    std::optional<Run> Plan(std::string& why);
    void StartRun(const Run& run);
    void EndRun();
    void Finish(bool won, const std::string& why);
    // Between runs: from the result screen and the main menu back to the title.
    void BackToTitle();

    pe::World& world_;
    std::ostream& out_;
    CampaignOptions options_;
    pe::Input* input_ = nullptr;
    std::optional<int> result_;
    int64_t frames_ = 0;
    int64_t waitUntilFrame_ = 0;
    bool tutorialWon_ = false;
    int next_ = 0;  // the next mission not yet won, counted over the locations
    int runs_ = 0;
    int lossesInARow_ = 0;
    Run run_;
    std::unique_ptr<Autoplay> autoplay_;
    std::ostringstream events_;  // what the mission's bot reports; its last line names a loss
};

}  // namespace bot
