#pragma once
// The highlands' weather: clear, or a blizzard whose snow falls around the player.
namespace pe {
class Object;
class Scene;
}  // namespace pe

namespace content {
namespace names {
inline constexpr const char* kWeather = "Weather";  // Vnweather
inline constexpr const char* kSnow = "Snow";
}  // namespace names

void AddWeather(pe::Scene& scene, pe::Object* player, float clearFogDensity);
}  // namespace content
