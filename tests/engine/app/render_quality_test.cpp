// What the quality level changes in the GL renderer's picture: the sun's shadows and the scale the scene
// is drawn at, with the interface always at the window's own size.
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/quality.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/app/window_fixture.h"

namespace {

using apptest::Picture;
using pe::Color;
using pe::Vec3;

// A square of ground facing up, `side` metres across.
std::shared_ptr<pe::Mesh> Ground(float side) {
    auto m = std::make_shared<pe::Mesh>();
    const float h = side / 2;
    m->vertices = {{Vec3(-h, 0, -h)}, {Vec3(-h, 0, h)}, {Vec3(h, 0, h)}, {Vec3(h, 0, -h)}};
    m->indices = {0, 1, 2, 0, 2, 3};
    m->Changed();
    return m;
}

std::shared_ptr<pe::Material> Material(Color c, bool unlit) {
    auto m = std::make_shared<pe::Material>();
    m->color = c;
    m->unlit = unlit;
    return m;
}

float Brightness(Color c) { return (c.x + c.y + c.z) / 3; }

bool Near(Color a, Color b, float tol = 0.08f) {
    return std::abs(a.x - b.x) < tol && std::abs(a.y - b.y) < tol && std::abs(a.z - b.z) < tol;
}

class Quality : public apptest::WindowTest {
  protected:
    pe::Camera* camera = nullptr;

    // Grey ground, a cube standing 1 to 3 m over it, the sun low in the +X sky (so the cube's shadow
    // falls on the -X side) and a camera looking down at the cube from behind.
    void BuildYard(bool cubeCasts) {
        renderer->settings.fog = false;
        world->LoadSceneNow("yard", [&](pe::Scene& s) {
            pe::Object& eye = s.Create("eye");
            eye.SetPosition(Vec3(0, 8, -4));
            eye.SetRotation(glm::angleAxis(45 * pe::kDegToRad, Vec3(1, 0, 0)));
            camera = &eye.AddComponent<pe::Camera>();
            pe::Object& sun = s.Create("sun");
            sun.SetRotation(glm::rotation(Vec3(0, 0, 1), glm::normalize(Vec3(-1, -1, 0))));
            sun.AddComponent<pe::Light>();
            pe::Object& ground = s.Create("ground");
            auto& g = ground.AddComponent<pe::MeshRenderer>();
            g.mesh = Ground(40);
            g.material = Material(Color(0.6f, 0.6f, 0.6f, 1), false);
            g.castsShadows = false;
            pe::Object& cube = s.Create("cube");
            cube.SetPosition(Vec3(0, 2, 4));
            cube.SetLocalScale(Vec3(2));
            auto& c = cube.AddComponent<pe::MeshRenderer>();
            c.mesh = apptest::Cube();
            c.material = Material(Color(0.8f, 0.2f, 0.2f, 1), false);
            c.castsShadows = cubeCasts;
        });
    }
    Color GroundAt(const Picture& p, Vec3 world) const {
        const Vec3 s = camera->WorldToScreenPoint(world, p.width, p.height);
        return p.At(static_cast<int>(s.x), p.height - 1 - static_cast<int>(s.y));
    }
};

TEST_F(Quality, TheSunsShadowFallsOnTheGroundOnlyWhereTheLevelHasShadows) {
    struct Case {
        int level;
        bool gles, cubeCasts, shadowed;
    };
    for (Case c : {Case{5, false, true, true}, Case{2, false, true, true}, Case{5, true, true, true},
                   Case{0, false, true, false}, Case{5, false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << (c.gles ? " on GL ES" : "")
                                          << (c.cubeCasts ? "" : ", the cube casting none"));
        world.reset();
        platform.reset();
        Open(320, 240, c.gles);
        renderer->quality = pe::QualityPreset(c.level);
        BuildYard(c.cubeCasts);
        Step(2);
        const Picture p = Shot();
        // Two metres either side of the cube's foot: the shadow side and the sunny side.
        const float shade = Brightness(GroundAt(p, Vec3(-2.5f, 0, 4)));
        const float sunny = Brightness(GroundAt(p, Vec3(2.5f, 0, 4)));
        if (c.shadowed) {
            EXPECT_LT(shade, sunny * 0.75f) << "shade " << shade << ", sun " << sunny;
            EXPECT_GE(renderer->stats().shadowCasters, 1);
        } else {
            EXPECT_NEAR(shade, sunny, 0.04f);
        }
        // Nothing casts a shadow on itself where it faces the sun.
        EXPECT_GT(Brightness(GroundAt(p, Vec3(6, 0, 10))), sunny - 0.04f);
    }
}

TEST_F(Quality, AScaledSceneIsDrawnSmallAndScaledUpUnderAFullSizeInterface) {
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(::testing::Message() << "scale " << scale);
        world.reset();
        platform.reset();
        Open(320, 240);
        world->AddService(std::make_unique<pe::UISystem>());
        renderer->quality.resolutionScale = scale;
        renderer->settings.sky = false;
        world->LoadSceneNow("t", [&](pe::Scene& s) {
            auto& cam = s.Create("cam").AddComponent<pe::Camera>();
            cam.backgroundColor = Color(0, 0, 0, 1);
            pe::Object& cube = s.Create("cube");
            cube.SetPosition(Vec3(0.7f, 0.3f, 5));
            cube.SetRotation(glm::angleAxis(0.4f, glm::normalize(Vec3(1, 2, 0.5f))));
            auto& r = cube.AddComponent<pe::MeshRenderer>();
            r.mesh = apptest::Cube();
            r.material = Material(Color(1, 0, 0, 1), true);
            pe::Object& root = s.Create("ui");
            root.AddComponent<pe::UIRoot>().manualHeight = 240;
            auto& bar = s.Create("bar", &root).AddComponent<pe::Image>();
            bar.Place(pe::Vec2(0, 0.5f), pe::Vec2(0, 0), pe::Vec2(100, 240), pe::Vec2(0, 0.5f));
        });
        Step();
        const Picture p = Shot();
        ASSERT_EQ(p.width, 320);
        EXPECT_EQ(renderer->stats().sceneWidth, static_cast<int>(320 * scale));
        EXPECT_EQ(renderer->stats().sceneHeight, static_cast<int>(240 * scale));
        // The cube's slanted edges: hard at full size, blended where the smaller picture was scaled up.
        int blended = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 100; x < 320; ++x) {
                const Color c = p.At(x, y);
                blended += c.x > 0.2f && c.x < 0.8f ? 1 : 0;
            }
        if (scale < 1)
            EXPECT_GT(blended, 40);
        else
            EXPECT_LT(blended, 10);
        EXPECT_TRUE(Near(p.At(160 + 28, 120 - 12), Color(1, 0, 0, 1))) << "the cube";
        // The interface's white bar ends on its pixel at every scale.
        for (int y : {10, 120, 230}) {
            EXPECT_GT(Brightness(p.At(99, y)), 0.97f) << "row " << y;
            EXPECT_LT(Brightness(p.At(100, y)), 0.05f) << "row " << y;
        }
    }
}

// The low levels draw an even share of each system's particles, never none of a small one.
TEST_F(Quality, TheLowLevelsDrawAShareOfTheParticles) {
    Open(320, 240);
    pe::ParticleSystem* smoke = nullptr;
    pe::ParticleSystem* spark = nullptr;
    world->LoadSceneNow("t", [&](pe::Scene& s) {
        s.Create("cam").AddComponent<pe::Camera>();
        for (auto* system : {&smoke, &spark}) {
            pe::Object& o = s.Create("particles");
            o.SetPosition(Vec3(0, 0, 5));
            *system = &o.AddComponent<pe::ParticleSystem>();
            (*system)->playOnStart = false;
            (*system)->destroyWhenDone = false;
            (*system)->lifetimeSeconds = 100;
        }
    });
    Step();
    smoke->Emit(100);
    spark->Emit(1);
    auto particleTriangles = [&](float share) {
        renderer->quality.particleShare = share;
        renderer->settings.sky = false;
        Step();
        return renderer->stats().triangles;  // the particles' alone: no sky, nothing else in view
    };
    EXPECT_EQ(particleTriangles(1), 2 * 101);
    EXPECT_EQ(particleTriangles(0.4f), 2 * (40 + 1));
    EXPECT_EQ(particleTriangles(0), 2 * 2) << "each system keeps its first";
}

}  // namespace
