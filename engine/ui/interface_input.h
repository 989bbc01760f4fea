#pragma once
// The interface's input switch in a scene: while this component's object is inactive (or the component is
// disabled) no widget takes the pointer. A scene switches its whole interface off by switching it off.
#include "engine/core/component.h"

namespace pe {

class InterfaceInput : public Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace pe
