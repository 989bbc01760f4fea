/*
 * Edits UTF-8 text by decoding it to code points, changing those and encoding the result back into
 * text_, so the caret counts characters and not bytes. OnSelect starts an editing session,
 * OnUpdate applies each frame's typing and keys, and EndEdit closes the session and tells the
 * listeners. The focused_ flag guards both ends, so repeated focus calls start or finish a session
 * once. Typed text and text set from code pass the same Accepts filter.
 */
#include "engine/ui/input_field.h"

#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace pe {
namespace {

// The text as code points; invalid bytes are dropped rather than shown as garbage.
std::vector<uint32_t> Decode(const std::string& s) {
    std::vector<uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of bytes that follow; -1 marks a byte that
        // can't start a character.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        bool truncated = extra > 0 && i + static_cast<std::size_t>(extra) >= s.size();
        if (extra < 0 || truncated) {
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0xC3 0xA9 gives 3 from the first byte, then (3
        // << 6) | 0x29 = 0xE9.
        uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        i += static_cast<std::size_t>(extra) + 1;
        if (ok) out.push_back(cp);
    }
    return out;
}

std::string Encode(const std::vector<uint32_t>& cps) {
    std::string out;
    for (uint32_t cp : cps) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            // For example, 0x20AC becomes 0xE2 0x82 0xAC.
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

bool IsDigit(uint32_t c) { return c >= '0' && c <= '9'; }
bool IsLetter(uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// Decides whether code point c may go in at character index at. The decimal point check reads
// text_, so callers must keep text_ up to date while they add characters one by one.
bool InputField::Accepts(uint32_t c, std::size_t at) const {
    if (c == '\n') return multiLine;
    if (c < 0x20 || c == 0x7F) return false;
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsLetter(c);
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == '-' && at == 0);
        case ContentType::DecimalNumber: {
            if (IsDigit(c)) return true;
            if (c == '-') return at == 0;
            if (c == '.') return text_.find('.') == std::string::npos;
            return false;
        }
    }
    return false;
}

void InputField::Store(std::string text, bool notify) {
    // Keep only what the field would accept if typed, up to the limit.
    std::vector<uint32_t> kept;
    std::string saved = std::move(text_);
    // Emptied first so that a decimal point in the old text doesn't make Accepts refuse one in the
    // new text.
    text_.clear();
    for (uint32_t c : Decode(text)) {
        if (characterLimit > 0 && static_cast<int>(kept.size()) >= characterLimit) break;
        if (!Accepts(c, kept.size())) continue;
        kept.push_back(c);
        // Encoded after each character for the sake of Accepts: for a DecimalNumber field "1.2.3"
        // is kept as "1.23", because the second point finds the first.
        text_ = Encode(kept);
    }
    bool changed = text_ != saved;
    // A focused field keeps its caret where it was unless the text became shorter; an unfocused
    // one has it moved to the end.
    caret_ = std::min(caret_, static_cast<int>(kept.size()));
    if (!focused_) caret_ = static_cast<int>(kept.size());
    // The label is refreshed before the listeners run, so they find it already showing the new
    // text.
    Show();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string text) { Store(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Store(std::move(text), false); }

void InputField::Show() {
    if (Label* label = textComponent.Get()) {
        // One asterisk per character, not per byte.
        if (contentType == ContentType::Password)
            label->text = std::string(Decode(text_).size(), '*');
        else
            label->text = text_;
    }
    if (Widget* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

// Puts the accepted characters in at the caret and moves it past each one. Relies on the caret
// lying between 0 and the character count. It neither refreshes the label nor notifies; the caller
// does both.
void InputField::Insert(const std::string& typed) {
    std::vector<uint32_t> cps = Decode(text_);
    for (uint32_t c : Decode(typed)) {
        if (characterLimit > 0 && static_cast<int>(cps.size()) >= characterLimit) break;
        if (!Accepts(c, static_cast<std::size_t>(caret_))) continue;
        cps.insert(cps.begin() + caret_, c);
        ++caret_;
        text_ = Encode(cps);
    }
}

void InputField::OnSelect() {
    // A second call during a session must stop here, or original_ would be overwritten with
    // half-edited text and Escape would restore that.
    if (!IsInteractable() || focused_) return;
    focused_ = true;
    canceled_ = false;
    original_ = text_;
    caret_ = static_cast<int>(Decode(text_).size());
    if (auto* input = world().Service<Input>()) input->SetTextInputActive(true);
}

void InputField::OnDeselect() {
    if (focused_) EndEdit(false);
}

void InputField::ActivateInputField() {
    if (auto* ui = world().Service<UISystem>()) ui->SetSelected(&object());
    // Called directly so that editing starts even without a UISystem; if the field is already
    // focused by now, the call does nothing.
    OnSelect();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Ends the session before giving up the selection, so an OnDeselect that follows finds
    // focused_ false and doesn't fire onEndEdit again.
    EndEdit(false);
    if (auto* ui = world().Service<UISystem>(); ui && ui->selected() == &object()) ui->SetSelected(nullptr);
}

void InputField::EndEdit(bool cancel) {
    // Cleared before any listener runs, so a listener that deactivates the field doesn't end the
    // session twice.
    focused_ = false;
    canceled_ = cancel;
    if (auto* input = world().Service<Input>()) input->SetTextInputActive(false);
    // Cancelling puts back the text from the start of the session. onValueChanged fires only if
    // that alters the text, while onEndEdit fires either way and comes last.
    if (cancel && text_ != original_) {
        text_ = original_;
        Show();
        onValueChanged.Invoke(text_);
    }
    caret_ = static_cast<int>(Decode(text_).size());
    onEndEdit.Invoke(text_);
}

void InputField::OnUpdate() {
    if (!focused_) return;
    const Input* input = world().Service<Input>();
    if (!input) return;
    // Compared after the edits below, so several changes in one frame lead to a single
    // onValueChanged.
    std::string before = text_;
    int length = static_cast<int>(Decode(text_).size());
    if (input->GetKeyDown(Key::Escape)) {
        // Must come before the selection is dropped: an OnDeselect during a live session would
        // call EndEdit(false) and keep the edited text.
        EndEdit(true);
        if (auto* ui = world().Service<UISystem>(); ui && ui->selected() == &object())
            ui->SetSelected(nullptr);
        return;
    }
    if (!input->inputString().empty()) Insert(input->inputString());
    std::vector<uint32_t> cps = Decode(text_);
    length = static_cast<int>(cps.size());
    if (input->GetKeyDown(Key::Backspace) && caret_ > 0) {
        // The caret steps back first, so caret 3 removes the character at index 2 and ends at 2.
        cps.erase(cps.begin() + --caret_);
        text_ = Encode(cps);
    }
    if (input->GetKeyDown(Key::Delete) && caret_ < length) {
        cps.erase(cps.begin() + caret_);
        text_ = Encode(cps);
    }
    length = static_cast<int>(cps.size());
    if (input->GetKeyDown(Key::LeftArrow)) caret_ = std::max(0, caret_ - 1);
    if (input->GetKeyDown(Key::RightArrow)) caret_ = std::min(length, caret_ + 1);
    if (input->GetKeyDown(Key::Home)) caret_ = 0;
    if (input->GetKeyDown(Key::End)) caret_ = length;
    if (text_ != before) {
        Show();
        onValueChanged.Invoke(text_);
    }
    if (input->GetKeyDown(Key::Return)) {
        if (multiLine) {
            Insert("\n");
            Show();
            onValueChanged.Invoke(text_);
            return;
        }
        // Submit comes before the end of editing, so listeners get onSubmit first and onEndEdit
        // second. If a submit listener has already deactivated the field, the next call returns at
        // once.
        onSubmit.Invoke(text_);
        DeactivateInputField();
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Switched off or torn down: the editing stops without a word, as listeners may be gone already.
    if (!focused_) return;
    // EndEdit is bypassed, so edits made so far stay in text_ and onEndEdit doesn't fire, but text
    // input must still be switched off.
    focused_ = false;
    if (auto* input = world().Service<Input>()) input->SetTextInputActive(false);
}

}  // namespace pe
