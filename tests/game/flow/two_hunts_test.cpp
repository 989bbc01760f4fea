// A second hunt in one process starts where a fresh process starts: nothing of the first one's instances,
// listeners, labels or weapon state carries over.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/widget.h"
#include "game/animals/animation_lod.h"
#include "game/animals/dog/vn_dog_controll.h"
#include "game/audio/sound_player.h"
#include "game/core/events/pick_up_events.h"
#include "game/core/events/vn_event_aggregator.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/vn_game_setting.h"
#include "game/hud/vn_aim_controll.h"
#include "game/level/vn_game_logics.h"
#include "game/menus/n_game_menu.h"
#include "game/weapons/gun_handdle.h"
#include "game/weapons/weapon_controller.h"
#include "tests/support/harness.h"
#include "tests/support/script.h"

namespace {

// Plays shipped scripts in a test harness and compares text snapshots of what a hunt leaves
// behind. Each test first runs the opening alone in a harness that is destroyed at the end of its
// block, and keeps that snapshot as the yardstick. It then plays a whole hunt and the same opening
// again in one second harness, and expects an identical snapshot. The instances and events read
// are statics shared by the whole process, so a leftover subscription or object shows up as a
// differing line.
std::string ShippedScript(const char* name) {
    std::ifstream in(std::filesystem::path(PRIMEVAL_SOURCE_DIR) / "content/scripts" / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The script's opening: its store settings, the scene load and the first frames.
std::string Opening(const std::string& script) {
    // The cut falls just after the first "frames 2" line, so the script must contain one.
    // "a\nframes 2\nkey Return\n" gives "a\nframes 2\n".
    const std::string end = "frames 2\n";
    return script.substr(0, script.find(end) + end.size());
}

// A fatal ASSERT cannot be used in a function that returns a value, so the failure is reported
// here with the script's error text and the code goes back for the caller to ASSERT on.
int RunScript(support::Harness& h, const std::string& text) {
    std::ostringstream out, err;
    support::ScriptRunner runner(h, out, err);
    const int rc = runner.RunText(text, "mission_win.txt");
    EXPECT_EQ(rc, 0) << err.str();
    return rc;
}

// What a hunt reads at its start, one "name=value" line each.
std::string StartOfHunt(support::Harness& h) {
    std::vector<std::string> lines;
    // Values go through a stream, so anything printable can be added; a bool prints as 0 or 1.
    auto add = [&](const std::string& name, const auto& value) {
        std::ostringstream line;
        line << name << "=" << value;
        lines.push_back(line.str());
    };
    for (pe::Label* label : h.world().FindObjectsOfType<pe::Label>(true))
        add("label " + label->object().name, label->text);
    add("time scale", h.world().time().timeScale);
    add("hub state", static_cast<int>(VnWeaponEventAggregator::state.get()));
    // Only presence is recorded for the instances. Their addresses differ between two runs and
    // would make equal states look unequal.
    add("holder", static_cast<bool>(GunHanddle::instance));
    add("mission", static_cast<bool>(VnGameLogics::instance));
    add("game menu", static_cast<bool>(NGameMenu::Instance));
    add("crosshair", static_cast<bool>(VnAimControll::instance));
    add("sound player", static_cast<bool>(SoundPlayer::Instance));
    // With no firearm in hand the two ammo lines are left out, and their absence alone makes the
    // snapshots differ.
    if (WeaponController* gun = GunHanddle::HeldFirearm()) {
        add("ammo", gun->ammo.ammo);
        add("ammo pack", gun->ammo.ammoPack);
    }
    add("herd", AnimalAnimationLod::HerdSize());
    // Counts stand in for the listeners themselves: one handler left by the first hunt makes the
    // number one higher than in the fresh run.
    add("coin listeners", VnEventAggregator::coin.Count());
    add("state listeners", VnEventAggregator::gameState.Count());
    add("shot listeners", VnWeaponEventAggregator::weaponShotEvent.Count());
    add("weapon listeners", VnWeaponEventAggregator::chooseWeaponEvent.Count());
    add("ammo listeners", VnWeaponEventAggregator::ammoWeaponEvent.Count());
    add("door listeners", PickUpEvents::leftDoorEvent.Count());
    add("gun shot listeners", WeaponController::shotEvent.Count());
    add("progress changes", VnGameSetting::MoneyChanged.Count());
    // The tracking dog.
    add("dog", static_cast<bool>(VnDogControll::instance));
    if (VnDogControll* dog = VnDogControll::instance.Get()) {
        add("dog state", VnDogStateName(dog->state));
        add("dog targets", dog->targetsAttack.size());
    }
    add("dog listeners", VnDogControll::dogevent.Count());
    add("dog run listeners", VnDogControll::onDogRun.Count());
    // Sorting takes the order in which labels are found out of the comparison. Labels with the
    // same name keep a line each.
    std::sort(lines.begin(), lines.end());
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

TEST(TwoHunts, TheSecondStartsFromWhatAFreshProcessReads) {
    pe::Log::SetQuiet(true);
    const std::string script = ShippedScript("mission_win.txt");
    // A script that cannot be opened reads as empty text; this stops the test before it compares
    // two runs of nothing.
    ASSERT_FALSE(script.empty());
    std::string fresh;
    {
        // This harness must be gone before the next one is built, as both use the same statics.
        support::Harness h;
        ASSERT_EQ(RunScript(h, Opening(script)), 0);
        fresh = StartOfHunt(h);
    }
    support::Harness h;
    ASSERT_EQ(RunScript(h, script), 0) << "the first hunt is won";
    // The opening runs in the harness that has just finished the hunt, so its scene load has to
    // clear what that hunt left.
    ASSERT_EQ(RunScript(h, Opening(script)), 0);
    EXPECT_EQ(StartOfHunt(h), fresh);
}

// The first hunt sends the dog, which points at an animal; the second starts with a dog at heel and no
// listener of the first dog's controls.
TEST(TwoHunts, TheSecondDogStartsAsTheFirstDid) {
    pe::Log::SetQuiet(true);
    // The opening comes from the winning script for both snapshots, so the dog's script supplies
    // only the hunt in between.
    const std::string opening = Opening(ShippedScript("mission_win.txt"));
    std::string fresh;
    {
        support::Harness h;
        ASSERT_EQ(RunScript(h, opening), 0);
        fresh = StartOfHunt(h);
    }
    support::Harness h;
    ASSERT_EQ(RunScript(h, ShippedScript("dog_points.txt")), 0) << "the first hunt's dog points";
    ASSERT_EQ(RunScript(h, opening), 0);
    EXPECT_EQ(StartOfHunt(h), fresh);
}

}  // namespace
