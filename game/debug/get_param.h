#pragma once
// A label showing one number of the current mission after a prefix: its skins, its gold or its minutes.
#include <cstdint>
#include <string>

#include "engine/core/component.h"

class GetParam : public pe::Component {
  public:
    std::string key;        // the label's prefix
    int32_t parameter = 0;  // 0: skins, 1: money, 2: time

    void OnStart() override;

    std::string TypeName() const override { return "GetParam"; }
};
