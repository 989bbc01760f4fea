#pragma once
// Applies the stored graphics choices (quality; on a desktop, full screen and the chosen mode) on its
// first frame: the run's first scene carries one, and so does every hunt, which reads the quality level.
#include "engine/core/component.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "game/settings/graphic_settings.h"

class StoredGraphics : public pe::Component {
  public:
    // A hunt only needs the quality: the display mode was set when the run began.
    bool qualityOnly = false;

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
