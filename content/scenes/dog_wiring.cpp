/*
 * Instantiates the dog from its registered template and, separately, builds the HUD objects that
 * control it. The two functions share no state, so the controls can stand on a screen whose map
 * never got a dog. AddDogControls creates the button, hint and notice first, then gives their
 * addresses to HelpDog and VnDogInterfaceControll, which drive them from there.
 */
#include "content/scenes/dog_wiring.h"

#include <string>

#include "content/animals/dog_template.h"
#include "content/art/companion_icons.h"
#include "content/menus/menu_kit.h"
#include "engine/core/check.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/animals/dog/help_dog.h"
#include "game/animals/dog/vn_dog_controll.h"
#include "game/animals/dog/vn_dog_interface_controll.h"

namespace content::dog_wiring {

namespace kit = content::menu_kit;
using pe::Vec2;

void AddDog(pe::Scene& scene, const hunt_kit::Ground& ground, const hunt_kit::Camp& camp) {
    pe::TemplateRef dogTemplate = scene.world().resources().Load<pe::Template>(kDogPrefab);
    // Returns before anything is created, so a missing template costs the scene its dog and
    // nothing else.
    if (!PE_REQUIRE(dogTemplate, "dog wiring: the dog's template is not registered")) return;
    // Beside the start, where the hunter first stands.
    pe::Object& dog = scene.Instantiate(*dogTemplate, ground.At(-1.5f, -8), pe::kIdentityRotation);
    dog.name = kDog;
    // Relies on the template carrying VnDogControll. Without a vehicle, carTransform keeps the
    // value the template gave it.
    if (camp.vehicle) dog.GetComponent<VnDogControll>()->carTransform = camp.vehicle;
}

void AddDogControls(pe::Scene& scene, pe::Object& hud) {
    pe::Resources& resources = scene.world().resources();
    // Has to come before the sprite lookups below, which find the icons by path.
    art::RegisterCompanionIcons(resources);
    auto sprite = [&](const char* name) {
        return resources.Load<pe::Sprite>(std::string("Sprites/UI/") + name);
    };

    pe::Object& controls = scene.Create(kDogControls, &hud);
    controls.AddComponent<pe::Widget>().Stretch();

    // The button on the right edge, above the weapon's buttons.
    pe::Object& buttonObject = scene.Create(kDogButton, &controls);
    auto& face = buttonObject.AddComponent<pe::Image>();
    face.sprite = sprite(art::kDogIdleSprite);
    // The pivot is the centre, so the 88-unit face ends 70 - 44 = 26 units short of the right
    // edge.
    face.Place(Vec2(1, 0.5f), Vec2(-70, 70), Vec2(88), Vec2(0.5f));
    auto& button = buttonObject.AddComponent<pe::Button>();

    pe::Label& hint = kit::Text(scene, kDogHint, controls, Vec2(0), Vec2(640, 40), "", 26);
    hint.Place(Vec2(0.5f, 0), Vec2(0, 150), Vec2(640, 40));
    pe::Label& notice = kit::Text(scene, kDogNotice, controls, Vec2(0), Vec2(640, 40), "", 26);
    // 46 units above the hint; both labels are 40 high, so they can show together with 6 units
    // between them.
    notice.Place(Vec2(0.5f, 0), Vec2(0, 196), Vec2(640, 40));
    notice.color = kit::kTitle;

    auto& help = controls.AddComponent<HelpDog>();
    help.messageText = &hint;
    help.delta = 0.6f;
    help.showTime = 15;

    // Outside the controls it hides: it must run to find out whether there is a dog at all.
    auto& ui = scene.Create("DogInterface", &hud).AddComponent<VnDogInterfaceControll>();
    ui.button = &button;
    ui.dogImage = &face;
    // Shares the sprite the face starts with, so the idle look is the same before and after a
    // search.
    ui.InactiveButton = face.sprite;
    ui.ActiveButton = sprite(art::kDogSearchSprite);
    ui.controls = &controls;
    ui.notice = &notice;
}

}  // namespace content::dog_wiring
