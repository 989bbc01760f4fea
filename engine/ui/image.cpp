/*
 * Keeps an image's fill amount finite and sizes it from its sprite.
 */
#include "engine/ui/image.h"

#include <cmath>

namespace pe {

// Infinity becomes 0, not 1.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isfinite(amount) ? Clamp01(amount) : 0.0f; }

void Image::SetNativeSize() {
    if (!sprite) return;
    SetSize(sprite->size);
}

}  // namespace pe
