#pragma once
// Small steps the aiming displays share: the per-weapon switches and the per-frame fades.
#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/canvas.h"

namespace hud {

// Whether weapon `index` has an entry true in `table` (a number outside the table counts as false).
inline bool EnabledFor(const std::vector<bool>& table, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(table.size()) && table[static_cast<std::size_t>(index)];
}

// Moves a fading group's alpha towards `target` by at most `step`; nothing without a group.
inline void FadeTowards(pe::CanvasGroup* group, float target, float step) {
    if (group) group->alpha = pe::MoveTowards(group->alpha, target, step);
}

inline void SetAlpha(pe::CanvasGroup* group, float alpha) {
    if (group) group->alpha = alpha;
}

// The fades and the crosshair step move by a fixed amount per frame, as the interface was tuned for.
inline constexpr float kFadePerFrame = 0.1f;

}  // namespace hud
