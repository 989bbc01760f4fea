#pragma once
// The statistics page's trophy list: for each species, its picture and name once it has been taken as a
// trophy (the string "taken" stored under its name when a trophy hunt is won), a lock and "???" before.
// Decided on the page's first frame.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Label;
class Object;
}  // namespace pe

class VnStatictics : public pe::Component {
  public:
    struct Animals {
        std::string name;  // the species, also the key of its trophy mark
        std::string discription;
        pe::Ref<pe::Object> animal;  // shown when taken
        pe::Ref<pe::Object> unlock;  // shown while not taken
        pe::Ref<pe::Label> nameText;
    };

    std::vector<Animals> animals;

    void OnStart() override;
    std::string TypeName() const override { return "VnStatictics"; }

    static bool Taken(const std::string& name);
};
