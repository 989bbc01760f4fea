/*
 * Creates the basic widgets of the menu scenes, each as a new child object with its components
 * already set up, and returns the component so that the caller can adjust it further. Panels,
 * texts and buttons start out anchored to the middle of their parent; a caller wanting another
 * anchor places them again. CountRow builds rows without a final height position, and StackRows
 * then arranges the visible ones.
 */
#include "content/menus/menu_kit.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/localization/localize_ui_text.h"

namespace content::menu_kit {

namespace {
// The result may be null, which Button checks for when it picks its colour.
std::shared_ptr<const pe::Sprite> UISprite(pe::Scene& scene, const std::string& name) {
    return scene.world().resources().Load<pe::Sprite>("Sprites/UI/" + name);
}
}  // namespace

pe::UIRoot& Root(pe::Object& object, int sortingOrder) {
    auto& root = object.AddComponent<pe::UIRoot>();
    // Positions are therefore in units of a 720 high screen, with the middle at 0 and the edges at
    // 360 and -360. A 60 high button at y -300 ends at -330, 30 above the bottom.
    root.manualHeight = 720;
    root.sortingOrder = sortingOrder;
    return root;
}

pe::Image& Backdrop(pe::Scene& scene, const std::string& name, pe::Object& parent, pe::Color color) {
    auto& image = scene.Create(name, &parent).AddComponent<pe::Image>();
    image.color = color;
    image.Stretch();
    return image;
}

pe::Image& Panel(pe::Scene& scene, const std::string& name, pe::Object& parent, pe::Vec2 position,
                 pe::Vec2 size, pe::Color color) {
    auto& image = scene.Create(name, &parent).AddComponent<pe::Image>();
    image.sprite = UISprite(scene, "Panel");
    image.type = pe::Image::Type::Sliced;
    image.color = color;
    image.Place({0.5f, 0.5f}, position, size);
    return image;
}

pe::Label& Text(pe::Scene& scene, const std::string& name, pe::Object& parent, pe::Vec2 position,
                pe::Vec2 size, const std::string& text, int fontSize, bool localize) {
    pe::Object& object = scene.Create(name, &parent);
    auto& label = object.AddComponent<pe::Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = kText;
    label.Place({0.5f, 0.5f}, position, size);
    // Added after the text is set, so the component finds the keys already in the label. Without
    // `localize` a "[key]" stays as literal text.
    if (localize) object.AddComponent<LocalizeUIText>();
    return label;
}

pe::Button& Button(pe::Scene& scene, const std::string& name, pe::Object& parent, pe::Vec2 position,
                   pe::Vec2 size, const std::string& caption, int fontSize) {
    pe::Object& object = scene.Create(name, &parent);
    auto& image = object.AddComponent<pe::Image>();
    image.sprite = UISprite(scene, "Button");
    image.type = pe::Image::Type::Sliced;
    // The sprite brings its own colours; without it the button is a plain green rectangle.
    image.color = image.sprite ? pe::Color(1, 1, 1, 1) : kButton;
    image.Place({0.5f, 0.5f}, position, size);
    auto& button = object.AddComponent<pe::Button>();
    // Caption() finds the label by this child name, so the two must change together.
    pe::Object& captionObject = scene.Create("Caption", &object);
    auto& label = captionObject.AddComponent<pe::Label>();
    label.text = caption;
    label.fontSize = fontSize;
    label.fontStyle = pe::Label::FontStyle::Bold;
    label.color = kText;
    // Filling the button keeps the caption fitted when a caller later places the button at another
    // size.
    label.Stretch();
    // Unlike Text, this decides from the caption itself: "[buy]" gets the component, "X" does not.
    if (caption.find('[') != std::string::npos) captionObject.AddComponent<LocalizeUIText>();
    return button;
}

// Gives null when the object has no such child or the child has no label, so the result needs a
// check.
pe::Label* Caption(pe::Object& button) {
    pe::Object* caption = button.FindChild("Caption");
    return caption ? caption->GetComponent<pe::Label>() : nullptr;
}

pe::Object& CountRow(pe::Scene& scene, pe::Object& rows, const std::string& name, const std::string& text,
                     const CountRowLayout& layout, pe::Label** count, const std::string& countName) {
    pe::Object& row = scene.Create(name, &rows);
    const float height = layout.size.y;
    // Every row starts at the top edge, on top of its siblings, until StackRows spreads them out.
    row.AddComponent<pe::Widget>().Place({0.5f, 1}, {0, 0}, layout.size, {0.5f, 1});
    // With the default layout the row reaches from -280 to 280. The text, 440 wide around -60,
    // covers -280 to 160, and the count, 100 wide around 230, covers 180 to 280, leaving 20
    // between them.
    pe::Label& label =
        Text(scene, "Text", row, {layout.textX, 0}, {layout.textWidth, height}, text, layout.textFont, true);
    label.alignment = pe::TextAlignment::MiddleLeft;
    if (count) {
        *count = &Text(scene, countName, row, {layout.countX, 0}, {layout.countWidth, height}, "0",
                       layout.countFont);
        (*count)->alignment = pe::TextAlignment::MiddleRight;
        (*count)->color = kTitle;
    }
    return row;
}

// The column is worked out afresh on each late update, so a row shown or hidden needs no call to
// rearrange the rest. With the default sizes the tops lie at 0, -42 and -84; hiding the second row
// moves the third up to -42.
void StackRows::OnLateUpdate() {
    float top = 0;
    for (pe::Object* row : object().children()) {
        if (!row->activeSelf()) continue;
        if (auto* widget = row->GetComponent<pe::Widget>()) {
            // Keeps the row's own width but replaces its height with rowHeight, whatever height it
            // was built with. Children without a widget take up no space.
            widget->Place({0.5f, 1}, {0, -top}, {widget->sizeDelta.x, rowHeight}, {0.5f, 1});
            top += rowHeight + spacing;
        }
    }
}

}  // namespace content::menu_kit
