/*
 * Sets the shake power from the squared distance on every Flair, then makes the usual sight check;
 * at 10 units the power is 200 / 100 = 2.
 */
#include "game/animals/giganotosaurus.h"

void Giganotosaurus::Flair() {
    const float d2 = PlayerSqrDistance();
    power = d2 > 0 ? kShakeScale / d2 : kShakeScale;
    if (PlayerInSight(d2)) Danger();
}
