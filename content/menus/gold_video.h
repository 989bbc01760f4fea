#pragma once
// The menus' rewarded video for gold, beside the balance: shown only where adverts show; the bridge pays
// the gold, and the line under it says what was added, that no video can be had, or that nothing was.
namespace pe {
class Object;
class Scene;
}  // namespace pe

namespace content {

void AddGoldVideo(pe::Scene& scene, pe::Object& userWidget);

}  // namespace content
