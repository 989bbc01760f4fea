#pragma once
// A hidden window on SDL's offscreen driver (no X server needed) with a world and its renderer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/sdl_platform.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace apptest {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    pe::Color At(int x, int y) const;  // from the top left
};

// A unit cube round the origin, each face two triangles with (b - a) x (c - a) pointing out.
std::shared_ptr<pe::Mesh> Cube();

// Reads a PNG written by the renderer; empty on failure.
Picture ReadPng(const std::string& path);

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    void Open(int width = 320, int height = 240, bool gles = false);
    void Step(int frames = 1);
    // The window's picture now, through the screenshot path.
    Picture Shot();

    std::unique_ptr<pe::SdlPlatform> platform;
    std::unique_ptr<pe::World> world;
    pe::Input* input = nullptr;
    pe::Renderer* renderer = nullptr;
    std::filesystem::path dir;
};

}  // namespace apptest
