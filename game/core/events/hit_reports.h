#pragma once
// What a bullet did when it reached an animal, for the hit marker and its sound: raised once per struck
// animal, after the damage is taken (so a killing shot is a kill, even to the head).
#include "engine/core/signal.h"
#include "game/core/state/world_static.h"

enum class HitKind { Wound, Headshot, Kill };

class HitReportEvent : public pe::Signal<HitKind> {};

struct HitReports {
    static inline WorldStatic<HitReportEvent> struck;
};
