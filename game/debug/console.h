#pragma once
// The developer console of the hunt interface: ten taps on the zoom button within five seconds open it
// (in development runs only), the hunt stands still while it is open, one typed command goes to the
// command hub with a confirmation line, and the console closes a second later, on the next tap or on the
// back key.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"

namespace pe {
class InputField;
class Object;
}  // namespace pe

class Console : public pe::Component {
  public:
    // --- configuration
    pe::Ref<pe::Object> consol;  // the panel
    pe::Ref<pe::InputField> field;
    pe::TemplateRef action;       // a confirmation line: a label (in it or a child) takes the text
    pe::Ref<pe::Object> actions;  // where the confirmation lines go
    // Opens only when the run is a development run; a release build never shows it.
    bool DevelopmentOnly = true;

    // --- state
    int32_t iterator = 0;  // taps counted towards opening
    bool showConsole = false;
    bool tapWindowStarted = false;

    // A tap of the zoom button: closes an open console, else counts towards opening it.
    void ShowConsole();
    // The input field's end of editing.
    void ProcessingIncomingCommands(const std::string& value);
    // Adds a confirmation line under the template's parent.
    void ShowActions(const std::string& text);

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "Console"; }

  private:
    void OnFieldEndEdit(const std::string& value);
    void Open();
    void Close();
    bool stoppedTime_ = false;  // the console set the time scale to 0
};
