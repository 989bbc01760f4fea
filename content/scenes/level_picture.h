#pragma once
// The picture of the level being played, on the rifle hunt's pause panel.
namespace pe {
class Object;
class Scene;
}  // namespace pe

namespace content::level_picture {

inline constexpr const char* kLevelPicture = "LevelPicture";
// The three locations' five levels each; the tutorial's record after them has no picture.
inline constexpr int kPicturedLevels = 15;

// `levels`: how many level records the hunt can play (one picture each).
void AddLevelPicture(pe::Scene& scene, pe::Object& panel, int levels);

}  // namespace content::level_picture
