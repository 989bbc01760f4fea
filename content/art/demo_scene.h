#pragma once
// The demo scene: a valley of trees and rocks under a sky, three dinosaurs walking their rounds, a camera
// and an interface panel with a label and a button. It shows what the renderer and the art kit do until
// the game's levels exist.
namespace pe {
class Scene;
}

namespace content {

inline constexpr const char* kDemoScene = "demo";
// Texts the demo's panel shows (tests look for them).
inline constexpr const char* kDemoTitle = "Primeval Hunt";
inline constexpr const char* kDemoButtonText = "Start the hunt";

void BuildDemoScene(pe::Scene& scene);

}  // namespace content
