#pragma once
// Icons and panel sprites drawn into textures by code (anti-aliased shapes from distance functions), and
// their registration as resources: each texture under "Textures/UI/<name>" and a sprite naming it under
// "Sprites/UI/<name>".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace art {

enum class Icon {
    Crosshair,
    Ammo,
    Medkit,
    Backpack,
    Coin,
    Star,
    Lock,
    Door,
    AnimalMarker,
    OffscreenArrow,
    Heart,
    Pause,
    Close,
    Check,
    Gear,
    SoundOn,
    SoundOff,
    Trophy,
    BackpackFull,  // the backpack with a red bar across: no room for another skin
    Count
};
const char* IconName(Icon icon);

// A square icon, white-ish shapes on transparent (tint it with the image colour).
std::shared_ptr<pe::Texture> MakeIcon(Icon icon, int sizePixels = 64);
// A rounded panel: fill, a border `borderPixels` wide, corners of `radiusPixels`.
std::shared_ptr<pe::Texture> MakePanel(int width, int height, float radiusPixels, pe::Color fill,
                                       pe::Color border, float borderPixels);
// A vertical gradient bar (progress bars, sliders).
std::shared_ptr<pe::Texture> MakeBar(int width, int height, pe::Color top, pe::Color bottom,
                                     float radiusPixels);

// Names of the panel sprites RegisterArtResources adds: "Panel", "Button", "ButtonPressed", "SliderBack",
// "SliderFill", "Knob", "JoystickBase", "JoystickKnob".
std::vector<std::string> PanelSpriteNames();

// Registers a texture "Textures/UI/<name>" made by `make` on first load and the sprite
// "Sprites/UI/<name>" of `width` × `height` that shows it.
void RegisterUISprite(pe::Resources& resources, const std::string& name,
                      std::function<std::shared_ptr<pe::Texture>()> make, int width, int height);
// Registers every icon and panel sprite (made on first load).
void RegisterArtResources(pe::Resources& resources);

}  // namespace art
