#pragma once
// A curved preview arc between two points, drawn as a row of markers: a quadratic curve from the start
// over a control point raised above the middle to the target, following either end when it moves.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/math/math.h"

class Bezier3 {
  public:
    pe::Vec3 a{0}, b{0}, c{0};

    Bezier3() = default;
    Bezier3(const pe::Vec3& a, const pe::Vec3& b, const pe::Vec3& c) : a(a), b(b), c(c) {}
    virtual ~Bezier3() = default;
    // (1 - t)² a + 2t(1 - t) b + t² c.
    virtual pe::Vec3 GetPoint(float t) const;
};

class SplineMove : public pe::Component {
  public:
    // Where hidden markers wait, far outside any level.
    static constexpr float kParked = -9999;

    pe::Ref<pe::Object> start;
    pe::Vec3 startPos{0};
    pe::Ref<pe::Object> target;
    pe::Vec3 targetPos{0};
    int32_t SpheresCount = 20;
    pe::Vec3 targetLastPosition{0};
    pe::Vec3 center{0};
    std::unique_ptr<Bezier3> curve;
    float timer = 0;
    bool isPreviewEnabled = true;
    pe::TemplateRef sphereTemplate;
    bool displayPreview = true;
    std::vector<pe::Ref<pe::Object>> spheres;

    SplineMove();
    void OnStart() override;
    void OnUpdate() override;

    void changeBezier();
    void ShowPreview();
    void HidePreview();

    std::string TypeName() const override { return "SplineMove"; }

  private:
    void MakeSpheres();
    void PlaceSpheres();
};
