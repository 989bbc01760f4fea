#pragma once
// Shows the weapon the player has started the most hunts with (each hunt counts one under "<i>Gun"); on a
// tie the lower weapon number. With no hunt counted yet the widgets keep what they were given.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

class FavoriteWeapon : public pe::Component {
  public:
    pe::Ref<pe::Label> text;
    pe::Ref<pe::Image> image;                                // optional
    std::vector<std::string> names;                          // localization keys, by weapon number
    std::vector<std::shared_ptr<const pe::Sprite>> sprites;  // by weapon number
    int32_t s = 0;                                           // the best count so far

    // The preference key under which the hunts started with weapon `index` are counted.
    static std::string UsageKey(int32_t index) { return std::to_string(index) + "Gun"; }

    void OnStart() override;
};
