#pragma once
// The exit's marker in the world: while the interface shows the open exit (this component's object is
// active), the truck's door carries an icon where it stands in view, and an arrow at the edge of the
// screen points the way to it when it is not.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class ScreenMarker;
}

class ExitPointer : public pe::Component {
  public:
    pe::Ref<pe::ScreenMarker> marker;  // on the door, hidden until the exit opens

    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "ExitPointer"; }
};
