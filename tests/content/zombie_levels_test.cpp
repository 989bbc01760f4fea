// The survival scene played through the game's own classes: where zombies may appear and how many, a
// zombie's end (shot dead, left behind), the reward paid once, the hurt sound's pace, the wait for the
// tutorial, ten minutes of play, the worker's rounds and the preview arc.

// Before anything that brings in the interface's rectangles: both declare a pe::Bounds.
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include "content/animals/zombie_templates.h"
#include "content/scenes/zombie_scenes.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation_world.h"
#include "game/animals/spline_move.h"
#include "game/animals/vn_damage_controll.h"
#include "game/animals/worker_walking.h"
#include "game/animals/zombie_control.h"
#include "game/core/vn_game_setting.h"
#include "game/level/vn_game_logic.h"
#include "tests/support/harness.h"

namespace {

// Dead Woods is the fourth location of the mission table; its levels are 60 s, 10 kills, 90 s, 15 kills.
constexpr int kDeadWoods = 3;

struct Survival : ::testing::Test {
    support::Harness h;
    VnGameLogic* mode = nullptr;

    // Loads the survival scene on level `level` with a hunter too tough to fall.
    void Play(int level) {
        VnGameSetting::SetMap(kDeadWoods);
        VnGameSetting::SetThisLevel(level);
        ASSERT_TRUE(h.LoadScene(content::kZombieScene));
        h.Step(2);
        mode = VnGameLogic::instance.Get();
        ASSERT_TRUE(mode);
        ASSERT_TRUE(VnDamageControll::instance);
        VnDamageControll::instance->SetHealth(1e9f);
    }
    ZombieControl* FirstAlive() {
        for (auto& ref : mode->enemyScene)
            if (auto* z = ref ? ref->GetComponent<ZombieControl>() : nullptr; z && z->Alive()) return z;
        return nullptr;
    }
    static void Shoot(ZombieControl& zombie, float damage) {
        auto* zone = zombie.hitZones->FindChild("Body")->GetComponent<ZombieHitZone>();
        zone->OnHit(pe::RaycastHit{}, pe::Vec3(0, 0, 1), nullptr, damage);
    }
};

// Every zombie that comes stands outside the distance band's inner edge, behind the hunter's view and on
// the navigation mesh, and never more than the level's bound are about.
TEST_F(Survival, ZombiesAppearOutOfViewOffThePlayerOnTheMeshAndUnderTheBound) {
    Play(0);
    const int bound = mode->spawnLogic.MaxEnemy;
    EXPECT_EQ(bound, 6);  // the level's record
    auto* nav = h.world().Service<pe::NavigationWorld>();
    ASSERT_TRUE(nav && nav->hasMesh());
    std::set<const pe::Object*> seen;
    int most = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        h.Step();
        most = std::max(most, mode->AliveEnemies());
        for (auto& ref : mode->enemyScene) {
            if (!ref || !seen.insert(ref.Get()).second) continue;
            const pe::Object& player = *mode->Player();
            const pe::Vec3 d = ref->position() - player.position();
            EXPECT_GT(std::hypot(d.x, d.z), 19.0f) << "frame " << frame;
            const pe::Vec3 eye = mode->viewer ? mode->viewer->forward() : player.forward();
            const float cosine =
                (eye.x * d.x + eye.z * d.z) / (std::hypot(eye.x, eye.z) * std::hypot(d.x, d.z));
            EXPECT_LT(cosine, std::cos(60 * pe::kDegToRad)) << "frame " << frame;
            auto onMesh = nav->SamplePosition(ref->position(), 5);
            ASSERT_TRUE(onMesh);
            EXPECT_LT(pe::SqrDistance(*onMesh, ref->position()), 0.25f) << "frame " << frame;
        }
        // Killed ones make room for more.
        if (frame % 600 == 599)
            if (ZombieControl* z = FirstAlive()) Shoot(*z, 1000);
    }
    EXPECT_EQ(most, bound);
    EXPECT_GT(static_cast<int>(seen.size()), bound);
}

// The band is strict at both edges, and a point in plain view is not used.
TEST_F(Survival, OnlyPointsStrictlyInsideTheBandAndOutOfViewAreUsed) {
    Play(1);
    mode->CancelInvoke("Spawner");
    pe::Object& player = *mode->Player();
    pe::Vec3 behind = -player.forward();
    behind.y = 0;
    behind = glm::normalize(behind);
    struct Case {
        pe::Vec3 direction;
        float metres;
        bool spawns;
    };
    const Case cases[] = {{behind, 20, false}, {behind, 30, true}, {behind, 70, false}, {-behind, 30, false}};
    pe::Object& point = h.world().activeScene().Create("TestPoint");
    mode->spawnLogic.points = {&point};
    for (const Case& c : cases) {
        // A patch of the clearing the mesh reaches at that distance; skip a spot a tree stands on.
        point.SetPosition(player.position() + c.direction * c.metres);
        const int before = static_cast<int>(mode->enemyScene.size());
        mode->Spawner();
        EXPECT_EQ(static_cast<int>(mode->enemyScene.size()) - before, c.spawns ? 1 : 0) << c.metres << " m";
    }
}

TEST_F(Survival, AZombieShotDeadStopsAtOnceAndCountsOnce) {
    Play(1);
    ASSERT_TRUE(h.StepUntil([&] { return FirstAlive() != nullptr; }, 600));
    ZombieControl& zombie = *FirstAlive();
    h.StepSeconds(1);  // walking by now
    pe::Ref<pe::Object> body = &zombie.object();
    Shoot(zombie, 40);
    EXPECT_TRUE(zombie.Alive());
    Shoot(zombie, 60);
    EXPECT_FALSE(zombie.Alive());
    EXPECT_EQ(mode->KillZombie, 1);
    EXPECT_TRUE(zombie.IsInvoking("DeathSound"));
    const pe::Vec3 where = body->position();
    h.StepSeconds(1);
    EXPECT_LT(pe::SqrDistance(body->position(), where), 1e-6f);
    EXPECT_FALSE(zombie.agent->enabled());
    // Hits on the body change nothing more, and it is cleared away.
    Shoot(zombie, 1000);
    EXPECT_EQ(mode->KillZombie, 1);
    h.StepSeconds(2.5);
    EXPECT_FALSE(body);
    EXPECT_EQ(h.Text("TimeLabel"), "1/10");
}

TEST_F(Survival, AZombieLeftFarBehindLeavesWithoutCounting) {
    Play(1);
    ASSERT_TRUE(h.StepUntil([&] { return FirstAlive() != nullptr; }, 600));
    ZombieControl& zombie = *FirstAlive();
    zombie.deathDistance = 1;  // 10 square metres: it is far already
    h.Step(2);
    EXPECT_FALSE(zombie.Alive());
    EXPECT_EQ(mode->KillZombie, 0);
    EXPECT_EQ(h.Text("TimeLabel"), "0/10");
    // It is off the list, so a shot at the body cannot count it after all.
    Shoot(zombie, 1000);
    EXPECT_EQ(mode->KillZombie, 0);
}

// Two hits within two seconds make one hurt sound; a later one another.
TEST_F(Survival, TheHurtSoundWaitsTwoSeconds) {
    Play(1);
    ASSERT_TRUE(h.StepUntil([&] { return FirstAlive() != nullptr; }, 600));
    ZombieControl& zombie = *FirstAlive();
    Shoot(zombie, 10);
    EXPECT_FLOAT_EQ(zombie.ZombieDamageTime, 0);
    h.StepSeconds(1);
    Shoot(zombie, 10);
    EXPECT_GT(zombie.ZombieDamageTime, 0.9f);
    h.StepSeconds(1.5);
    Shoot(zombie, 10);
    EXPECT_FLOAT_EQ(zombie.ZombieDamageTime, 0);
    EXPECT_FLOAT_EQ(zombie.Health, 70);
}

TEST_F(Survival, TheResultScreenPaysTheRewardOnce) {
    VnGameSetting::SetMoney(10);
    Play(0);
    mode->On_Won();
    mode->On_Won();
    EXPECT_EQ(VnGameSetting::Money(), 160);
    EXPECT_TRUE(mode->RewardPaid());
}

// A level that shows the tutorial waits for it; spawning then starts, once.
TEST(SurvivalTutorial, SpawningWaitsForTheTutorialThenStartsOnce) {
    support::Harness h;
    VnGameSetting::Tutorial(false);
    VnGameSetting::SetMap(kDeadWoods);
    VnGameSetting::SetThisLevel(1);
    h.Build(content::kZombieScene, content::BuildZombieScene);
    VnGameLogic& mode = *VnGameLogic::instance;
    mode.waitForTutorial = true;
    VnDamageControll::instance->SetHealth(1e9f);
    h.StepSeconds(10);
    EXPECT_FALSE(mode.gameStart);
    EXPECT_TRUE(mode.enemyScene.empty());
    VnGameSetting::Tutorial(true);
    h.StepSeconds(0.1);
    EXPECT_TRUE(mode.gameStart);
    EXPECT_EQ(mode.enemyScene.size(), 1u);
    h.StepSeconds(mode.spawnLogic.timeSpawn);
    EXPECT_EQ(mode.enemyScene.size(), 2u);  // one pass per period, not two
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Ten minutes of play with zombies coming and falling: never more about than the level's bound, and
// neither the scene nor the process keeps growing.
TEST(SurvivalLongRun, TenMinutesHoldBoundedZombiesAndFlatMemory) {
    support::Harness h;
    // The waves mode has no ending of its own; the scene's bound applies.
    VnGameSetting::SetMap(0);
    VnGameSetting::SetTypeLevel(2);
    VnGameSetting::SetParameterLevel(0);
    ASSERT_TRUE(h.LoadScene(content::kZombieScene));
    h.Step(2);
    VnGameLogic& mode = *VnGameLogic::instance;
    VnDamageControll::instance->SetHealth(1e9f);
    const int bound = mode.spawnLogic.MaxEnemy;
    int most = 0;
    std::size_t objectsAtTwo = 0, objectsMost = 0;
    long memoryAtTwo = 0;
    for (int second = 0; second < 600; ++second) {
        for (int f = 0; f < 60; ++f) {
            h.Step();
            most = std::max(most, mode.AliveEnemies());
        }
        // The hunter shoots one every five seconds, a little slower than they come.
        if (second % 5 == 0)
            for (auto& ref : mode.enemyScene)
                if (auto* z = ref ? ref->GetComponent<ZombieControl>() : nullptr; z && z->Alive()) {
                    z->hitZones->FindChild("Head")->GetComponent<ZombieHitZone>()->OnHit(
                        {}, pe::Vec3(0, 0, 1), nullptr, 1000);
                    break;
                }
        const std::size_t objects = h.world().activeScene().Objects().size();
        if (second == 120) objectsAtTwo = objects, memoryAtTwo = ResidentKilobytes();
        if (second > 120) objectsMost = std::max(objectsMost, objects);
    }
    EXPECT_LE(most, bound);
    EXPECT_EQ(most, bound);
    EXPECT_GT(mode.KillZombie, 100);
    // A zombie is a few dozen objects; the scene never holds more than the bound's worth beyond minute two.
    EXPECT_LE(objectsMost, objectsAtTwo + 40 * static_cast<std::size_t>(bound));
    ASSERT_GT(memoryAtTwo, 0);
#if !defined(__SANITIZE_ADDRESS__)
    const long memoryAtTen = ResidentKilobytes();
    // (The address sanitizer holds freed memory back on purpose, so there the process grows regardless.)
    EXPECT_LT(memoryAtTen - memoryAtTwo, 8 * 1024)
        << "kB at minute two " << memoryAtTwo << ", at ten " << memoryAtTen;
#endif
}

// A worker with fewer than two points to walk between never sets off again after arriving.
TEST(Workers, AWorkerNeedsTwoPointsToKeepWalking) {
    for (int points : {1, 3}) {
        support::Harness h;
        content::RegisterZombieTemplates(h.world());
        WorkerWalking* worker = nullptr;
        h.Build("rounds", [&](pe::Scene& s) {
            const char* names[] = {"P0", "P1", "P2"};
            for (int i = 0; i < points; ++i) {
                pe::Object& p = s.Create(names[i]);
                p.tag = "WorkerPoints";
                p.SetPosition(pe::Vec3(3.0f * static_cast<float>(i), 0, 0));
            }
            auto tmpl = h.world().resources().Load<pe::Template>(content::kWorkerPrefab);
            worker = s.Instantiate(*tmpl, pe::Vec3(0), pe::kIdentityRotation).GetComponent<WorkerWalking>();
            worker->stayRangeTime = 0.5f;
        });
        std::set<WorkerWalking::State> states;
        for (int f = 0; f < 240; ++f) {
            h.Step();
            states.insert(worker->state);
        }
        if (points < 2)
            EXPECT_EQ(states, std::set<WorkerWalking::State>{WorkerWalking::State::walk});
        else
            EXPECT_TRUE(states.count(WorkerWalking::State::wait)) << points;
    }
}

TEST(PreviewArc, MarkersSpreadFromStartToJustShortOfTheTarget) {
    EXPECT_EQ(Bezier3(pe::Vec3(0), pe::Vec3(1, 2, 0), pe::Vec3(2, 0, 0)).GetPoint(0.5f), pe::Vec3(1, 1, 0));
    for (int count : {20, 40, 5}) {
        support::Harness h;
        content::RegisterZombieTemplates(h.world());
        SplineMove* arc = nullptr;
        pe::Object* target = nullptr;
        h.Build("arc", [&](pe::Scene& s) {
            target = &s.Create("Target");
            target->SetPosition(pe::Vec3(0, 0, 10));
            arc = &s.Create("Arc").AddComponent<SplineMove>();
            arc->target = target;
            arc->SpheresCount = count;
            arc->sphereTemplate = h.world().resources().Load<pe::Template>(content::kArcMarkerPrefab);
        });
        h.Step(2);
        ASSERT_EQ(static_cast<int>(arc->spheres.size()), count);
        for (int i = 0; i < count; ++i) {
            const pe::Vec3 want = arc->curve->GetPoint(static_cast<float>(i) / static_cast<float>(count));
            EXPECT_LT(pe::SqrDistance(arc->spheres[static_cast<std::size_t>(i)]->position(), want), 1e-6f)
                << count << " markers, marker " << i;
        }
        // The arc rises above the middle and follows the target.
        EXPECT_GT(arc->curve->GetPoint(0.5f).y, 2);
        arc->HidePreview();
        h.Step();
        EXPECT_EQ(arc->spheres[1]->position(), pe::Vec3(SplineMove::kParked));
        arc->ShowPreview();
        target->SetPosition(pe::Vec3(10, 0, 0));
        h.Step();
        EXPECT_LT(pe::SqrDistance(arc->spheres[0]->position(), arc->curve->GetPoint(0)), 1e-6f);
        EXPECT_EQ(arc->curve->c, pe::Vec3(10, 0, 0));
    }
}

}  // namespace
