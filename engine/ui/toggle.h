#pragma once
// Toggles (a check box, an on/off switch) and groups in which one toggle at most is on.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace pe {

class ToggleGroup;
class Widget;

class Toggle : public Selectable {
  public:
    SceneEvent<bool> onValueChanged;
    Ref<Widget> graphic;  // the check mark: shown while on

    bool isOn() const { return isOn_; }
    // Sets the state and tells the listeners when it changed. In a group, turning on turns the others off;
    // turning the last one off is refused unless the group allows it.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // Joins a group (nullptr: leaves it).
    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const { return group_.Get(); }

    uint32_t pointerEvents() const override { return Selectable::pointerEvents() | kPointerClick; }
    void OnPointerClick(PointerEvent&) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;  // false: once one is on, one always stays on

    bool AnyTogglesOn() const;
    // The enabled toggles of the group that are on.
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every toggle off, telling each one's listeners, whatever allowSwitchOff says.
    void SetAllTogglesOff();

  private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    void TurnedOn(Toggle& t);
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace pe
