// The title screen goes quiet while the window is away: every sound through the listener, not only the
// music, and it comes back at full volume with the focus.
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/platform.h"
#include "tests/support/harness.h"

namespace {

TEST(TitleScreen, TheListenerIsSilentWhileTheWindowIsAway) {
    support::Harness h;
    ASSERT_TRUE(h.LoadScene("menu"));
    h.Step(2);
    ASSERT_NE(h.headless(), nullptr);
    ASSERT_FLOAT_EQ(pe::AudioListener::Volume(), 1);
    h.headless()->InjectFocus(false);
    h.Step();
    EXPECT_FLOAT_EQ(pe::AudioListener::Volume(), 0);
    h.headless()->InjectFocus(true);
    h.Step();
    EXPECT_FLOAT_EQ(pe::AudioListener::Volume(), 1);
}

}  // namespace
