// The fox and the deer: light, quick animals that a rifle body shot drops, with coats that vary.
#include "content/animals/animal_templates.h"
#include "content/art/palette.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/animals/animal_material.h"

namespace content {

// The fox notices the hunter from farther than the deer and bolts faster; the deer takes a second body
// shot from the shotgun's pellets but not from a rifle.
const SpeciesSettings& SmallGameSettings(art::Species species) {
    static const SpeciesSettings fox{.species = art::Species::Fox,
                                     .health = 40,
                                     .speedWalk = 1.5f,
                                     .speedRun = 6.0f,
                                     .seeDistance = 3,
                                     .agentRadius = 0.3f,
                                     .alarmRadius = 3,
                                     .pickUpRadius = 2.5f,
                                     .stepClips = {"LightStep0", "LightStep1"},
                                     .attackClip = "FoxCry",
                                     .deathClip = "FoxCry"};
    static const SpeciesSettings deer{.species = art::Species::Deer,
                                      .health = 80,
                                      .speedWalk = 1.8f,
                                      .speedRun = 8.0f,
                                      .seeDistance = 3.5f,
                                      .agentRadius = 0.45f,
                                      .alarmRadius = 4,
                                      .pickUpRadius = 3,
                                      .stepClips = {"LightStep0", "LightStep1"},
                                      .attackClip = "DeerCall",
                                      .deathClip = "DeerCall"};
    return species == art::Species::Fox ? fox : deer;
}

void AddCoats(pe::Object& body, pe::Object& dead, art::Species species) {
    // Multipliers of the built colours: the plain coat, a darker one and a paler one (a grey fox, a
    // red deer).
    const pe::Color shades[] = {
        {1, 1, 1, 1},
        species == art::Species::Fox ? pe::Color(0.62f, 0.6f, 0.62f, 1) : pe::Color(1.12f, 0.82f, 0.7f, 1),
        {0.8f, 0.76f, 0.72f, 1}};
    static std::vector<std::shared_ptr<pe::Material>> coats[2];
    auto& made = coats[species == art::Species::Fox ? 0 : 1];
    if (made.empty())
        for (const pe::Color& shade : shades) {
            auto m = std::make_shared<pe::Material>(*art::palette::VertexColored());
            m->color = shade;
            made.push_back(std::move(m));
        }
    auto& coat = body.AddComponent<AnimalMaterial>();
    coat.newMat = made;
    coat.twin = dead.GetComponent<pe::SkinnedMeshRenderer>();
}

}  // namespace content
