/*
 * Holds named volume and pitch parameters and a tree of groups that refer to them by index.
 * Parameters have to be exposed before a group can name them, and a parent added before its
 * children. Values set by SetFloat are not copied into groups: GroupGain and GroupPitch read them
 * while walking from a group up to its root, so a change counts from the next query.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"

namespace pe {

namespace {
// Limits each group's own factor, not the product along the chain.
constexpr float kMaxPitch = 10.0f;
}

float AudioMixer::DbToGain(float db) {
    if (!(db > kSilentDb)) return 0;  // NaN too
    // Twenty decibels are a factor of ten: 0 gives 1, -20 gives 0.1. Values above kMaxDb are
    // treated as kMaxDb.
    return std::pow(10.0f, std::min(db, kMaxDb) / 20.0f);
}

bool AudioMixer::Expose(const std::string& name, bool isPitch, float value) {
    if (int i = FindParameter(name); i >= 0) {
        auto& p = parameters_[static_cast<std::size_t>(i)];
        if (p.isPitch != isPitch) {
            Log::Error(Fmt("audio mixer: '{}' is already a {} parameter; it stays one", name,
                           p.isPitch ? "pitch" : "volume"));
            return false;
        }
        // Exposing a name again replaces its default and also overwrites a value set meanwhile.
        // The index stays the same, so groups that use it remain connected.
        p.defaultValue = p.value = value;
        return true;
    }
    // The size before the push is the new entry's index. Groups store such indices, so parameters
    // must keep their places.
    parameterIndex_.emplace(name, static_cast<int>(parameters_.size()));
    parameters_.push_back(Parameter{isPitch, value, value});
    return true;
}

bool AudioMixer::ExposeVolume(const std::string& name, float defaultDb) {
    return Expose(name, false, defaultDb);
}
bool AudioMixer::ExposePitch(const std::string& name, float defaultFactor) {
    return Expose(name, true, defaultFactor);
}

int AudioMixer::FindParameter(std::string_view name) const {
    auto it = parameterIndex_.find(std::string(name));
    return it == parameterIndex_.end() ? -1 : it->second;
}

bool AudioMixer::AddGroup(MixerGroupDef def) {
    auto refuse = [&](const std::string& why) {
        Log::Error(Fmt("audio mixer: group '{}' not added: {}", def.name, why));
        return false;
    };
    // A parameter of the wrong kind yields -1 just like a missing one, so a pitch cannot serve as
    // a volume.
    auto parameter = [&](const std::string& name, bool isPitch) {
        const int i = FindParameter(name);
        return i >= 0 && parameters_[static_cast<std::size_t>(i)].isPitch == isPitch ? i : -1;
    };
    if (def.name.empty()) return refuse("it has no name");
    if (HasGroup(def.name)) return refuse("the name is taken");
    // The parent must already exist, so its index is lower than the new group's. That rules out
    // cycles and guarantees that the walks up the tree end.
    const int parent = def.parent.empty() ? -1 : FindGroup(def.parent);
    if (!def.parent.empty() && parent < 0) return refuse(Fmt("no parent group '{}'", def.parent));
    const int volume = def.volumeParameter.empty() ? -1 : parameter(def.volumeParameter, false);
    if (!def.volumeParameter.empty() && volume < 0)
        return refuse(Fmt("no volume parameter '{}'", def.volumeParameter));
    const int pitch = def.pitchParameter.empty() ? -1 : parameter(def.pitchParameter, true);
    if (!def.pitchParameter.empty() && pitch < 0)
        return refuse(Fmt("no pitch parameter '{}'", def.pitchParameter));
    // The name is moved only after the last check, because refuse still reads it for its message.
    groups_.push_back(Group{std::move(def.name), parent, volume, pitch});
    return true;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    const int i = FindParameter(name);
    if (i < 0) {
        if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
            warned_.emplace_back(name);
            Log::Warning(Fmt("audio mixer: no exposed parameter '{}'; the value is ignored", name));
        }
        return false;
    }
    parameters_[static_cast<std::size_t>(i)].value = value;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const int i = FindParameter(name);
    return i < 0 ? std::nullopt : std::optional<float>(parameters_[static_cast<std::size_t>(i)].value);
}

bool AudioMixer::ClearFloat(std::string_view name) {
    const int i = FindParameter(name);
    if (i < 0) return false;
    auto& p = parameters_[static_cast<std::size_t>(i)];
    // Goes back to the default given by the latest Expose.
    p.value = p.defaultValue;
    return true;
}

int AudioMixer::FindGroup(std::string_view name) const {
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return static_cast<int>(i);
    return -1;
}

// A group of -1 skips the loop and gives 1. A group at -20 dB under a parent at -20 dB gives 0.1 ×
// 0.1 = 0.01.
float AudioMixer::GroupGain(int group) const {
    float gain = 1;
    for (int g = group; g >= 0; g = groups_[static_cast<std::size_t>(g)].parent) {
        const int p = groups_[static_cast<std::size_t>(g)].volume;
        if (p >= 0) gain *= DbToGain(parameters_[static_cast<std::size_t>(p)].value);
    }
    return gain;
}

float AudioMixer::GroupPitch(int group) const {
    float pitch = 1;
    for (int g = group; g >= 0; g = groups_[static_cast<std::size_t>(g)].parent) {
        const int p = groups_[static_cast<std::size_t>(g)].pitch;
        if (p < 0) continue;
        const float v = parameters_[static_cast<std::size_t>(p)].value;
        // NaN is caught first because clamp would let it through and spoil the product. A factor
        // of 20 counts as 10, and a 0 anywhere in the chain holds the sound still.
        pitch *= std::isnan(v) ? 1.0f : std::clamp(v, 0.0f, kMaxPitch);
    }
    return pitch;
}

}  // namespace pe
