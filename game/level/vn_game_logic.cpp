#include "game/level/vn_game_logic.h"

#include "game/animals/death_controll.h"
#include "game/audio/sound_player.h"
#include "game/core/hunt_menu.h"

VnGameLogic::VnGameLogic() {
    ExposeOperation("GameLoss", [this](std::string_view) { GameLoss(); });
}

void VnGameLogic::GameLoss() {
    if (gameEnd) return;
    if (SoundPlayer::Instance) SoundPlayer::Instance->Play("lose", 1);
    Invoke("On_Loss", endDelay, [this] { On_Loss(); });
    if (death) death->death = true;
    gameEnd = true;
}

void VnGameLogic::On_Loss() {
    if (HuntMenu::Instance) HuntMenu::Instance->OnLost();
}
