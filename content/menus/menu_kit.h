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

// A goal row for StackRows: a localized text on the left and, when `count` is given, a count on the right
// (named `countName`). The sizes are the row's, the text's and the count's widths and the two font sizes.
struct CountRowLayout {
    pe::Vec2 size{560, 36};
    float textX = -60, textWidth = 440;
    float countX = 230, countWidth = 100;
    int textFont = 26, countFont = 28;
};
pe::Object& CountRow(pe::Scene& scene, pe::Object& rows, const std::string& name, const std::string& text,
                     const CountRowLayout& layout = {}, pe::Label** count = nullptr,
                     const std::string& countName = "Count");

// The species rows (in slot order) and the skin, head-shot, no-miss and trophy rows of a mission's
// description, filled into `info` (the briefing's or a chooser's panel, which name their rows alike).
// Each row is `prefix` + its name; `kill` turns a species key into the row's text.
inline constexpr const char* kGoalSpecies[] = {
    "Triceratops", "Diplodocus", "Pachycephalosaurus", "Concavenator", "Giganotosaurus", "Deer", "Fox"};
template <typename Info, typename MakeRow>
void AddGoalRows(Info& info, const std::string& prefix, const std::string& kill, MakeRow row) {
    for (const char* name : kGoalSpecies) {
        pe::Label* count = nullptr;
        info.animalsQuest.emplace_back(&row(prefix + name, kill + "[" + name + "]", &count));
        info.animalsText.emplace_back(count);
    }
    pe::Label* count = nullptr;
    info.skinQuest = &row(prefix + "Skin", "[goal_skin]", &count);
    info.skinText = count;
    info.headshotQuest = &row(prefix + "Headshot", "[goal_headshot]", &count);
    info.headshotText = count;
    info.missQuest = &row(prefix + "NoMiss", "[goal_no_miss]", nullptr);
    info.trophyQuest = &row(prefix + "Trophy", "[goal_trophy]", nullptr);
}

// Lays its shown children out from its top edge down, one below the other, so that hidden rows leave no
// gaps.
class StackRows : public pe::Component {
  public:
    float rowHeight = 36;
    float spacing = 6;
    void OnLateUpdate() override;
};

}  // namespace content::menu_kit
