// The hunts' weather as it ships: each start is clear or a blizzard, the fog and the snow agree with the
// choice, and across seeds both kinds come up.
#include <gtest/gtest.h>

#include "content/scenes/hunt_scenes.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "game/core/vn_game_setting.h"
#include "game/level/vnweather.h"
#include "tests/support/harness.h"

TEST(Weather, EachHuntStartsClearOrInABlizzardWithTheFogAndSnowToMatch) {
    bool seen[2] = {false, false};
    // The seed goes into the options before the harness is built, and a new harness per seed keeps
    // one start from carrying over into the next.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        support::HarnessOptions options;
        options.seed = seed;
        support::Harness h(options);
        VnGameSetting::SetMap(2);
        VnGameSetting::SetThisLevel(0);
        ASSERT_TRUE(h.LoadScene(content::kMissionSceneNames[2]));
        h.Step(2);
        auto* weather = h.world().activeScene().FindObjectOfType<Vnweather>();
        // Stops the test here on failure, since the lines below read through both pointers.
        ASSERT_TRUE(weather && weather->blizzardPart) << "seed " << seed;
        const bool blizzard = weather->weatherSetting == 1;
        // The bool serves as the index: a weatherSetting of 1 marks seen[1], and any other value
        // marks seen[0] as clear.
        seen[blizzard] = true;
        EXPECT_EQ(weather->blizzardPart->activeSelf(), blizzard) << "seed " << seed;
        auto* renderer = h.world().Service<pe::Renderer>();
        ASSERT_TRUE(renderer);
        EXPECT_FLOAT_EQ(renderer->settings.fogDensity,
                        blizzard ? weather->blizzardFogIntensity : weather->normalFogIntensity);
    }
    // Checked after the loop, because a single start can match its own fog and snow while the
    // choice never varies.
    EXPECT_TRUE(seen[0] && seen[1]) << "eight seeds gave only one kind of weather";
}

TEST(Weather, TheFirstValleyAndTheTutorialStayClear) {
    for (const char* scene :
         {content::kMissionSceneNames[0], content::kHuntSceneNames[0], content::kTutorialScene}) {
        support::Harness h;
        ASSERT_TRUE(h.LoadScene(scene));
        h.Step(2);
        // The search must come back null: these scenes have no weather component to find, rather
        // than one that happened to choose clear.
        EXPECT_FALSE(h.world().activeScene().FindObjectOfType<Vnweather>(true)) << scene;
    }
}
