// The crosshair's spread, kick and return, the hit marker, the chosen shape and colour, the shot button's
// cooldown sweep, the accuracy figure and the shotgun's reload sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/hud/accuracy.h"
#include "game/hud/bennelli_reload.h"
#include "game/hud/shoot_button.h"
#include "game/hud/vn_aim_controll.h"
#include "game/hud/vn_hud_bindings.h"
#include "tests/game/hud/hud_fixture.h"

namespace {

// Checks HUD pieces by their visible state: a crosshair part's position, a marker's alpha, an
// image's fill, a label's text and a playing sound. AimRig builds a scene with one crosshair whose
// single moving part serves two weapons, and takes optional hooks for extra objects and for
// preferences needed before the first frame. The tests then drive it by direct calls, by stick
// input or by raising the static weapon events, and step frames to watch it settle. The button,
// accuracy and reload tests build their own worlds the same way.
struct AimRig {
    VnAimControll* aim = nullptr;
    pe::Object* part = nullptr;
    pe::CanvasGroup* hit = nullptr;
    pe::Image* centre = nullptr;
    // Filled before the world is built, because the scene callback copies these pointers into the
    // crosshair. The tests compare against the same pointers.
    std::vector<std::shared_ptr<pe::Sprite>> sprites{std::make_shared<pe::Sprite>(),
                                                     std::make_shared<pe::Sprite>()};
    // Both hooks default to empty functions. Calling an empty std::function throws, so extra is
    // tested before use.
    explicit AimRig(const std::function<void(pe::Scene&)>& extra = {},
                    const std::function<void(support::Harness&)>& prefs = {})
        : world(
              [this, extra](pe::Scene& s) {
                  aim = &s.Create("Aim").AddComponent<VnAimControll>();
                  part = &s.Create("Up");
                  hit = &hud_test::Group(s, "Hit", 0);
                  centre = &s.Create("Centre").AddComponent<pe::Image>();
                  aim->hitImage = hit;
                  aim->newAim = centre;
                  aim->aimSprite.assign(sprites.begin(), sprites.end());
                  aim->aimColor = {pe::Color(1), pe::Color(1, 0, 0, 1)};
                  // Weapon 0 rests at 10 and spreads to 20; weapon 1 rests at 30. Both kick to 40.
                  for (float rest : {10.0f, 30.0f})
                      aim->aims.push_back({{{.aim = part,
                                             .from = {0, rest, 0},
                                             .to = {0, 20, 0},
                                             .Shot = {0, 40, 0},
                                             .speed = 2}}});
                  if (extra) extra(s);
              },
              prefs) {}
    // Rest, spread and kick differ only in height, so this one number tells the crosshair's state.
    float y() const { return part->localPosition().y; }
    // Must stay the last member. Members are initialised in the order they are declared, and
    // building the world runs the callback that sets the pointers above; declared earlier, their
    // initialisers would reset them to null afterwards.
    hud_test::World world;
};

TEST(Crosshair, SpreadsWhileWalkingKicksOnAShotAndComesBack) {
    AimRig rig;
    rig.world.Step(10);
    EXPECT_FLOAT_EQ(rig.y(), 10) << "at rest";

    rig.world.h().input().SetVirtualAxis("Horizontal", 0.6f);
    // From 10 to 20 takes five frames at 2 a frame, plus the one that notices. The seventh shows
    // that the part stops at 20.
    rig.world.Step(7);  // one frame notices the stick, then 2 units a frame
    EXPECT_FLOAT_EQ(rig.y(), 20) << "spread while walking";
    rig.world.h().input().SetVirtualAxis("Horizontal", 0.2f);  // within the dead zone: standing
    rig.world.Step(7);
    EXPECT_FLOAT_EQ(rig.y(), 10);

    // The argument says whether the shot hit. The kick applies within the call, so no frame is
    // stepped before the check.
    rig.aim->SetAim(false);
    EXPECT_FLOAT_EQ(rig.y(), 40) << "the kick";
    EXPECT_EQ(rig.hit->alpha, 0) << "a miss shows no hit marker";
    // Five frames at 2 each bring the part from 40 to 30.
    rig.world.Step(5);
    EXPECT_FLOAT_EQ(rig.y(), 30) << "back by its speed a frame";
    // The remaining 20 units take ten frames and end exactly on the rest height, with no
    // overshoot.
    rig.world.Step(10);
    EXPECT_FLOAT_EQ(rig.y(), 10);

    rig.aim->SetActive();
    EXPECT_FLOAT_EQ(rig.y(), 0);
    rig.aim->SetWeaponIndex(1);
    // From 0 to the second weapon's 30 takes 15 frames at 2 a frame; 20 leave room to settle.
    rig.world.Step(20);
    EXPECT_FLOAT_EQ(rig.y(), 30) << "the new weapon's rest";
}

TEST(Crosshair, AHitFlashesTheMarkerWhichFadesInTenFrames) {
    AimRig rig;
    rig.aim->SetAim(true);
    EXPECT_EQ(rig.hit->alpha, 1);
    rig.world.Step(9);
    EXPECT_GT(rig.hit->alpha, 0);
    rig.world.Step(1);
    // A tolerance is used because repeated float steps may leave a tiny remainder instead of a
    // true 0.
    EXPECT_NEAR(rig.hit->alpha, 0, 1e-5f);
}

TEST(Crosshair, BindingsKickItOnEveryShotAndFlashOnHits) {
    AimRig rig([](pe::Scene& s) { s.Create("Bindings").AddComponent<VnHudBindings>(); });
    auto* bindings = rig.world.h().Find("Bindings")->GetComponent<VnHudBindings>();
    // The crosshair is linked only after the scene is built, so the bindings must look it up when
    // an event arrives.
    bindings->aim = rig.aim;
    hud_test::ChooseWeapon(1);
    EXPECT_EQ(rig.aim->weaponIndex, 1);
    // Both raises are checked without stepping a frame: the kick and the flash happen inside the
    // event call.
    VnWeaponEventAggregator::weaponShotEvent.Raise(false);
    EXPECT_FLOAT_EQ(rig.y(), 40);
    EXPECT_EQ(rig.hit->alpha, 0);
    VnWeaponEventAggregator::weaponShotEvent.Raise(true);
    EXPECT_EQ(rig.hit->alpha, 1);
}

TEST(Crosshair, ShowsTheShapeAndColourChosenInTheSettings) {
    struct Case {
        int image, color;
        int expectedImage, expectedColor;
    };
    // The last case stores a shape past the end and a negative colour; each falls back to entry 0
    // rather than indexing outside its list.
    for (Case c : {Case{0, 0, 0, 0}, Case{1, 1, 1, 1}, Case{7, -3, 0, 0}}) {
        // The preferences are read on the first frame, so they go in before it.
        AimRig rig({}, [&](support::Harness& h) {
            h.prefs().SetInt("aimImage", c.image);
            h.prefs().SetInt("aimColor", c.color);
        });
        EXPECT_EQ(rig.centre->sprite, rig.sprites[static_cast<std::size_t>(c.expectedImage)]) << c.image;
        EXPECT_EQ(rig.centre->color, rig.aim->aimColor[static_cast<std::size_t>(c.expectedColor)]) << c.color;
    }
}

// Frames from Reload until the sweep has cleared, and the highest fill seen.
std::pair<int, float> SweepFrames(hud_test::World& world, ShootButton& button, pe::Image& fill, bool reload) {
    button.Reload(reload);
    // The fill is read before the first step as well, since it may be at its highest right after
    // Reload.
    float highest = fill.fillAmount();
    int frames = 0;
    // The frame limit ends the loop if the sweep never clears, so the test fails on the count
    // instead of hanging.
    while (fill.fillAmount() > 0 && frames < 2000) {
        world.Step();
        highest = std::max(highest, fill.fillAmount());
        ++frames;
    }
    return {frames, highest};
}

TEST(ShotButton, TheSweepIsPacedByTheWeaponsShotAndReloadSpeeds) {
    ShootButton* button = nullptr;
    pe::Image* fill = nullptr;
    hud_test::World world([&](pe::Scene& s) {
        fill = &s.Create("Sweep").AddComponent<pe::Image>();
        fill->type = pe::Image::Type::Filled;
        fill->SetFillAmount(0);
        button = &s.Create("Shot").AddComponent<ShootButton>();
        button->reloadImage = fill;
        // Both pacing lists are indexed by weapon, so gun 1 takes 5 for a shot and 10 for a
        // reload.
        button->shotSpeed = {0, 5};
        button->reloadSpeed = {0, 10};
    });
    EXPECT_EQ(ShootButton::Instance.Get(), button);
    // Pacing 0: a step every frame, 1/60 each, so about a second. 5: a step every 3 frames. 10: every 6.
    struct Case {
        int gun;
        bool reload;
        int frames;
    };
    for (Case c : {Case{0, false, 60}, Case{1, false, 180}, Case{1, true, 360}, Case{0, true, 60}}) {
        hud_test::ChooseWeapon(c.gun);
        auto [frames, highest] = SweepFrames(world, *button, *fill, c.reload);
        // The tolerance is integer arithmetic and grows with the length: 5 frames for 60, 11 for
        // 180 and 20 for 360.
        EXPECT_NEAR(frames, c.frames, c.frames / 20 + 2) << "gun " << c.gun << " reload " << c.reload;
        EXPECT_NEAR(highest, 1, 0.02f);
        EXPECT_EQ(fill->fillAmount(), 0) << "the sweep clears at the end";
    }
    // A shot during a sweep starts another, which speeds it up; both end together.
    hud_test::ChooseWeapon(1);
    button->Reload(false);
    // 30 of the first sweep's 180 or so frames have passed, so the second call surely overlaps it.
    world.Step(30);
    button->Reload(false);
    ASSERT_TRUE(world.h().StepUntil([&] { return fill->fillAmount() == 0; }, 400));
    // A sweep still running would lift the fill off 0 again during these extra frames.
    world.Step(10);
    EXPECT_EQ(fill->fillAmount(), 0) << "no sweep is left running";
}

TEST(Accuracy, HitsPerShotAsAWholePercentage) {
    struct Case {
        int shots, hits;
        const char* text;
        float fill;
    };
    // Percentages are cut, not rounded: 3 of 7 is 42.86 and shows 42%. The fill follows the cut
    // figure, 0.42 and not 0.4286. Zero or negative shots give 0% whatever the hits, which also
    // keeps the division from meeting a zero.
    for (Case c : {Case{7, 3, "42%", 0.42f}, Case{0, 0, "0%", 0}, Case{0, 4, "0%", 0}, Case{-2, 1, "0%", 0},
                   Case{3, 3, "100%", 1}, Case{3, 1, "33%", 0.33f}}) {
        pe::Label* text = nullptr;
        pe::Image* fill = nullptr;
        hud_test::World world(
            [&](pe::Scene& s) {
                auto& figure = s.Create("Accuracy").AddComponent<accuracy>();
                text = &s.Create("Text").AddComponent<pe::Label>();
                fill = &s.Create("Fill").AddComponent<pe::Image>();
                figure.text = text;
                figure.fill = fill;
            },
            [&](support::Harness& h) {
                h.prefs().SetInt("shot", c.shots);
                h.prefs().SetInt("onhit", c.hits);
            });
        EXPECT_EQ(text->text, c.text) << c.hits << " of " << c.shots;
        EXPECT_NEAR(fill->fillAmount(), c.fill, 1e-5f) << c.hits << " of " << c.shots;
    }
    // Hits come first, then shots. 30,000,000 times 100 is 3,000,000,000, more than a 32-bit int
    // can hold, so the product needs a wider type.
    EXPECT_EQ(accuracy::Percent(30'000'000, 60'000'000), 50) << "large counts do not overflow";
}

TEST(BennelliReload, PlaysItsClipsOnTheAnimationsEvents) {
    BennelliReload* sounds = nullptr;
    pe::AudioSource* source = nullptr;
    auto clip = pe::AudioClip::FromFloat("click", 1, 8000, std::vector<float>(4000, 0.1f));
    hud_test::World world([&](pe::Scene& s) {
        pe::Object& model = s.Create("Shotgun");
        source = &model.AddComponent<pe::AudioSource>();
        // With automatic play off, only an animation event can make isPlaying true.
        source->playOnAwake = false;
        sounds = &model.AddComponent<BennelliReload>();
        sounds->reload = clip;
    });
    // The test never assigns the source; the component finds the one on its own object.
    EXPECT_EQ(sounds->source.Get(), source);
    // The call returns true because the operation exists, even though no clip is set for it.
    // Silence is checked separately on the next line.
    EXPECT_TRUE(sounds->object().CallOperation("SoundBolt")) << "an event without a clip plays nothing";
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(sounds->object().CallOperation("Reloads"));
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
