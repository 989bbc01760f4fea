#include "content/platform/host_bridge.h"

#include "content/menus/menu_kit.h"
#include "engine/ui/image.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/core/platform/host_panels.h"
#include "game/core/platform/sdk.h"

namespace content {

// The address of the remote settings page. No page is published for the desktop build, so it stays empty
// and nothing is downloaded; a phone build names its page here.
constexpr const char* kRemoteSettingsPage = "";

void InstallHostBridge(pe::World& world) {
    pe::Object& bridge = world.persistentScene().Create(SDK::kObjectName);
    SDK& sdk = bridge.AddComponent<SDK>();
    sdk.configPageUrl = kRemoteSettingsPage;
    world.persistentScene().Create("OSXBuildLabel").AddComponent<OSXHandler>();
    world.persistentScene().Create("AdvertChance").AddComponent<Balancer>();

    // A strip along the top of every screen while the connection is lost; drawn above the scenes' own.
    pe::Scene& scene = world.persistentScene();
    pe::Object& root = scene.Create("NoConnection");
    menu_kit::Root(root, 900);
    pe::Object& panel = menu_kit::Panel(scene, "NoConnectPanel", root, {0, 330}, {900, 48}).object();
    menu_kit::Text(scene, "Text", panel, {0, 0}, {880, 40}, "[no_connection]", 24, true);
    panel.SetActive(false);
    root.AddComponent<NoConnectPanel>().noConnectPanel = pe::Ref<pe::Object>(panel);
}

}  // namespace content
