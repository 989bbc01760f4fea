#pragma once
// Two helpers that keep interface pictures in proportion on any screen shape.
//
// AspectRatioHelper gives the aspect-ratio fitter on its object the shape of the picture on that object:
// the fitter's ratio becomes the image's sprite's width / height, when the helper is created and again
// whenever the image is given another sprite (a screen that shows the chosen location's view).
//
// SmartBasedOn keeps a widget in proportion while the screen is wider than tall: its width then follows
// its height at the ratio of the fitter on its object (one is added, at the widget's own shape, when there
// is none); on a screen that is not wider than tall the widget takes the shape its anchors and size give
// it. It acts on its first frame and when the screen turns from one shape to the other, not in between.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/ui/aspect_ratio.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

class AspectRatioHelper : public pe::Component {
  public:
    pe::Ref<pe::AspectRatioFitter> fitter;  // both found on its own object when not set
    pe::Ref<pe::Image> img;

    void OnCreate() override;
    void OnLateUpdate() override;
    std::string TypeName() const override { return "AspectRatioHelper"; }

  private:
    void TakeRatio();
    std::shared_ptr<const pe::Sprite> taken_;
};

class SmartBasedOn : public pe::Component {
  public:
    pe::Ref<pe::Widget> targetWidget;  // its own object's widget when not set

    void OnStart() override;
    void OnUpdate() override;
    std::string TypeName() const override { return "SmartBasedOn"; }

    // Whether the widget's width follows its height now.
    bool basedOnHeight() const { return shape_ == Shape::Landscape; }

  private:
    enum class Shape { Unknown, Landscape, Other };
    Shape ScreenShape() const;
    void Apply(Shape shape);
    Shape shape_ = Shape::Unknown;
    pe::Ref<pe::AspectRatioFitter> fitter_;
    float designWidth_ = 0;  // the widget's own width (its size delta), given back off landscape
};
