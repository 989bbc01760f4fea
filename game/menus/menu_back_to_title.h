#pragma once
// The way back from the main menu (where the hunts return) to the title: its button, shown while the menu
// is on its main screen, and Escape, which does what the visible way back does: it leaves the chooser or
// a sub-screen first, and from the main screen goes to the title.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class MenuBackToTitle : public pe::Component {
  public:
    pe::Ref<pe::Object> button;
    std::string titleScene = "menu";

    void OnTitleButton_Click();
    void OnStart() override;
    void OnUpdate() override;

  private:
    bool leaving_ = false;
};
