#pragma once
// The menus' background pictures: a holder that shows one of its pictures by number, the screens that
// ask it for their own picture while they show, a slideshow that changes picture every few seconds, and
// a picture that drifts slowly between points.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace pe {
class Image;
class Object;
class TweenPosition;
struct Sprite;
}  // namespace pe

// Shows the picture of a given number on its image (the image of its own object when none is set).
class setPic : public pe::Component {
  public:
    std::vector<std::shared_ptr<const pe::Sprite>> pictures;
    pe::Ref<pe::Image> image;

    // Shows picture `number`; a number the holder has no picture for changes nothing.
    void SetPicture(int32_t number);
    int32_t shown() const { return shown_; }

  private:
    int32_t shown_ = -1;
};

// While a screen shows, its background is its own picture; when the last screen with a picture of its
// own closes, the first picture comes back.
class BackgroundSeter : public pe::Component {
  public:
    // The pictures by place and season, in the order the holders keep them.
    enum class BackgroundPicture : int32_t {
        ColoradoWinter = 0,
        ColoradoSummer = 1,
        AlaskaWinter = 2,
        AlaskaSummer = 3,
        OntarioWinter = 4,
        OntarioSummer = 5
    };

    BackgroundPicture picture = BackgroundPicture::ColoradoWinter;
    pe::Ref<setPic> back;
    // Every screen of the scene that has a picture of its own (this one among them or not).
    std::vector<pe::Ref<pe::Object>> allSeters;

    void OnEnable() override;
    void OnDisable() override;
};

// A slideshow: a random picture first, then every `delay` seconds of real time the next one, from the
// first picture of the list on, round and round.
class ChangeBackground : public pe::Component {
  public:
    std::vector<std::shared_ptr<const pe::Sprite>> backgroundPictures;
    pe::Ref<pe::Image> image;
    int32_t index = 0;
    float t = 0;  // seconds since the last change
    float delay = 6;

    void OnStart() override;
    void OnUpdate() override;

  private:
    void Show(int32_t number);
};

// A random picture that, when `isMovingBackground`, drifts with its position animation from one random
// point of `points` to another, without end.
class SwichBackground : public pe::Component {
  public:
    std::vector<std::shared_ptr<const pe::Sprite>> sprites;
    std::vector<pe::Vec3> points;  // local positions
    pe::Ref<pe::TweenPosition> twPos;
    pe::Vec3 lastPos{0};
    bool isMovingBackground = true;

    // The end of one drift: the next one starts from here towards another random point.
    void ChangePoint();

    void OnStart() override;

  private:
    pe::Vec3 RandomPoint();
};
