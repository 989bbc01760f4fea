#pragma once
// The accuracy figure of the statistics screen: hits per shot as a whole percentage and a fill.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Image;
class Label;
}  // namespace pe

class accuracy : public pe::Component {
  public:
    pe::Ref<pe::Label> text;
    pe::Ref<pe::Image> fill;
    int32_t onhit = 0;
    int32_t shot = 0;

    // Whole percent of `hits` in `shots`, rounded down; 0 without shots.
    static int32_t Percent(int32_t hits, int32_t shots);

    // Reads the counts the statistics keep ("shot", "onhit") and shows them.
    void OnStart() override;

    std::string TypeName() const override { return "accuracy"; }
};
