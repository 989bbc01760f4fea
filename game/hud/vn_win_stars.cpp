/*
 * Sets the stars once at each enable: with 2 earned and three images, the first two take the lit
 * colour and the third the unlit one.
 */
#include "game/hud/vn_win_stars.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/core/mission_scoring.h"

void VnWinStars::OnEnable() {
    const MissionScoring* mission = MissionScoring::Instance.Get();
    const int32_t earned = mission ? mission->EarnedStars() : 0;
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (pe::Image* star = stars[i].Get()) {
            star->object().SetActive(mission != nullptr);
            star->color = static_cast<int32_t>(i) < earned ? lit : unlit;
        }
}
