/*
 * Switches a panel from a world-wide connection signal, and keeps a single build label alive
 * across scenes, drawn through the immediate GUI.
 */
#include "game/core/platform/host_panels.h"

#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"

void NoConnectPanel::TreatmentNoConnect(bool i) {
    if (noConnectPanel) noConnectPanel->SetActive(i);
}

// Listens from its first frame until it is destroyed: the event is the world's, the panel only the scene's.
void NoConnectPanel::OnStart() {
    noconectevent->Add(this, &NoConnectPanel::TreatmentNoConnect);
    listening_ = true;
}

void NoConnectPanel::OnDestroy() {
    // A panel destroyed before its first frame never subscribed, so there is nothing to remove.
    if (listening_) noconectevent->Remove(this, &NoConnectPanel::TreatmentNoConnect);
    listening_ = false;
}

void OSXHandler::OnCreate() {
    const pe::Ref<OSXHandler>& current = Instance;
    if (world().platform().platform() != pe::RuntimePlatform::OSXPlayer || current) {
        world().Destroy(object());
        return;
    }
    Instance = pe::Ref<OSXHandler>(this);
    // Detached from its parent first, so that only the label's own object is kept, not the scene's
    // hierarchy above it.
    object().SetParent(nullptr);
    world().KeepAcrossScenes(object());
    style_ = pe::GUIStyle::Borderless();
    style_.textColor = color;
}

void OSXHandler::OnGUI() { pe::GUI::Label(rect, text, style_); }
