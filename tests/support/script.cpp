/*
 * Runs line-based test scripts against a Harness, turning a script line into injected input,
 * stepped frames, state changes, printed values or checks. RunFile and RunText both feed RunLines,
 * which numbers the lines and hands them to RunLine, where the first word selects the command. A
 * result of 0 means carry on, 1 a failed check or a missing target, and 2 a script that cannot be
 * read or understood; the first nonzero result ends the run. Fail reports through source_ and
 * line_, so both must be set before a command runs. The free functions above the class parse
 * words, name states and work out aiming.
 */
#include "tests/support/script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/kits/first_person_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/widget.h"
#include "game/animals/animals_logic.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/weapons/gun_handdle.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_controller.h"
#include "tests/support/readability.h"

namespace support {
namespace {

// Splits on whitespace with no quoting, so an object name containing a space cannot be given as
// one argument. A trailing carriage return counts as whitespace and vanishes here.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

// The text after the first `n` words, as written (for string values with spaces).
std::string RestAfter(const std::string& line, int n) {
    // Each pass skips the blanks before a word and then the word itself. For "set-pref string name
    // Big  Cat" with n = 3, pos ends just after "name" and the result is "Big  Cat", its inner
    // double space intact. A line with n words or fewer gives an empty string.
    std::size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return {};
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return {};
    std::string rest = line.substr(pos);
    // The carriage return is trimmed as well because RunFile reads in binary mode, where a CRLF
    // line keeps its '\r' after getline.
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
        rest.pop_back();
    return rest;
}

// Accepts a number only when the whole word is used up, so "12abc" fails for both kinds. On
// failure the integer branch may already have stored the leading digits in value, so callers must
// not use it after false.
template <typename T>
bool ParseNumber(const std::string& s, T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        char* end = nullptr;
        errno = 0;
        double v = std::strtod(s.c_str(), &end);
        // strtod on an empty string leaves end at the terminator, which would look like a full
        // match, hence the separate empty test. It also accepts "inf" and "nan", which the
        // isfinite test turns away.
        if (s.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
        value = static_cast<T>(v);
        return true;
    } else {
        // from_chars takes no leading '+' or blanks and reports overflow through ec. An int
        // therefore rejects "+5", "1.5" and 3000000000.
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        return ec == std::errc() && ptr == s.data() + s.size();
    }
}

// Spellings are case-sensitive. Any other word returns false and leaves value untouched, which
// callers treat as a usage error.
bool ParseBool(const std::string& s, bool& value) {
    if (s == "true" || s == "1" || s == "yes" || s == "on") {
        value = true;
        return true;
    }
    if (s == "false" || s == "0" || s == "no" || s == "off") {
        value = false;
        return true;
    }
    return false;
}

// An empty result also tells print-pref and expect-pref that the optional kind word was left out.
std::optional<pe::PrefKind> KindFromWord(const std::string& w) {
    if (w == "int") return pe::PrefKind::Int;
    if (w == "float") return pe::PrefKind::Float;
    if (w == "string") return pe::PrefKind::String;
    return std::nullopt;
}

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

// Uses the stream's default format of six significant digits without trailing zeros: 0.25 gives
// "0.25" and one third gives "0.333333".
std::string FloatText(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Looks up the key under the one kind given; a value held under another kind is not found. Numbers
// come back as text so that printing and comparing share one path.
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

// Writes one line per object, indented two spaces per level, then recurses into the children. The
// inactive mark reflects the object's own flag, so a child that is off merely because its parent
// is off carries no mark.
void PrintTree(std::ostream& out, pe::Object& o, int depth) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o.name;
    if (!o.activeSelf()) out << " (inactive)";
    if (o.tag != "Untagged") out << " [" << o.tag << "]";
    std::string types;
    for (const auto& c : o.components()) {
        // Components already on their way out are left out, so the list shows what will remain on
        // the object.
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
    static const std::pair<const char*, int> names[] = {
        {"mouse0", 0}, {"mouse1", 1}, {"mouse2", 2}, {"mouseleft", 0}, {"mouseright", 1}, {"mousemiddle", 2}};
    std::string lower;
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // so the character goes through unsigned char first.
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [n, button] : names)
        if (lower == n) return button;
    return std::nullopt;
}

// These strings are what expect-hub-state compares with the script's word, so changing one breaks
// the scripts that use it. With no default case, a compiler can warn when a new state lacks a
// name; "?" covers a value outside the enum.
const char* HubStateName(WeaponHubState s) {
    switch (s) {
        case WeaponHubState::normal:
            return "normal";
        case WeaponHubState::action:
            return "action";
        case WeaponHubState::addToBackpack:
            return "addToBackpack";
        case WeaponHubState::freeBackpack:
            return "freeBackpack";
        case WeaponHubState::death:
            return "death";
    }
    return "?";
}

// The names are matched exactly by expect-gun-state, on the same terms as HubStateName.
const char* GunStateName(Weapon::GunState s) {
    switch (s) {
        case Weapon::GunState::idle:
            return "idle";
        case Weapon::GunState::shot:
            return "shot";
        case Weapon::GunState::bolt:
            return "bolt";
        case Weapon::GunState::reload:
            return "reload";
    }
    return "?";
}

// Where a shot at `o` should go: a point of its first solid collider that the view at `eye` sees (the
// middle when nothing stands in front of it, else the first point of a grid across the shape that the
// first thing struck is `o` itself), or its position when it has no collider. `mask` is the aim's layers.
pe::Vec3 AimPoint(pe::World& world, pe::Object& o, const pe::Vec3& eye, uint32_t mask) {
    pe::Collider* shape = nullptr;
    for (const auto& c : o.components()) {
        auto* collider = dynamic_cast<pe::Collider*>(c.get());
        // Triggers are passed over because the rays below ignore them, so a point chosen on one
        // might never count as seen.
        if (collider && !c->destroying() && !collider->isTrigger()) {
            shape = collider;
            break;
        }
    }
    if (!shape) return o.position();
    const pe::Vec3 middle = o.TransformPoint(shape->center());
    auto* physics = world.Service<pe::PhysicsWorld>();
    if (!physics) return middle;
    // A point counts as seen when the first solid thing on the ray from the eye belongs to `o`
    // itself. A collider on a child object counts as something in the way, because the owning
    // objects are compared.
    auto seen = [&](const pe::Vec3& point) {
        const pe::Vec3 to = point - eye;
        const float length = glm::length(to);
        // Below this length the direction is undefined, and dividing by it would give the ray a
        // meaningless or non-finite direction.
        if (length < 1e-4f) return false;
        // The ray runs one unit past the point, so it does not stop just short of a surface lying
        // right at the point.
        auto first = physics->Raycast(eye, to / length, length + 1, mask, pe::QueryTriggers::Ignore);
        return first && first->object() == &o;
    };
    if (seen(middle)) return middle;
    const auto box = shape->bounds();
    constexpr int kSteps = 5;
    for (int i = 0; i < kSteps; ++i)
        for (int j = 0; j < kSteps; ++j)
            for (int k = 0; k < kSteps; ++k) {
                // Inside the box by a margin, so the point lies on the shape rather than on its corners.
                const pe::Vec3 f((i + 0.5f) / kSteps, (j + 0.5f) / kSteps, (k + 0.5f) / kSteps);
                // f takes 0.1, 0.3, 0.5, 0.7 and 0.9 on each axis, which become 0.3, 0.4, 0.5, 0.6
                // and 0.7 of the box's extent. An axis from 0 to 10 is thus probed at 3, 4, 5, 6
                // and 7. The full grid is at most 125 rays.
                const pe::Vec3 point = box.min + (box.max - box.min) * (0.25f + 0.5f * f);
                if (seen(point)) return point;
            }
    // Nothing was visible, so the aim still goes to the middle and whatever stands in front takes
    // the ray. The caller gets no sign of this.
    return middle;
}

// The active descendant of `root` named `name` (a path below it, or a name anywhere beneath it).
pe::Object* FindBelow(pe::Object& root, const std::string& name) {
    // A direct match by path wins, but only when it is active in the hierarchy; otherwise the
    // search below may still find an active object of the same name.
    if (pe::Object* o = root.FindChild(name); o && o->activeInHierarchy()) return o;
    pe::Object* found = nullptr;
    root.ForEachInHierarchy(
        [&](pe::Object& o) {
            // The walk is not cut short, so the !found test is what keeps the first match when
            // several objects share the name. The root is excluded so that it cannot be its own
            // part.
            if (!found && &o != &root && o.name == name) found = &o;
        },
        false);
    return found;
}

// Prepends parent names up to the root, giving for example "Herd/Deer/Head".
std::string PathOf(const pe::Object& o) {
    std::string path = o.name;
    for (const pe::Object* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

// The player's look: the first-person controller of the active scene (or of the kept objects).
pe::FirstPersonController* PlayerLook(pe::World& world) {
    return world.FindObjectOfType<pe::FirstPersonController>();
}

// Turns the look to `yawDeg` (turned right from the scene's forward, +Z) and `pitchDeg` (up positive) as the
// end of a player's turn would leave it: the body's yaw and the view's pitch, with whatever sway and recoil
// the view carries now taken into account, so that the centre of the view itself points there. The view node
// is posed at once, so the aim of the next frame's update already sees it.
void TurnLook(pe::FirstPersonController& fps, float yawDeg, float pitchDeg) {
    const pe::Vec3 offset = fps.viewOffsetDegrees();  // x: down positive, y: yaw
    // The view adds offset.y on top of the body's yaw, so it is subtracted here: for a yaw of 90
    // and an offset of 3 the body turns to 87 and the view ends at 90.
    fps.object().SetRotation(glm::angleAxis((yawDeg - offset.y) * pe::kDegToRad, pe::Vec3(0, 1, 0)));
    // Pitch is up positive while offset.x is down positive, so adding it cancels the sway. For a
    // pitch of 10 and an offset of 2 the controller is given 12, and the view's rotation below
    // becomes -12 + 2 = -10, which is 10 degrees up.
    fps.SetPitchDegrees(pitchDeg + offset.x);
    // The pitch is read back from the controller rather than reused, so the node's pose agrees
    // with whatever value the controller holds after the set.
    if (pe::Object* view = fps.view.Get())
        view->SetLocalRotation(pe::EulerDegrees(-fps.pitchDegrees() + offset.x, offset.y, 0));
}

}  // namespace

ScriptRunner::ScriptRunner(Harness& harness, std::ostream& out, std::ostream& err)
    : harness_(harness), out_(out), err_(err) {}

// Returns the code it was given, so a command can report and leave in one statement. The
// "source:line: message" form points at the script line being run.
int ScriptRunner::Fail(int code, const std::string& message) {
    err_ << source_ << ':' << line_ << ": " << message << '\n';
    return code;
}

int ScriptRunner::RunFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        err_ << "script: cannot read " << file.string() << '\n';
        return 2;
    }
    // Line by line from the file: a long script is never held whole, let alone copied.
    return RunLines(in, file.string());
}

// The source name appears only in messages; nothing is opened under it.
int ScriptRunner::RunText(const std::string& text, const std::string& sourceName) {
    std::istringstream in(text);
    return RunLines(in, sourceName);
}

int ScriptRunner::RunLines(std::istream& in, const std::string& sourceName) {
    source_ = sourceName;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The first nonzero result stops the script, so later lines never run against a state that
        // an earlier failed line left behind.
        if (int rc = RunLine(line, number); rc != 0) return rc;
        // Tested after each line, so a quit that came up while frames were stepped ends the script
        // too. The remaining lines are skipped and the run counts as a success.
        if (harness_.platform().quitRequested()) break;
    }
    return 0;
}

// Runs a single command to completion, including any frames it steps. Checks and prints step none,
// so they see the state left by the line before.
int ScriptRunner::RunLine(const std::string& rawLine, int lineNumber) {
    line_ = lineNumber;
    std::string line = rawLine;
    // A '#' opens a comment only as the first non-blank character. In "expect-text Label #1" it is
    // part of the text.
    if (auto hash = line.find('#'); hash != std::string::npos && line.find_first_not_of(" \t") == hash)
        return 0;
    auto words = Split(line);
    if (words.empty()) return 0;
    const std::string& cmd = words[0];
    // Counts arguments after the command: need(2) wants at least three words. Surplus words are
    // not rejected.
    auto need = [&](std::size_t n) { return words.size() >= n + 1; };
    auto usage = [&](const char* form) { return Fail(2, std::string("usage: ") + form); };

    if (cmd == "frames") {
        int n = 0;
        if (!need(1) || !ParseNumber(words[1], n) || n < 0) return usage("frames N");
        harness_.Step(n);
        return 0;
    }
    if (cmd == "seconds") {
        double s = 0;
        if (!need(1) || !ParseNumber(words[1], s) || s < 0) return usage("seconds S");
        harness_.StepSeconds(s);
        return 0;
    }
    if (cmd == "key" || cmd == "hold" || cmd == "release") {
        if (!need(1)) return usage("key|hold|release NAME");
        // Mouse names are tried before keys, so a name in that table never reaches KeyFromName.
        if (auto button = MouseButtonFromName(words[1])) {
            // The same frames as a key: a press is down for one frame and up the next.
            pe::Input& input = harness_.input();
            if (cmd == "key")
                input.InjectMousePress(*button);
            else
                input.InjectMouseButton(*button, cmd == "hold");
            harness_.Step(cmd == "key" ? 2 : 1);
            return 0;
        }
        auto key = pe::KeyFromName(words[1]);
        if (!key) return Fail(2, "unknown key \"" + words[1] + "\"");
        if (cmd == "key") {
            // Down for one frame, up the next.
            harness_.PressKey(*key);
            harness_.Step(2);
        } else if (cmd == "hold") {
            harness_.HoldKey(*key);
            harness_.Step(1);
        } else {
            harness_.ReleaseKey(*key);
            harness_.Step(1);
        }
        return 0;
    }
    if (cmd == "set-pref") {
        if (!need(3)) return usage("set-pref int|float|string KEY VALUE");
        auto kind = KindFromWord(words[1]);
        if (!kind) return usage("set-pref int|float|string KEY VALUE");
        const std::string& key = words[2];
        auto& store = harness_.prefs();
        if (*kind == pe::PrefKind::Int) {
            int32_t v = 0;
            if (!ParseNumber(words[3], v)) return Fail(2, "set-pref: \"" + words[3] + "\" is not an int");
            store.SetInt(key, v);
        } else if (*kind == pe::PrefKind::Float) {
            float v = 0;
            if (!ParseNumber(words[3], v)) return Fail(2, "set-pref: \"" + words[3] + "\" is not a float");
            store.SetFloat(key, v);
        } else {
            // Strings take the rest of the line so they can hold spaces, whereas the numeric kinds
            // read just the fourth word.
            store.SetString(key, RestAfter(line, 3));
        }
        return 0;
    }
    if (cmd == "print-pref" || cmd == "expect-pref") {
        const bool expect = cmd == "expect-pref";
        std::size_t at = 1;
        std::optional<pe::PrefKind> kind;
        // The word counts as a kind only if enough words follow. "expect-pref int 5" has too few,
        // so "int" is taken as the key and 5 as its value; "expect-pref int lives 5" names the
        // kind.
        if (need(1) && KindFromWord(words[1]) && need(expect ? 3 : 2)) {
            kind = KindFromWord(words[1]);
            at = 2;
        }
        if (!need(at + (expect ? 1 : 0)))
            return usage(expect ? "expect-pref [int|float|string] KEY VALUE"
                                : "print-pref [int|float|string] KEY");
        const std::string& key = words[at];
        auto& store = harness_.prefs();
        // Without a named kind the store decides: exactly one kind is used, several are an error
        // since the choice would be arbitrary, and none leaves kind empty, which then reads as
        // missing.
        if (!kind) {
            auto kinds = store.KindsOf(key);
            if (kinds.size() > 1) {
                std::string list;
                for (auto k : kinds) list += std::string(list.empty() ? "" : ", ") + KindName(k);
                return Fail(1,
                            cmd + " " + key + ": the key holds several kinds (" + list + "); name the kind");
            }
            if (kinds.size() == 1) kind = kinds[0];
        }
        std::optional<std::string> actual = kind ? ReadPref(store, *kind, key) : std::nullopt;
        if (!expect) {
            out_ << key << " = " << (actual ? *actual : "(missing)") << '\n';
            return 0;
        }
        // Skips the command, the kind if present, and the key: two words when at is 1, three when
        // it is 2.
        std::string expected = RestAfter(line, static_cast<int>(at) + 1);
        bool ok = false;
        if (actual) {
            if (*kind == pe::PrefKind::Float) {
                float e = 0, a = 0;
                // The tolerance is absolute up to 1 and relative beyond it: 1e-6 for an expected
                // 0.5, 2.5e-4 for an expected 250.
                ok = ParseNumber(expected, e) && ParseNumber(*actual, a) &&
                     std::abs(e - a) <= 1e-6f * std::max(1.0f, std::abs(e));
            } else if (*kind == pe::PrefKind::Int) {
                int32_t e = 0;
                // Parsing first normalises the script's spelling, so "007" matches a stored 7.
                ok = ParseNumber(expected, e) && std::to_string(e) == *actual;
            } else {
                ok = expected == *actual;
            }
        }
        if (!ok)
            return Fail(1, "expect-pref " + key + ": expected " + expected + ", found " +
                               (actual ? *actual + " (" + KindName(*kind) + ")" : "(missing)"));
        return 0;
    }
    if (cmd == "print-scene") {
        out_ << harness_.world().activeScene().name() << '\n';
        return 0;
    }
    if (cmd == "expect-scene") {
        if (!need(1)) return usage("expect-scene NAME");
        const std::string& actual = harness_.world().activeScene().name();
        if (actual != words[1]) return Fail(1, "expect-scene: expected " + words[1] + ", found " + actual);
        return 0;
    }
    if (cmd == "print-tree") {
        out_ << "scene " << harness_.world().activeScene().name() << '\n';
        for (pe::Object* root : harness_.world().activeScene().Roots()) PrintTree(out_, *root, 1);
        // Objects in the persistent scene are not among the active scene's roots, so they get a
        // section of their own, omitted when empty.
        auto kept = harness_.world().persistentScene().Roots();
        if (!kept.empty()) {
            out_ << "kept across scenes\n";
            for (pe::Object* root : kept) PrintTree(out_, *root, 1);
        }
        return 0;
    }
    if (cmd == "expect-active") {
        bool want = false;
        if (!need(2) || !ParseBool(words[2], want)) return usage("expect-active OBJECT true|false");
        // An object that is inactive and one that does not exist both come back as null, so
        // "false" accepts either.
        bool actual = harness_.Find(words[1]) != nullptr;
        if (actual != want)
            return Fail(1, "expect-active " + words[1] + ": expected " + (want ? "true" : "false") +
                               ", found " + (actual ? "true" : "false"));
        return 0;
    }
    if (cmd == "expect-text") {
        if (!need(1)) return usage("expect-text OBJECT TEXT");
        // May be empty: "expect-text Label" with nothing after it checks that the label is blank.
        std::string expected = RestAfter(line, 2);
        auto actual = harness_.Text(words[1]);
        if (!actual)
            return Fail(1, "expect-text " + words[1] + ": no active object with a label by that name");
        if (*actual != expected)
            return Fail(
                1, "expect-text " + words[1] + ": expected \"" + expected + "\", found \"" + *actual + "\"");
        return 0;
    }
    if (cmd == "expect-timescale") {
        // expect-timescale VALUE, or below|above VALUE.
        const bool compare = need(2) && (words[1] == "below" || words[1] == "above");
        const std::string& value = compare ? words[2] : (need(1) ? words[1] : "");
        float want = 0;
        if (value.empty() || !ParseNumber(value, want)) return usage("expect-timescale [below|above] VALUE");
        float actual = harness_.world().time().timeScale;
        // Equality allows 1e-4 of rounding; below and above are strict comparisons without
        // tolerance.
        const bool ok = !compare              ? std::abs(actual - want) <= 1e-4f
                        : words[1] == "below" ? actual < want
                                              : actual > want;
        if (!ok)
            return Fail(1, "expect-timescale: expected " + (compare ? words[1] + " " : std::string()) +
                               value + ", found " + FloatText(actual));
        return 0;
    }
    if (cmd == "aim" || cmd == "look") {
        pe::FirstPersonController* fps = PlayerLook(harness_.world());
        if (!fps) return Fail(1, cmd + ": there is no player with a first-person look in this scene");
        if (cmd == "look") {
            float yaw = 0, pitch = 0;
            if (!need(2) || !ParseNumber(words[1], yaw) || !ParseNumber(words[2], pitch))
                return usage("look YAW PITCH");
            TurnLook(*fps, yaw, pitch);
        } else {
            if (!need(1)) return usage("aim OBJECT [PART]");
            pe::Object* target = harness_.Find(words[1]);
            if (!target) return Fail(1, "aim: no active object \"" + words[1] + "\"");
            if (need(2)) {
                target = FindBelow(*target, words[2]);
                if (!target)
                    return Fail(1, "aim: \"" + words[1] + "\" has no active part \"" + words[2] + "\"");
            }
            pe::Object* view = fps->view.Get();
            const pe::Vec3 eye = view ? view->position() : fps->object().position();
            WeaponController* gun = GunHanddle::HeldFirearm();
            // Using the held gun's own layers makes the visibility test ignore what that gun's aim
            // ignores. With empty hands every layer can block the view.
            const uint32_t mask = gun ? gun->layerMask : pe::LayerMask::kEverything;
            const pe::Vec3 to = AimPoint(harness_.world(), *target, eye, mask) - eye;
            const float across = std::sqrt(to.x * to.x + to.z * to.z);
            // Both parts must vanish before the direction is undefined. A target straight above
            // has across = 0 but still a valid pitch of 90 degrees.
            if (across < 1e-4f && std::abs(to.y) < 1e-4f)
                return Fail(1, "aim: the target is at the eye itself");
            // Yaw is measured from +Z towards +X. For to = (3, 5, 4), across is 5, the yaw
            // atan2(3, 4) is about 36.9 degrees and the pitch atan2(5, 5) is 45.
            TurnLook(*fps, std::atan2(to.x, to.z) * pe::kRadToDeg, std::atan2(to.y, across) * pe::kRadToDeg);
        }
        harness_.Step(1);
        return 0;
    }
    if (cmd == "print-aim") {
        WeaponController* gun = GunHanddle::HeldFirearm();
        if (!gun) return Fail(1, "print-aim: the player holds no firearm");
        // Reads the hit that the weapon controller already holds; no ray is cast here.
        const pe::Object* struck = gun->hit.object();
        out_ << "aim = ";
        if (struck)
            out_ << PathOf(*struck) << " at " << FloatText(gun->hit.distance) << '\n';
        else
            out_ << "(nothing)\n";
        return 0;
    }
    if (cmd == "expect-alive" || cmd == "expect-health") {
        const bool health = cmd == "expect-health";
        bool wantAlive = false;
        float wantHealth = 0;
        if (!need(2) || (health ? !ParseNumber(words[2], wantHealth) : !ParseBool(words[2], wantAlive)))
            return usage(health ? "expect-health OBJECT VALUE" : "expect-alive OBJECT true|false");
        pe::Object* o = harness_.Find(words[1]);
        // Searches upwards from the named object, so naming a part below the animal works as well
        // as naming the animal.
        auto* animal = o ? o->GetComponentInParent<VnAnimalsLogic>(true) : nullptr;
        if (!animal) return Fail(1, cmd + " " + words[1] + ": no active animal by that name");
        const bool alive = !animal->IsDead();
        const std::string found =
            std::string(alive ? "alive" : "dead") + ", health " + FloatText(animal->Health);
        // Health allows a difference of 0.001, while the alive state must match exactly. The
        // message gives both values in either case.
        if (health ? std::abs(animal->Health - wantHealth) > 1e-3f : alive != wantAlive)
            return Fail(1, cmd + " " + words[1] + ": expected " + words[2] + ", found " + found);
        return 0;
    }
    if (cmd == "expect-hub-state") {
        if (!need(1)) return usage("expect-hub-state normal|action|addToBackpack|freeBackpack|death");
        const char* actual = HubStateName(VnWeaponEventAggregator::state);
        if (words[1] != actual)
            return Fail(1, "expect-hub-state: expected " + words[1] + ", found " + actual);
        return 0;
    }
    if (cmd == "expect-gun-state" || cmd == "expect-ammo") {
        const bool ammo = cmd == "expect-ammo";
        if (!need(1)) return usage(ammo ? "expect-ammo TEXT" : "expect-gun-state idle|shot|bolt|reload");
        // The holder may be absent, and it may have no current gun; both end in the same "holds no
        // weapon" failure.
        GunHanddle* holder = GunHanddle::instance.Get();
        Weapon* gun = holder ? holder->CurrentGun.Get() : nullptr;
        if (!gun) return Fail(1, cmd + ": the player holds no weapon");
        // An ammo label may contain spaces, so the rest of the line is compared; a gun state is a
        // single word.
        const std::string expected = ammo ? RestAfter(line, 1) : words[1];
        const std::string actual = ammo ? gun->ammoLabel : GunStateName(gun->state());
        if (actual != expected)
            return Fail(1, cmd + ": expected \"" + expected + "\", found \"" + actual + "\"");
        return 0;
    }
    if (cmd == "print-text") {
        if (!need(1)) return usage("print-text OBJECT");
        auto text = harness_.Text(words[1]);
        out_ << words[1] << " = " << (text ? "\"" + *text + "\"" : "(no label)") << '\n';
        return 0;
    }
    if (cmd == "expect-color") {
        float c[4] = {0, 0, 0, 1};
        bool ok = need(4);
        // Components start at words[2]. need(4) has already required R, G and B, and the loop
        // stops before alpha when there is no sixth word, so "expect-color Bar 1 0 0" checks for
        // an alpha of 1.
        for (int i = 0; ok && i < 4 && need(static_cast<std::size_t>(i) + 2); ++i)
            ok = ParseNumber(words[static_cast<std::size_t>(i) + 2], c[i]);
        if (!ok) return usage("expect-color OBJECT R G B [A]");
        pe::Object* o = harness_.Find(words[1]);
        auto* widget = o ? o->GetComponent<pe::Widget>() : nullptr;
        if (!widget) return Fail(1, "expect-color " + words[1] + ": no active widget by that name");
        pe::Color a = widget->color;
        // A margin of 0.01 per channel is wider than one step of an 8-bit colour, 1/255 or about
        // 0.004.
        if (std::abs(a.x - c[0]) > 0.01f || std::abs(a.y - c[1]) > 0.01f || std::abs(a.z - c[2]) > 0.01f ||
            std::abs(a.w - c[3]) > 0.01f)
            return Fail(1, "expect-color " + words[1] + ": expected " + FloatText(c[0]) + " " +
                               FloatText(c[1]) + " " + FloatText(c[2]) + " " + FloatText(c[3]) + ", found " +
                               FloatText(a.x) + " " + FloatText(a.y) + " " + FloatText(a.z) + " " +
                               FloatText(a.w));
        return 0;
    }
    if (cmd == "place") {
        float p[3] = {0, 0, 0};
        bool ok = need(4);
        for (int i = 0; ok && i < 3; ++i) ok = ParseNumber(words[static_cast<std::size_t>(i) + 2], p[i]);
        if (!ok) return usage("place OBJECT X Y Z");
        pe::Object* o = harness_.Find(words[1]);
        if (!o) return Fail(1, "place: no active object \"" + words[1] + "\"");
        o->SetPosition({p[0], p[1], p[2]});
        // One frame runs so that updates see the new position before the next command.
        harness_.Step(1);
        return 0;
    }
    if (cmd == "click") {
        if (!need(1)) return usage("click OBJECT");
        std::string why;
        if (!harness_.Click(words[1], &why)) return Fail(1, "click " + words[1] + ": " + why);
        return 0;
    }
    if (cmd == "call") {
        if (!need(2)) return usage("call OBJECT OPERATION [ARGUMENT]");
        pe::Object* o = harness_.Find(words[1]);
        if (!o) return Fail(1, "call: no active object \"" + words[1] + "\"");
        // A result of 0 means that nothing took the operation. The argument is the rest of the
        // line, empty when none is given, and no frame is stepped afterwards.
        if (o->CallOperation(words[2], RestAfter(line, 3)) == 0)
            return Fail(1, "call: no component of \"" + words[1] + "\" has the operation " + words[2]);
        return 0;
    }
    if (cmd == "focus" || cmd == "pause") {
        bool value = false;
        if (!need(1) || !ParseBool(words[1], value)) return usage("focus|pause true|false");
        auto* headless = harness_.headless();
        // Code 2 because the script does not suit this kind of run, as opposed to a check that
        // failed.
        if (!headless) return Fail(2, cmd + ": only a headless run takes injected application events");
        if (cmd == "focus")
            headless->InjectFocus(value);
        else
            headless->InjectPause(value);
        harness_.Step(1);
        return 0;
    }
    if (cmd == "load-scene") {
        if (!need(1)) return usage("load-scene NAME");
        if (!harness_.LoadScene(words[1])) return Fail(1, "load-scene: no scene \"" + words[1] + "\"");
        return 0;
    }
    if (cmd == "screenshot") {
        // Takes the rest of the line, so the file name may contain spaces.
        std::string file = RestAfter(line, 1);
        if (file.empty()) return usage("screenshot FILE");
        if (!harness_.Screenshot(file))
            return Fail(1, "screenshot: could not write " + file + " (is there a window?)");
        return 0;
    }
    if (cmd == "expect-readable") {
        pe::Platform& platform = harness_.platform();
        const auto problems =
            ReadabilityProblems(harness_.world(), platform.screenWidth(), platform.screenHeight());
        if (problems.empty()) return 0;
        std::string all = "expect-readable: " + std::to_string(problems.size()) + " problem(s) at " +
                          std::to_string(platform.screenWidth()) + " x " +
                          std::to_string(platform.screenHeight());
        // The problems are gathered into one message, so a single failure lists them all.
        for (const std::string& p : problems) all += "\n  " + p;
        return Fail(1, all);
    }
    if (cmd == "quit") {
        harness_.Quit();
        return 0;
    }
    return Fail(2, "unknown command \"" + cmd + "\"");
}

}  // namespace support
