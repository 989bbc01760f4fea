/*
 * Drives the menu backdrops in two ways. Screens tell a shared setPic holder which picture to show
 * as they are enabled and disabled, while ChangeBackground and SwichBackground run by themselves,
 * one on a real-time timer and the other on the finish event of its tween.
 */
#include "game/menus/menu_backgrounds.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/tween.h"

void setPic::SetPicture(int32_t number) {
    // The number comes from an enum that may have more entries than this holder has pictures,
    // hence the upper bound.
    if (number < 0 || number >= static_cast<int32_t>(pictures.size())) return;
    if (!image) image = object().GetComponent<pe::Image>();
    pe::Image* target = image.Get();
    if (!target) return;  // the holder has nothing to show on (a screen without a backdrop)
    target->sprite = pictures[static_cast<std::size_t>(number)];
    shown_ = number;
}

void BackgroundSeter::OnEnable() {
    if (setPic* holder = back.Get()) holder->SetPicture(static_cast<int32_t>(picture));
}

void BackgroundSeter::OnDisable() {
    setPic* holder = back.Get();
    if (!holder) return;  // the holder went first, with the scene
    // Another screen still active keeps the backdrop as it is. This object is skipped because it
    // may be in the list itself.
    for (const pe::Ref<pe::Object>& o : allSeters)
        if (const pe::Object* seter = o.Get(); seter && seter != &object() && seter->activeInHierarchy())
            return;
    holder->SetPicture(static_cast<int32_t>(BackgroundPicture::ColoradoWinter));
}

void ChangeBackground::OnStart() {
    if (!image) image = object().GetComponent<pe::Image>();
    if (backgroundPictures.empty()) return;
    // The random pick is not written to index, so the timed order does not depend on it: with
    // three pictures and index 0, the timed changes show 1, 2, 0.
    Show(world().random().Range(0, static_cast<int>(backgroundPictures.size())));
}

void ChangeBackground::OnUpdate() {
    if (backgroundPictures.empty()) return;
    t += static_cast<float>(time().unscaledDeltaTime);
    if (t <= delay) return;
    t = 0;
    index = index + 1 >= static_cast<int32_t>(backgroundPictures.size()) ? 0 : index + 1;
    Show(index);
}

void ChangeBackground::Show(int32_t number) {
    if (pe::Image* target = image.Get())
        target->sprite = backgroundPictures[static_cast<std::size_t>(number)];
}

// Needs a non-empty points list; both callers check that first. The same point may come up twice
// running.
pe::Vec3 SwichBackground::RandomPoint() {
    return points[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(points.size())))];
}

void SwichBackground::OnStart() {
    if (!sprites.empty())
        if (auto* image = object().GetComponent<pe::Image>())
            image->sprite = sprites[static_cast<std::size_t>(
                world().random().Range(0, static_cast<int>(sprites.size())))];
    if (!twPos) twPos = object().GetComponent<pe::TweenPosition>();
    if (!isMovingBackground || points.empty() || !twPos) return;
    // Subscribed once here; ChangePoint then restarts the same tween at each finish, which keeps
    // the drift going.
    twPos->onFinished.Add(this, &SwichBackground::ChangePoint);
    twPos->from = object().localPosition();
    twPos->to = RandomPoint();
    twPos->ResetToBeginning();
    twPos->PlayForward();
}

void SwichBackground::ChangePoint() {
    pe::TweenPosition* tween = twPos.Get();
    if (!tween || points.empty()) return;
    lastPos = object().localPosition();
    tween->from = lastPos;
    tween->to = RandomPoint();
    tween->ResetToBeginning();
    tween->PlayForward();
}
