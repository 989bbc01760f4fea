#include "content/menus/statistics_page.h"

#include <string>

#include "content/art/animals.h"
#include "content/menus/menu_kit.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/level/vn_statictics.h"
#include "game/menus/n_menu.h"

namespace content {
namespace {

namespace kit = content::menu_kit;
using pe::Vec2;

constexpr art::Species kSpecies[] = {
    art::Species::Triceratops,  art::Species::Diplodocus,     art::Species::Pachycephalosaurus,
    art::Species::Concavenator, art::Species::Giganotosaurus, art::Species::Deer,
    art::Species::Fox};
constexpr Vec2 kCardSize{200, 150};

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
    pe::PreferenceStore& prefs = pe::Prefs::Main();
    std::string record = "[skins]: " + std::to_string(prefs.GetInt("AllSkin"));
    record.append("    [stat_shots]: ").append(std::to_string(prefs.GetInt("shot")));
    record.append("    [stat_hits]: ").append(std::to_string(prefs.GetInt("onhit")));
    return record;
}

}  // namespace

VnStatictics& BuildStatisticsPage(pe::Scene& scene, pe::Object& parent) {
    kit::Text(scene, "Heading", parent, Vec2(0, 182), Vec2(600, 50), "[statistics]", 36, true).color =
        kit::kTitle;
    auto& page = parent.AddComponent<VnStatictics>();
    // Four cards in the first row, three in the second.
    int i = 0;
    for (art::Species species : kSpecies) {
        const std::string name = art::SpeciesName(species);
        const int row = i / 4, column = i % 4, inRow = row == 0 ? 4 : 3;
        const Vec2 at((static_cast<float>(column) - (static_cast<float>(inRow) - 1) / 2) * (kCardSize.x + 16),
                      62 - static_cast<float>(row) * (kCardSize.y + 16));
        pe::Image& card =
            kit::Panel(scene, name + "Card", parent, at, kCardSize, pe::Color(0.2f, 0.28f, 0.2f, 1));
        card.raycastTarget = false;
        VnStatictics::Animals entry;
        entry.name = name;
        entry.discription = name;
        entry.animal = &Picture(scene, "Taken", card.object(), "Trophy", kit::kTitle).object();
        entry.unlock =
            &Picture(scene, "Locked", card.object(), "Lock", pe::Color(0.6f, 0.6f, 0.6f, 1)).object();
        pe::Label& label = kit::Text(scene, "Name", card.object(), Vec2(0), Vec2(190, 30), "???", 18);
        label.Place(Vec2(0.5f, 0), Vec2(0, 22), Vec2(190, 30), Vec2(0.5f));
        entry.nameText = &label;
        page.animals.push_back(entry);
        ++i;
    }
    pe::Label& record =
        kit::Text(scene, names::kStatisticRecord, parent, Vec2(0, -196), Vec2(800, 40), Record(), 24, true);
    record.color = kit::kText;
    return page;
}

void AddStatisticsMenu(pe::Scene& scene, NMenu& menu, pe::Object& templateWidget) {
    pe::Button& button = kit::Button(scene, names::kStatisticButton, templateWidget, Vec2(0), Vec2(300, 60),
                                     "[statistics]", 26);
    button.object().GetComponent<pe::Image>()->Place(Vec2(0, 1), Vec2(174, -54), Vec2(300, 60));
    button.onClick.Add(&menu, &NMenu::OnStatisticButton_Click);
    pe::Image& panel = kit::Panel(scene, names::kStatisticPanel, templateWidget, Vec2(0, -35), Vec2(900, 450),
                                  pe::Color(kit::kPanel.x, kit::kPanel.y, kit::kPanel.z, 1));
    panel.object().SetActive(false);
    BuildStatisticsPage(scene, panel.object());
    menu.StatisticButton = &button.object();
    menu.StatisticPanel = &panel.object();
    menu.HasStatisticMenu = true;
}

}  // namespace content
