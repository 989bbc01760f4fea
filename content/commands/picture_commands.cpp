// The command that reads how a picture is drawn: at its own shape (not stretched), and whether it covers
// the screen.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/commands/script_commands.h"
#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/ui/image.h"

namespace commands {

namespace {

std::string Size(pe::Vec2 size) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f x %.0f (%.3f)", size.x, size.y, size.y > 0 ? size.x / size.y : 0);
    return text;
}

// The box the picture is drawn in, in pixels: its rectangle, or with preserveAspect the largest box of
// the sprite's shape inside it, centred.
pe::Rect DrawnBox(const pe::Image& image) {
    pe::Rect r = image.screenRect();
    if (!image.preserveAspect || !image.sprite || r.height <= 0) return r;
    const float aspect = image.sprite->aspect();
    const pe::Vec2 size = r.width / r.height > aspect ? pe::Vec2(r.height * aspect, r.height)
                                                      : pe::Vec2(r.width, r.width / aspect);
    const pe::Vec2 at = r.center() - size * 0.5f;
    return {at.x, at.y, size.x, size.y};
}

// expect-picture-shape OBJECT [covers]: the picture on OBJECT is drawn at its sprite's shape (within 2 %),
// and with "covers" its box reaches past every edge of the screen.
int ExpectPicture(Call& call) {
    if (!call.Has(1) || (call.Has(2) && call.words[2] != "covers")) return call.Usage();
    pe::Object* o = call.host.Find(call.words[1]);
    const pe::Image* image = o ? o->GetComponent<pe::Image>() : nullptr;
    if (!image || !image->sprite || image->sprite->size.y <= 0)
        return call.Fail(1, call.name() + ": no active picture \"" + call.words[1] + "\"");
    if (!image->visible()) return call.Fail(1, call.name() + ": " + call.words[1] + " is not drawn");
    const pe::Rect box = DrawnBox(*image);
    const float want = image->sprite->aspect();
    const float drawn = box.height > 0 ? box.width / box.height : 0;
    const std::string found = "drawn " + Size(box.size()) + ", its picture is " + Size(image->sprite->size);
    if (std::abs(drawn / want - 1) > 0.02f)
        return call.Fail(1, call.name() + " " + call.words[1] + ": stretched, " + found);
    if (call.Has(2)) {
        const pe::Platform& p = call.host.platform();
        constexpr float kPixel = 1;
        if (box.xMin() > kPixel || box.yMin() > kPixel || box.xMax() < p.screenWidth() - kPixel ||
            box.yMax() < p.screenHeight() - kPixel)
            return call.Fail(1, call.name() + " " + call.words[1] + ": does not cover the " +
                                    std::to_string(p.screenWidth()) + " x " +
                                    std::to_string(p.screenHeight()) + " screen, " + found);
    }
    return 0;
}

}  // namespace

void AddPictureCommands(CommandTable& table) {
    table.Add({"expect-picture-shape", "expect-picture-shape OBJECT [covers]",
               "a picture drawn at its own shape (not stretched), covering the screen with \"covers\"",
               ExpectPicture});
}

}  // namespace commands
