/*
 * Keeps a chosen option and its caption in step, and builds the open list out of ordinary scene
 * objects that exist only while it is open. Show creates a full-screen blocker and a scrolling
 * list under the interface root; a click on a row goes through Pick, one on the blocker straight
 * to Hide. Both objects are held by reference, and Hide destroys them.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace pe {
namespace {

// Above everything the scenes build, with the list above its blocker.
constexpr int kBlockerOrder = 30000;
constexpr int kListOrder = 30001;

// Starts at the object itself and stops at the nearest root; null keeps Show from opening
// anything.
Object* RootOf(Object& o) {
    for (Object* p = &o; p; p = p->parent())
        if (p->GetComponent<UIRoot>()) return p;
    return nullptr;
}

}  // namespace

void Dropdown::Set(int index, bool notify) {
    int last = static_cast<int>(options.size()) - 1;
    // With three options, index 7 becomes 2; with none, the value is 0.
    index = last < 0 ? 0 : std::clamp(index, 0, last);
    bool changed = index != value_;
    value_ = index;
    // Refreshed even when the index is unchanged, as the option's text may differ, and before
    // listeners run so they see the new caption.
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

// Resets the choice without telling listeners.
void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const DropdownOption* chosen = value_ >= 0 && value_ < static_cast<int>(options.size())
                                       ? &options[static_cast<std::size_t>(value_)]
                                       : nullptr;
    if (Label* caption = captionText.Get()) caption->text = chosen ? chosen->text : std::string();
    if (Image* image = captionImage.Get()) {
        image->sprite = chosen ? chosen->image : nullptr;
        // An enabled image without a sprite would be drawn as a plain coloured box.
        image->SetEnabled(image->sprite != nullptr);
    }
}

void Dropdown::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    if (expanded())
        Hide();
    else
        Show();
}

// Listeners run while the list still exists. Picking the current option again closes the list
// without notifying.
void Dropdown::Pick(int index) {
    SetValue(index);
    Hide();
}

void Dropdown::Show() {
    if (expanded() || !IsInteractable()) return;
    Object* rootObject = RootOf(object());
    const Widget* self = object().GetComponent<Widget>();
    if (!rootObject || !self || !self->visible()) return;
    Scene& scene = object().scene();
    float scale = self->layout().scale;
    // In screen pixels, hence the divisions by scale below to reach design units.
    Rect at = self->screenRect();
    Vec2 screen{static_cast<float>(world().platform().screenWidth()),
                static_cast<float>(world().platform().screenHeight())};

    // A transparent cover over the whole screen closes the list when pressed anywhere but on it.
    Object& blocker = scene.Create("Dropdown Blocker", rootObject);
    auto& blockerCanvas = blocker.AddComponent<Canvas>();
    blockerCanvas.overrideSorting = true;
    blockerCanvas.sortingOrder = kBlockerOrder;
    auto& cover = blocker.AddComponent<Image>();
    cover.color = Color(0);
    cover.Stretch();
    blocker.AddComponent<Button>().onClick.Add(this, &Dropdown::Hide);
    blocker_ = &blocker;

    // The list opens below the drop-down, or above it when there is no room below.
    float contentHeight = itemHeight * static_cast<float>(options.size());
    // Rows beyond the maximum height are reached by scrolling.
    float height = std::min(contentHeight, maxListHeight);
    Vec2 size{at.width / scale, height};
    // At scale 2 on a 720-pixel screen, a drop-down from y 100 to 160 has 50 units below it. A
    // list 150 high does not fit there, but 80 + 150 = 230 is within 360, so it opens above. When
    // neither side has room it opens below.
    bool below = at.yMin() / scale >= height || at.yMax() / scale + height > screen.y / scale;
    Object& list = scene.Create("Dropdown List", rootObject);
    auto& listCanvas = list.AddComponent<Canvas>();
    listCanvas.overrideSorting = true;
    listCanvas.sortingOrder = kListOrder;
    auto& background = list.AddComponent<Image>();
    background.color = listColor;
    background.clipChildren = true;
    // Below, the list hangs by its top left corner from the drop-down's lower edge; above, it
    // stands by its bottom left corner on the upper edge.
    background.Place({0, 0}, below ? Vec2(at.xMin(), at.yMin()) / scale : Vec2(at.xMin(), at.yMax()) / scale,
                     size, below ? Vec2(0, 1) : Vec2(0, 0));
    list_ = &list;

    Object& contentObject = scene.Create("Content", &list);
    auto& content = contentObject.AddComponent<Widget>();
    // Pinned to the list's top edge and as wide as the list, so sizeDelta adds nothing to the
    // width and gives the full height of all rows.
    content.SetAnchors({0, 1}, {1, 1});
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, contentHeight};
    content.SetAnchoredPosition({0, 0});
    auto& scroll = list.AddComponent<ScrollView>();
    scroll.content = &content;
    scroll.horizontal = false;

    for (std::size_t i = 0; i < options.size(); ++i) {
        Object& item = scene.Create("Item " + std::to_string(i) + ": " + options[i].text, &contentObject);
        auto& itemImage = item.AddComponent<Image>();
        itemImage.color = static_cast<int>(i) == value_ ? selectedItemColor : itemColor;
        itemImage.SetAnchors({0, 1}, {1, 1});
        itemImage.pivot = {0.5f, 1};
        itemImage.sizeDelta = {0, itemHeight};
        // Rows stack downwards from the top: at a height of 30, row 2 sits at -60.
        itemImage.SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        int index = static_cast<int>(i);
        // The row lives under the root, not under the drop-down, so it holds a checked reference
        // in case its owner dies first.
        Ref<Dropdown> owner(this);
        item.AddComponent<Button>().onClick.Add([owner, index] {
            if (owner) owner->Pick(index);
        });
        auto& text = scene.Create("Label", &item).AddComponent<Label>();
        text.Stretch({10, 0}, {-10, 0});
        text.text = options[i].text;
        text.fontSize = itemFontSize;
        text.color = itemTextColor;
        text.alignment = TextAlignment::MiddleLeft;
    }
}

// Does nothing when the list is closed, and only forgets objects that are already gone or being
// destroyed.
void Dropdown::Hide() {
    for (Ref<Object>* r : {&list_, &blocker_}) {
        if (Object* o = r->Get(); o && !o->destroying()) {
            // Switched off first, so it stops showing at once whenever the destruction itself
            // takes place.
            o->SetActive(false);
            world().Destroy(*o);
        }
        *r = nullptr;
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list is not a child of this object, so disabling the drop-down would otherwise leave it
    // open.
    Hide();
}

}  // namespace pe
