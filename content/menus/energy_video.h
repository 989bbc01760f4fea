#pragma once
// The energy counter's way to more energy: a rewarded video (only where adverts show), the line that says
// when no video can be had or that a video not watched to the end added nothing, and the reward panel that
// pays the two units.
namespace pe {
class Object;
class Scene;
}  // namespace pe
class EnergyControll;
class NotificationReward;

namespace content {

// The button and its line go under the counter (and hide with it while energy is unlimited); the reward
// panel goes into `screen`.
NotificationReward& AddEnergyVideo(pe::Scene& scene, pe::Object& screen, EnergyControll& energy);

}  // namespace content
