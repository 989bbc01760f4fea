#pragma once
// The shop badge: a counter on the button that leads to the shop, showing how many of the items that shop
// sells the player can afford and does not own yet. It recounts on its first frame and whenever the gold
// changes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

namespace pe {
class Label;
class Object;
}  // namespace pe

class Notification : public pe::Component {
  public:
    struct Items {
        std::string title;
        int32_t price = 0;      // gold
        std::string namePlefs;  // the preference key of its ownership mark
        std::string key;        // the mark's value once owned
    };

    // The first badge created in this world.
    static inline WorldStatic<pe::Ref<Notification>> Instance;

    pe::Ref<pe::Object> numberImage;  // the badge, shown only when it counts something
    pe::Ref<pe::Label> numberText;
    std::vector<Items> items;  // what the shop the button leads to sells for gold

    // Recounts the affordable, unowned items and shows the count.
    void ShowNumberMessage();
    int32_t Count() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    bool subscribed_ = false;
};
