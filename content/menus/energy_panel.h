#pragma once
// The energy counter of the menus: the count, the countdown to the next unit and the minus-one marker,
// run by an EnergyControll on the panel's root, which hides the whole panel while energy is unlimited.
namespace pe {
class Object;
class Scene;
}  // namespace pe
class EnergyControll;

namespace content {

// Seconds to charge one unit, and the most units.
inline constexpr float kEnergyChargingSeconds = 600;
inline constexpr int kEnergyMost = 10;

// Builds the panel as a child "EnergyPanel" of `parent`, filling it, and returns its controller.
EnergyControll& BuildEnergyPanel(pe::Scene& scene, pe::Object& parent);

}  // namespace content
