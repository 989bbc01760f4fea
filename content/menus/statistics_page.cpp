/*
 * Builds the statistics page and hooks it into a menu. BuildStatisticsPage puts a VnStatictics
 * component on the parent, lays out the two pages in a swipeable view and lets TrophyHeads fill
 * the component's list with pointers to the pictures and label of each species card. The hunting
 * record is plain text, put together from the stored preferences while the page is built.
 * AddStatisticsMenu wraps all this in a hidden panel and gives the menu the panel and the button
 * that opens it.
 */
#include "content/menus/statistics_page.h"

#include <string>

#include "content/art/animals.h"
#include "content/menus/card_kit.h"
#include "content/menus/carousel_kit.h"
#include "content/menus/carousel_pages.h"
#include "content/menus/menu_kit.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/level/vn_statictics.h"
#include "game/menus/n_menu.h"
#include "game/shop/fixed_carousels.h"
#include "game/shop/paged_carousels.h"

namespace content {
namespace {

namespace kit = content::menu_kit;
using pe::Vec2;

// This order is the order of the cards in the row and of the entries in VnStatictics::animals.
constexpr art::Species kSpecies[] = {
    art::Species::Triceratops,  art::Species::Diplodocus,     art::Species::Pachycephalosaurus,
    art::Species::Concavenator, art::Species::Giganotosaurus, art::Species::Deer,
    art::Species::Fox};
// The row is 700 wide and its cards stand 300 apart, so a neighbour of the front card spans 180 to
// 420 from the middle. The row ends at 350, which leaves 170 of the neighbour's 240 units in view.
constexpr Vec2 kCardSize{240, 220};
constexpr Vec2 kPageSize{720, 300};

// Adds a 72-unit picture slightly above the middle of its parent, leaving room for the name below.
// It ignores the pointer, so a click on it goes to the card's button.
pe::Image& Picture(pe::Scene& scene, const char* name, pe::Object& parent, const char* sprite,
                   pe::Color color) {
    auto& image = scene.Create(name, &parent).AddComponent<pe::Image>();
    image.sprite = scene.world().resources().Load<pe::Sprite>(std::string("Sprites/UI/") + sprite);
    image.color = color;
    image.raycastTarget = false;
    image.Place(Vec2(0.5f), Vec2(0, 18), Vec2(72), Vec2(0.5f));
    return image;
}

// "[key]"s are localized once the table is read.
std::string Record() {
    // The numbers are read once, as the page is built; the label made from them holds a finished
    // string, not a live view of the preferences.
    pe::PreferenceStore& prefs = pe::Prefs::Main();
    std::string record = "[skins]: " + std::to_string(prefs.GetInt("AllSkin"));
    record.append("    [stat_shots]: ").append(std::to_string(prefs.GetInt("shot")));
    record.append("    [stat_hits]: ").append(std::to_string(prefs.GetInt("onhit")));
    return record;
}

// A page of the trophy pages: as large as their view.
pe::Object& Page(pe::Scene& scene, pe::Widget& pages, const char* name) {
    auto& page = scene.Create(name, &pages.object()).AddComponent<pe::Widget>();
    page.Place(Vec2(0.5f), Vec2(0), kPageSize);
    return page.object();
}

// The trophies: a head for every species, gliding to rest with one in front.
void TrophyHeads(pe::Scene& scene, pe::Object& page, VnStatictics& statistics) {
    auto& heads = content::carousel_kit::CarouselRow<VnScrollHeadControll>(scene, page, "TrophyHeads",
                                                                           Vec2(0), kPageSize - Vec2(20, 20));
    heads.takesKeys = true;
    // Closer than the carousel's own spacing, so that the heads beside the one in front show in the page.
    heads.spacing = 300;
    // A card's click index is the size of the animals list before its own entry is added: 0 for
    // Triceratops, 6 for Fox. That equals its place in the row as long as the list starts empty
    // and every pass adds exactly one entry.
    for (art::Species species : kSpecies) {
        const std::string name = art::SpeciesName(species);
        pe::Image& card = kit::Panel(scene, name + "Card", heads.content->object(), Vec2(0), kCardSize,
                                     pe::Color(0.2f, 0.28f, 0.2f, 1));
        card.object().AddComponent<pe::CanvasGroup>();
        // A head off centre comes to the front when clicked.
        card.object().AddComponent<pe::Button>().onClick.Add(static_cast<pe::SnapCarousel*>(&heads),
                                                             &pe::SnapCarousel::Choose,
                                                             static_cast<int>(statistics.animals.size()));
        // The trophy and the lock are both made, at the same spot, and the entry points to both so
        // that one can be shown in place of the other.
        VnStatictics::Animals entry;
        entry.name = name;
        entry.discription = name;
        entry.animal = &Picture(scene, "Taken", card.object(), "Trophy", kit::kTitle).object();
        entry.unlock =
            &Picture(scene, "Locked", card.object(), "Lock", pe::Color(0.6f, 0.6f, 0.6f, 1)).object();
        pe::Label& label = kit::Text(scene, "Name", card.object(), Vec2(0), Vec2(230, 40), "???", 26);
        // Text centred the label; this ties it to the card's bottom edge instead, its middle 34
        // units up. It then reaches from 14 to 54, clear of the picture, which starts at 92.
        label.Place(Vec2(0.5f, 0), Vec2(0, 34), Vec2(230, 40), Vec2(0.5f));
        entry.nameText = &label;
        statistics.animals.push_back(entry);
    }
}

}  // namespace

VnStatictics& BuildStatisticsPage(pe::Scene& scene, pe::Object& parent) {
    kit::Text(scene, "Heading", parent, Vec2(0, 182), Vec2(600, 50), "[statistics]", 36, true).color =
        kit::kTitle;
    auto& page = parent.AddComponent<VnStatictics>();
    // Two pages, turned by a swipe or the arrows beside them: the trophies, and the hunting record.
    pe::Widget& pagesContent =
        content::card_kit::CardView(scene, parent, "TrophyPages", Vec2(0, -8), kPageSize);
    // The paging component belongs on the view, the parent of the content that CardView returns,
    // because it is the content that moves inside the view.
    auto& pages = pagesContent.object().parent()->AddComponent<ScrollSnapRectTrophey>();
    pages.content = &pagesContent;
    TrophyHeads(scene, Page(scene, pagesContent, "TrophyPage"), page);
    pe::Object& recordPage = Page(scene, pagesContent, "RecordPage");
    pe::Label& record = kit::Text(scene, names::kStatisticRecord, recordPage, Vec2(0, -110), Vec2(680, 40),
                                  Record(), 24, true);
    record.color = kit::kText;
    // The pages reach 360 units to either side and the arrows' inner edges lie at 368, so the
    // arrows stay outside the swiped area.
    pages.prevButton =
        &kit::Button(scene, "TrophyPrevButton", parent, Vec2(-400, -8), Vec2(64, 64), "<", 30).object();
    pages.nextButton =
        &kit::Button(scene, "TrophyNextButton", parent, Vec2(400, -8), Vec2(64, 64), ">", 30).object();
    // The 2 has to match the number of Page calls above. The view ends at -158 (-8 less half of
    // 300), so the dots at -182 sit just below it.
    content::carousel_pages::PageIndicators(scene, parent, pages, 2, Vec2(0, -182));
    return page;
}

void AddStatisticsMenu(pe::Scene& scene, NMenu& menu, pe::Object& templateWidget) {
    pe::Button& button = kit::Button(scene, names::kStatisticButton, templateWidget, Vec2(0), Vec2(300, 60),
                                     "[statistics]", 26);
    button.object().GetComponent<pe::Image>()->Place(Vec2(0, 1), Vec2(174, -54), Vec2(300, 60));
    button.onClick.Add(&menu, &NMenu::OnStatisticButton_Click);
    // Takes the red, green and blue of kPanel but a full alpha, so the menu behind does not show
    // through the page.
    pe::Image& panel = kit::Panel(scene, names::kStatisticPanel, templateWidget, Vec2(0, -35), Vec2(900, 450),
                                  pe::Color(kit::kPanel.x, kit::kPanel.y, kit::kPanel.z, 1));
    // The page starts closed; its content is built into the inactive panel all the same.
    panel.object().SetActive(false);
    BuildStatisticsPage(scene, panel.object());
    menu.StatisticButton = &button.object();
    menu.StatisticPanel = &panel.object();
    // Set last, when both pointers are in place, so that the flag stands for a complete menu.
    menu.HasStatisticMenu = true;
}

}  // namespace content
