/*
 * Builds a quadratic curve to the target and keeps a row of markers laid along it. OnStart makes
 * the curve and, if wanted, the markers; OnUpdate then compares the target with targetLastPosition
 * and rebuilds and lays out again only on a difference. Showing and hiding work through that same
 * field and the preview flag.
 */
#include "game/animals/spline_move.h"

#include <glm/geometric.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

pe::Vec3 Bezier3::GetPoint(float t) const {
    const float u = 1 - t;
    return u * u * a + 2 * t * u * b + t * t * c;
}

SplineMove::SplineMove() {
    ExposeOperation("ShowPreview", [this](std::string_view) { ShowPreview(); });
    ExposeOperation("HidePreview", [this](std::string_view) { HidePreview(); });
}

void SplineMove::OnStart() {
    // The start object wins over startPos, and a startPos of exactly zero counts as unset.
    if (start)
        startPos = start->position();
    else if (startPos == pe::Vec3(0))
        startPos = object().position();
    if (target) targetPos = target->position();
    changeBezier();
    if (displayPreview)
        MakeSpheres();
    else
        isPreviewEnabled = false;
    // Different from the target, so the first frame lays the markers out.
    targetLastPosition = pe::Vec3(kParked);
}

void SplineMove::changeBezier() {
    const pe::Vec3 own = object().position();
    const pe::Vec3 d = targetPos - own;
    const float length = glm::length(d);
    // The control point lies halfway from this object to the target, raised by half their
    // distance: from the origin to (10, 0, 0) it is (5, 5, 0), and a curve starting at the origin
    // peaks at height 2.5. The length test avoids dividing by zero.
    center = own + (length > 1e-6f ? d / length * (length / 2) : pe::Vec3(0)) + pe::Vec3(0, length / 2, 0);
    curve = std::make_unique<Bezier3>(startPos, center, targetPos);
}

void SplineMove::OnUpdate() {
    if (target) targetPos = target->position();
    if (start) startPos = start->position();
    const bool moved = targetPos != targetLastPosition;
    if (moved) changeBezier();
    if (!isPreviewEnabled) return;
    if (moved) PlaceSpheres();
    targetLastPosition = targetPos;
}

// Marker i sits at t = i / count, so the row runs from the start to just short of the target whatever
// the number of markers.
void SplineMove::PlaceSpheres() {
    if (!curve || spheres.empty()) return;
    const float count = static_cast<float>(spheres.size());
    for (std::size_t i = 0; i < spheres.size(); ++i)
        if (pe::Object* s = spheres[i].Get()) s->SetPosition(curve->GetPoint(static_cast<float>(i) / count));
}

void SplineMove::MakeSpheres() {
    // Markers are made once, so OnStart and ShowPreview may both ask for them.
    if (!sphereTemplate || !spheres.empty()) return;
    for (int i = 0; i < SpheresCount; ++i)
        spheres.emplace_back(&scene().Instantiate(*sphereTemplate, pe::Vec3(kParked), pe::kIdentityRotation));
}

void SplineMove::ShowPreview() {
    MakeSpheres();
    isPreviewEnabled = true;
    // Forces a new layout on the next update, since the target may not have moved while the
    // markers were parked.
    targetLastPosition = pe::Vec3(kParked);
}

void SplineMove::HidePreview() {
    isPreviewEnabled = false;
    for (auto& s : spheres)
        if (s) s->SetPosition(pe::Vec3(kParked));
}
