#pragma once
// A camera: what part of the world is drawn where on the screen. The renderer draws cameras in depth
// order; the interface, the kits and game code use it to project between world and screen. It is its
// own module, below the interface and the renderer, so that neither has to include the other for it.
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"

namespace pe {

class Camera : public Component {
  public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 1000;
    float depth = 0;  // cameras draw in increasing depth; a higher one draws over a lower one
    uint32_t cullingMask = 0xFFFFFFFFu;  // layers drawn
    // Normalised viewport: x, y, width, height in 0..1 of the screen (origin bottom left).
    Vec4 viewport{0, 0, 1, 1};
    bool clearDepthOnly = false;  // a camera drawn over another keeps its colour
    Color backgroundColor{0.5f, 0.7f, 0.9f, 1};

    // The camera the world treats as the main one: the enabled camera on an object tagged "MainCamera",
    // else the first enabled camera; nullptr when there is none.
    static Camera* Main(World& world);

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;

    // Screen point in pixels (origin bottom left, y up) and z = distance along the view direction; z < 0
    // when the point is behind the camera.
    Vec3 WorldToScreenPoint(const Vec3& world, int screenWidth, int screenHeight) const;
    // The ray from the camera through a screen point in pixels (origin bottom left).
    Ray ScreenPointToRay(const Vec2& screen, int screenWidth, int screenHeight) const;
    // Viewport point 0..1 (origin bottom left) and z as above.
    Vec3 WorldToViewportPoint(const Vec3& world, float aspect) const;
};

// Inline: projecting needs no library of its own.

inline Camera* Camera::Main(World& world) {
    Camera* first = nullptr;
    for (Camera* c : world.FindObjectsOfType<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->object().tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

inline Mat4 Camera::ViewMatrix() const {
    // The camera looks along its +Z; the GL view space looks along -Z. Flipping Z (not turning about Y,
    // which would also swap left and right) keeps +X on the right of the screen.
    Mat4 world = glm::translate(Mat4(1), object().position()) * glm::mat4_cast(object().rotation());
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(world);
}

inline Mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspective(fieldOfView * kDegToRad, aspect, nearClip, farClip);
}

inline Vec3 Camera::WorldToViewportPoint(const Vec3& worldPoint, float aspect) const {
    Vec4 clip = ProjectionMatrix(aspect) * ViewMatrix() * Vec4(worldPoint, 1);
    float distance = glm::dot(worldPoint - object().position(), object().forward());
    if (std::abs(clip.w) < 1e-8f) return Vec3(0.5f, 0.5f, distance);
    Vec3 ndc = Vec3(clip) / clip.w;
    if (clip.w < 0) ndc = -ndc;
    return Vec3(ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, distance);
}

inline Vec3 Camera::WorldToScreenPoint(const Vec3& worldPoint, int screenWidth, int screenHeight) const {
    float w = static_cast<float>(screenWidth) * viewport.z;
    float h = static_cast<float>(screenHeight) * viewport.w;
    Vec3 v = WorldToViewportPoint(worldPoint, h > 0 ? w / h : 1.0f);
    return Vec3(viewport.x * static_cast<float>(screenWidth) + v.x * w,
                viewport.y * static_cast<float>(screenHeight) + v.y * h, v.z);
}

inline Ray Camera::ScreenPointToRay(const Vec2& screen, int screenWidth, int screenHeight) const {
    float w = static_cast<float>(screenWidth) * viewport.z;
    float h = static_cast<float>(screenHeight) * viewport.w;
    float vx = (screen.x - viewport.x * static_cast<float>(screenWidth)) / w * 2 - 1;
    float vy = (screen.y - viewport.y * static_cast<float>(screenHeight)) / h * 2 - 1;
    Mat4 inv = glm::inverse(ProjectionMatrix(w / h) * ViewMatrix());
    Vec4 nearP = inv * Vec4(vx, vy, -1, 1);
    Vec4 farP = inv * Vec4(vx, vy, 1, 1);
    Vec3 a = Vec3(nearP) / nearP.w;
    Vec3 b = Vec3(farP) / farP.w;
    return Ray{object().position(), glm::normalize(b - a)};
}

}  // namespace pe
