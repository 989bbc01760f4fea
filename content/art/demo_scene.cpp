/*
 * Fills a scene with the showcase valley and lays a title panel with a start button over it.
 * BuildDemoScene first makes sure the art resources are registered, because Interface loads its
 * panel and button sprites by path from the world's resources. The widgets form a tree under one
 * interface root: the title and button belong to the panel, the caption to the button.
 */
#include "content/art/demo_scene.h"

#include "content/art/icons.h"
#include "content/art/showcase_valley.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace content {

namespace {

void Interface(pe::Scene& scene) {
    pe::Object& root = scene.Create("Interface");
    // The offsets, sizes and font sizes below are chosen against this height.
    root.AddComponent<pe::UIRoot>().manualHeight = 720;

    pe::Object& panel = scene.Create("Panel", &root);
    auto& panelImage = panel.AddComponent<pe::Image>();
    panelImage.sprite = scene.world().resources().Load<pe::Sprite>("Sprites/UI/Panel");
    panelImage.color = pe::Color(1, 1, 1, 0.92f);
    panelImage.Place(pe::Vec2(0, 1), pe::Vec2(24, -24), pe::Vec2(360, 150), pe::Vec2(0, 1));

    pe::Object& title = scene.Create("Title", &panel);
    auto& label = title.AddComponent<pe::Label>();
    label.text = kDemoTitle;
    label.fontSize = 40;
    label.fontStyle = pe::Label::FontStyle::Bold;
    label.color = pe::Color(1.0f, 0.86f, 0.35f, 1);
    label.Place(pe::Vec2(0.5f, 1), pe::Vec2(0, -16), pe::Vec2(330, 52), pe::Vec2(0.5f, 1));

    pe::Object& button = scene.Create("StartButton", &panel);
    auto& buttonImage = button.AddComponent<pe::Image>();
    buttonImage.sprite = scene.world().resources().Load<pe::Sprite>("Sprites/UI/Button");
    buttonImage.Place(pe::Vec2(0.5f, 0), pe::Vec2(0, 18), pe::Vec2(240, 52), pe::Vec2(0.5f, 0));
    button.AddComponent<pe::Button>();
    pe::Object& caption = scene.Create("Caption", &button);
    auto& captionLabel = caption.AddComponent<pe::Label>();
    captionLabel.text = kDemoButtonText;
    captionLabel.fontSize = 24;
    captionLabel.Stretch();
}

}  // namespace

void BuildDemoScene(pe::Scene& scene) {
    pe::World& world = scene.world();
    // One sprite's presence decides for the whole set, so a world that already has the panel
    // sprite skips the registration.
    if (!world.resources().Exists("Sprites/UI/Panel")) art::RegisterArtResources(world.resources());
    BuildShowcaseValley(scene, {});

    Interface(scene);
}

}  // namespace content
