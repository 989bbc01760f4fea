/*
 * Holds one fixed table of settings per dinosaur and picks the table for a species. The tables are
 * function-local statics, built on the first call to DinosaurSettings and returned by const
 * reference, so a caller may keep the reference and every animal of a species reads the same
 * numbers. Fox and deer are passed on to SmallGameSettings, so code that holds one of those need
 * not sort it first. IsDinosaur is a separate test and plays no part in choosing a table.
 */
#include "content/animals/animal_templates.h"

namespace content {

// Speeds follow the bodies' strides (art::WalkSpeed, art::RunSpeed). The hunters outrun a walking hunter
// (4 m/s) and match a sprinting one; the grazers bolt at their run and calm down at their point. Health is
// set against a rifle round of about 35: a head shot (×5) drops everything but the two giants, a body shot
// (×2) needs two to four rounds, a leg (×1) more.
const SpeciesSettings& DinosaurSettings(art::Species species) {
    // A field left out, such as the step clips here, keeps the default declared in
    // SpeciesSettings. Designated initializers must follow the order in which the struct declares
    // its fields, or the code does not compile. With the round of about 35 named above, two body
    // shots come to 140, exactly this health.
    static const SpeciesSettings concavenator{.species = art::Species::Concavenator,
                                              .predator = true,
                                              .health = 140,
                                              .speedWalk = 2.0f,
                                              .speedRun = 7.0f,
                                              .seeDistance = 4,
                                              .attackDistance = 9,
                                              .agentRadius = 0.7f,
                                              .alarmRadius = 4,
                                              .pickUpRadius = 4,
                                              .attackClip = "RoarSmall",
                                              .deathClip = "CrySmall"};
    // Of the tables here, only this one and the concavenator's set predator and attackDistance;
    // the reach is 30 against 9.
    static const SpeciesSettings giganotosaurus{.species = art::Species::Giganotosaurus,
                                                .predator = true,
                                                .health = 300,
                                                .speedWalk = 2.4f,
                                                .speedRun = 8.0f,
                                                .seeDistance = 5,
                                                .attackDistance = 30,
                                                .agentRadius = 1.4f,
                                                .alarmRadius = 7,
                                                .pickUpRadius = 7,
                                                .isShakingAnimal = true,
                                                .stepClips = {"HeavyStep0", "HeavyStep1"},
                                                .attackClip = "RoarBig",
                                                .deathClip = "CryBig"};
    // Not marked as a predator, though it has an attack clip. No other table here sets power.
    static const SpeciesSettings diplodocus{.species = art::Species::Diplodocus,
                                            .health = 350,
                                            .speedWalk = 1.5f,
                                            .speedRun = 3.5f,
                                            .seeDistance = 3,
                                            .agentRadius = 1.6f,
                                            .alarmRadius = 9,
                                            .pickUpRadius = 8,
                                            .isShakingAnimal = true,
                                            .power = 2,
                                            .stepClips = {"HeavyStep0", "HeavyStep1"},
                                            .attackClip = "Bellow",
                                            .deathClip = "CryBig"};
    static const SpeciesSettings pachycephalosaurus{.species = art::Species::Pachycephalosaurus,
                                                    .health = 70,
                                                    .speedWalk = 1.8f,
                                                    .speedRun = 6.0f,
                                                    .seeDistance = 4,
                                                    .agentRadius = 0.6f,
                                                    .alarmRadius = 3,
                                                    .pickUpRadius = 3.5f,
                                                    .attackClip = "Grunt",
                                                    .deathClip = "CrySmall"};
    // The health of 175 is 35 times 5, so a head shot only just covers it; a higher value would
    // break the head-shot rule above.
    static const SpeciesSettings triceratops{.species = art::Species::Triceratops,
                                             .health = 175,
                                             .speedWalk = 1.6f,
                                             .speedRun = 5.0f,
                                             .seeDistance = 3.5f,
                                             .agentRadius = 1.2f,
                                             .alarmRadius = 5,
                                             .pickUpRadius = 5,
                                             .attackClip = "Bellow",
                                             .deathClip = "CryBig"};
    switch (species) {
        case art::Species::Concavenator:
            return concavenator;
        case art::Species::Giganotosaurus:
            return giganotosaurus;
        case art::Species::Diplodocus:
            return diplodocus;
        case art::Species::Pachycephalosaurus:
            return pachycephalosaurus;
        case art::Species::Fox:
        case art::Species::Deer:
            return SmallGameSettings(species);
        default:
            // Triceratops has no case of its own: it lands here with every value not listed above,
            // so a new species gets these numbers until it has its own case.
            return triceratops;
    }
}

bool IsDinosaur(art::Species species) {
    // The test works by exclusion, so a new species counts as a dinosaur until it is named here.
    return species != art::Species::Fox && species != art::Species::Deer && species != art::Species::Dog;
}

}  // namespace content
