#include "game/level/vn_game_logic.h"

#include "game/core/hunt_menu.h"
#include "game/core/sounds.h"

VnGameLogic::VnGameLogic() {
    ExposeOperation("GameLoss", [this](std::string_view) { GameLoss(); });
}

void VnGameLogic::GameLoss() {
    if (gameEnd) return;
    if (Sounds::Current) Sounds::Current->Play("lose", 1);
    Invoke("On_Loss", endDelay, [this] { On_Loss(); });
    if (death) death->MarkDead();
    gameEnd = true;
}

void VnGameLogic::On_Loss() {
    if (HuntMenu::Instance) HuntMenu::Instance->OnLost();
}
