#pragma once
// A drop-down: shows the chosen option; a click opens a list of every option over the rest of the
// interface (scrolling when it is long), a click on an option chooses it, a click anywhere else closes
// the list. The list's items are objects named "Item <index>: <text>", so scripts can click them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace pe {

class Image;
class Label;
class Object;
struct Sprite;

struct DropdownOption {
    std::string text;
    std::shared_ptr<const Sprite> image;
};

class Dropdown : public Selectable {
  public:
    std::vector<DropdownOption> options;
    Ref<Label> captionText;
    Ref<Image> captionImage;
    SceneEvent<int> onValueChanged;

    // The look of the list it opens, in design units.
    float itemHeight = 40;
    float maxListHeight = 320;
    int itemFontSize = 24;
    Color listColor{0.15f, 0.15f, 0.15f, 0.95f};
    Color itemColor{0.25f, 0.25f, 0.25f, 1};
    Color selectedItemColor{0.4f, 0.5f, 0.7f, 1};
    Color itemTextColor{1, 1, 1, 1};

    int value() const { return value_; }
    // Chooses an option (clamped to the options), shows it, and tells the listeners when it changed.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // Shows the chosen option's text and image in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool expanded() const { return list_.Get() != nullptr; }
    // The open list's object, or nullptr.
    Object* list() const { return list_.Get(); }

    uint32_t pointerEvents() const override { return Selectable::pointerEvents() | kPointerClick; }
    void OnPointerClick(PointerEvent&) override;
    void OnEnable() override { RefreshShownValue(); }
    void OnDisable() override;

  private:
    void Set(int index, bool notify);
    void Pick(int index);

    int value_ = 0;
    Ref<Object> blocker_;
    Ref<Object> list_;
};

}  // namespace pe
