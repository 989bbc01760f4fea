// The rifle hunt's pause panel shows the picture of the level being played, and none for a level number
// the pictures do not cover.
#include <gtest/gtest.h>

#include "content/art/level_pictures.h"
#include "content/scenes/level_picture.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/core/vn_game_setting.h"
#include "tests/support/harness.h"

namespace {

TEST(LevelPicture, ThePausePanelShowsThePictureOfTheLevelPlayed) {
    struct Case {
        int level;
        bool shown;
    };
    for (Case c : {Case{0, true}, Case{7, true}, Case{15, false}}) {
        support::Harness h;
        VnGameSetting::SetMap(c.level / 5);
        VnGameSetting::SetThisLevel(c.level);
        ASSERT_TRUE(h.LoadScene("Location1_Hunt"));
        h.Step(2);
        pe::Object* picture = nullptr;
        for (auto* image : h.world().FindObjectsOfType<pe::Image>(true))
            if (image->object().name == content::level_picture::kLevelPicture) picture = &image->object();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->activeSelf(), c.shown) << "level " << c.level;
        if (c.shown) {
            EXPECT_EQ(picture->GetComponent<pe::Image>()->sprite->name, art::LevelPictureName(c.level));
        }
    }
}

}  // namespace
