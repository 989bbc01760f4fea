#pragma once
// The title screen's living backdrop: the showcase's valley, lighter, with its dinosaurs on their rounds
// and a camera that looks slowly from side to side, behind the title's buttons.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace pe {
class Image;
class Scene;
}  // namespace pe

namespace content {

// Turns its object slowly left and right about where it first faced, in real time (the menus may stop
// game time).
class SlowPan : public pe::Component {
  public:
    float swingDegrees = 9;
    float periodSeconds = 40;

    void OnStart() override;
    void OnUpdate() override;
    std::string TypeName() const override { return "SlowPan"; }

  private:
    pe::Quat start_{1, 0, 0, 0};
};

// Builds the valley once the title's first frame is on the screen (the menu must come up at once), then
// thins the menu's full-screen image to a veil, so the valley shows through and the buttons still read.
class TitleBackdrop : public pe::Component {
  public:
    pe::Ref<pe::Image> veil;  // the menu's backdrop image; may be missing
    float veilAlpha = 0.3f;
    float fadeSeconds = 0.8f;

    bool built() const { return built_; }
    void OnUpdate() override;
    std::string TypeName() const override { return "TitleBackdrop"; }

  private:
    int framesSeen_ = 0;
    bool built_ = false;
    float fadedSeconds_ = 0;
    float startAlpha_ = 1;
};

// Adds the backdrop to the title scene; the menu's image named "Background", if any, becomes its veil.
void BuildTitleBackdrop(pe::Scene& scene);

}  // namespace content
