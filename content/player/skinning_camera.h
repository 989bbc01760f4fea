#pragma once
// The hunter's camera animation (skinning and the death's drop) with the knife it shows, on the eye.
namespace pe {
class Object;
}

namespace content {
void AddCameraAnimation(pe::Object& root, pe::Object& eye);
}
