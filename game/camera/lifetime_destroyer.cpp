#include "game/camera/lifetime_destroyer.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

void LifetimeDestroyer::OnUpdate() {
    if (timer > LifeTime) {
        // Asked once: the object goes at the end of the frame.
        if (!asked_) world().Destroy(object());
        asked_ = true;
        return;
    }
    timer += static_cast<float>(time().deltaTime);
}

void Destroyer::OnStart() {
    if (world().random().Range(0, 2) == 1) world().Destroy(object());
}
