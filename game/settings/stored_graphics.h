#pragma once
// Applies the stored graphics choices (quality; on a desktop, full screen and the chosen mode) on its
// first frame: the run's first scene carries one, and so does every hunt, which reads the quality level.
#include <charconv>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "game/settings/graphic_settings.h"

class StoredGraphics : public pe::Component {
  public:
    // A hunt only needs the quality: the display mode was set when the run began.
    bool qualityOnly = false;

    // "ChangeQuality" with a level: chosen and stored as on the settings screen, so that a script (the
    // quality screenshots) shows one hunt frame at several levels.
    StoredGraphics() {
        ExposeOperation("ChangeQuality", [this](std::string_view argument) {
            int level = 0;
            const auto [end, error] =
                std::from_chars(argument.data(), argument.data() + argument.size(), level);
            if (error != std::errc() || end != argument.data() + argument.size()) {
                pe::Log::Error(pe::Fmt("graphics: \"{}\" is no quality level; the level stays", argument));
                return;
            }
            GraphicSettings::ChooseQuality(world(), level);
        });
    }

    void OnStart() override {
        if (qualityOnly)
            GraphicSettings::ApplyQuality(
                world(),
                pe::Prefs::Main().GetInt(GraphicSettings::kQualityKey, GraphicSettings::kDefaultQuality));
        else
            GraphicSettings::ApplyStored(world());
    }

    std::string TypeName() const override { return "StoredGraphics"; }
};
