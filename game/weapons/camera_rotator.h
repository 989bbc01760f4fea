#pragma once
// A camera nod: started by Rotate() (an animation event), the camera rolls back by `Angle` degrees, swings
// forward past the rest by `Angle`, returns to the rest and stops, turning at `Speed` degrees per second.
#include <cstdint>

#include "engine/core/component.h"

class CameraRotator : public pe::Component {
  public:
    float Speed = 0.5f;  // degrees per second
    float Angle = 2;     // degrees
    float Treshold = 1;  // carries no behaviour
    bool enable = false;
    int32_t mode = 1;  // 1 back, 2 forward, 3 home, 4 done

    CameraRotator();
    void Rotate();
    // The roll of the object's world rotation, degrees in [0, 360).
    float RollDegrees() const;

    void OnUpdate() override;

    std::string TypeName() const override { return "CameraRotator"; }
};
