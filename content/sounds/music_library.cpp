/*
 * Maps fixed paths to music clips and wires them into worlds and scenes. A lookup finds the path's
 * index in the table, and that index picks the clip's slot in a process-wide cache. Registration
 * gives a world closures that call back into this lookup, so worlds share clips instead of
 * composing their own.
 */
#include "content/sounds/music_library.h"

#include <mutex>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/audio/custom_music_source.h"
#include "game/audio/music_player.h"

namespace content {

const std::vector<MusicPiece>& MusicTable() {
    static const std::vector<MusicPiece> table{
        {"Music/Menu/menu_dawn", music::MenuDawn},
        {"Music/Menu/menu_camp", music::MenuCamp},
        {"Music/Game/hunt_pursuit", music::HuntPursuit},
        {"Music/Game/hunt_stalk", music::HuntStalk},
    };
    return table;
}

std::shared_ptr<pe::AudioClip> MusicClip(const std::string& path) {
    // A score is a few thousand notes; making one costs well under a millisecond, so no workers.
    static std::mutex mutex;
    // Slots run parallel to the table: made[i] belongs to table[i], and null means not made yet.
    static std::vector<std::shared_ptr<pe::AudioClip>> made(MusicTable().size());
    const auto& table = MusicTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].path != path) continue;
        // The lock spans both the check and the making, so two threads asking at once cannot
        // compose a piece twice.
        std::lock_guard lock(mutex);
        if (!made[i]) made[i] = table[i].make();
        return made[i];
    }
    return nullptr;
}

pe::TemplateRef MusicTrackTemplate() {
    static const pe::TemplateRef tmpl = pe::MakeTemplate("MusicTrack", [](pe::Object& root) {
        auto& source = root.AddComponent<pe::AudioSource>();
        source.playOnAwake = false;
        source.spatialBlend = 0;
        source.outputGroup = "music";
        root.AddComponent<CustomMusicSource>();
    });
    return tmpl;
}

void RegisterMusic(pe::World& world) {
    pe::Resources& resources = world.resources();
    for (const MusicPiece& piece : MusicTable()) {
        const std::string path = piece.path;
        // The closure captures its own copy of the path, so it doesn't depend on the loop
        // variable.
        resources.Register<pe::AudioClip>(path, [path] { return MusicClip(path); });
    }
    // Registers a new Template copied from the static one, which AddMusicPlayer uses directly.
    resources.Add<pe::Template>(kMusicTrackPath, std::make_shared<pe::Template>(*MusicTrackTemplate()));
}

void AddMusicPlayer(pe::Scene& scene) {
    pe::Object& o = scene.Create("MusicPlayer");
    auto& player = o.AddComponent<MusicPlayer>();
    player.TrackTemplate = MusicTrackTemplate();
    // The win and loss screens have their own jingles.
    player.OnEndStop = true;
}

}  // namespace content
