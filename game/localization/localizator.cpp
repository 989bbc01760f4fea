/*
 * Loads texts from XML resources into a table by key and language, and answers lookups from it.
 * Bind supplies the resources and the platform and has to come before Init, which reads the files
 * once: the main file declares the language tags and holds texts, and the extra files add to them
 * under those same tags. Lookups without a given language use the device's, fall back to English
 * and end in a visible "not found" text. Screens reach this through TextTable::instance, whose
 * object forwards to the static functions.
 */
#include "game/localization/localizator.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "game/core/text_table.h"
#include "game/localization/xml_parser.h"

namespace {

// The device language is looked up on every GetString: keep the last name read and what it meant.
struct DeviceLanguageCache {
    std::string name;
    SystemLanguage language = SystemLanguage::English;
    bool valid = false;
};
WorldStatic<DeviceLanguageCache> gDeviceLanguage;

void LogError(const std::string& text) {
    if (Localizator::DebugMode) pe::Log::Error("Localizator: " + text);
}

void LogWarning(const std::string& text) {
    if (Localizator::DebugMode) pe::Log::Warning("Localizator: " + text);
}

// Besides letters, digits and underscore, a key may hold spaces and the control characters from
// tab to carriage return. A hyphen is not accepted, so Localize leaves "[a-b]" as it is.
bool IsKeyCharacter(char c) {
    auto u = static_cast<unsigned char>(c);
    // Bytes of multi-byte UTF-8 characters count as word characters: keys may be written in any script.
    return u >= 0x80 || (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
           u == '_' || u == ' ' || (u >= '\t' && u <= '\r');
}

}  // namespace

namespace {
// The localizer as the screens see it: every call goes to the static table of the current world.
class LocalizatorText final : public TextTable {
  public:
    bool IsLoaded() const override { return Localizator::isInited; }
    void Load() const override { Localizator::Init(); }
    std::string GetString(std::string_view key) const override { return Localizator::GetString(key); }
};
const LocalizatorText kLocalizatorText;
}  // namespace

// LocalizatorText has no data of its own, so one constant object can serve every world.
WorldStatic<const TextTable*> TextTable::instance{&kLocalizatorText};

void Localizator::Bind(pe::Resources* resources, const pe::Platform* platform) {
    resources_ = resources;
    platform_ = platform;
    // A new platform may name another language, so the remembered one is dropped.
    gDeviceLanguage->valid = false;
}

void Localizator::Init() {
    // The player's debug switch for the localizer's log (1, the default, keeps it on).
    if (pe::Prefs::Installed()) DebugMode = pe::Prefs::Main().GetInt(kDebugKey, 1) != 0;
    pe::Log::DevInfo("Init1");
    // The debug switch above is read again on each call; the files are not.
    if (isInited) return;
    pe::Log::DevInfo("Init2");
    ImportStrings();
    // Set even when the import failed, so the files are not tried again and lookups then return
    // the not-found text.
    isInited = true;
}

void Localizator::ImportStrings() {
    strings->clear();
    languageTags->clear();
    std::optional<std::string> failure = ReadFiles();
    if (failure) {
        strings->clear();
        LogError("Can't load loc file! (" + *failure + ")");
    }
}

std::optional<std::string> Localizator::ReadFiles() {
    std::optional<std::string> main = resources_ ? resources_->LoadText(basic_filename) : std::nullopt;
    if (!main) return "no text resource \"" + basic_filename.get() + "\"";
    // Has to come before the extra files: it fills languageTags, and texts under a tag missing
    // there are dropped.
    if (auto failure = ParseMainFile(XMLParser::Parse(std::move(*main)).root())) return failure;
    for (const std::string& name : ext_filenames) {
        std::optional<std::string> extra = resources_->LoadText(name);
        // Extra files only fill gaps. If the main file has an English text for a key, an extra
        // file's English text for it is ignored, while a language the key still lacks is added.
        if (extra) ParseExtraFile(name, XMLParser::Parse(std::move(*extra)).root());
    }
    return std::nullopt;
}

std::optional<std::string> Localizator::ParseMainFile(const XMLNode& root) {
    const XMLNodeList* bodies = root.Children("body");
    if (!bodies) {
        LogError("<body> tag in loc file could not found!");
        // Not returned as a failure. No tags are declared in this case, so the extra files add
        // nothing and the table stays empty.
        return std::nullopt;
    }
    // Where a tag is repeated, its last element is the one used, here and for the tags below.
    const XMLNode& body = *bodies->Last();
    const XMLNodeList* languages = body.Children("Languages");
    if (!languages) return "no <Languages> in <body>";
    if (auto failure = ParseLanguages(*languages->Last())) return failure;
    const XMLNodeList* text = body.Children("Text");
    if (!text) return "no <Text> in <body>";
    ParseTexts(*text->Last());
    return std::nullopt;
}

void Localizator::ParseExtraFile(const std::string& name, const XMLNode& root) {
    const XMLNodeList* bodies = root.Children("body");
    if (!bodies) {
        LogError("<body> tag in user_loc file could not found!");
        return;
    }
    // An optional file without texts adds nothing; it must not cost the texts already loaded.
    const XMLNodeList* text = bodies->Last()->Children("Text");
    if (!text) {
        LogWarning("no <Text> in " + name + "; skipped");
        return;
    }
    ParseTexts(*text->Last());
}

std::optional<std::string> Localizator::ParseLanguages(const XMLNode& languages) {
    languageTags->clear();
    std::optional<std::string> failure;
    languages.ForEachChildList([&](std::string_view name, const XMLNodeList& list) {
        // Returning does not stop the walk, so after a failure the remaining lists are skipped one
        // by one and the first message is kept.
        if (failure || name == "_name" || name == "_text") return;
        std::optional<SystemLanguage> language = ParseSystemLanguage(name);
        if (!language) {
            failure = "unknown language <" + std::string(name) + ">";
            return;
        }
        std::optional<std::string_view> tag = list.Last()->Attribute("tag");
        if (!tag) {
            failure = "language <" + std::string(name) + "> has no tag";
            return;
        }
        // The first language to declare a tag keeps it.
        if (languageTags->find(*tag) == languageTags->end())
            languageTags->emplace(std::string(*tag), *language);
    });
    if (failure) return failure;
    if (!languageTags->emplace("", SystemLanguage::English).second)
        return "a language declares the empty tag, which stands for English";
    return std::nullopt;
}

void Localizator::ParseTexts(const XMLNode& text) {
    const XMLNodeList* lines = text.Children("Line");
    if (!lines) return;
    std::string buffer;
    // From the end: the first text stored for a key and language stays, so the last line wins.
    for (int i = lines->Count() - 1; i >= 0; --i) {
        const XMLNode& line = *(*lines)[i];
        std::optional<std::string_view> key = line.Attribute("text");
        if (!key) continue;  // a line without a key has nothing to name its texts by
        line.ForEachChildList([&](std::string_view tag, const XMLNodeList& elements) {
            if (tag == "_name" || tag == "_text" || tag == "@text") return;
            auto language = languageTags->find(tag);
            // Tags the main file did not declare are passed over without a message.
            if (language == languageTags->end()) return;
            // AppendText adds to a buffer shared by all the elements; without clearing it, their
            // texts would run together.
            buffer.clear();
            elements.Last()->AppendText(buffer);
            AddString(*key, buffer, language->second);
        });
    }
}

void Localizator::AddString(std::string_view key, std::string_view text, SystemLanguage language) {
    auto entry = strings->find(key);
    if (entry == strings->end()) entry = strings->emplace(std::string(key), LanguageTexts{}).first;
    // try_emplace leaves an existing text alone, which is why the order of calls decides. An empty
    // text is stored as the key itself, so the key is shown and the English fallback is not
    // reached.
    entry->second.try_emplace(language, text.empty() ? key : text);
}

std::string Localizator::GetString(std::string_view key) { return GetString(key, DeviceLanguage()); }

std::string Localizator::GetString(std::string_view key, SystemLanguage language) {
    if (key.empty()) return {};
    auto entry = strings->find(key);
    if (entry != strings->end()) {
        const LanguageTexts& texts = entry->second;
        auto text = texts.find(language);
        if (text != texts.end()) return text->second;
        text = texts.find(SystemLanguage::English);
        if (text != texts.end()) return text->second;
    }
    return NotFound(key);
}

// The message is also the return value, so a missing key shows up in the caller's text even when
// DebugMode keeps it out of the log.
std::string Localizator::NotFound(std::string_view key) {
    std::string text = "String '";
    text.append(key);
    text += "' not found (dl: ";
    text += DefLangLoaded ? "True" : "False";
    text += ")";
    LogError(text);
    return text;
}

bool Localizator::HasString(std::string_view key, SystemLanguage language) {
    auto entry = strings->find(key);
    // There is no English fallback here: a key with just an English text gives false for Korean,
    // though GetString would still return that text.
    return entry != strings->end() && entry->second.count(language) > 0;
}

std::string Localizator::Localize(std::string_view source) {
    std::size_t open = source.find('[');
    if (open == std::string_view::npos) return std::string(source);
    std::string out(source.substr(0, open));
    std::size_t i = open;
    while (i < source.size()) {
        if (source[i] == '[') {
            std::size_t end = i + 1;
            while (end < source.size() && IsKeyCharacter(source[end])) ++end;
            // In "Go [Play]!" the bracket is at 3, the scan stops at 8, the four characters from 4
            // are the key, and copying resumes at 9. With nothing between the brackets, no closing
            // one, or a character no key may hold, the opening bracket is copied as plain text.
            if (end > i + 1 && end < source.size() && source[end] == ']') {
                // The inserted text is not scanned again, so brackets inside a translation stay as
                // they are.
                out += GetString(source.substr(i + 1, end - i - 1));
                i = end + 1;
                continue;
            }
        }
        out += source[i];
        ++i;
    }
    return out;
}

bool Localizator::IsEastLanguage(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
        case SystemLanguage::Japanese:
        case SystemLanguage::Korean:
            return true;
        default:
            return false;
    }
}

SystemLanguage Localizator::DeviceLanguage() {
    DeviceLanguageCache& cache = gDeviceLanguage;
    if (platform_) {
        const std::string& name = platform_->systemLanguage();
        // The name is compared on each call, so a language changed during play takes effect at the
        // next lookup.
        if (!cache.valid || cache.name != name) {
            cache.name = name;
            cache.valid = false;
        }
    } else if (!cache.valid) {
        // Without a platform the environment is read once and the result kept until Bind.
        cache.name = pe::SystemLanguageFromEnvironment();
    }
    if (!cache.valid) {
        // An unrecognised name becomes Unknown; with no texts under that language, GetString goes
        // on to English.
        SystemLanguage language = ParseSystemLanguage(cache.name).value_or(SystemLanguage::Unknown);
        // Both written forms are folded into Chinese, so texts for such devices have to be
        // declared under Chinese. Those declared under ChineseSimplified are reached only by
        // asking for that language explicitly.
        if (language == SystemLanguage::ChineseSimplified || language == SystemLanguage::ChineseTraditional)
            language = SystemLanguage::Chinese;
        cache.language = language;
        cache.valid = true;
    }
    return cache.language;
}
