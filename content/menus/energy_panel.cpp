/*
 * Lays out the energy counter as one line of caption, count and countdown, with a hidden marker
 * for a spent unit. The EnergyControll on the panel gets its charging time, its limit and pointers
 * to the labels and the marker; this code only builds and wires, and leaves the counting to it.
 */
#include "content/menus/energy_panel.h"

#include "content/menus/menu_kit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "game/energy/energy_controll.h"

namespace content {

using namespace menu_kit;

EnergyControll& BuildEnergyPanel(pe::Scene& scene, pe::Object& parent) {
    pe::Object& panel = scene.Create("EnergyPanel", &parent);
    panel.AddComponent<pe::Widget>().Place({0, 1}, {24, -20}, {420, 44}, {0, 1});
    auto& energy = panel.AddComponent<EnergyControll>();
    energy.chargingTime = kEnergyChargingSeconds;
    energy.energyCount = kEnergyMost;

    pe::Label& caption = Text(scene, "EnergyCaption", panel, {0, 0}, {110, 44}, "[energy]", 26, true);
    caption.Place({0, 0.5f}, {0, 0}, {110, 44}, {0, 0.5f});
    caption.alignment = pe::TextAlignment::MiddleLeft;
    caption.color = kTitle;
    pe::Label& count = Text(scene, "EnergyCount", panel, {0, 0}, {50, 44}, "", 30);
    // The three labels share a left-middle anchor and follow each other by x: the caption fills 0
    // to 110, the count 112 to 162 and the timer 166 to 416, inside the panel's width of 420.
    // Widening one means moving those after it.
    count.Place({0, 0.5f}, {112, 0}, {50, 44}, {0, 0.5f});
    count.alignment = pe::TextAlignment::MiddleLeft;
    auto& pulse = count.object().AddComponent<pe::TweenScale>();
    pulse.from = pe::Vec3(1.4f);
    pulse.to = pe::Vec3(1);
    pulse.duration = 0.4f;
    energy.energyText = &count;

    pe::Label& timer = Text(scene, "EnergyTimer", panel, {0, 0}, {250, 44}, "", 22);
    timer.Place({0, 0.5f}, {166, 0}, {250, 44}, {0, 0.5f});
    timer.alignment = pe::TextAlignment::MiddleLeft;
    energy.energyTimerText = &timer;

    // The minus-one marker rises from the count when a hunt takes a unit.
    pe::Label& minus = Text(scene, "EnergyMinus", panel, {0, 0}, {60, 40}, "-1", 28);
    minus.Place({0, 0.5f}, {112, -30}, {60, 40}, {0, 0.5f});
    minus.color = pe::Color{0.9f, 0.3f, 0.25f, 1};
    auto& rise = minus.object().AddComponent<pe::TweenPosition>();
    // The tween starts at the place set above, so the marker does not jump when it begins; change
    // the two together. Its x of 112 is the count's left edge.
    rise.from = pe::Vec3(112, -30, 0);
    rise.to = pe::Vec3(112, -70, 0);
    rise.duration = 0.8f;
    minus.object().SetActive(false);
    energy.tweenEnergyObject = &minus.object();
    return energy;
}

}  // namespace content
