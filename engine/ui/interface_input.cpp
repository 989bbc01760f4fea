/*
 * Hands itself to the UISystem as an input block when disabled and withdraws it when enabled or
 * destroyed, so destruction leaves no block behind.
 */
#include "engine/ui/interface_input.h"

#include "engine/core/world.h"
#include "engine/ui/ui_system.h"

namespace pe {

void InterfaceInput::OnEnable() {
    if (auto* ui = world().Service<UISystem>()) ui->UnblockInput(*this);
}

void InterfaceInput::OnDisable() {
    if (auto* ui = world().Service<UISystem>()) ui->BlockInput(*this);
}

void InterfaceInput::OnDestroy() {
    if (auto* ui = world().Service<UISystem>()) ui->UnblockInput(*this);
}

}  // namespace pe
