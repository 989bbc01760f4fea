// The danger indicator: fades in while a predator attacks, counts down once fully shown, and makes the
// predator break off when the countdown runs out.
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/animals/animals_logic.h"
#include "game/camera/vn_danger.h"
#include "game/menus/n_game_menu.h"
#include "tests/support/harness.h"

namespace {

// Counts the escape orders instead of acting on them, so a test can tell one order from several.
class Predator : public VnAnimalsLogic {
  public:
    int escapes = 0;
    void OnEscape() override { ++escapes; }
};

// One predator and a fully wired indicator, already stepped one frame with no danger set. The
// pointers are filled in the constructor body, after the member initialisers below have set them
// to null. Without the menu no NGameMenu is created, so the indicator also has to work when there
// is none.
struct DangerScene {
    DangerScene(bool withMenu = false) {
        h.Build("danger-test", [&](pe::Scene& s) {
            pe::Object& eye = s.Create("Main");
            eye.tag = "MainCamera";
            eye.AddComponent<pe::Camera>();
            pe::Object& hud = s.Create("Danger");
            group = &hud.AddComponent<pe::CanvasGroup>();
            group->alpha = 0;
            danger = &hud.AddComponent<Vn_Danger>();
            danger->dangerIndicator.Reset(group);
            // Alpha moves by this much per frame, so a full fade in either direction takes four
            // frames.
            danger->speedExtinction = 0.25f;
            danger->Ticone.Reset(&s.Create("Icon", &hud));
            danger->inidicator01.Reset(&s.Create("Fill1", &hud).AddComponent<pe::Image>());
            danger->inidicator02.Reset(&s.Create("Fill2", &hud).AddComponent<pe::Image>());
            pe::Object& body = s.Create("Raptor");
            body.SetPosition(pe::Vec3(5, 0, 20));
            predator = &body.AddComponent<Predator>();
            // SetDanger is given this child, but the escape is expected on the Predator of its
            // parent, so the indicator has to find the animal from an object below it.
            agent = &s.Create("Agent", &body);
            if (withMenu) menu = &s.Create("GameMenu").AddComponent<NGameMenu>();
        });
        h.Step();
    }
    float fill() { return danger->inidicator01->fillAmount(); }

    support::Harness h{support::HarnessOptions{.installContent = false}};
    pe::CanvasGroup* group = nullptr;
    Vn_Danger* danger = nullptr;
    Predator* predator = nullptr;
    pe::Object* agent = nullptr;
    NGameMenu* menu = nullptr;
};

TEST(Danger, CountdownStartsOnceFullyShownAndEndsInAnEscape) {
    DangerScene d;
    EXPECT_EQ(Vn_Danger::instance.Get(), d.danger);
    d.danger->SetDanger(true, d.agent);
    // Three frames give 3 x 0.25 = 0.75, so the countdown still holds its full value. The fourth
    // frame reaches 1 and already takes time off.
    d.h.Step(3);
    EXPECT_FLOAT_EQ(d.group->alpha, 0.75f);
    EXPECT_FLOAT_EQ(d.danger->timeDanger, Vn_Danger::kDangerSeconds) << "not yet fully shown";
    d.h.Step();
    EXPECT_FLOAT_EQ(d.group->alpha, 1);
    EXPECT_LT(d.danger->timeDanger, Vn_Danger::kDangerSeconds);

    d.h.StepSeconds(4);
    const float left = d.danger->timeDanger;
    // The fill is the time left divided by ten: with 6 seconds left it reads 0.6.
    EXPECT_NEAR(d.fill(), left / 10, 1e-5);
    // The predator calls every frame; the same predator does not restart the countdown.
    d.danger->SetDanger(true, d.agent);
    d.h.Step();
    EXPECT_LT(d.danger->timeDanger, left);

    // The seven seconds of frames are only an upper limit. The wait ends at the escape, so the
    // checks below see the danger, the target and the timer already reset, before any later frame
    // runs.
    ASSERT_TRUE(d.h.StepUntil([&] { return d.predator->escapes > 0; }, 60 * 7));
    EXPECT_EQ(d.predator->escapes, 1);
    EXPECT_FALSE(d.danger->Danger);
    EXPECT_FALSE(d.danger->target);
    EXPECT_FLOAT_EQ(d.danger->timeDanger, Vn_Danger::kDangerSeconds);
    d.h.Step(4);
    EXPECT_FLOAT_EQ(d.group->alpha, 0) << "fades out again";
    EXPECT_EQ(d.predator->escapes, 1);
}

TEST(Danger, PointerTurnsTowardsThePredatorAndTheIconStaysUpright) {
    DangerScene d;
    d.danger->SetDanger(true, d.agent);
    d.h.Step(60);
    pe::Object& pointer = d.danger->object();
    // The indicator object itself turns, and the icon is its child. The icon therefore has to be
    // turned back against its parent for its world rotation to stay at zero.
    EXPECT_GT(std::abs(glm::angle(pointer.localRotation())), 0.01f);
    EXPECT_NEAR(glm::angle(d.danger->Ticone->rotation()), 0, 1e-4);
}

TEST(Danger, NothingMovesWhileTheMenuIsNotInNormal) {
    DangerScene d(/*withMenu=*/true);
    d.danger->SetDanger(true, d.agent);
    d.h.Step(4);
    ASSERT_FLOAT_EQ(d.group->alpha, 1);
    // The pause comes after the fade is complete, so the countdown is already running and it is
    // the menu state that stops it.
    d.menu->OnPauseButton_Click();
    const float left = d.danger->timeDanger;
    // Longer than the whole countdown, so a timer that ignored the menu would have run out and
    // caused an escape.
    d.h.StepSeconds(15);
    EXPECT_FLOAT_EQ(d.danger->timeDanger, left);
    EXPECT_EQ(d.predator->escapes, 0);
    d.menu->OnPlayBackButton_Click();
    ASSERT_TRUE(d.h.StepUntil([&] { return d.predator->escapes > 0; }, 60 * 12));
}

TEST(Danger, ClearedDangerFadesOutWithoutAnEscape) {
    DangerScene d;
    d.danger->SetDanger(true, d.agent);
    // Four of these frames finish the fade and the rest run the countdown, so the danger is
    // cleared with time already used.
    d.h.Step(10);
    d.danger->SetDanger(false, nullptr);
    d.h.Step(4);
    EXPECT_FLOAT_EQ(d.group->alpha, 0);
    // Long enough for a countdown still running behind the hidden indicator to end in an escape.
    d.h.StepSeconds(12);
    EXPECT_EQ(d.predator->escapes, 0);
}

// Killing the attacker ends its danger at once: no indicator, no countdown, and no escape for the carcass.
TEST(Danger, EndsTheFrameAfterItsPredatorDies) {
    DangerScene d;
    d.danger->SetDanger(true, d.agent);
    d.h.Step(10);
    ASSERT_TRUE(d.danger->Danger);
    // Only the state changes and nobody calls SetDanger(false), so the indicator has to look at
    // its target's state by itself each frame.
    d.predator->state = VnAnimalsLogic::State::Death;
    d.h.Step();
    EXPECT_FALSE(d.danger->Danger);
    EXPECT_FALSE(d.danger->target);
    d.h.Step(4);
    EXPECT_FLOAT_EQ(d.group->alpha, 0);
    d.h.StepSeconds(12);
    EXPECT_EQ(d.predator->escapes, 0);
}

}  // namespace
