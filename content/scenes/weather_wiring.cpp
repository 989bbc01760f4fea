#include "content/scenes/weather_wiring.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/particles.h"
#include "game/level/vnweather.h"

namespace content {

void AddWeather(pe::Scene& scene, pe::Object* player, float clearFogDensity) {
    // The snow is born above the player and drifts down around them wherever they walk; the flakes keep
    // their own world positions once born.
    pe::Object& snow = scene.Create(names::kSnow, player);
    snow.SetLocalPosition(pe::Vec3(0, 9, 0));
    auto& flakes = snow.AddComponent<pe::ParticleSystem>();
    flakes.looping = true;
    flakes.duration = 5;
    flakes.burstCount = 0;
    flakes.ratePerSecond = 260;
    flakes.maxParticles = 1600;
    flakes.lifetimeSeconds = 6;
    flakes.coneAngleDegrees = 180;
    flakes.startSpeed = 9;
    flakes.drag = 1.6f;
    flakes.gravity = pe::Vec3(0.6f, -1.8f, 0.2f);  // a slant of wind
    flakes.startSize = 0.05f;
    flakes.endSizeFactor = 1;
    flakes.startColor = pe::Color(0.97f, 0.98f, 1, 0.95f);
    flakes.endColor = pe::Color(0.97f, 0.98f, 1, 0.6f);
    flakes.destroyWhenDone = false;
    snow.SetActive(false);

    auto& weather = scene.Create(names::kWeather).AddComponent<Vnweather>();
    weather.blizzardPart = &snow;
    weather.normalFogIntensity = clearFogDensity;
    weather.blizzardFogIntensity = 0.03f;
}

}  // namespace content
