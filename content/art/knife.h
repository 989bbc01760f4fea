#pragma once
// The skinning knife the hunter holds in view while skinning: a steel blade with a bevelled point and a
// wooden grip with a brass guard. Its length runs along +Z, the edge down; the grip's end is the origin.
#include <memory>

#include "engine/render/mesh.h"

namespace art {
std::shared_ptr<pe::Mesh> SkinningKnife();
}
