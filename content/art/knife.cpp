#include "content/art/knife.h"

#include "content/art/primitives.h"

namespace art {

std::shared_ptr<pe::Mesh> SkinningKnife() {
    const pe::Color steel(0.78f, 0.8f, 0.84f, 1), wood(0.42f, 0.26f, 0.14f, 1), brass(0.8f, 0.62f, 0.25f, 1);
    pe::Mesh knife;
    // The grip lies along +Z: a cylinder turned from the Y axis.
    knife.Append(Shaped(Cylinder(0.014f, 0.012f, 0.11f, wood), pe::Vec3(1), pe::EulerDegrees(90, 0, 0)));
    knife.Append(Shaped(Box(pe::Vec3(0.05f, 0.012f, 0.01f), brass), pe::Vec3(1), pe::kIdentityRotation,
                        pe::Vec3(0, 0, 0.115f)));
    knife.Append(Shaped(Box(pe::Vec3(0.004f, 0.03f, 0.15f), steel), pe::Vec3(1), pe::kIdentityRotation,
                        pe::Vec3(0, -0.004f, 0.195f)));
    // The point: a short wedge leaning to the spine.
    knife.Append(Shaped(Box(pe::Vec3(0.004f, 0.03f, 0.03f), steel), pe::Vec3(1, 0.6f, 1),
                        pe::EulerDegrees(-30, 0, 0), pe::Vec3(0, 0.002f, 0.28f)));
    return Share(std::move(knife));
}

}  // namespace art
