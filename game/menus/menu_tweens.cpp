/*
 * Moves a widget and eases a colour a little in each update, using unscaled time. VnTweener stops
 * by landing exactly on its target, while GrowTwenColor snaps to its target once close and then
 * turns round.
 */
#include "game/menus/menu_tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widget.h"

void VnTweener::PlayTween(const pe::Vec3& from, const pe::Vec3& to, float unitsPerSecond) {
    object().SetLocalPosition(from);
    PlayTween(to, unitsPerSecond);
}

void VnTweener::PlayTween(const pe::Vec3& to, float unitsPerSecond) {
    tweenTo = to;
    speed = unitsPerSecond;
}

bool VnTweener::Arrived() const { return object().localPosition() == tweenTo; }

void VnTweener::OnUpdate() {
    const pe::Vec3 at = object().localPosition();
    // Also keeps a zero distance out of the division below.
    if (at == tweenTo) return;
    const float step = speed * static_cast<float>(time().unscaledDeltaTime);
    const pe::Vec3 gap = tweenTo - at;
    const float distance = glm::length(gap);
    // At speed 600 and a 0.02 s frame the step is 12: a gap of 20 closes by 12/20, and the
    // remaining 8 is under a step, so the position becomes tweenTo itself. Arrived compares
    // exactly and relies on that.
    object().SetLocalPosition(distance <= step ? tweenTo : at + gap * (step / distance));
}

void GrowTwenColor::OnStart() {
    tweenColor = from;
    Apply();
}

void GrowTwenColor::OnUpdate() {
    const pe::Color target = loop ? to : from;
    const float dt = static_cast<float>(time().unscaledDeltaTime);
    // At rate 3, a 0.1 s frame closes 1 - e^-0.3, about 26 % of the gap, the same as two frames of
    // 0.05 s.
    const float share = 1 - std::exp(-ratePerSecond * dt);
    tweenColor += (target - tweenColor) * share;
    // An easing only ever approaches its target, so "there" means within a hair of it.
    const pe::Color gap = glm::abs(target - tweenColor);
    if (std::max({gap.x, gap.y, gap.z, gap.w}) <= closeEnough) {
        tweenColor = target;
        loop = !loop;
    }
    Apply();
}

void GrowTwenColor::Apply() {
    if (pe::MeshRenderer* r = renderer.Get()) {
        // A renderer without a material shows no colour, and the widget is not tried instead.
        if (r->material) r->material->SetColor("_TintColor", tweenColor);
    } else if (pe::Widget* w = object().GetComponent<pe::Widget>()) {
        w->color = tweenColor;
    }
}
