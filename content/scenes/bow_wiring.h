#pragma once
// The bow's draw gauge on a hunt's HUD (it shows only while the bow is in hand).
namespace pe {
class Object;
class Scene;
}  // namespace pe

namespace content::bow_wiring {

inline constexpr const char* kBowGauge = "BowGauge";
inline constexpr const char* kBowReady = "BowReady";

void AddBowGauge(pe::Scene& scene, pe::Object& hud);

}  // namespace content::bow_wiring
