/*
 * Both fits add the same fitter and sprite helper to a picture and differ in the fitter's mode and
 * in the extra helper that only the height fit gets.
 */
#include "content/menus/picture_fit.h"

#include "engine/core/object.h"
#include "engine/ui/aspect_ratio.h"
#include "game/settings/picture_shape.h"

namespace content {

namespace {
pe::AspectRatioFitter& FitterFollowingTheSprite(pe::Object& picture, pe::AspectRatioFitter::Mode mode) {
    auto& fitter = picture.AddComponent<pe::AspectRatioFitter>();
    fitter.aspectMode = mode;
    picture.AddComponent<AspectRatioHelper>();
    return fitter;
}
}  // namespace

void CoverKeepingShape(pe::Object& picture) {
    FitterFollowingTheSprite(picture, pe::AspectRatioFitter::Mode::EnvelopeParent);
}

void KeepShapeByHeight(pe::Object& picture) {
    // With mode None the fitter starts out imposing no size.
    FitterFollowingTheSprite(picture, pe::AspectRatioFitter::Mode::None);
    picture.AddComponent<SmartBasedOn>();
}

}  // namespace content
