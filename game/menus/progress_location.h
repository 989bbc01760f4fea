#pragma once
// The star count of the current location's missions, as a number and as a share of the 25 stars there are.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Label;
}

class ProgressLocation : public pe::Component {
  public:
    static constexpr int kStarsPerLocation = 25;

    pe::Ref<pe::Label> progressText;   // "28%"
    pe::Ref<pe::Label> progressStars;  // "7"
    int stars = 0;                     // the last count

    ProgressLocation();

    // Counts anew the stars of every mission key of the hunt menu (and of its paired key), then writes the
    // texts.
    void Invoke();
    // The paired name: the second-to-last character becomes '1' if it was '0', else '0'
    // ("Location01" pairs with "Location11"). Names shorter than two characters stay as they are.
    static std::string GetChangedName(const std::string& locName);

    void OnStart() override { Invoke(); }
};
