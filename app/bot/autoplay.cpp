// The driver: whatever the screen shows decides the next input, so the bot finds its way whatever state a
// run starts in (the title menu, the main menu, the briefing, a hunt).
#include "app/bot/autoplay.h"
#include "app/bot/bot_view.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "game/animals/animals_logic.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/gun_holder.h"
#include "game/core/vn_game_setting.h"
#include "game/level/vn_game_logics.h"
#include "game/menus/n_game_menu.h"

namespace bot {

namespace {

// Frames between two menu actions: a player does not click faster than the screens change.
constexpr int64_t kMenuPauseFrames = 20;

}  // namespace

Autoplay::Autoplay(pe::World& world, std::ostream& out, AutoplayOptions options)
    : world_(world), out_(out), options_(options), input_(world.Service<pe::Input>()) {
    if (input_) menuWalk_ = std::make_unique<MenuWalk>(world_, *input_, options_.menuTarget);
}

Autoplay::~Autoplay() = default;

void Autoplay::Finish(bool won, const std::string& why) {
    if (result_) return;
    StopWalking();
    out_ << (won ? std::string("autoplay: won") : "autoplay: lost (" + why + ")") << std::endl;
    result_ = won ? 0 : 1;
}

void Autoplay::BeforeFrame() {
    if (finished() || !input_) {
        if (!input_ && !finished()) Finish(false, "no input");
        return;
    }
    ++frames_;
    if (frames_ > options_.maxFrames) {
        Finish(false, "gave up");
        return;
    }
    // The briefing shows its button once the hunt behind it has loaded; Return starts the hunt.
    if (world_.Find("Briefing/BriefingPanel/NextButton")) {
        if (frames_ >= waitUntilFrame_) {
            input_->InjectKeyPress(pe::Key::Return);
            waitUntilFrame_ = frames_ + kMenuPauseFrames;
        }
        return;
    }
    // A hunt: a mission's, or the tutorial's (which has no mission controller).
    if (NGameMenu::Instance && (VnGameLogics::instance || GunHolder::Instance)) {
        PlayHunt();
        return;
    }
    Menus();
}

bool Autoplay::ClickIfShown(const char* objectName) {
    if (!bot::ClickIfShown(world_, objectName)) return false;
    waitUntilFrame_ = frames_ + kMenuPauseFrames;
    return true;
}

void Autoplay::Menus() {
    if (frames_ < waitUntilFrame_) return;
    const std::string& scene = world_.activeScene().name();
    if (scene == "menu" || scene == "Selection") {
        // The title and the selection screen, the way a player goes.
        if (menuWalk_->Step()) waitUntilFrame_ = frames_ + kMenuPauseFrames;
        if (!menuWalk_->stuck().empty()) Finish(false, menuWalk_->stuck());
    } else if (scene == "MainMenu") {
        // Play opens the mission panel, which opens on the last choice: step back to the first location's
        // first mission, then start it.
        if (!world_.Find("SelectLevelPanel"))
            ClickIfShown("PlayButton");
        else if (VnGameSetting::Map() != 0)
            ClickIfShown("PrevLocationButton");
        else if (VnGameSetting::ThisLevel() != 0)
            ClickIfShown("PrevMissionButton");
        else
            ClickIfShown("StartHuntButton");
    }
}

}  // namespace bot
