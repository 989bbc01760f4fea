#pragma once
// The mixer: named groups that sources are routed to, and the exposed parameters that set each group's
// volume (decibels) and pitch (a factor). A group inside another follows its parent's volume and pitch too.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pe {

struct MixerGroupDef {
    std::string name;             // what sources name in `outputGroup`
    std::string parent;           // an existing group, or empty
    std::string volumeParameter;  // an exposed volume parameter, or empty for 0 dB
    std::string pitchParameter;   // an exposed pitch parameter, or empty for 1
};

class AudioMixer {
  public:
    // At or below this level a group is silent.
    static constexpr float kSilentDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    // Linear gain of a level in decibels, clamped to [kSilentDb, kMaxDb]; 0 at kSilentDb.
    static float DbToGain(float db);

    // Exposes a volume parameter in decibels. Exposing a name again sets its default and value anew;
    // returns false (and logs) when the name is already a parameter of the other kind.
    bool ExposeVolume(const std::string& name, float defaultDb = 0);
    // Exposes a pitch parameter (a factor; 1 is normal speed, 0 stands the group's sounds still).
    bool ExposePitch(const std::string& name, float defaultFactor = 1);
    // Adds a group. Returns false (and logs) when the name is taken or the parent or a parameter is unknown.
    bool AddGroup(MixerGroupDef def);

    // Sets an exposed parameter. Returns false (and logs once per name) when no parameter has that name.
    bool SetFloat(std::string_view name, float value);
    // The parameter's current value, or nothing when no parameter has that name.
    std::optional<float> GetFloat(std::string_view name) const;
    // Puts a parameter back to its default. Returns false when no parameter has that name.
    bool ClearFloat(std::string_view name);

    bool HasGroup(std::string_view name) const { return FindGroup(name) >= 0; }
    // Index of the group, or -1; stable until the mixer changes shape (layoutVersion).
    int FindGroup(std::string_view name) const;
    // Changes whenever a group is added, so cached group indices can be looked up again.
    int layoutVersion() const { return static_cast<int>(groups_.size()); }
    // The group's linear gain and pitch with its parents', as the parameters stand now. -1: no group (1, 1).
    float GroupGain(int group) const;
    float GroupPitch(int group) const;

  private:
    struct Parameter {
        bool isPitch;
        float defaultValue;
        float value;
    };
    struct Group {
        std::string name;
        int parent;  // -1 for none; always an earlier group
        int volume;  // parameter index, -1 for none
        int pitch;
    };
    bool Expose(const std::string& name, bool isPitch, float value);
    int FindParameter(std::string_view name) const;

    std::vector<Parameter> parameters_;
    std::unordered_map<std::string, int> parameterIndex_;
    std::vector<Group> groups_;
    std::vector<std::string> warned_;
};

}  // namespace pe
