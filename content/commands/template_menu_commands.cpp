// The commands that read what the template menus draw: whether a widget is on the screen at all (an
// object can be active under a fading group at nothing), and which picture an image shows.
#include <string>

#include "content/commands/script_commands.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace commands {

namespace {

int ExpectDrawn(Call& call) {
    bool want = false;
    if (!call.Has(2) || !ParseBool(call.words[2], want)) return call.Usage();
    pe::Object* o = call.host.Find(call.words[1]);
    const pe::Widget* widget = o ? o->GetComponent<pe::Widget>() : nullptr;
    // Drawn: active, and every fading group above it lets some of it through.
    const bool drawn = widget && widget->layout().groupAlpha > 0;
    if (drawn != want)
        return call.Fail(1, "expect-drawn " + call.words[1] + ": expected " + (want ? "true" : "false") +
                                ", found " + (drawn ? "true" : "false"));
    return 0;
}

int ExpectPicture(Call& call) {
    if (!call.Has(2)) return call.Usage();
    pe::Object* o = call.host.Find(call.words[1]);
    const pe::Image* image = o ? o->GetComponent<pe::Image>() : nullptr;
    if (!image) return call.Fail(1, "expect-picture: no active image \"" + call.words[1] + "\"");
    const std::string found = image->sprite ? image->sprite->name : "(none)";
    if (found != call.words[2])
        return call.Fail(
            1, "expect-picture " + call.words[1] + ": expected " + call.words[2] + ", found " + found);
    return 0;
}

}  // namespace

void AddTemplateMenuCommands(CommandTable& table) {
    table.Add({"expect-drawn", "expect-drawn OBJECT true|false",
               "whether an active widget shows through its fading groups", ExpectDrawn});
    table.Add({"expect-picture", "expect-picture OBJECT SPRITE", "the picture an image shows, by name",
               ExpectPicture});
}

}  // namespace commands
