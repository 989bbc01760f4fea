#include "game/weapons/bow_arrow.h"

#include "engine/audio/audio_source.h"
#include "engine/kits/projectile.h"
#include "game/weapons/weapon_links.h"

void BowArrow::OnArrowHit(const pe::ProjectileHit& hit) {
    // The sound first: a kill takes the struck zone, and the arrow stuck in it, out of the scene.
    if (source && impact) source->PlayOneShot(impact);
    weapon_links::DeliverHit(hit.hit, hit.direction, hit.projectile, hit.damage);
}
