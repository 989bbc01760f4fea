// What the GL renderer puts on the screen, read back through the screenshot path.
#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "tests/engine/app/window_fixture.h"

namespace {

using apptest::Picture;
using pe::Color;
using pe::Vec3;

// Each call makes a new material, so two objects share one only when a test assigns it to both.
std::shared_ptr<pe::Material> Flat(Color c) {
    auto m = std::make_shared<pe::Material>();
    m->color = c;
    m->unlit = true;  // exact colours on screen
    return m;
}

// Compares red, green and blue one by one and ignores alpha. At the default tolerance a red of
// 0.95 passes for 1.0, while 0.90 does not.
bool Near(Color a, Color b, float tol = 0.08f) {
    return std::abs(a.x - b.x) < tol && std::abs(a.y - b.y) < tol && std::abs(a.z - b.z) < tol;
}

class Gl : public apptest::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        Open(320, 240);
        // Fog could shift the colours of distant cubes away from the exact values that Near
        // compares.
        renderer->settings.fog = false;
    }
    pe::Camera& AddCamera(pe::Scene& s, const char* name) {
        pe::Object& o = s.Create(name);
        return o.AddComponent<pe::Camera>();
    }
    // Returns the renderer so that a test can still swap the mesh or material, or mark the cube
    // static.
    pe::MeshRenderer& AddCube(pe::Scene& s, Vec3 at, Color c, int layer = 0, float size = 1) {
        pe::Object& o = s.Create("cube");
        o.SetPosition(at);
        o.SetLocalScale(Vec3(size));
        o.layer = layer;
        auto& r = o.AddComponent<pe::MeshRenderer>();
        r.mesh = apptest::Cube();
        r.material = Flat(c);
        return r;
    }
};

const Color kRed(1, 0, 0, 1), kGreen(0, 1, 0, 1), kBlue(0, 0, 1, 1);

TEST_F(Gl, SkyAboveAndObjectsWhereTheCameraSeesThem) {
    world->LoadSceneNow("t", [&](pe::Scene& s) {
        AddCamera(s, "cam");
        AddCube(s, Vec3(0, 0, 5), kRed);
        // The camera keeps its default pose at the origin looking along +Z, so a positive x has to
        // land in the right half.
        AddCube(s, Vec3(3, 0, 8), kGreen);  // to the right of the view
    });
    Step();
    Picture p = Shot();
    ASSERT_EQ(p.width, 320);
    ASSERT_EQ(p.height, 240);
    EXPECT_TRUE(Near(p.At(160, 120), kRed));
    Color top = p.At(160, 5);
    EXPECT_GT(top.z, top.x) << "the top of the picture is sky blue";
    int greenLeft = 0, greenRight = 0;
    // Counts over the whole picture, split at the middle column, so the check needs no projected
    // position for the cube and still catches a mirrored image.
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            if (Near(p.At(x, y), kGreen)) (x < 160 ? greenLeft : greenRight)++;
    EXPECT_GT(greenRight, 50) << "+X is on the right of the screen";
    EXPECT_EQ(greenLeft, 0);
    EXPECT_GE(renderer->stats().drawCalls, 3);  // sky and two cubes
}

TEST_F(Gl, TheEsContextDrawsTheSame) {
    // Phones get OpenGL ES 3.0: the same shaders, compiled as GLSL ES 300.
    world.reset();
    // The world goes first because it runs on the platform.
    platform.reset();
    Open(320, 240, true);
    // The setting made in SetUp belonged to the previous renderer, so it is made again.
    renderer->settings.fog = false;
    world->LoadSceneNow("t", [&](pe::Scene& s) {
        AddCamera(s, "cam");
        AddCube(s, Vec3(0, 0, 5), kRed);
    });
    Step();
    Picture p = Shot();
    EXPECT_TRUE(Near(p.At(160, 120), kRed));
    EXPECT_GT(p.At(160, 5).z, p.At(160, 5).x);
}

TEST_F(Gl, CullingMaskAndTheWeaponCameraDrawingOverTheView) {
    constexpr int kWeaponLayer = 8;
    pe::Camera* weapon = nullptr;
    world->LoadSceneNow("t", [&](pe::Scene& s) {
        auto& view = AddCamera(s, "view");
        // Bit 8 is cleared here and is the only one set in the weapon camera's mask, so neither
        // camera draws the other's cube.
        view.cullingMask = ~(1u << kWeaponLayer);
        weapon = &AddCamera(s, "weapon");
        // The higher depth puts this camera after the view camera, on top of its picture.
        weapon->depth = 1;
        weapon->clearDepthOnly = true;
        weapon->cullingMask = 1u << kWeaponLayer;
        // The small cube's front face is only 0.4 from the eye, so the near plane has to be closer
        // than that.
        weapon->nearClip = 0.01f;
        AddCube(s, Vec3(0, 0, 6), kRed, 0, 4);  // the world, seen by the view camera only
        AddCube(s, Vec3(0, 0, 0.5f), kBlue, kWeaponLayer,
                0.2f);  // in front of the eye, inside the red cube's depth
    });
    Step();
    Picture p = Shot();
    EXPECT_TRUE(Near(p.At(160, 120), kBlue)) << "the weapon layer draws over the world";
    // Seen from the eye, the red front face reaches a slope of 2/4 = 0.5 and the blue one 0.1/0.4
    // = 0.25, so red stays visible around the blue.
    EXPECT_TRUE(Near(p.At(160, 30), kRed)) << "clearing depth only keeps the view camera's picture";

    weapon->SetEnabled(false);
    Step();
    p = Shot();
    EXPECT_TRUE(Near(p.At(160, 120), kRed)) << "the view camera's mask leaves the weapon layer out";
}

TEST_F(Gl, ViewportsSplitTheScreen) {
    renderer->settings.sky = false;
    world->LoadSceneNow("t", [&](pe::Scene& s) {
        auto& left = AddCamera(s, "left");
        left.viewport = pe::Vec4(0, 0, 0.5f, 1);
        left.backgroundColor = kRed;
        auto& right = AddCamera(s, "right");
        // Fractions of the window as x, y, width and height: this one covers columns 160 to 319.
        right.viewport = pe::Vec4(0.5f, 0, 0.5f, 1);
        right.backgroundColor = kGreen;
    });
    Step();
    Picture p = Shot();
    EXPECT_TRUE(Near(p.At(40, 120), kRed));
    EXPECT_TRUE(Near(p.At(280, 120), kGreen));
    EXPECT_EQ(renderer->stats().cameras, 2);
}

TEST_F(Gl, StaticGeometryDrawsInAFewCalls) {
    world->LoadSceneNow("t", [&](pe::Scene& s) {
        AddCamera(s, "cam").object().SetPosition(Vec3(10, 5, -20));
        // One material and one mesh for all the cubes replace those AddCube assigns, since
        // separate materials would keep them from sharing a batch.
        auto material = Flat(kGreen);
        auto mesh = apptest::Cube();
        for (int i = 0; i < 200; ++i) {
            auto& r = AddCube(
                s, Vec3(static_cast<float>(i % 20) + 0.5f, 0, static_cast<float>(i / 20) + 0.5f), kGreen);
            r.mesh = mesh;
            r.material = material;
            r.isStatic = true;
        }
    });
    Step(2);
    EXPECT_LE(renderer->stats().drawCalls, 3) << "200 static cubes of one material in one cell";
    EXPECT_EQ(renderer->stats().staticBatches, 1);
}

TEST_F(Gl, InterfaceTextIsDrawnOverTheScene) {
    world->AddService(std::make_unique<pe::UISystem>());
    renderer->settings.sky = false;
    world->LoadSceneNow("t", [&](pe::Scene& s) {
        AddCamera(s, "cam").backgroundColor = Color(0, 0, 0, 1);
        pe::Object& root = s.Create("ui");
        // Matches the window height, so one interface unit is one pixel and the centred label, 60
        // high, fills rows 90 to 150.
        root.AddComponent<pe::UIRoot>().manualHeight = 240;
        pe::Object& text = s.Create("label", &root);
        auto& label = text.AddComponent<pe::Label>();
        label.text = "ОХОТА HUNT";
        label.fontSize = 40;
        label.Place(pe::Vec2(0.5f, 0.5f), pe::Vec2(0, 0), pe::Vec2(300, 60));
    });
    Step();
    Picture p = Shot();
    int inside = 0, outside = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            if (p.At(x, y).x > 0.6f) (y > 90 && y < 150 ? inside : outside)++;
    EXPECT_GT(inside, 400) << "white glyphs in the label's band";
    EXPECT_EQ(outside, 0);
    EXPECT_GT(renderer->stats().interfaceTriangles, 0);
}

TEST_F(Gl, ScreenshotToAMissingFolderFailsAndSaysWhere) {
    world->LoadSceneNow("t", [&](pe::Scene& s) { AddCamera(s, "cam"); });
    Step();
    // Starts after the frame, so the message found below comes from the failed save.
    pe::LogCapture log;
    EXPECT_FALSE(renderer->SaveScreenshot((dir / "no" / "such" / "shot.png").string()));
    EXPECT_TRUE(log.Contains("no/such/shot.png"));
}

}  // namespace
