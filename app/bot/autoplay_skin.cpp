// Skins, the backpack and the dog: a kill the goals want a skin of is walked to and skinned with E at its
// pick-up marker; a full backpack is first emptied at the truck's back door. Where the map has a dog, it
// is sent after the animals now and then, with Q.
#include <algorithm>
#include <limits>

#include "app/bot/autoplay.h"
#include "app/bot/bot_steering.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/animals/animals_logic.h"
#include "game/animals/useable.h"
#include "game/core/carcass_bag.h"
#include "game/core/gun_holder.h"
#include "game/level/vn_game_logics.h"

namespace bot {

namespace {

// Frames between two presses of E: a skin takes a moment to start.
constexpr int64_t kUsePauseFrames = 30;
// The marker is used from a little nearer than its own reach, so that a step back does not lose it.
constexpr float kUseMargin = 0.8f;
// The dog is sent again after this long (at 60 frames a second, fifteen seconds).
constexpr int64_t kDogPauseFrames = 900;
// The truck's back door, where the backpack is emptied.
constexpr const char* kBackDoor = "BackDoorTrigger";

// The open skin goals of the running mission. Without a mission (the tutorial) the first harvest is the
// goal, so any carcass is wanted.
struct SkinGoals {
    bool any = false;                  // "skin": the skin of any animal
    bool trophy = false;               // "trophy": the marked specimen's
    std::vector<std::string> species;  // "skin<Name>": that species'
    bool open() const { return any || trophy || !species.empty(); }
};

SkinGoals OpenSkinGoals() {
    SkinGoals goals;
    VnGameLogics* logics = VnGameLogics::instance.Get();
    if (!logics) {
        goals.any = true;
        return goals;
    }
    for (const Task& t : logics->mission.task) {
        if (t.count <= 0 || t.additionally || t.done || t.value >= t.count) continue;
        if (t.key == "skin")
            goals.any = true;
        else if (t.key == "trophy")
            goals.trophy = true;
        else if (t.key.starts_with("skin"))
            goals.species.push_back(t.key.substr(4));
    }
    return goals;
}

bool IsOf(const VnAnimalsLogic& animal, const std::string& species) {
    return animal.key == species || animal.object().name == species;
}

bool Serves(const SkinGoals& goals, const VnAnimalsLogic& animal) {
    if (goals.any) return true;
    if (goals.trophy && animal.trophy) return true;
    return std::any_of(goals.species.begin(), goals.species.end(),
                       [&](const std::string& s) { return IsOf(animal, s); });
}

// The marker of a carcass that can still be skinned; null while it is alive or once it is skinned.
Useable* PickUpOf(VnAnimalsLogic& animal) {
    if (!animal.IsDead()) return nullptr;
    Useable* marker = animal.object().GetComponentInChildren<Useable>(true);
    if (!marker || !marker->enabled() || marker->hidden || marker->isDisabled) return nullptr;
    return marker;
}

}  // namespace

void Autoplay::AddSkinTargets(std::vector<std::string>& wanted) const {
    const SkinGoals goals = OpenSkinGoals();
    if (!goals.open()) return;
    // A carcass worth skinning already lies there: no further kill is needed for it.
    for (VnAnimalsLogic* animal : world_.FindObjectsOfType<VnAnimalsLogic>())
        if (Serves(goals, *animal) && PickUpOf(*animal)) return;
    auto add = [&](const std::string& key) {
        if (!key.empty() && std::find(wanted.begin(), wanted.end(), key) == wanted.end())
            wanted.push_back(key);
    };
    for (const std::string& s : goals.species) add(s);
    for (VnAnimalsLogic* animal : world_.FindObjectsOfType<VnAnimalsLogic>())
        if (!animal->IsDead() && goals.trophy && animal->trophy) add(animal->key);
    // Any animal gives a skin: the nearest of those the goals already want will do, else any at all.
    if (goals.any && wanted.empty())
        for (VnAnimalsLogic* animal : world_.FindObjectsOfType<VnAnimalsLogic>())
            if (!animal->IsDead()) add(animal->key);
}

bool Autoplay::Skin() {
    const SkinGoals goals = OpenSkinGoals();
    if (!goals.open() || !GunHolder::Instance) return false;
    const pe::Vec3 at = GunHolder::Instance->object().position();
    Useable* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (VnAnimalsLogic* animal : world_.FindObjectsOfType<VnAnimalsLogic>()) {
        if (!Serves(goals, *animal)) continue;
        Useable* marker = PickUpOf(*animal);
        if (!marker) continue;
        const float d = GroundDistance(marker->object().position(), at);
        if (d < bestDistance) bestDistance = d, best = marker;
    }
    if (!best) return false;
    // A full backpack takes no skin: empty it at the back door first.
    if (CarcassBag::instance && CarcassBag::instance->IsFull()) {
        pe::Object* door = world_.Find(kBackDoor);
        if (!door) return false;
        WalkTowards(door->position());
        return true;
    }
    const float reach = std::max(best->Radius - kUseMargin, 0.5f);
    if (glm::length(best->object().position() - at) < reach) {
        StopWalking();
        if (frames_ - usedFrame_ >= kUsePauseFrames) {
            input_->InjectKeyPress(pe::Key::E);
            usedFrame_ = frames_;
        }
        return true;
    }
    WalkTowards(best->object().position());
    return true;
}

void Autoplay::SendDog() {
    if (frames_ - dogSentFrame_ < kDogPauseFrames) return;
    pe::Object* button = world_.Find("DogButton");
    if (!button || !button->activeInHierarchy()) return;
    input_->InjectKeyPress(pe::Key::Q);
    dogSentFrame_ = frames_;
}

}  // namespace bot
