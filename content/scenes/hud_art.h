#pragma once
// The aiming displays' sprites, drawn by code like the rest of the interface art: the scope overlay, the
// crosshair shapes the graphics settings choose from, the hit marker, the zoom button's two faces and the
// ring of the shot button's cooldown. Each is "Sprites/UI/<name>" over "Textures/UI/<name>".
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace pe {
class Resources;
}

namespace content::hud_art {

inline constexpr const char* kScopeOverlay = "ScopeOverlay";
inline constexpr const char* kHitMarker = "HitMarker";
inline constexpr const char* kZoomIn = "ZoomIn";    // the zoom button while not zoomed
inline constexpr const char* kZoomOut = "ZoomOut";  // the zoom button while zoomed
inline constexpr const char* kCooldownRing = "CooldownRing";

// The crosshair shapes in the order of the "aimImage" preference.
const std::vector<std::string>& AimSpriteNames();
// The crosshair's colours in the order of the "aimColor" preference.
const std::vector<pe::Color>& AimColors();

// Registers every sprite above (made on first load); registering twice does nothing more.
void RegisterHudArt(pe::Resources& resources);

}  // namespace content::hud_art
