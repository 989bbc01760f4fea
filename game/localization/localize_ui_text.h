#pragma once
// Localizes the text of its object once the localization table is ready: every "[key]" in the text is
// replaced by the key's text in the device language. The interface text stays hidden until then. The
// component removes itself once it has done its work.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Label;
}

class LocalizeUIText : public pe::Component {
  public:
    LocalizeUIText();

    // The interface text; when not configured, the object's label (unless that label is placed in the world).
    pe::Ref<pe::Label> text;
    // A text placed in the world; when not configured, the object's label if the object has a world anchor.
    pe::Ref<pe::Label> _textMesh;

    // Localizes now if the table is ready (else nothing happens).
    void ForceUpdate() { MakeLocalized(); }
    void MakeLocalized();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

  private:
    bool done_ = false;
};
