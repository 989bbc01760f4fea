/*
 * Puts the skinning knife, a sound source and the animation that drives them on the hunter's eye.
 * The knife is a child of the eye, so it follows the view, and the animation comes last because it
 * is handed the other parts.
 */
#include "content/player/skinning_camera.h"

#include "content/art/knife.h"
#include "content/art/palette.h"
#include "content/sounds/sound_library.h"
#include "content/weapons/weapons.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/camera/camera_animation.h"

namespace content {

void AddCameraAnimation(pe::Object& root, pe::Object& eye) {
    pe::Scene& scene = root.scene();
    // Drawn by the weapon camera, over the world, like the guns.
    pe::Object& knife = scene.Create("SkinningKnife", &eye);
    // The eye's own camera leaves this layer out; on another layer the knife would be drawn with
    // the world and could sink into walls.
    knife.layer = kWeaponLayer;
    auto& renderer = knife.AddComponent<pe::MeshRenderer>();
    renderer.mesh = art::SkinningKnife();
    renderer.material = art::palette::VertexColored();

    auto& sound = eye.AddComponent<pe::AudioSource>();
    sound.playOnAwake = false;
    sound.outputGroup = "sound";

    auto& animation = eye.AddComponent<CameraAnimation>();
    animation.player = &root;
    animation.knife = &knife;
    animation.source = &sound;
    animation.clip = root.world().resources().Load<pe::AudioClip>(std::string(kSoundFolder) + "skinning");
}

}  // namespace content
