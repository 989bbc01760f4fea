/*
 * Turns the JSON texts of the level list and the mission table into the structures the game plays
 * from, carrying on past bad fields with defaults and a report. RegisterLevelData reads the files
 * into text resources; BuildLevelData later takes those texts, has ParseLevels and ParseLocations
 * read them and fills the data components, so registration has to come first. Each parse uses one
 * Reader, which checks fields, words the problems and gathers the templates it could not find
 * until the entry is finished. Levels, locations and missions that are malformed still take their
 * place in the list, because the rest is addressed by index.
 */
#include "content/level/level_data.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/data_files.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/level/load_template.h"

namespace content {
namespace {

using nlohmann::json;

// Reads fields of one file, reporting each problem with the file, the place and what happens next.
class Reader {
  public:
    // The resources are held by reference and must outlive the reader. `problems` may be null, and
    // then the problems go to the log alone.
    Reader(std::string source, pe::Resources& resources, DataProblems* problems)
        : source_(std::move(source)), resources_(resources), problems_(problems) {}

    // Joins the parts into one line, such as: missions.json: location 0 mission 2 survival:
    // "reward" must not be negative (-5); it stays 0. The line is logged before it is moved into
    // the list.
    void Problem(const std::string& where, const std::string& what, const std::string& next) {
        std::string line = source_ + ": " + where + ": " + what + "; " + next;
        pe::Log::Error(line);
        if (problems_) problems_->push_back(std::move(line));
    }

    // A field that is absent keeps its default silently; one of the wrong kind is reported.
    void Int(const json& o, const char* key, int32_t& out, const std::string& where,
             bool allowNegative = false) {
        auto it = o.find(key);
        if (it == o.end() || it->is_null()) return;
        // The kind is tested first, so the number is read only from an integer; 3.0 counts as a
        // fraction and is refused. Reading 64 bits lets 3000000000 be reported instead of being
        // cut down to 32.
        if (!it->is_number_integer() || it->get<int64_t>() > std::numeric_limits<int32_t>::max() ||
            it->get<int64_t>() < std::numeric_limits<int32_t>::min()) {
            Problem(where, Quote(key) + " must be a whole number, not " + it->dump(),
                    "it stays " + std::to_string(out));
            return;
        }
        auto value = static_cast<int32_t>(it->get<int64_t>());
        // Negative numbers are refused unless the caller asks for them, as ReadGoal does to judge
        // the slot itself.
        if (value < 0 && !allowNegative) {
            Problem(where, Quote(key) + " must not be negative (" + std::to_string(value) + ")",
                    "it stays " + std::to_string(out));
            return;
        }
        out = value;
    }
    void Bool(const json& o, const char* key, bool& out, const std::string& where) {
        auto it = o.find(key);
        if (it == o.end() || it->is_null()) return;
        if (!it->is_boolean()) {
            Problem(where, Quote(key) + " must be true or false, not " + it->dump(),
                    std::string("it stays ") + (out ? "true" : "false"));
            return;
        }
        out = it->get<bool>();
    }
    void String(const json& o, const char* key, std::string& out, const std::string& where) {
        auto it = o.find(key);
        if (it == o.end() || it->is_null()) return;
        if (!it->is_string()) {
            Problem(where, Quote(key) + " must be a string, not " + it->dump(), "it stays \"" + out + "\"");
            return;
        }
        out = it->get<std::string>();
    }
    // An object field; nullptr when absent (silently) or of the wrong kind (reported).
    const json* Object(const json& o, const char* key, const std::string& where) {
        auto it = o.find(key);
        if (it == o.end() || it->is_null()) return nullptr;
        if (!it->is_object()) {
            Problem(where, Quote(key) + " must be an object, not " + it->dump(),
                    "its values stay at their defaults");
            return nullptr;
        }
        // Points into the parsed document, so it is valid only while that document lives and is
        // unchanged.
        return &*it;
    }
    const json* Array(const json& o, const char* key, const std::string& where) {
        auto it = o.find(key);
        if (it == o.end() || it->is_null()) return nullptr;
        if (!it->is_array()) {
            Problem(where, Quote(key) + " must be a list, not " + it->dump(), "it stays empty");
            return nullptr;
        }
        // An empty list gives a pointer too; only an absent, null or wrongly typed field gives
        // nullptr.
        return &*it;
    }
    // A template path; an empty slot when it is no string or names no template.
    pe::TemplateRef Template(const json& value, const std::string& where) {
        // A null in the table is a deliberate way to leave a slot empty and is not reported.
        if (value.is_null()) return nullptr;
        if (!value.is_string()) {
            Problem(where, "a template must be named by its resource path, not " + value.dump(),
                    "the slot stays empty");
            return nullptr;
        }
        const std::string path = value.get<std::string>();
        pe::TemplateRef t = LoadTemplate(resources_, path);
        // Animals still to come are named by many slots: the level says so once (ReportMissing).
        if (!t && std::find(missing_.begin(), missing_.end(), path) == missing_.end())
            missing_.push_back(path);
        return t;
    }
    // Sprites are resolved by the renderer by name; one registered under the path wins.
    std::shared_ptr<const pe::Sprite> Sprite(const json& o, const char* key, const std::string& where) {
        std::string path;
        // Starting from an empty path, a field that is absent or of the wrong kind ends as no
        // sprite, and String has reported the latter.
        String(o, key, path, where);
        if (path.empty()) return nullptr;
        if (auto s = resources_.Load<pe::Sprite>(path)) return s;
        return std::make_shared<const pe::Sprite>(pe::Sprite{path, path});
    }

    // Parses the whole text; nullopt (reported) when it is not a JSON object.
    std::optional<json> Document(std::string_view text, const char* listKey) {
        // The last argument turns exceptions off: broken text comes back as a discarded value,
        // which the next test catches.
        json doc = json::parse(text.begin(), text.end(), nullptr, false);
        if (doc.is_discarded()) {
            Problem("the file", "is not valid JSON", "the table is left empty");
            return std::nullopt;
        }
        // The order matters: indexing a value that is no object throws, and indexing an object
        // without the key would add a null to it.
        if (!doc.is_object() || !doc.contains(listKey) || !doc[listKey].is_array()) {
            Problem("the file", std::string("must be an object with a list ") + Quote(listKey),
                    "the table is left empty");
            return std::nullopt;
        }
        return doc;
    }

    static std::string Quote(const char* key) { return std::string("\"") + key + "\""; }

    // One warning for the templates that the entry at `where` named and the resources do not hold yet.
    void ReportMissing(const std::string& where) {
        // Call it after each entry, with that entry's place. Two paths A and B give: no template
        // "A", "B" yet; their slots stay empty. It is logged as a warning, though it joins the
        // same problem list, and clearing the paths keeps them from being blamed on the next
        // entry.
        if (missing_.empty()) return;
        std::string names;
        for (const std::string& path : missing_) names += (names.empty() ? "\"" : ", \"") + path + "\"";
        std::string line = source_ + ": " + where + ": no template " + names + " yet; " +
                           (missing_.size() == 1 ? "its slots stay" : "their slots stay") + " empty";
        pe::Log::Warning(line);
        if (problems_) problems_->push_back(std::move(line));
        missing_.clear();
    }

  private:
    std::vector<std::string> missing_;  // of the entry being read
    std::string source_;
    pe::Resources& resources_;
    DataProblems* problems_;
};

// The index counts from 0, so "level 3" is the fourth in the file.
std::string Place(const char* what, std::size_t index) {
    return std::string(what) + " " + std::to_string(index);
}

// Adds one element for each one in the list, empty where no template was found, so the positions
// match the file. A problem names its element, as in "level 3 target animals[1]".
void ReadTemplates(Reader& r, const json& o, const char* key, std::vector<pe::TemplateRef>& out,
                   const std::string& where) {
    if (const json* list = r.Array(o, key, where))
        for (std::size_t i = 0; i < list->size(); ++i)
            out.push_back(r.Template((*list)[i], where + " " + key + "[" + std::to_string(i) + "]"));
}

// A level that is no object comes back with its defaults instead of being dropped, and the levels
// after it keep their index.
Levels::Level ReadLevel(Reader& r, const json& o, const std::string& where) {
    Levels::Level level;
    if (!o.is_object()) {
        r.Problem(where, "must be an object, not " + o.dump(), "the level stays empty");
        return level;
    }
    r.String(o, "Name", level.Name, where);
    r.Int(o, "TimeLevel", level.TimeLevel, where);
    r.String(o, "map", level.map, where);
    r.String(o, "LogicInterfaceName", level.LogicInterfaceName, where);
    if (const json* target = r.Object(o, "target", where)) {
        const std::string at = where + " target";
        auto& info = level.infoAnimals;
        r.String(*target, "Name", info.Name, at);
        ReadTemplates(r, *target, "animals", info.animals, at);
        info.icon = r.Sprite(*target, "icon", at);
        info.ChooseIcon = r.Sprite(*target, "ChooseIcon", at);
        r.Int(*target, "size", info.size, at);
        // The first slot stands for the target animal, so an unknown template there is as bad as
        // an empty list. The level is kept and its size left as read.
        if (info.size > 0 && (info.animals.empty() || !info.animals[0]))
            r.Problem(at, "asks for " + std::to_string(info.size) + " targets but names no target animal",
                      "the hunt places no targets");
    }
    if (const json* extra = r.Object(o, "additional", where)) {
        const std::string at = where + " additional";
        ReadTemplates(r, *extra, "animals", level.additionalAnimals.animals, at);
        r.Int(*extra, "sizeAdditional", level.additionalAnimals.sizeAdditional, at);
    }
    return level;
}

// `taken` and mission.task must both hold kTaskSlots elements on entry; ReadMission sees to that.
// A goal is stored only once it has passed all the checks.
void ReadGoal(Reader& r, const json& o, Mission& mission, std::vector<bool>& taken,
              const std::string& where) {
    if (!o.is_object()) {
        r.Problem(where, "must be an object, not " + o.dump(), "the goal is left out");
        return;
    }
    // -1 lets a missing or unreadable slot fall into the range check below, and allowing negatives
    // sends a typed -3 there too, so it is not reported twice.
    int32_t slot = -1;
    r.Int(o, "slot", slot, where, true);
    if (slot < 0 || slot >= kTaskSlots) {
        r.Problem(where, "needs a \"slot\" from 0 to " + std::to_string(kTaskSlots - 1),
                  "the goal is left out");
        return;
    }
    // The first goal for a slot wins.
    if (taken[static_cast<std::size_t>(slot)]) {
        r.Problem(where, "slot " + std::to_string(slot) + " is already used by an earlier goal",
                  "this goal is left out");
        return;
    }
    Task task;
    r.String(o, "key", task.key, where);
    r.Int(o, "count", task.count, where);
    r.Int(o, "additionallyStars", task.additionallyStars, where);
    r.Bool(o, "additionally", task.additionally, where);
    r.Bool(o, "toggleType", task.toggleType, where);
    // An empty key is refused only together with a count above 0; a goal with neither is stored.
    if (task.key.empty() && task.count > 0) {
        r.Problem(where, "has a count but no \"key\"", "the goal is left out");
        return;
    }
    // Marked only now, so a goal refused above leaves its slot free for a later one.
    taken[static_cast<std::size_t>(slot)] = true;
    mission.task[static_cast<std::size_t>(slot)] = std::move(task);
}

// A zombie level's rules. A record that gives them always ends with a playable set: a mode the survival
// controller knows, a target above 0 (the waves have none), a reward and a bound on the zombies about.
void ReadSurvival(Reader& r, const json& o, SurvivalRules& rules, const std::string& where) {
    // Int leaves a value alone when its field is absent or bad, so these are the defaults. The set
    // is built aside and assigned whole at the end, with `present` marking that the record gave
    // rules.
    SurvivalRules read{.present = true, .mode = 0, .parameter = 90, .reward = 0, .maxEnemies = 12};
    r.Int(o, "mode", read.mode, where);
    r.Int(o, "parameter", read.parameter, where);
    r.Int(o, "reward", read.reward, where);
    r.Int(o, "maxEnemies", read.maxEnemies, where);
    // Only the upper end needs a test, since Int has already refused negative modes.
    if (read.mode > 2) {
        r.Problem(where,
                  "\"mode\" must be 0 (time), 1 (kills) or 2 (waves), not " + std::to_string(read.mode),
                  "the level is played against the clock");
        read.mode = 0;
    }
    // The mode has to be settled first: a record with mode 5 and parameter 0 becomes mode 0, which
    // then needs a parameter and gets 90. With mode 2 a parameter of 0 stands.
    if (read.mode != 2 && read.parameter <= 0) {
        r.Problem(where, "\"parameter\" must be above 0", "it is 90");
        read.parameter = 90;
    }
    if (read.maxEnemies <= 0) {
        r.Problem(where, "\"maxEnemies\" must be above 0", "it is 12");
        read.maxEnemies = 12;
    }
    rules = read;
}

VnLevelInfo::Missions ReadMission(Reader& r, const json& o, const std::string& where) {
    VnLevelInfo::Missions m;
    // The goal slots are made before anything can return, so a malformed mission has all of them
    // as well, and ReadGoal can index them.
    m.mission.task.resize(kTaskSlots);
    if (!o.is_object()) {
        r.Problem(where, "must be an object, not " + o.dump(), "the mission has no goals");
        return m;
    }
    if (const json* p = r.Object(o, "parametersLevel", where)) {
        const std::string at = where + " parametersLevel";
        r.Int(*p, "time", m.parametersLevel.time, at);
        r.Int(*p, "money", m.parametersLevel.money, at);
        r.Int(*p, "skin", m.parametersLevel.skin, at);
        r.Bool(*p, "isInfinite", m.parametersLevel.isInfinite, at);
    }
    // Only reported: the mission keeps the time it was given.
    if (!m.parametersLevel.isInfinite && m.parametersLevel.time <= 0)
        r.Problem(where, "has neither a time limit above 0 minutes nor \"isInfinite\"",
                  "the clock runs out at once when the mission starts");
    if (const json* goals = r.Array(o, "goals", where)) {
        // Fresh for each mission, as a slot may be used once per mission and not once per table.
        std::vector<bool> taken(kTaskSlots, false);
        for (std::size_t i = 0; i < goals->size(); ++i)
            ReadGoal(r, (*goals)[i], m.mission, taken, where + " " + Place("goal", i));
    }
    if (const json* spawns = r.Array(o, "objectSpawn", where)) {
        for (std::size_t i = 0; i < spawns->size(); ++i) {
            const json& s = (*spawns)[i];
            const std::string at = where + " " + Place("objectSpawn", i);
            if (!s.is_object()) {
                // Unlike an animal slot, a malformed spawn takes no place, so the ones after it
                // move up.
                r.Problem(at, "must be an object, not " + s.dump(), "it is left out");
                continue;
            }
            VnLevelInfo::ObjectSpawn spawn;
            // Template judges null and wrong kinds itself, so the field is fetched directly. A
            // spawn whose template is not found is still added, with its count.
            if (auto it = s.find("spawnObject"); it != s.end()) spawn.spawnObject = r.Template(*it, at);
            r.Int(s, "count", spawn.count, at);
            m.objectSpawn.push_back(std::move(spawn));
        }
    }
    if (auto it = o.find("trophyObject"); it != o.end())
        m.trophyObject.trophyObject = r.Template(*it, where + " trophyObject");
    if (const json* z = r.Object(o, "survival", where)) ReadSurvival(r, *z, m.survival, where + " survival");
    return m;
}

// On failure `why` holds the reason for the caller's message; on success it is untouched. Binary
// mode keeps the bytes as they are in the file.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot open it";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        why = "a read failed";
        return std::nullopt;
    }
    return text.str();
}

}  // namespace

LevelList ParseLevels(std::string_view text, const std::string& source, pe::Resources& resources,
                      DataProblems* problems) {
    Reader r(source, resources, problems);
    LevelList out;
    auto doc = r.Document(text, "levels");
    if (!doc) return out;
    r.Bool(*doc, "mobile", out.mobile, "the file");
    const json& list = (*doc)["levels"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        out.level.push_back(ReadLevel(r, list[i], Place("level", i)));
        // Called inside the loop so that the warning names the level whose slots are empty.
        r.ReportMissing(Place("level", i));
    }
    return out;
}

std::vector<VnLevelInfo::Location> ParseLocations(std::string_view text, const std::string& source,
                                                  pe::Resources& resources, DataProblems* problems) {
    Reader r(source, resources, problems);
    std::vector<VnLevelInfo::Location> out;
    auto doc = r.Document(text, "location");
    if (!doc) return out;
    const json& list = (*doc)["location"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = Place("location", i);
        VnLevelInfo::Location location;
        const json& l = list[i];
        if (!l.is_object()) {
            r.Problem(where, "must be an object, not " + l.dump(), "the location has no missions");
            // The empty location holds its index, so the numbers of the later ones do not shift.
            out.push_back(std::move(location));
            continue;
        }
        r.String(l, "name", location.name, where);
        r.String(l, "scene", location.scene, where);
        if (const json* missions = r.Array(l, "mission", where))
            for (std::size_t m = 0; m < missions->size(); ++m) {
                const std::string at = where + " " + Place("mission", m);
                location.mission.push_back(ReadMission(r, (*missions)[m], at));
                // Reported per mission, the entry in which the templates are named.
                r.ReportMissing(at);
            }
        out.push_back(std::move(location));
    }
    return out;
}

void RegisterLevelData(pe::World& world) {
    const std::filesystem::path dir = DataFilesDirectory();
    // Each table stands alone: if one cannot be read, the other is still registered.
    for (const char* name : {kLevelsResource, kMissionsResource}) {
        std::string why;
        if (auto text = ReadFile(dir / name, why))
            world.resources().AddText(name, std::move(*text));
        else
            pe::Log::Error(pe::Fmt("{}: {}; the hunts start without this table", (dir / name).string(), why));
    }
}

void BuildLevelData(pe::Scene& scene) {
    pe::Resources& resources = scene.world().resources();
    // The two components are checked separately, so one that is missing is built even when the
    // other was kept, and a table already loaded is not parsed again.
    if (!Levels::instance) {
        auto& levels = scene.Create(kLevelsObject).AddComponent<Levels>();
        // The text comes from the resources and not from the disk. If it is missing, the component
        // exists all the same, with an empty list.
        if (auto text = resources.LoadText(kLevelsResource)) {
            LevelList list = ParseLevels(*text, kLevelsResource, resources);
            levels.mobile = list.mobile;
            levels.level = std::move(list.level);
        } else {
            pe::Log::Error(
                pe::Fmt("{}: not found among the resources; the level list is empty", kLevelsResource));
        }
    }
    if (!VnLevelInfo::instance) {
        auto& info = scene.Create(kLevelInfoObject).AddComponent<VnLevelInfo>();
        if (auto text = resources.LoadText(kMissionsResource))
            info.location = ParseLocations(*text, kMissionsResource, resources);
        else
            pe::Log::Error(
                pe::Fmt("{}: not found among the resources; the mission table is empty", kMissionsResource));
    }
}

}  // namespace content
