#pragma once
// The mission's info panel: the location's picture and "Mission N", faded in on ShowInfoPanel and out on
// HideInfoPanel (every back button hides it).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Button;
class CanvasGroup;
class Image;
class Label;
struct Sprite;
}  // namespace pe

class VnInfoPanel : public pe::Component {
  public:
    static constexpr float kFadeStep = 0.1f;  // alpha per frame

    pe::Ref<pe::Image> cap;                               // shows the location's picture
    std::vector<std::shared_ptr<const pe::Sprite>> caps;  // one per location
    pe::Ref<pe::Label> capTitle;
    pe::Ref<pe::CanvasGroup> infoPanel;  // not on this object: it is switched off when hidden
    std::vector<pe::Ref<pe::Button>> backButton;
    bool showPanel = false;

    VnInfoPanel();
    void OnCreate() override;
    void OnUpdate() override;
    void ShowInfoPanel() { showPanel = true; }
    void HideInfoPanel() { showPanel = false; }

    std::string TypeName() const override { return "VnInfoPanel"; }
};
