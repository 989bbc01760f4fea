#pragma once
// The loss panel's retry while energy counts: a retry that spends one unit, shown in place of the free
// one, with the energy counter beside it.
namespace pe {
class Object;
class Scene;
}  // namespace pe
class VnTemplateUI;

namespace content {

// `retry` is the panel's free retry; the paid one "RetryEnergyButton" takes its place when energy counts.
void AddEnergyRetry(pe::Scene& scene, pe::Object& lossPanel, pe::Object& retry, VnTemplateUI& screen);

}  // namespace content
