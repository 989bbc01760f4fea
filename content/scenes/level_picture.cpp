#include "content/scenes/level_picture.h"

#include "content/art/level_pictures.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/animals/bear_icons.h"

namespace content::level_picture {

void AddLevelPicture(pe::Scene& scene, pe::Object& panel, int levels) {
    auto& picture = scene.Create(kLevelPicture, &panel).AddComponent<pe::Image>();
    picture.raycastTarget = false;
    picture.Place(pe::Vec2(0.5f), pe::Vec2(0, -95), pe::Vec2(144, 90), pe::Vec2(0.5f));
    // Outside the panel, which stays hidden until the first pause: the picture is chosen on the hunt's
    // first frame.
    auto& icons = scene.Create("LevelPictureIcons").AddComponent<BearIcons>();
    icons.capMap = &picture;
    icons.capMaps = art::LevelPictures(scene.world().resources(), levels);
}

}  // namespace content::level_picture
