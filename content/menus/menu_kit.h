#pragma once
// The few widget shapes the menu and loading scenes are built from: panels, texts, buttons with a caption,
// and a column that stacks its shown rows.
#include <string>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace pe {
class Button;
class Image;
class Label;
class Object;
class Scene;
class UIRoot;
}  // namespace pe

namespace content::menu_kit {

inline constexpr pe::Color kBackdrop{0.08f, 0.13f, 0.09f, 1};
inline constexpr pe::Color kPanel{0.14f, 0.20f, 0.14f, 0.94f};
inline constexpr pe::Color kButton{0.36f, 0.50f, 0.24f, 1};
inline constexpr pe::Color kTitle{1.0f, 0.86f, 0.35f, 1};
inline constexpr pe::Color kText{0.93f, 0.93f, 0.88f, 1};

// A root of an interface (design height 720) drawn in `sortingOrder`.
pe::UIRoot& Root(pe::Object& object, int sortingOrder = 0);
// An image filling its parent.
pe::Image& Backdrop(pe::Scene& scene, const std::string& name, pe::Object& parent, pe::Color color);
// A panel of `size` whose centre sits `position` away from the parent's centre.
pe::Image& Panel(pe::Scene& scene, const std::string& name, pe::Object& parent, pe::Vec2 position,
                 pe::Vec2 size, pe::Color color = kPanel);
// A text. `localize`: the text holds "[key]"s that are replaced once the localization table is ready.
pe::Label& Text(pe::Scene& scene, const std::string& name, pe::Object& parent, pe::Vec2 position,
                pe::Vec2 size, const std::string& text, int fontSize = 24, bool localize = false);
// A button with a caption (localized "[key]"s allowed) as its child "Caption".
pe::Button& Button(pe::Scene& scene, const std::string& name, pe::Object& parent, pe::Vec2 position,
                   pe::Vec2 size, const std::string& caption, int fontSize = 28);
// The label of a button made by Button.
pe::Label* Caption(pe::Object& button);

// Lays its shown children out from its top edge down, one below the other, so that hidden rows leave no
// gaps.
class StackRows : public pe::Component {
  public:
    float rowHeight = 36;
    float spacing = 6;
    void OnLateUpdate() override;
};

}  // namespace content::menu_kit
