#pragma once
// The notice that progress is not being kept: shown on every screen for as long as either store cannot
// keep what the game writes (its directory unwritable or full), so the player knows before losing it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Label;
class Object;
}  // namespace pe

class SaveWarning : public pe::Component {
  public:
    static constexpr const char* kTextKey = "save_warning";

    pe::Ref<pe::Object> banner;  // shown while the stores lose changes
    pe::Ref<pe::Label> text;     // the banner's text, in the player's language once the table is loaded

    // True while a store that is installed does not keep changes.
    static bool ChangesAreLost();

    void OnUpdate() override;
};
