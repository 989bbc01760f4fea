/*
 * Moves the crosshair parts of the current weapon and fades the hit marker. OnStart applies the
 * stored sprite and colour to the centre image once; after that OnUpdate draws the parts towards
 * rest or spread every frame, while SetAim and SetActive place them at once and leave the way back
 * to OnUpdate.
 */
#include "game/hud/vn_aim_controll.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/check.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/hud_steps.h"

namespace {

// A stored choice outside the table (an older save, a hand-edited store) shows the first entry.
template <typename T>
const T* Choice(const std::vector<T>& table, int32_t index, const char* key) {
    // Null tells OnStart to keep the image's own sprite or colour.
    if (table.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int32_t>(table.size())) {
        pe::Log::Warning(pe::Fmt("crosshair: \"{}\" is {}, outside 0..{}; showing the first", key, index,
                                 table.size() - 1));
        index = 0;
    }
    return &table[static_cast<std::size_t>(index)];
}

}  // namespace

VnAimControll::VnAimControll() {
    ExposeOperation("SetAim",
                    [this](std::string_view argument) { SetAim(argument == "true" || argument == "1"); });
    ExposeOperation("SetActive", [this](std::string_view) { SetActive(); });
    ExposeOperation("SetWeaponIndex", [this](std::string_view argument) {
        int32_t index = 0;
        const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), index);
        // The whole argument must be a number: "2" selects weapon 2, while "2x" or an empty
        // argument changes nothing.
        if (error == std::errc() && end == argument.data() + argument.size()) SetWeaponIndex(index);
    });
}

void VnAimControll::OnCreate() {
    if (!instance) instance = this;
}

void VnAimControll::OnStart() {
    pe::Image* centre = newAim.Get();
    if (!PE_REQUIRE(centre, "VnAimControll: no centre aim image")) return;
    const auto& prefs = pe::Prefs::Main();
    if (const auto* sprite = Choice(aimSprite, prefs.GetInt("aimImage", 0), "aimImage"))
        centre->sprite = *sprite;
    if (const auto* color = Choice(aimColor, prefs.GetInt("aimColor", 0), "aimColor")) centre->color = *color;
}

// Null for a weapon number without an entry; the callers then move no parts, but the hit marker
// still works.
std::vector<VnAimControll::Aim>* VnAimControll::Parts() {
    if (weaponIndex < 0 || weaponIndex >= static_cast<int32_t>(aims.size())) return nullptr;
    return &aims[static_cast<std::size_t>(weaponIndex)].aim;
}

void VnAimControll::OnUpdate() {
    // Each part moves by at most its speed and stops at the target: from 10 to 14 at speed 3 it
    // goes to 13, then 14.
    if (auto* parts = Parts())
        for (Aim& part : *parts)
            if (pe::Object* node = part.aim.Get())
                node->SetLocalPosition(
                    pe::MoveTowards(node->localPosition(), AinActive ? part.to : part.from, part.speed));
    hud::FadeTowards(hitImage.Get(), 0, hud::kFadePerFrame);
    // Read after the parts have moved, so the stick takes effect on the next frame. Either axis is
    // enough: 0.3 on one spreads the parts, 0.2 on both does not.
    if (const auto* input = world().Service<pe::Input>())
        AinActive = std::abs(input->GetAxis("Horizontal")) > kMovingAxis ||
                    std::abs(input->GetAxis("Vertical")) > kMovingAxis;
}

void VnAimControll::SetAim(bool hit) {
    if (auto* parts = Parts())
        for (Aim& part : *parts)
            if (pe::Object* node = part.aim.Get()) node->SetLocalPosition(part.Shot);
    if (hit) hud::SetAlpha(hitImage.Get(), 1);
}

// Holds only until the next OnUpdate, which moves the parts on from the centre.
void VnAimControll::SetActive() {
    if (auto* parts = Parts())
        for (Aim& part : *parts)
            if (pe::Object* node = part.aim.Get()) node->SetLocalPosition(pe::Vec3(0));
}
