// The only file that sees OpenAL. Distance, mixer and listener volume are all worked out by the audio
// system, so OpenAL's own distance model is off and every source sits relative to a listener at the origin.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "engine/audio/openal_device.h"
#include "engine/core/log.h"

namespace pe {

namespace {

// The source radius that spreads a sound one unit away over (1 - pan) of the full circle: OpenAL Soft
// widens such a source over 2 asin(r) while r < 1, and towards the whole circle (2π - π / r) beyond.
float RadiusForPan(float pan) {
    return pan >= 0.5f ? std::sin((1 - pan) * std::numbers::pi_v<float>) : 0.5f / pan;
}

class OpenAlDevice final : public AudioDevice {
  public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context, int maxVoices)
        : device_(device), context_(context), maxVoices_(maxVoices) {
        Use();
        alDistanceModel(AL_NONE);
        alDopplerFactor(0);
        hasFloat_ = alIsExtensionPresent("AL_EXT_FLOAT32");
        hasRadius_ = alIsExtensionPresent("AL_EXT_SOURCE_RADIUS");
    }

    ~OpenAlDevice() override {
        Use();
        for (auto& v : voices_) alSourceStop(v.source);
        for (auto& v : voices_) free_.push_back(v.source);
        if (!free_.empty()) alDeleteSources(static_cast<ALsizei>(free_.size()), free_.data());
        for (auto& [id, b] : buffers_) alDeleteBuffers(1, &b.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    const char* Name() const override { return "openal"; }

    VoiceId Start(const ClipRef& clip, double offsetSeconds, const VoiceParams& params) override {
        Use();
        const ALuint buffer = BufferFor(clip);
        if (!buffer) return 0;
        const ALuint source = TakeSource(*clip);
        if (!source) return 0;
        alGetError();
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_MAX_GAIN, 16.0f);
        Voice v{nextId_++, source, clip, false, false};
        Apply(v, params);
        const double last = std::max(0.0, clip->length() - 1.0 / clip->sampleRate());
        alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(std::clamp(offsetSeconds, 0.0, last)));
        alSourcePlay(source);
        if (v.held) alSourcePause(source);
        if (ALenum err = alGetError(); err != AL_NO_ERROR) {
            Log::Error(
                Fmt("audio: OpenAL could not start '{}' (error {}); it is not played", clip->name(), err));
            alSourcei(source, AL_BUFFER, 0);
            free_.push_back(source);
            return 0;
        }
        voices_.push_back(std::move(v));
        return voices_.back().id;
    }

    void Set(VoiceId id, const VoiceParams& params) override {
        if (Voice* v = Find(id)) {
            Use();
            Apply(*v, params);
        }
    }

    void SetPaused(VoiceId id, bool paused) override {
        Voice* v = Find(id);
        if (!v || v->userPaused == paused || Stopped(*v)) return;
        Use();
        v->userPaused = paused;
        if (paused)
            alSourcePause(v->source);
        else if (!v->held)
            alSourcePlay(v->source);
    }

    void Seek(VoiceId id, double seconds) override {
        Voice* v = Find(id);
        if (!v || Stopped(*v)) return;
        Use();
        const double last = std::max(0.0, v->clip->length() - 1.0 / v->clip->sampleRate());
        alSourcef(v->source, AL_SEC_OFFSET, static_cast<ALfloat>(std::clamp(seconds, 0.0, last)));
    }

    VoiceState State(VoiceId id) const override {
        const Voice* v = Find(id);
        if (!v || Stopped(*v)) return VoiceState::Finished;
        return v->userPaused ? VoiceState::Paused : VoiceState::Playing;
    }

    double Position(VoiceId id) const override {
        const Voice* v = Find(id);
        if (!v) return 0;
        Use();
        ALfloat seconds = 0;
        alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }

    void Release(VoiceId id) override {
        Voice* v = Find(id);
        if (!v) return;
        auto it = voices_.begin() + (v - voices_.data());
        Use();
        alSourceStop(it->source);
        alSourcei(it->source, AL_BUFFER, 0);
        free_.push_back(it->source);
        voices_.erase(it);
    }

    void Advance(double) override {
        // A clip nobody holds any more (voices hold theirs) gives its buffer back.
        for (auto it = buffers_.begin(); it != buffers_.end();) {
            if (it->second.clip.expired()) {
                Use();
                alDeleteBuffers(1, &it->second.buffer);
                it = buffers_.erase(it);
            } else {
                ++it;
            }
        }
    }

  private:
    struct Voice {
        VoiceId id;
        ALuint source;
        ClipRef clip;
        bool userPaused;
        bool held;  // pitch 0: paused inside OpenAL, playing to the game
    };
    struct Buffer {
        ALuint buffer;
        std::weak_ptr<const AudioClip> clip;
    };

    // Another world may own a device of its own, so make ours current before talking to OpenAL.
    void Use() const {
        if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
    }

    // Ids only grow and voices are appended, so the list stays sorted by id.
    Voice* Find(VoiceId id) {
        auto it = std::lower_bound(voices_.begin(), voices_.end(), id,
                                   [](const Voice& v, VoiceId want) { return v.id < want; });
        return it != voices_.end() && it->id == id ? &*it : nullptr;
    }
    const Voice* Find(VoiceId id) const { return const_cast<OpenAlDevice*>(this)->Find(id); }

    bool Stopped(const Voice& v) const {
        Use();
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        return state == AL_STOPPED || state == AL_INITIAL;
    }

    ALuint TakeSource(const AudioClip& clip) {
        if (free_.empty() && static_cast<int>(voices_.size()) < maxVoices_) {
            ALuint s = 0;
            alGetError();
            alGenSources(1, &s);
            if (alGetError() == AL_NO_ERROR) free_.push_back(s);
        }
        if (free_.empty()) {
            Log::Warning(
                Fmt("audio: all {} voices are busy; '{}' is not played", voices_.size(), clip.name()));
            return 0;
        }
        const ALuint s = free_.back();
        free_.pop_back();
        return s;
    }

    ALuint BufferFor(const ClipRef& clip) {
        if (auto it = buffers_.find(clip->id()); it != buffers_.end()) return it->second.buffer;
        const bool stereo = clip->channels() == 2;
        std::vector<int16_t> converted;
        const void* data;
        std::size_t bytes;
        ALenum format;
        if (clip->format() == SampleFormat::Float32 && hasFloat_) {
            data = clip->pcmFloat().data();
            bytes = clip->pcmFloat().size_bytes();
            format = stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
        } else {
            if (clip->format() == SampleFormat::Float32) {
                converted.reserve(clip->pcmFloat().size());
                for (float f : clip->pcmFloat())
                    converted.push_back(
                        static_cast<int16_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f)));
            }
            const std::span<const int16_t> pcm =
                converted.empty() ? clip->pcm16() : std::span<const int16_t>(converted);
            data = pcm.data();
            bytes = pcm.size_bytes();
            format = stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        }
        if (bytes == 0 || bytes > static_cast<std::size_t>(INT_MAX)) {
            Log::Error(Fmt("audio: clip '{}' ({} bytes) cannot be handed to OpenAL; it is not played",
                           clip->name(), bytes));
            return 0;
        }
        ALuint buffer = 0;
        alGetError();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, format, data, static_cast<ALsizei>(bytes), clip->sampleRate());
        if (ALenum err = alGetError(); err != AL_NO_ERROR) {
            Log::Error(Fmt("audio: OpenAL refused the samples of '{}' (error {}); it is not played",
                           clip->name(), err));
            alDeleteBuffers(1, &buffer);
            return 0;
        }
        buffers_.emplace(clip->id(), Buffer{buffer, clip});
        return buffer;
    }

    void Apply(Voice& v, const VoiceParams& p) {
        alSourcef(v.source, AL_GAIN, std::max(0.0f, p.gain));
        alSourcei(v.source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
        // A pitch of 0 is a voice standing still: hold it paused inside OpenAL rather than rely on how the
        // mixer treats a zero step.
        const bool hold = p.pitch < 1e-4f;
        if (!hold) alSourcef(v.source, AL_PITCH, p.pitch);
        if (hold != v.held && !Stopped(v)) {
            if (hold)
                alSourcePause(v.source);
            else if (!v.userPaused)
                alSourcePlay(v.source);
        }
        v.held = hold;
        // OpenAL's axes: x right, y up, z towards the listener's back.
        const bool directional = p.pan >= (hasRadius_ ? 0.01f : 0.5f);
        const Vec3 at = directional ? Vec3(p.direction.x, p.direction.y, -p.direction.z) : Vec3(0);
        alSource3f(v.source, AL_POSITION, at.x, at.y, at.z);
        if (hasRadius_) alSourcef(v.source, AL_SOURCE_RADIUS, directional ? RadiusForPan(p.pan) : 0.0f);
    }

    ALCdevice* device_;
    ALCcontext* context_;
    int maxVoices_;
    bool hasFloat_ = false;
    bool hasRadius_ = false;
    VoiceId nextId_ = 1;
    std::vector<Voice> voices_;
    std::vector<ALuint> free_;
    std::unordered_map<uint64_t, Buffer> buffers_;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenOpenAlDevice(const AudioOptions& options) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Warning("audio: OpenAL found no output device to open");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        Log::Warning(Fmt("audio: OpenAL could not create a context on '{}' (error {})",
                         alcGetString(device, ALC_DEVICE_SPECIFIER), alcGetError(device)));
        alcCloseDevice(device);
        return nullptr;
    }
    Log::Info(Fmt("audio: OpenAL output '{}'", alcGetString(device, ALC_DEVICE_SPECIFIER)));
    return std::make_unique<OpenAlDevice>(device, context, std::max(1, options.maxVoices));
}

}  // namespace pe
