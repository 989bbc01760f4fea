#pragma once
// The ways the menus keep a full-screen picture in its shape on every screen (4:3 tablets to 19.5:9
// phones), built from the fitter and the two layout helpers of game/settings/picture_shape.h.
namespace pe {
class Object;
}

namespace content {

// The picture (an image on `picture`) covers its parent without being stretched: as large as needed to
// cover it, centred, the rest cut off by the screen.
void CoverKeepingShape(pe::Object& picture);
// On a landscape screen the picture is as high as its anchors make it and as wide as its shape gives,
// centred where its anchors put it; on a screen that is not wider than tall it fills its anchors.
void KeepShapeByHeight(pe::Object& picture);

}  // namespace content
