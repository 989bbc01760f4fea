#include "content/art/title_backdrop.h"

#include <algorithm>
#include <cmath>

#include "content/art/showcase_valley.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"

namespace content {

namespace {
// Enough of the valley to look alive; the first menu frame must come quickly on a slow device.
constexpr ShowcaseOptions kTitleValley{.plantShare = 0.5f, .grass = false};
}  // namespace

void SlowPan::OnStart() { start_ = object().rotation(); }

void SlowPan::OnUpdate() {
    const double phase = time().unscaledTime / periodSeconds * 2 * pe::kPi;
    const float yaw = swingDegrees * static_cast<float>(std::sin(phase)) * pe::kDegToRad;
    object().SetRotation(glm::angleAxis(yaw, pe::Vec3(0, 1, 0)) * start_);
}

void TitleBackdrop::OnUpdate() {
    // Frame one draws the menu alone; the valley is built in the next.
    if (!built_) {
        if (++framesSeen_ < 2) return;
        pe::Object& camera = BuildShowcaseValley(scene(), kTitleValley);
        camera.AddComponent<SlowPan>();
        built_ = true;
        if (pe::Image* image = veil.Get()) startAlpha_ = image->color.w;
        return;
    }
    pe::Image* image = veil.Get();
    if (!image || fadedSeconds_ >= fadeSeconds) return;
    fadedSeconds_ = std::min(fadeSeconds, fadedSeconds_ + time().unscaledDeltaTime);
    image->color.w = pe::Lerp(startAlpha_, veilAlpha, fadeSeconds > 0 ? fadedSeconds_ / fadeSeconds : 1);
}

void BuildTitleBackdrop(pe::Scene& scene) {
    auto& backdrop = scene.Create("TitleBackdrop").AddComponent<TitleBackdrop>();
    if (pe::Object* background = scene.Find("Background"))
        backdrop.veil.Reset(background->GetComponent<pe::Image>());
}

}  // namespace content
