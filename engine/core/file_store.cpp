/*
 * Keeps preferences in memory and mirrors them to one JSON file with an object each for ints,
 * floats and strings. OpenFileStore loads the file once, and Save later writes the whole document
 * anew. Load accepts a file entirely or not at all: a damaged one is moved aside, while one that
 * cannot be read or moved stays in place and blocks saving through mayReplaceFile_. Failures are
 * logged and the store stays usable in memory.
 */
#include <cfloat>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/memory_store.h"
#include "engine/core/pref_store_io.h"
#include "engine/core/prefs.h"

namespace pe {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// JSON has no literal for these, so they are written as strings.
constexpr char kNaN[] = "NaN";
constexpr char kInfinity[] = "Infinity";
constexpr char kMinusInfinity[] = "-Infinity";

// Left as a number, a NaN or infinity would be dumped as null, which FloatFromJson refuses, and
// the next Load would then reject the whole file.
json FloatToJson(float value) {
    if (std::isnan(value)) return kNaN;
    if (std::isinf(value)) return value > 0 ? kInfinity : kMinusInfinity;
    // A double prints with enough digits to read back exactly, and every float is exactly a double.
    return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const json& value) {
    if (value.is_number()) {
        double number = value.get<double>();
        // Converting a double beyond float range is undefined, so a number such as 1e39 is refused
        // instead of being narrowed.
        if (std::fabs(number) > FLT_MAX) return std::nullopt;
        return static_cast<float>(number);
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == kNaN) return std::numeric_limits<float>::quiet_NaN();
        if (text == kInfinity) return std::numeric_limits<float>::infinity();
        if (text == kMinusInfinity) return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

// Used for keys in error messages: dumping as JSON escapes quotes and control characters, and the
// replace handler keeps invalid UTF-8 from throwing while a fault is being reported.
std::string Quoted(const std::string& key) {
    return json(key).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Reads the document into `values`; on a wrong shape returns false with `reason` naming the first fault.
bool ReadDocument(const json& document, PrefMaps& values, std::string& reason) {
    if (!document.is_object()) {
        reason = Fmt("expected an object at the top, found {}", document.type_name());
        return false;
    }
    // A section may be absent, so {} is a valid empty store. An unknown section is a fault, since
    // the next Save would drop its contents.
    for (const auto& [section, entries] : document.items()) {
        if (section != "int" && section != "float" && section != "string") {
            reason = Fmt("unknown member {}", Quoted(section));
            return false;
        }
        if (!entries.is_object()) {
            reason = Fmt("\"{}\" is {}, expected an object", section, entries.type_name());
            return false;
        }
        for (const auto& [key, value] : entries.items()) {
            if (section == "int") {
                // The parser stores non-negative integers as unsigned, and those are compared as
                // uint64_t first: 18446744073709551615 read as int64_t would turn into -1 and seem
                // to fit. 3000000000 is refused, and so is 1.0, because it parses as a float.
                bool fits = value.is_number_integer() &&
                            (value.is_number_unsigned()
                                 ? value.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()}
                                 : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                       value.get<int64_t>() <= std::numeric_limits<int32_t>::max());
                if (!fits) {
                    reason = Fmt("int {} is not a 32-bit integer", Quoted(key));
                    return false;
                }
                values.ints[key] = static_cast<int32_t>(value.get<int64_t>());
            } else if (section == "float") {
                std::optional<float> number = FloatFromJson(value);
                if (!number) {
                    reason = Fmt("float {} is not a float", Quoted(key));
                    return false;
                }
                values.floats[key] = *number;
            } else {
                if (!value.is_string()) {
                    reason = Fmt("string {} is not a string", Quoted(key));
                    return false;
                }
                values.strings[key] = value.get<std::string>();
            }
        }
    }
    return true;
}

}  // namespace

// Setters change memory only; Save() replaces the file as a whole.
class FileStore final : public MemoryStore {
  public:
    explicit FileStore(fs::path file) : file_(std::move(file)) {}

    void Load();
    void Save() override;

  private:
    std::string Serialize() const;

    fs::path file_;
    // False once a file that could not be read is still in place: saving would destroy it.
    bool mayReplaceFile_ = true;
};

void FileStore::Load() {
    std::error_code ec;
    fs::file_status status = fs::status(file_, ec);
    // No file yet is the normal first run: the store starts empty and mayReplaceFile_ stays true,
    // so Save can create it.
    if (status.type() == fs::file_type::not_found) return;

    std::string bytes;
    std::string error;
    // A failed status query also ends up here, with its cause in `ec`; a directory leaves `ec`
    // clear and gets the fixed text.
    if (!fs::is_regular_file(status)) {
        error = ec ? ec.message() : std::string("not a regular file");
    } else {
        ReadWholeFile(file_, bytes, error);
    }
    if (!error.empty()) {
        // Not damaged as far as we know, just unreadable now: leave it for the player or a later run.
        mayReplaceFile_ = false;
        Log::Error(
            Fmt("file store: cannot read {} ({}); starting with defaults and leaving the file as it is",
                file_.string(), error));
        return;
    }

    std::string reason;
    // Filled apart from values_, because ReadDocument may stop halfway and leave some entries
    // behind; values_ changes only once the whole document has passed.
    PrefMaps loaded;
    try {
        // Bad syntax, including an empty file, throws, while a wrong shape returns false; both
        // leave `reason` set and go on to the move below.
        if (ReadDocument(json::parse(bytes), loaded, reason)) {
            values_ = std::move(loaded);
            return;
        }
    } catch (const json::exception& error) {
        reason = error.what();
    }

    // Once the damaged file is out of the way its path is free, so mayReplaceFile_ stays true and
    // the next Save writes a fresh file.
    fs::path aside = MoveAside(file_);
    if (aside.empty()) {
        mayReplaceFile_ = false;
        Log::Error(
            Fmt("file store: {} is not a readable store ({}) and could not be moved aside; starting with "
                "defaults and leaving the file as it is",
                file_.string(), reason));
        return;
    }
    Log::Error(Fmt("file store: {} is not a readable store ({}); moved it to {}; starting with defaults",
                   file_.string(), reason, aside.string()));
}

std::string FileStore::Serialize() const {
    // Floats are converted one by one for the sake of NaN and the infinities; ints and strings go
    // into the document as they are.
    json floats = json::object();
    for (const auto& [key, value] : values_.floats) floats[key] = FloatToJson(value);
    json document = {{"int", values_.ints}, {"float", std::move(floats)}, {"string", values_.strings}};
    try {
        // The default dump throws on invalid UTF-8, which is how the bad text is noticed; the
        // second dump then substitutes those bytes so that the other preferences still get saved.
        return document.dump(2);
    } catch (const json::type_error&) {
        // Text read from a file is valid UTF-8; only text handed to a setter can be otherwise.
        Log::Warning(
            Fmt("file store: some keys or strings for {} are not valid UTF-8; their invalid bytes are "
                "saved as U+FFFD",
                file_.string()));
        return document.dump(2, ' ', false, json::error_handler_t::replace);
    }
}

void FileStore::Save() {
    if (!mayReplaceFile_) {
        Log::Error(
            Fmt("file store: not saving {}: the file there could not be read or moved aside, and saving "
                "would replace it",
                file_.string()));
        // Marked on both failure paths, so that a Save that wrote nothing does not pass for a
        // successful one.
        MarkChangesUnkept();
        return;
    }
    std::string error;
    if (!WriteFileAtomically(file_, Serialize() + "\n", error)) {
        Log::Error(Fmt("file store: cannot save {} ({}); the changes are kept in memory only", file_.string(),
                       error));
        MarkChangesUnkept();
    }
}

// The result is never null: a file that cannot be used still gives a working store, empty and with
// the cause logged.
std::unique_ptr<PreferenceStore> OpenFileStore(const fs::path& file) {
    auto store = std::make_unique<FileStore>(file);
    store->Load();
    return store;
}

}  // namespace pe
