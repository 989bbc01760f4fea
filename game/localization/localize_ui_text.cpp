/*
 * OnCreate settles which labels to work on and hides the interface one. OnStart, OnUpdate and the
 * ForceUpdate operation then all lead to MakeLocalized, which changes nothing until the table is
 * loaded. The first attempt that gets through rewrites the labels, sets done_ and destroys the
 * component.
 */
#include "game/localization/localize_ui_text.h"

#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/ui/widget.h"
#include "engine/ui/world_anchor.h"
#include "game/core/cdebug.h"
#include "game/localization/localizator.h"

LocalizeUIText::LocalizeUIText() {
    ExposeOperation("ForceUpdate", [this](std::string_view) { ForceUpdate(); });
}

void LocalizeUIText::OnCreate() {
    CDebug::Log(SystemLanguageName(Localizator::DeviceLanguage()), &object());
    pe::Label* label = object().GetComponent<pe::Label>();
    const bool inWorld = object().GetComponent<pe::WorldAnchor>() != nullptr;
    if (!text && label && !inWorld) text = label;
    if (!_textMesh && label && inWorld) _textMesh = label;
    if (!text && !_textMesh) {
        world().Destroy(*this);
        return;
    }
    // The key in brackets must never be seen: the text shows only once it is localized.
    if (text) text->SetEnabled(false);
}

void LocalizeUIText::OnStart() {
    if (Localizator::isInited) MakeLocalized();
}

void LocalizeUIText::OnUpdate() {
    // Waits for the table; a text destroyed meanwhile ends the wait.
    if (text || _textMesh) MakeLocalized();
}

void LocalizeUIText::MakeLocalized() {
    if (done_ || destroying()) return;
    if (!Localizator::isInited) {
        // Outside the editor the table is not loaded from here: the attempt ends and OnUpdate
        // tries again.
        if (!world().platform().isEditor()) return;
        Localizator::ForceInit();
    }
    if (pe::Label* label = text.Get()) {
        label->text = Localizator::Localize(label->text);
        label->SetEnabled(true);
    }
    // When both references hold one label, a second pass would also expand any "[key]" inside the
    // text just put in.
    if (pe::Label* label = _textMesh.Get(); label && label != text.Get())
        label->text = Localizator::Localize(label->text);
    done_ = true;
    world().Destroy(*this);
}
