/*
 * Gives scripts their commands over the engine: running frames, injecting input, reading and
 * writing preferences, and checking what the world shows. AddEngineCommands enters each name with
 * its usage, help and handler in the table. A handler gets the line as a Call, checks the words
 * and then acts on the run through call.host. It returns 0 on success and otherwise what Usage or
 * Fail gives back, with 1 for a world that is not as the line needs and 2 for a line that cannot
 * be carried out. Several commands run frames themselves, so the next line finds their effect in
 * place.
 */
#include "app/runtime/engine_commands.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <ostream>
#include <utility>

#include "app/runtime/readability.h"
#include "content/commands/player_look.h"
#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/kits/camera_shake.h"
#include "engine/ui/widget.h"

namespace runtime {
namespace {

using commands::Call;
using commands::FloatText;
using commands::ParseBool;
using commands::ParseNumber;

// No result means the word is not a kind. SetPref takes that as wrong usage, while
// PrintOrExpectPref then reads the word as the key.
std::optional<pe::PrefKind> KindFromWord(const std::string& w) {
    if (w == "int") return pe::PrefKind::Int;
    if (w == "float") return pe::PrefKind::Float;
    if (w == "string") return pe::PrefKind::String;
    return std::nullopt;
}

// The same words that KindFromWord accepts, so a kind named in a failure message can be copied
// into the script line.
const char* KindName(pe::PrefKind k) {
    switch (k) {
        case pe::PrefKind::Int:
            return "int";
        case pe::PrefKind::Float:
            return "float";
        case pe::PrefKind::String:
            return "string";
    }
    return "?";
}

// Returns the value as text, and nothing when the key has no value of the kind asked for; it does
// not try the other kinds.
std::optional<std::string> ReadPref(pe::PreferenceStore& store, pe::PrefKind kind, const std::string& key) {
    switch (kind) {
        case pe::PrefKind::Int:
            if (auto v = store.FindInt(key)) return std::to_string(*v);
            break;
        case pe::PrefKind::Float:
            if (auto v = store.FindFloat(key)) return FloatText(*v);
            break;
        case pe::PrefKind::String:
            if (auto v = store.FindString(key)) return *v;
            break;
    }
    return std::nullopt;
}

// Prints the object and then its children, each level two spaces further in. The callers start at
// depth 1 to set the roots off from their heading.
void PrintTree(std::ostream& out, pe::Object& o, int depth) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o.name;
    if (!o.activeSelf()) out << " (inactive)";
    if (o.tag != "Untagged") out << " [" << o.tag << "]";
    std::string types;
    for (const auto& c : o.components()) {
        // A component that is being destroyed can still be in the list, but it is no longer part
        // of what the object does, so it is left out.
        if (c->destroying()) continue;
        types += types.empty() ? "" : ", ";
        types += c->TypeName();
    }
    if (!types.empty()) out << " : " << types;
    out << '\n';
    for (pe::Object* c : o.children()) PrintTree(out, *c, depth + 1);
}

// Mouse buttons by the names scripts use beside the keys: Mouse0 (left, shoots), Mouse1 (right, zooms),
// Mouse2 (middle).
std::optional<int> MouseButtonFromName(const std::string& name) {
    // Kept in lower case because the name is lowered before the comparison: "Mouse0" and "MOUSE0"
    // both become "mouse0".
    static const std::pair<const char*, int> names[] = {
        {"mouse0", 0}, {"mouse1", 1}, {"mouse2", 2}, {"mouseleft", 0}, {"mouseright", 1}, {"mousemiddle", 2}};
    std::string lower;
    // std::tolower is undefined for negative values, which a plain char may have for letters
    // outside ASCII; hence the cast to unsigned char.
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [n, button] : names)
        if (lower == n) return button;
    return std::nullopt;
}

int Frames(Call& call) {
    int n = 0;
    // The order of the tests matters: words[1] may be read only after Has(1). Zero is accepted, a
    // negative count is not.
    if (!call.Has(1) || !ParseNumber(call.words[1], n) || n < 0) return call.Usage();
    call.host.Step(n);
    return 0;
}

int Seconds(Call& call) {
    double s = 0;
    // Fractions are fine, so "seconds 0.5" asks for half a second of game time.
    if (!call.Has(1) || !ParseNumber(call.words[1], s) || s < 0) return call.Usage();
    call.host.StepSeconds(s);
    return 0;
}

// key: down for one frame and up the next; hold and release: one frame each.
int KeyOrButton(Call& call) {
    if (!call.Has(1)) return call.Usage();
    const std::string& cmd = call.name();
    pe::Input& input = call.host.input();
    if (auto button = MouseButtonFromName(call.words[1])) {
        if (cmd == "key")
            input.InjectMousePress(*button);
        else
            input.InjectMouseButton(*button, cmd == "hold");
    } else {
        auto key = pe::KeyFromName(call.words[1]);
        if (!key) return call.Fail(2, "unknown key \"" + call.words[1] + "\"");
        if (cmd == "key")
            input.InjectKeyPress(*key);
        else if (cmd == "hold")
            input.InjectKeyDown(*key);
        else
            input.InjectKeyUp(*key);
    }
    // A tap gets its second frame here, so the key is up again before the next command runs.
    // Without it two taps in a row could merge into one long press.
    call.host.Step(cmd == "key" ? 2 : 1);
    return 0;
}

// The value is parsed before the store is touched, so a line with a bad number changes nothing and
// reports no write.
int SetPref(Call& call) {
    if (!call.Has(3)) return call.Usage();
    auto kind = KindFromWord(call.words[1]);
    if (!kind) return call.Usage();
    const std::string& key = call.words[2];
    auto& store = call.host.prefs();
    if (*kind == pe::PrefKind::Int) {
        int32_t v = 0;
        if (!ParseNumber(call.words[3], v))
            return call.Fail(2, "set-pref: \"" + call.words[3] + "\" is not an int");
        store.SetInt(key, v);
    } else if (*kind == pe::PrefKind::Float) {
        float v = 0;
        if (!ParseNumber(call.words[3], v))
            return call.Fail(2, "set-pref: \"" + call.words[3] + "\" is not a float");
        store.SetFloat(key, v);
    } else {
        // A string is the rest of the line, spaces included, where a number is a single word.
        store.SetString(key, call.RestAfter(3));
    }
    // Comes after the store holds the new value, so that whatever follows from the notice can
    // already read it.
    call.table.PreferenceWritten(key);
    return 0;
}

// Serves print-pref and expect-pref. The kind is optional in both, so the place of the key, at, is
// 1 without it and 2 with it.
int PrintOrExpectPref(Call& call) {
    const bool expect = call.name() == "expect-pref";
    std::size_t at = 1;
    std::optional<pe::PrefKind> kind;
    // A kind word counts as the kind only if enough words follow. "expect-pref int 5" therefore
    // checks a key called "int" for the value 5, while "expect-pref int 5 7" checks the int under
    // the key "5" for the value 7.
    if (call.Has(1) && KindFromWord(call.words[1]) && call.Has(expect ? 3 : 2)) {
        kind = KindFromWord(call.words[1]);
        at = 2;
    }
    if (!call.Has(at + (expect ? 1 : 0))) return call.Usage();
    const std::string& key = call.words[at];
    auto& store = call.host.prefs();
    // Without a kind the store is asked which ones the key has. One is taken; several are refused,
    // because picking one could check the wrong value; none leaves kind empty and the key counts
    // as missing.
    if (!kind) {
        auto kinds = store.KindsOf(key);
        if (kinds.size() > 1) {
            std::string list;
            for (auto k : kinds) list += std::string(list.empty() ? "" : ", ") + KindName(k);
            return call.Fail(
                1, call.name() + " " + key + ": the key holds several kinds (" + list + "); name the kind");
        }
        if (kinds.size() == 1) kind = kinds[0];
    }
    std::optional<std::string> actual = kind ? ReadPref(store, *kind, key) : std::nullopt;
    if (!expect) {
        // A missing key is an answer here and not a failure: print-pref returns 0 for it.
        call.out << key << " = " << (actual ? *actual : "(missing)") << '\n';
        return 0;
    }
    std::string expected = call.RestAfter(static_cast<int>(at) + 1);
    bool ok = false;
    if (actual) {
        if (*kind == pe::PrefKind::Float) {
            float e = 0, a = 0;
            // The margin is relative above 1 and fixed below it: an expected 1000 allows a
            // difference of 0.001, an expected 0.5 one of 0.000001. An expected text that is not a
            // number fails the check.
            ok = ParseNumber(expected, e) && ParseNumber(*actual, a) &&
                 std::abs(e - a) <= 1e-6f * std::max(1.0f, std::abs(e));
        } else if (*kind == pe::PrefKind::Int) {
            int32_t e = 0;
            // The expected number is read and written out again, so both sides have the form
            // std::to_string gives and can be compared as text.
            ok = ParseNumber(expected, e) && std::to_string(e) == *actual;
        } else {
            ok = expected == *actual;
        }
    }
    // Reading *kind in the message is allowed because actual can only be set when a kind was
    // found.
    if (!ok)
        return call.Fail(1, "expect-pref " + key + ": expected " + expected + ", found " +
                                (actual ? *actual + " (" + KindName(*kind) + ")" : "(missing)"));
    return 0;
}

int PrintScene(Call& call) {
    call.out << call.host.world().activeScene().name() << '\n';
    return 0;
}

int ExpectScene(Call& call) {
    if (!call.Has(1)) return call.Usage();
    const std::string& actual = call.host.world().activeScene().name();
    if (actual != call.words[1])
        return call.Fail(1, "expect-scene: expected " + call.words[1] + ", found " + actual);
    return 0;
}

int PrintTreeCommand(Call& call) {
    pe::World& world = call.host.world();
    call.out << "scene " << world.activeScene().name() << '\n';
    for (pe::Object* root : world.activeScene().Roots()) PrintTree(call.out, *root, 1);
    // Objects that outlive a scene change belong to a scene of their own and would not turn up
    // under the active one. The heading is left out when there are none.
    auto kept = world.persistentScene().Roots();
    if (!kept.empty()) {
        call.out << "kept across scenes\n";
        for (pe::Object* root : kept) PrintTree(call.out, *root, 1);
    }
    return 0;
}

int ExpectActive(Call& call) {
    bool want = false;
    if (!call.Has(2) || !ParseBool(call.words[2], want)) return call.Usage();
    // Only whether the search finds the object counts. An expected false therefore also passes for
    // a name that does not exist at all, so a misspelt name goes unnoticed there.
    bool actual = call.host.Find(call.words[1]) != nullptr;
    if (actual != want)
        return call.Fail(1, "expect-active " + call.words[1] + ": expected " + (want ? "true" : "false") +
                                ", found " + (actual ? "true" : "false"));
    return 0;
}

int ExpectText(Call& call) {
    if (!call.Has(1)) return call.Usage();
    // Only the object's name is required. Without further words the expected text is empty, which
    // is how a script checks for an empty label.
    std::string expected = call.RestAfter(2);
    auto actual = call.host.Text(call.words[1]);
    // No label at all is reported apart from a label with the wrong text, so an empty text and a
    // missing object are not confused.
    if (!actual)
        return call.Fail(1, "expect-text " + call.words[1] + ": no active object with a label by that name");
    if (*actual != expected)
        return call.Fail(
            1, "expect-text " + call.words[1] + ": expected \"" + expected + "\", found \"" + *actual + "\"");
    return 0;
}

int PrintText(Call& call) {
    if (!call.Has(1)) return call.Usage();
    auto text = call.host.Text(call.words[1]);
    // The quotes tell an empty text from a missing label, and show spaces at either end.
    call.out << call.words[1] << " = " << (text ? "\"" + *text + "\"" : "(no label)") << '\n';
    return 0;
}

// expect-timescale VALUE, or below|above VALUE.
int ExpectTimescale(Call& call) {
    const bool compare = call.Has(2) && (call.words[1] == "below" || call.words[1] == "above");
    // The inner choice creates a new string, and binding it to the const reference keeps it alive
    // until the function ends. An empty value means the word is missing and leads to the usage
    // message.
    const std::string& value = compare ? call.words[2] : (call.Has(1) ? call.words[1] : "");
    float want = 0;
    if (value.empty() || !ParseNumber(value, want)) return call.Usage();
    float actual = call.host.world().time().timeScale;
    // A plain value allows a difference of 0.0001 for rounding. The two comparisons are strict: at
    // a rate of exactly 1 both "below 1" and "above 1" fail.
    const bool ok = !compare                   ? std::abs(actual - want) <= 1e-4f
                    : call.words[1] == "below" ? actual < want
                                               : actual > want;
    if (!ok)
        return call.Fail(1, "expect-timescale: expected " + (compare ? call.words[1] + " " : std::string()) +
                                value + ", found " + FloatText(actual));
    return 0;
}

int ExpectColor(Call& call) {
    // Alpha starts at 1 because it may be left out: "expect-color Icon 1 0 0" expects an opaque
    // red.
    float c[4] = {0, 0, 0, 1};
    bool ok = call.Has(4);
    // Red, green and blue are certain to be there after Has(4). The test inside the loop is for
    // the fourth number: it ends the loop when alpha is absent and leaves the default in place.
    for (int i = 0; ok && i < 4 && call.Has(static_cast<std::size_t>(i) + 2); ++i)
        ok = ParseNumber(call.words[static_cast<std::size_t>(i) + 2], c[i]);
    if (!ok) return call.Usage();
    pe::Object* o = call.host.Find(call.words[1]);
    auto* widget = o ? o->GetComponent<pe::Widget>() : nullptr;
    if (!widget) return call.Fail(1, "expect-color " + call.words[1] + ": no active widget by that name");
    pe::Color a = widget->color;
    // Each channel is compared by itself, so 0.5 also accepts 128/255, which is about 0.502.
    if (std::abs(a.x - c[0]) > 0.01f || std::abs(a.y - c[1]) > 0.01f || std::abs(a.z - c[2]) > 0.01f ||
        std::abs(a.w - c[3]) > 0.01f)
        return call.Fail(1, "expect-color " + call.words[1] + ": expected " + FloatText(c[0]) + " " +
                                FloatText(c[1]) + " " + FloatText(c[2]) + " " + FloatText(c[3]) + ", found " +
                                FloatText(a.x) + " " + FloatText(a.y) + " " + FloatText(a.z) + " " +
                                FloatText(a.w));
    return 0;
}

int Look(Call& call) {
    pe::FirstPersonController* fps = commands::PlayerLook(call.host.world());
    if (!fps) return call.Fail(1, "look: there is no player with a first-person look in this scene");
    float yaw = 0, pitch = 0;
    if (!call.Has(2) || !ParseNumber(call.words[1], yaw) || !ParseNumber(call.words[2], pitch))
        return call.Usage();
    commands::TurnLook(*fps, yaw, pitch);
    // Runs one frame so that the world has worked with the new direction before the next command
    // looks at it.
    call.host.Step(1);
    return 0;
}

int Place(Call& call) {
    float p[3] = {0, 0, 0};
    bool ok = call.Has(4);
    // The coordinates are words 2 to 4. The first one that is not a number ends the loop, and the
    // object has not been moved by then.
    for (int i = 0; ok && i < 3; ++i) ok = ParseNumber(call.words[static_cast<std::size_t>(i) + 2], p[i]);
    if (!ok) return call.Usage();
    pe::Object* o = call.host.Find(call.words[1]);
    if (!o) return call.Fail(1, "place: no active object \"" + call.words[1] + "\"");
    o->SetPosition({p[0], p[1], p[2]});
    // One frame with the object in its new place, so that the next command does not see the world
    // as it was before the move.
    call.host.Step(1);
    return 0;
}

int Click(Call& call) {
    if (!call.Has(1)) return call.Usage();
    std::string why;
    if (!call.host.Click(call.words[1], &why)) return call.Fail(1, "click " + call.words[1] + ": " + why);
    return 0;
}

int CallOperation(Call& call) {
    if (!call.Has(2)) return call.Usage();
    pe::Object* o = call.host.Find(call.words[1]);
    if (!o) return call.Fail(1, "call: no active object \"" + call.words[1] + "\"");
    // A result of 0 means that no component knew the operation, which would otherwise pass
    // silently. The argument is the rest of the line and may be empty.
    if (o->CallOperation(call.words[2], call.RestAfter(3)) == 0)
        return call.Fail(
            1, "call: no component of \"" + call.words[1] + "\" has the operation " + call.words[2]);
    return 0;
}

int FocusOrPause(Call& call) {
    bool value = false;
    if (!call.Has(1) || !ParseBool(call.words[1], value)) return call.Usage();
    // Null in a run with a window, where focus and pause come from the system and cannot be
    // injected. That is a mistake in how the script is run, hence the code 2.
    auto* headless = call.host.headless();
    if (!headless)
        return call.Fail(2, call.name() + ": only a headless run takes injected application events");
    if (call.name() == "focus")
        headless->InjectFocus(value);
    else
        headless->InjectPause(value);
    call.host.Step(1);
    return 0;
}

int LoadScene(Call& call) {
    if (!call.Has(1)) return call.Usage();
    if (!call.host.LoadScene(call.words[1]))
        return call.Fail(1, "load-scene: no scene \"" + call.words[1] + "\"");
    return 0;
}

int Screenshot(Call& call) {
    // The rest of the line, so a file name may contain spaces. An empty rest covers the missing
    // argument, and no separate test of the word count is needed.
    std::string file = call.RestAfter(1);
    if (file.empty()) return call.Usage();
    if (!call.host.Screenshot(file))
        return call.Fail(1, "screenshot: could not write " + file + " (is there a window?)");
    return 0;
}

int ExpectReadable(Call& call) {
    pe::Platform& platform = call.host.platform();
    // Judged at the current screen size, so the same scene can pass at one size and fail at
    // another. The size is part of the message for that reason.
    const auto problems =
        ReadabilityProblems(call.host.world(), platform.screenWidth(), platform.screenHeight());
    if (problems.empty()) return 0;
    std::string all = "expect-readable: " + std::to_string(problems.size()) + " problem(s) at " +
                      std::to_string(platform.screenWidth()) + " x " +
                      std::to_string(platform.screenHeight());
    // Every problem goes into the one message, a line each, so a single run shows them all.
    for (const std::string& p : problems) all += "\n  " + p;
    return call.Fail(1, all);
}

// The offset the camera shake puts on the view now: zero at rest, moving while something shakes it.
int PrintCameraOffset(Call& call) {
    pe::CameraShake* shake = pe::CameraShake::Find(call.host.world());
    if (!shake) return call.Fail(1, "print-camera-offset: nothing in this scene shakes the camera");
    const pe::Vec3& offset = shake->offset();
    call.out << "camera offset = " << FloatText(offset.x) << ' ' << FloatText(offset.y) << ' '
             << FloatText(offset.z) << '\n';
    return 0;
}

// Whether the view is shaken now: its shake offset is off zero by more than a tenth of a millimetre.
int ExpectCameraShake(Call& call) {
    bool want = false;
    if (!call.Has(1) || !ParseBool(call.words[1], want)) return call.Usage();
    pe::CameraShake* shake = pe::CameraShake::Find(call.host.world());
    // A scene without a camera shake fails even when false is expected: nothing could be measured,
    // and passing would hide that the script is in the wrong scene.
    if (!shake) return call.Fail(1, "expect-camera-shake: nothing in this scene shakes the camera");
    const pe::Vec3& offset = shake->offset();
    // Compares squares, which saves a square root: 1e-8 is 0.0001 squared. An offset of 0.0002
    // along one axis gives 4e-8 and counts as shaken, one of 0.00005 gives 2.5e-9 and counts as
    // still.
    const bool actual = pe::SqrDistance(offset, pe::Vec3(0)) > 1e-8f;
    if (actual == want) return 0;
    return call.Fail(1, std::string("expect-camera-shake: expected ") + (want ? "a shaken" : "a still") +
                            " view, found the offset " + FloatText(offset.x) + ' ' + FloatText(offset.y) +
                            ' ' + FloatText(offset.z));
}

int Quit(Call& call) {
    call.host.Quit();
    return 0;
}

}  // namespace

// Handlers that serve several commands tell them apart by the exact name entered here, so a name
// changed in this table has to be changed in its handler too.
void AddEngineCommands(commands::CommandTable& table) {
    table.Add({"frames", "frames N", "run N frames", Frames});
    table.Add({"seconds", "seconds S", "run frames for S seconds of game time", Seconds});
    // A row for each name, all with the same handler. KeyOrButton tests for "key" and "hold" and
    // takes any other name as a release.
    for (const char* name : {"key", "hold", "release"})
        table.Add({name, "key|hold|release NAME",
                   "press, hold, let go of a key or a mouse button (Mouse0..2)", KeyOrButton});
    table.Add({"set-pref", "set-pref int|float|string KEY VALUE", "write a preference", SetPref});
    table.Add({"print-pref", "print-pref [int|float|string] KEY", "print a preference", PrintOrExpectPref});
    table.Add({"expect-pref", "expect-pref [int|float|string] KEY VALUE",
               "fail unless the preference holds VALUE", PrintOrExpectPref});
    table.Add({"print-scene", "print-scene", "print the active scene's name", PrintScene});
    table.Add({"expect-scene", "expect-scene NAME", "fail unless NAME is the active scene", ExpectScene});
    table.Add({"print-tree", "print-tree",
               "print the object tree of the active scene and of the kept objects", PrintTreeCommand});
    table.Add({"expect-active", "expect-active OBJECT true|false", "whether an active object has that name",
               ExpectActive});
    table.Add({"expect-text", "expect-text OBJECT TEXT", "a label's text", ExpectText});
    table.Add({"print-text", "print-text OBJECT", "print a label's text", PrintText});
    table.Add({"expect-color", "expect-color OBJECT R G B [A]", "a widget's colour (0..1, within 0.01)",
               ExpectColor});
    table.Add({"expect-timescale", "expect-timescale [below|above] VALUE",
               "game time's rate, exactly or compared", ExpectTimescale});
    table.Add({"look", "look YAW PITCH", "turn the player's view (degrees right of +Z, degrees up)", Look});
    table.Add({"place", "place OBJECT X Y Z", "move an object to a world position", Place});
    table.Add({"click", "click OBJECT", "click a button with the pointer, as a player would", Click});
    table.Add({"call", "call OBJECT OPERATION [ARGUMENT]", "run a named operation of the object's components",
               CallOperation});
    // FocusOrPause tests only for "focus", so any other name added to this list would act as a
    // pause.
    for (const char* name : {"focus", "pause"})
        table.Add({name, "focus|pause true|false", "the application's focus and pause events (headless)",
                   FocusOrPause});
    table.Add({"load-scene", "load-scene NAME", "switch to a scene of the build list", LoadScene});
    table.Add({"screenshot", "screenshot FILE", "write what the window shows to a PNG", Screenshot});
    table.Add({"expect-readable", "expect-readable", "fail when a text on the screen cannot be read",
               ExpectReadable});
    table.Add({"print-camera-offset", "print-camera-offset",
               "print the offset the camera shake puts on the view", PrintCameraOffset});
    table.Add({"expect-camera-shake", "expect-camera-shake true|false",
               "whether the camera shake moves the view now", ExpectCameraShake});
    table.Add({"quit", "quit", "end the run as the platform's quit does", Quit});
    AddClockCommands(table);
}

}  // namespace runtime
