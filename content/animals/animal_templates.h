#pragma once
// The hunted animals' templates (the five dinosaurs, the fox and the deer), registered as
// "Prefabs/Animals/<Name>": a live body with its animator and hit zones, a ragdoll body with the same nodes
// (inactive until death), the alarm trigger, the navigation agent, the carcass's obstacle, pick-up marker and
// on-screen marker, and the species' behaviour with its speeds, health and senses.
#include <string>

#include "content/art/animals.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"

namespace pe {
class Object;
class World;
}  // namespace pe

namespace content {

inline constexpr const char* kAnimalPrefabFolder = "Prefabs/Animals/";
inline constexpr const char* kHeadshotPopupPrefab = "Prefabs/Effects/HeadshotPopup";

// What a designer sets per species.
struct SpeciesSettings {
    art::Species species;
    bool predator = false;
    float health = 100;
    float speedWalk = 2;  // m/s
    float speedRun = 6;
    float seeDistance = 4;     // noticed inside seeDistance × 100 squared metres
    float attackDistance = 0;  // predators: bite range, squared metres
    float agentRadius = 0.8f;  // m
    float alarmRadius = 6;     // m: a shot passing this close is heard
    float pickUpRadius = 4;    // m: how close the hunter must be to skin the carcass
    bool isShakingAnimal = false;
    float power = 0;  // footstep shake (Giganotosaurus works it out itself)
    const char* stepClips[2] = {"Step0", "Step1"};
    const char* attackClip = "Grunt";
    const char* deathClip = "CrySmall";
};

// The settings of every hunted species (the five dinosaurs, the fox and the deer).
const SpeciesSettings& DinosaurSettings(art::Species species);
bool IsDinosaur(art::Species species);
// The fox's and the deer's settings (small_game.cpp).
const SpeciesSettings& SmallGameSettings(art::Species species);
// Gives the fox's or the deer's live body its random coat, worn by its ragdoll twin too (small_game.cpp).
void AddCoats(pe::Object& body, pe::Object& dead, art::Species species);

// On the live body: its hit zones, which sit beside it so that the two bodies' node lists stay twins, are
// active exactly while it is, and so leave with it when the dead body takes its place.
class HitZonesWithBody final : public pe::Component {
  public:
    pe::Ref<pe::Object> zones;
    void OnEnable() override { SetZonesActive(true); }
    void OnDisable() override { SetZonesActive(false); }

  private:
    void SetZonesActive(bool active);
};

// Fills `root` (named after the species) as the species' template does.
void BuildDinosaur(pe::Object& root, art::Species species);

// Registers the seven templates, the head-shot popup and the animal sounds.
void RegisterAnimals(pe::World& world);

}  // namespace content
