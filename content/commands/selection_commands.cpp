// The commands that read the choosing screens: a carousel's centred item, a card's mark and price line,
// and the weapon in the hunter's hands; and the drag of a finger or the mouse across a carousel.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "content/commands/script_commands.h"
#include "content/weapons/weapons.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/snap_carousel.h"
#include "engine/ui/widget.h"
#include "game/weapons/gun_handdle.h"

namespace commands {

namespace {

// Reads words[1], so the caller must have checked the word count first. On nullptr the failure is
// already recorded in the call, and the handler only has to return 1.
pe::SnapCarousel* FindCarousel(Call& call) {
    pe::Object* o = call.host.Find(call.words[1]);
    pe::SnapCarousel* carousel = o ? o->GetComponent<pe::SnapCarousel>() : nullptr;
    if (!carousel) call.Fail(1, call.name() + ": no active carousel \"" + call.words[1] + "\"");
    return carousel;
}

// Counts active children only, since i advances only when activeSelf holds: with A, an inactive B
// and C, index 1 is C. A negative index or one past the end gives nullptr.
pe::Object* Item(const pe::SnapCarousel& carousel, int index) {
    pe::Widget* content = carousel.content.Get();
    if (!content) return nullptr;
    int i = 0;
    for (pe::Object* child : content->object().children())
        if (child->activeSelf() && i++ == index) return child;
    return nullptr;
}

// A card that lacks the named child counts as not showing it, so cards need not carry every mark.
bool Shown(const pe::Object& card, const char* name) {
    const pe::Object* o = card.FindChild(name);
    return o && o->activeSelf();
}

// "selected", "owned", "locked" or "open", then the card's status line (its price, or the stars it needs).
std::string Describe(const pe::Object& card) {
    // The first mark shown wins: a card showing both "Selected" and "Owned" is described as
    // "selected", and "open" is what remains when none of the three is shown.
    const char* mark = Shown(card, "Selected") ? "selected"
                       : Shown(card, "Owned")  ? "owned"
                       : Shown(card, "Lock")   ? "locked"
                                               : "open";
    std::string line = mark;
    // Each active, non-empty label is appended after a blank, "Status" before "StarsNeeded", so a
    // locked card whose status reads 500 becomes "locked 500".
    for (const char* name : {"Status", "StarsNeeded"}) {
        const pe::Object* o = card.FindChild(name);
        const auto* label = o && o->activeSelf() ? o->GetComponent<pe::Label>() : nullptr;
        if (label && !label->text.empty()) line += " " + label->text;
    }
    return line;
}

int ExpectCentred(Call& call) {
    if (!call.Has(2)) return call.Usage();
    pe::SnapCarousel* carousel = FindCarousel(call);
    if (!carousel) return 1;
    pe::Object* centred = Item(*carousel, carousel->centred());
    // An index without an item turns into a readable name, so the mismatch is reported in the same
    // way as a wrong item.
    const std::string found = centred ? centred->name : "(no item)";
    if (found != call.words[2])
        return call.Fail(
            1, "expect-centred " + call.words[1] + ": expected " + call.words[2] + ", found " + found);
    return 0;
}

// Needs words[1] and words[2] to be present. Every nullptr return leaves a message in the call,
// either from FindCarousel or from here, and a carousel without content is reported as having no
// such card.
pe::Object* Card(Call& call) {
    pe::SnapCarousel* carousel = FindCarousel(call);
    if (!carousel) return nullptr;
    pe::Widget* content = carousel->content.Get();
    pe::Object* card = content ? content->object().FindChild(call.words[2]) : nullptr;
    if (!card) call.Fail(1, call.name() + ": " + call.words[1] + " has no card \"" + call.words[2] + "\"");
    return card;
}

int ExpectCard(Call& call) {
    if (!call.Has(3)) return call.Usage();
    pe::Object* card = Card(call);
    if (!card) return 1;
    // Taken from the raw line because the status may contain blanks, which would split it over
    // several words.
    const std::string expected = call.RestAfter(3);
    const std::string found = Describe(*card);
    // The mark alone, or the mark with the status line.
    const bool markOnly = expected.find(' ') == std::string::npos;
    // Against a found "locked 500", an expected "locked" is compared with the text before the
    // first blank and passes, while "locked 400" is compared whole and fails. A found text without
    // a blank is kept entire by substr.
    if (markOnly ? found.substr(0, found.find(' ')) != expected : found != expected)
        return call.Fail(1, "expect-card " + call.words[1] + " " + call.words[2] + ": expected \"" +
                                expected + "\", found \"" + found + "\"");
    return 0;
}

int PrintCard(Call& call) {
    if (!call.Has(2)) return call.Usage();
    pe::Object* card = Card(call);
    if (!card) return 1;
    call.out << call.words[2] << " = " << Describe(*card) << '\n';
    return 0;
}

int ExpectHeldWeaponName(Call& call) {
    if (!call.Has(1)) return call.Usage();
    GunHanddle* holder = GunHanddle::instance.Get();
    const auto& names = holder ? holder->guns : std::vector<std::string>{};
    // The index is checked against both ends of the list before it is used. No holder, no current
    // gun or an index out of range all count as holding nothing, and "(nothing)" can itself be the
    // expected word.
    const bool holding = holder && holder->CurrentGun.Get() && holder->GunIndex >= 0 &&
                         static_cast<std::size_t>(holder->GunIndex) < names.size();
    const std::string found = holding ? names[static_cast<std::size_t>(holder->GunIndex)] : "(nothing)";
    if (found != call.words[1])
        return call.Fail(1, "expect-held-weapon: expected " + call.words[1] + ", found " + found);
    return 0;
}

// The mouse pressed on the centre of an object, moved by (DX, DY) design units of that object at an even
// pace over SECONDS of unscaled time, and released there.
int Drag(Call& call) {
    if (!call.Has(4)) return call.Usage();
    char* end = nullptr;
    float numbers[3];
    for (int i = 0; i < 3; ++i) {
        const std::string& word = call.words[static_cast<std::size_t>(i) + 2];
        numbers[i] = std::strtof(word.c_str(), &end);
        // The first test catches a word with no number at all, the second one with text after it,
        // such as "12px". Both are refused before any input is injected.
        if (end == word.c_str() || *end != '\0') return call.Usage();
    }
    const double seconds = numbers[2];
    if (seconds <= 0) return call.Usage();
    pe::Object* o = call.host.Find(call.words[1]);
    pe::Widget* widget = o ? o->GetComponent<pe::Widget>() : nullptr;
    if (!widget) return call.Fail(1, "drag: no active widget \"" + call.words[1] + "\"");
    const pe::Vec2 centre = widget->rect().center();
    // Both end points are turned into screen positions before the press, because the drag may move
    // the widget itself and a later conversion would shift the target.
    const pe::Vec2 from = widget->LocalToScreen(centre);
    const pe::Vec2 to = widget->LocalToScreen(centre + pe::Vec2(numbers[0], numbers[1]));
    pe::Input& input = call.host.input();
    input.InjectMouseMove(from);
    input.InjectMouseButton(0, true);
    // One frame with the button down at the start point lets the press be seen before the movement
    // begins; the clock is read after it, so this frame does not count towards the duration.
    call.host.Step(1);
    const double start = call.host.world().time().unscaledTime;
    // A frame of at least a millisecond, or the drag ends all the same.
    const int frames = static_cast<int>(seconds * 1000) + 1;
    // The frame count is only an upper bound, 501 for half a second; normally the elapsed time
    // ends the loop.
    for (int frame = 0; frame < frames; ++frame) {
        call.host.Step(1);
        // Progress follows the clock, and the cap makes the last move land exactly on the target:
        // 0.05 seconds in frames of 0.02 gives 0.4, 0.8 and then 1 instead of 1.2.
        const double done = std::min((call.host.world().time().unscaledTime - start) / seconds, 1.0);
        input.InjectMouseMove(from + (to - from) * static_cast<float>(done));
        if (done >= 1) break;
    }
    input.InjectMouseButton(0, false);
    // The last move and the release are injected after the loop's final step, so one more frame is
    // needed for the game to receive them.
    call.host.Step(1);
    return 0;
}

}  // namespace

// Each name must be new to the table, as Add aborts the program on a repeated one.
void AddSelectionCommands(CommandTable& table) {
    table.Add({"drag", "drag OBJECT DX DY SECONDS",
               "drag the mouse from an object's centre by DX, DY design units in SECONDS, and let go", Drag});
    table.Add({"expect-centred", "expect-centred CAROUSEL ITEM",
               "the item a carousel rests on (or glides to)", ExpectCentred});
    table.Add({"expect-card", "expect-card CAROUSEL ITEM selected|owned|locked|open [STATUS]",
               "a card's mark, and with STATUS its price or stars line", ExpectCard});
    table.Add({"print-card", "print-card CAROUSEL ITEM", "print a card's mark and status line", PrintCard});
    table.Add({"expect-held-weapon", "expect-held-weapon NAME", "the template name of the weapon in hand",
               ExpectHeldWeaponName});
}

}  // namespace commands
