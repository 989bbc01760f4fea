#pragma once
// The view matrix the renderer draws with. Game space is +X right, +Y up, +Z forward; GL eye space looks
// down -Z with +X right, so the view mirrors Z (a rotation would put +X on the left of the screen and
// mirror the picture). The mirror turns windings around: the renderer takes clockwise-on-screen triangles
// as front faces, which is what meshes built by the right-hand rule become. Camera::ViewMatrix should be
// this same matrix, so that projections for the interface land where things are drawn.
#include "engine/camera/camera.h"

namespace pe {

inline Mat4 RenderViewMatrix(const Camera& camera) {
    Mat4 world =
        glm::translate(Mat4(1), camera.object().position()) * glm::mat4_cast(camera.object().rotation());
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(world);
}

}  // namespace pe
