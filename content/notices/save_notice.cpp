/*
 * Builds a warning strip once in the persistent scene, so that it outlasts scene changes. A
 * full-screen root holds a hidden banner stretched along the bottom edge, with a label filling it.
 * The SaveWarning component is handed both and decides when the banner appears.
 */
#include "content/notices/save_notice.h"

#include "content/menus/menu_kit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/menus/save_warning.h"

namespace content {

namespace kit = menu_kit;

void AddSaveNotice(pe::World& world) {
    pe::Scene& scene = world.persistentScene();
    pe::Object& root = scene.Create("SaveNoticeRoot");
    kit::Root(root, 100);  // over every screen's own interface
    pe::Object& banner = scene.Create("SaveNotice", &root);
    auto& strip = banner.AddComponent<pe::Image>();
    strip.color = pe::Color(0.45f, 0.08f, 0.05f, 0.92f);
    strip.raycastTarget = false;  // it never takes a click meant for a button
    strip.SetAnchors(pe::Vec2(0, 0), pe::Vec2(1, 0));
    strip.SetOffsetMin(pe::Vec2(0, 0));
    strip.SetOffsetMax(pe::Vec2(0, 52));  // two lines of text on the narrowest window
    pe::Label& text = kit::Text(scene, "SaveNoticeText", banner, pe::Vec2(0), pe::Vec2(100, 30),
                                "Progress cannot be saved: the data folder is not writable or is full. Play "
                                "on, but nothing will be kept.",
                                18);
    text.SetAnchors(pe::Vec2(0, 0), pe::Vec2(1, 1));
    text.SetOffsetMin(pe::Vec2(12, 2));
    text.SetOffsetMax(pe::Vec2(-12, -2));
    banner.SetActive(false);
    // It sits on the root and not on the banner, because the banner starts switched off and the
    // component has to stay active to show it.
    auto& warning = root.AddComponent<SaveWarning>();
    warning.banner = &banner;
    warning.text = &text;
}

}  // namespace content
