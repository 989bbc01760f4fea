#pragma once
// The weather of a hunt, decided once when the level starts: clear or, one time in two, a blizzard with
// its snow and a thicker fog.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class Vnweather : public pe::Component {
  public:
    float blizzardFogIntensity = 0.03f;
    float normalFogIntensity = 0.004f;
    pe::Ref<pe::Object> blizzardPart;  // the snow
    int32_t weatherSetting = 0;        // 0 clear, 1 blizzard

    void OnStart() override;
    std::string TypeName() const override { return "Vnweather"; }

    // Sets the weather now: fog, snow and weatherSetting.
    void Apply(bool blizzard);
};
