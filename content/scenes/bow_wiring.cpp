/*
 * Builds the bow's draw ring and its ready sign on the HUD, both hidden and the ring empty, then
 * hands them to the BowDrawGauge that works them from there on.
 */
#include "content/scenes/bow_wiring.h"

#include <string>

#include "content/art/companion_icons.h"
#include "content/menus/menu_kit.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/weapons/bow_draw_gauge.h"

namespace content::bow_wiring {

void AddBowGauge(pe::Scene& scene, pe::Object& hud) {
    pe::Resources& resources = scene.world().resources();
    // Registered before the load below, which asks for the gauge's sprite by name.
    art::RegisterCompanionIcons(resources);
    auto& ring = scene.Create(kBowGauge, &hud).AddComponent<pe::Image>();
    ring.sprite = resources.Load<pe::Sprite>(std::string("Sprites/UI/") + art::kBowGaugeSprite);
    ring.type = pe::Image::Type::Filled;
    ring.fillMethod = pe::FillMethod::Radial360;
    ring.fillOrigin = pe::FillOrigin::EdgeTop;
    ring.SetFillAmount(0);
    ring.raycastTarget = false;
    ring.Place(pe::Vec2(0.5f), pe::Vec2(0), pe::Vec2(96), pe::Vec2(0.5f));
    ring.object().SetActive(false);
    pe::Label& ready =
        menu_kit::Text(scene, kBowReady, hud, pe::Vec2(0, -80), pe::Vec2(240, 36), "[bow_ready]", 26, true);
    ready.color = pe::Color(0.35f, 1.0f, 0.4f, 1.0f);
    ready.object().SetActive(false);
    // The gauge sits on an object of its own: the ring and the sign start inactive, and a
    // component on either would be switched off with it.
    auto& gauge = scene.Create("BowDraw", &hud).AddComponent<BowDrawGauge>();
    gauge.ring = &ring;
    gauge.ready = &ready;
}

}  // namespace content::bow_wiring
