#pragma once
// A one-line (or multi-line) text field: a press gives it the focus, typed text goes in at the caret,
// Return ends the editing (onSubmit, onEndEdit), Escape ends it with the text as it was, and a press
// elsewhere ends it too. While it has the focus the device layer is asked for text input.
#include <string>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace pe {

class Label;
class Widget;

class InputField : public Selectable {
  public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

    Ref<Label> textComponent;  // shows the text (masked for passwords)
    Ref<Widget> placeholder;   // shown while the text is empty
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // characters (not bytes); 0: none
    bool multiLine = false;  // Return starts a new line instead of ending the editing

    SceneEvent<const std::string&> onValueChanged;
    SceneEvent<const std::string&> onSubmit;   // Return
    SceneEvent<const std::string&> onEndEdit;  // Return, Escape or focus lost, with the final text

    const std::string& text() const { return text_; }
    // Replaces the text (cut to the limit and the content type) and tells onValueChanged when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool isFocused() const { return focused_; }
    // The caret as a character index into the text.
    int caretPosition() const { return caret_; }
    // Whether the last editing ended with Escape.
    bool wasCanceled() const { return canceled_; }
    // Takes or gives up the focus as a press would.
    void ActivateInputField();
    void DeactivateInputField();

    uint32_t pointerEvents() const override { return Selectable::pointerEvents() | kPointerClick; }
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdate() override;
    void OnEnable() override { Show(); }
    void OnDisable() override;

  private:
    void Insert(const std::string& typed);
    void Store(std::string text, bool notify);
    void EndEdit(bool cancel);
    void Show();
    bool Accepts(uint32_t codepoint, std::size_t at) const;

    std::string text_;
    std::string original_;
    int caret_ = 0;
    bool focused_ = false;
    bool canceled_ = false;
};

}  // namespace pe
