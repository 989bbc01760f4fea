#pragma once
// The picture of the level being played, on a hunt screen: the level number picks it from the designer's
// pictures. A level without a picture shows none.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Image;
struct Sprite;
}  // namespace pe

class BearIcons : public pe::Component {
  public:
    pe::Ref<pe::Image> capMap;
    std::vector<std::shared_ptr<const pe::Sprite>> capMaps;  // by level number

    void OnStart() override;
};
