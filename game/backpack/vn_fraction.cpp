/*
 * Gives each fragment slot a random offset on enable and adds it to the fragment's world position
 * every update.
 */
#include "game/backpack/vn_fraction.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

void VnFraction::OnEnable() {
    pe::Random& random = world().random();
    randomOffset.clear();
    for (auto& piece : fraction) {
        // An empty slot still draws an offset, which keeps randomOffset[i] matched to fraction[i].
        if (piece) piece->SetLocalPosition(pe::Vec3(0));
        const float x = random.Range(-kMaxDrift, kMaxDrift);
        const float y = random.Range(-kMaxDrift, kMaxDrift);
        const float z = random.Range(-kMaxDrift, kMaxDrift);
        randomOffset.emplace_back(x, y, z);
    }
}

void VnFraction::OnDisable() { randomOffset.clear(); }

void VnFraction::OnUpdate() {
    // Both sizes bound the loop, since the public lists can differ in length.
    for (std::size_t i = 0; i < fraction.size() && i < randomOffset.size(); ++i)
        if (fraction[i]) fraction[i]->SetPosition(fraction[i]->position() + randomOffset[i]);
}
