#pragma once
// A piece of music as a list of notes, played by a handful of synthesised instruments. The score is the
// clip's stream: any stretch of the piece is made from the notes that sound in it, so a track is never
// held whole in memory and can start, seek and loop anywhere.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace content::music {

inline constexpr int kMusicRate = 44100;

enum class Instrument : uint8_t {
    Pad,    // slow swell of detuned partials
    Pluck,  // a plucked string: bright, then dying harmonics
    Bell,   // a struck metal bar (two-operator FM)
    Bass,   // round low line
    Flute,  // breathy lead with a late vibrato
    Drone,  // a dark, slowly beating low tone
    Kick,
    Hat,
    Snare,
    Tom,
};

struct Note {
    int64_t startFrame = 0;
    int64_t heldFrames = 0;  // how long the key is held; the release rings on after it
    float hz = 440;
    float velocity = 1;  // 0..1
    float pan = 0;       // -1 left .. 1 right
    Instrument instrument = Instrument::Pad;
};

class Score final : public pe::ClipStream {
  public:
    Score(std::vector<Note> notes, int64_t lengthFrames, float masterGain);

    int64_t lengthFrames() const { return lengthFrames_; }
    std::size_t noteCount() const { return notes_.size(); }
    // Stereo frames from `firstFrame` on.
    void Render(int64_t firstFrame, std::span<float> out) const override;

    // Seconds a note of this instrument goes on sounding after its key is released.
    static float ReleaseSeconds(Instrument instrument);

  private:
    std::vector<Note> notes_;  // by start
    int64_t lengthFrames_;
    float masterGain_;
    int64_t longestFrames_ = 0;  // the longest sounding note, release included: how far back to look
};

// Builds a score in beats at one tempo.
class Composer {
  public:
    explicit Composer(float beatsPerMinute) : secondsPerBeat_(60.0f / beatsPerMinute) {}

    // A note on the piano's key numbers (69 = A4).
    void Add(Instrument instrument, float beat, float beats, float midi, float velocity, float pan = 0);
    // Seconds from the start to `beat`.
    float Seconds(float beat) const { return beat * secondsPerBeat_; }
    // The finished clip: `lengthBeats` long, its last beats fading out so it never ends on a cut.
    std::shared_ptr<pe::AudioClip> Finish(const std::string& name, float lengthBeats, float masterGain) const;
    // The finished score alone (for measuring it).
    std::shared_ptr<Score> FinishScore(float lengthBeats, float masterGain) const;

  private:
    float secondsPerBeat_;
    std::vector<Note> notes_;
};

}  // namespace content::music
