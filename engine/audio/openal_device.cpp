// The only file that sees OpenAL. Distance, mixer and listener volume are all worked out by the audio
// system, so OpenAL's own distance model is off and every source sits relative to a listener at the origin.
// A streamed clip plays through a short queue of small buffers, made a block at a time as they run out.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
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

// A streamed voice keeps about 0.37 s of sound queued at 44.1 kHz: enough for a slow frame, little memory.
constexpr int kStreamBuffers = 4;
constexpr int64_t kStreamBlockFrames = 4096;

class OpenAlDevice final : public AudioDevice {
  public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context, int maxVoices)
        : device_(device), context_(context), maxVoices_(maxVoices) {
        Use();
        alDistanceModel(AL_NONE);
        alDopplerFactor(0);
        hasFloat_ = alIsExtensionPresent("AL_EXT_FLOAT32");
        hasRadius_ = alIsExtensionPresent("AL_EXT_SOURCE_RADIUS");
        hasDirect_ = alIsExtensionPresent("AL_SOFT_direct_channels");
    }

    ~OpenAlDevice() override {
        Use();
        for (auto& v : voices_) alSourceStop(v.source);
        for (auto& v : voices_) {
            alSourcei(v.source, AL_BUFFER, 0);
            if (v.stream) alDeleteBuffers(kStreamBuffers, v.stream->buffers);
            free_.push_back(v.source);
        }
        if (!free_.empty()) alDeleteSources(static_cast<ALsizei>(free_.size()), free_.data());
        for (auto& [id, b] : buffers_) alDeleteBuffers(1, &b.buffer);
        for (auto& [id, b] : twins_) alDeleteBuffers(1, &b.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    const char* Name() const override { return "openal"; }

    VoiceId Start(const ClipRef& clip, double offsetSeconds, const VoiceParams& params) override {
        Use();
        if (clip->stream()) return StartStream(clip, offsetSeconds, params);
        const bool twin = TwinFor(*clip, params);
        const ALuint buffer = BufferFor(clip, twin);
        if (!buffer) return 0;
        const ALuint source = TakeSource(*clip);
        if (!source) return 0;
        alGetError();
        Bind(source, buffer, twin);
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_MAX_GAIN, 16.0f);
        Voice v{nextId_++, source, clip, false, false, twin};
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
        if (v->stream) {
            const auto frame = static_cast<int64_t>(seconds * v->clip->sampleRate());
            Requeue(*v, std::clamp<int64_t>(frame, 0, std::max<int64_t>(0, v->clip->frames() - 1)));
            return;
        }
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
        if (v->stream) return StreamPosition(*v);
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
        if (it->stream) alDeleteBuffers(kStreamBuffers, it->stream->buffers);
        free_.push_back(it->source);
        voices_.erase(it);
    }

    void Advance(double) override {
        for (auto& v : voices_)
            if (v.stream) Refill(v);
        // A clip nobody holds any more (voices hold theirs) gives its buffers back.
        for (auto* cache : {&buffers_, &twins_})
            for (auto it = cache->begin(); it != cache->end();) {
                if (it->second.clip.expired()) {
                    Use();
                    alDeleteBuffers(1, &it->second.buffer);
                    it = cache->erase(it);
                } else {
                    ++it;
                }
            }
    }

  private:
    // The queue of a streamed voice: OpenAL plays the blocks in order, and a played one is made again
    // further on and queued behind the others.
    struct Stream {
        struct Block {
            ALuint buffer;
            int64_t firstFrame;  // where in the clip it starts
        };
        ALuint buffers[kStreamBuffers] = {};
        std::deque<Block> queued;  // what OpenAL holds, played ones included until taken back
        int64_t nextFrame = 0;     // the first frame not made yet
        bool loop = false;
        std::vector<float> samples;  // one block, reused
        std::vector<int16_t> pcm16;  // the same as 16-bit samples, without the float extension
    };
    struct Voice {
        VoiceId id;
        ALuint source;
        ClipRef clip;
        bool userPaused;
        bool held;  // pitch 0: paused inside OpenAL, playing to the game
        bool twin;  // a mono clip heard in two dimensions, playing from its two-channel copy
        std::unique_ptr<Stream> stream = {};  // a streamed clip's queue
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
        const bool stopped = state == AL_STOPPED || state == AL_INITIAL;
        // A stream that ran dry before its end (a long frame) is still playing: the next Advance restarts it.
        if (stopped && v.stream) return v.stream->queued.empty() && Exhausted(v);
        return stopped;
    }

    static bool Exhausted(const Voice& v) {
        return !v.stream->loop && v.stream->nextFrame >= v.clip->frames();
    }

    VoiceId StartStream(const ClipRef& clip, double offsetSeconds, const VoiceParams& params) {
        const ALuint source = TakeSource(*clip);
        if (!source) return 0;
        alGetError();
        auto stream = std::make_unique<Stream>();
        alGenBuffers(kStreamBuffers, stream->buffers);
        if (ALenum err = alGetError(); err != AL_NO_ERROR) {
            Log::Error(Fmt("audio: OpenAL has no buffers for the stream '{}' (error {}); it is not played",
                           clip->name(), err));
            free_.push_back(source);
            return 0;
        }
        alSourcei(source, AL_BUFFER, 0);
        if (hasDirect_) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_FALSE);
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_MAX_GAIN, 16.0f);
        Voice v{nextId_++, source, clip, false, false, false, std::move(stream)};
        v.stream->loop = params.loop;
        Apply(v, params);
        const auto frame = static_cast<int64_t>(std::max(0.0, offsetSeconds) * clip->sampleRate());
        voices_.push_back(std::move(v));
        Requeue(voices_.back(), std::min(frame, clip->frames()));
        return voices_.back().id;
    }

    // Makes the next block into `buffer` and queues it; false when the clip has nothing left to give.
    bool QueueBlock(Voice& v, ALuint buffer) {
        Stream& s = *v.stream;
        const int64_t total = v.clip->frames();
        if (s.loop && s.nextFrame >= total && total > 0) s.nextFrame = 0;
        const int64_t frames = std::min(kStreamBlockFrames, total - s.nextFrame);
        if (frames <= 0) return false;
        const int channels = v.clip->channels();
        s.samples.resize(static_cast<std::size_t>(frames * channels));
        v.clip->Render(s.nextFrame, s.samples);
        const void* data = s.samples.data();
        auto bytes = static_cast<ALsizei>(s.samples.size() * sizeof(float));
        ALenum format = channels == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
        if (!hasFloat_) {
            s.pcm16.resize(s.samples.size());
            for (std::size_t i = 0; i < s.samples.size(); ++i)
                s.pcm16[i] =
                    static_cast<int16_t>(std::lround(std::clamp(s.samples[i], -1.0f, 1.0f) * 32767.0f));
            data = s.pcm16.data();
            bytes = static_cast<ALsizei>(s.pcm16.size() * sizeof(int16_t));
            format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        }
        alBufferData(buffer, format, data, bytes, v.clip->sampleRate());
        alSourceQueueBuffers(v.source, 1, &buffer);
        s.queued.push_back({buffer, s.nextFrame});
        s.nextFrame += frames;
        return true;
    }

    // Empties the queue and fills it again from `frame`, keeping the voice playing or paused as it was.
    void Requeue(Voice& v, int64_t frame) {
        ALint state = AL_INITIAL;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        v.stream->queued.clear();
        v.stream->nextFrame = frame;
        for (ALuint buffer : v.stream->buffers)
            if (!QueueBlock(v, buffer)) break;
        if (v.stream->queued.empty()) return;
        if (!v.held && !v.userPaused) alSourcePlay(v.source);
    }

    // Takes back the blocks OpenAL has played and queues the ones after them.
    void Refill(Voice& v) {
        Use();
        ALint processed = 0;
        alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
        for (; processed > 0; --processed) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(v.source, 1, &buffer);
            if (!v.stream->queued.empty()) v.stream->queued.pop_front();
            QueueBlock(v, buffer);
        }
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED && !v.stream->queued.empty() && !v.held && !v.userPaused)
            alSourcePlay(v.source);
    }

    double StreamPosition(const Voice& v) const {
        const Stream& s = *v.stream;
        if (s.queued.empty()) return v.clip->length();
        ALint offset = 0;
        alGetSourcei(v.source, AL_SAMPLE_OFFSET, &offset);
        // The offset counts from the first block still queued, played ones included.
        int64_t frame = s.queued.front().firstFrame + offset;
        if (v.clip->frames() > 0) frame %= v.clip->frames();
        return static_cast<double>(frame) / v.clip->sampleRate();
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

    static bool Directional(const VoiceParams& p, bool hasRadius) {
        return p.pan >= (hasRadius ? 0.01f : 0.5f);
    }

    // OpenAL spreads a mono source that sits on the listener over both speakers at about -4.5 dB each; a
    // two-dimensional sound is meant to reach both at its own level, so it plays from a two-channel copy
    // whose channels go straight to the speakers.
    bool TwinFor(const AudioClip& clip, const VoiceParams& p) const {
        return clip.channels() == 1 && !Directional(p, hasRadius_);
    }

    void Bind(ALuint source, ALuint buffer, bool twin) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        if (hasDirect_) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, twin ? AL_TRUE : AL_FALSE);
    }

    // A voice whose sound moved between two dimensions and a position swaps buffers where it stands.
    void Rebind(Voice& v, bool twin) {
        const ALuint buffer = BufferFor(v.clip, twin);
        if (!buffer) return;
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING && state != AL_PAUSED) return;
        ALfloat offset = 0;
        alGetSourcef(v.source, AL_SEC_OFFSET, &offset);
        alSourceStop(v.source);
        Bind(v.source, buffer, twin);
        alSourcef(v.source, AL_SEC_OFFSET, offset);
        alSourcePlay(v.source);
        if (state == AL_PAUSED) alSourcePause(v.source);
        v.twin = twin;
    }

    ALuint BufferFor(const ClipRef& clip, bool twin = false) {
        twin = twin && clip->channels() == 1;
        auto& cache = twin ? twins_ : buffers_;
        if (auto it = cache.find(clip->id()); it != cache.end()) return it->second.buffer;
        const bool stereo = clip->channels() == 2 || twin;
        std::vector<int16_t> converted;
        std::vector<float> doubled;
        const void* data;
        std::size_t bytes;
        ALenum format;
        if (clip->format() == SampleFormat::Float32 && hasFloat_) {
            data = clip->pcmFloat().data();
            bytes = clip->pcmFloat().size_bytes();
            if (twin) {
                doubled.reserve(clip->pcmFloat().size() * 2);
                for (float f : clip->pcmFloat()) doubled.insert(doubled.end(), {f, f});
                data = doubled.data();
                bytes = doubled.size() * sizeof(float);
            }
            format = stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
        } else {
            if (clip->format() == SampleFormat::Float32) {
                converted.reserve(clip->pcmFloat().size());
                for (float f : clip->pcmFloat())
                    converted.push_back(
                        static_cast<int16_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f)));
            }
            if (clip->format() == SampleFormat::Int16)
                converted.assign(clip->pcm16().begin(), clip->pcm16().end());
            if (twin) {
                std::vector<int16_t> pairs;
                pairs.reserve(converted.size() * 2);
                for (int16_t x : converted) pairs.insert(pairs.end(), {x, x});
                converted = std::move(pairs);
            }
            data = converted.data();
            bytes = converted.size() * sizeof(int16_t);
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
        cache.emplace(clip->id(), Buffer{buffer, clip});
        return buffer;
    }

    void Apply(Voice& v, const VoiceParams& p) {
        alSourcef(v.source, AL_GAIN, std::max(0.0f, p.gain));
        // A stream loops by making its blocks from the start again, not through OpenAL.
        if (v.stream)
            v.stream->loop = p.loop;
        else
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
        const bool directional = Directional(p, hasRadius_);
        if (v.clip->channels() == 1 && !v.stream && directional == v.twin) Rebind(v, !directional);
        const Vec3 at = directional ? Vec3(p.direction.x, p.direction.y, -p.direction.z) : Vec3(0);
        alSource3f(v.source, AL_POSITION, at.x, at.y, at.z);
        if (hasRadius_) alSourcef(v.source, AL_SOURCE_RADIUS, directional ? RadiusForPan(p.pan) : 0.0f);
    }

    ALCdevice* device_;
    ALCcontext* context_;
    int maxVoices_;
    bool hasFloat_ = false;
    bool hasRadius_ = false;
    bool hasDirect_ = false;
    VoiceId nextId_ = 1;
    std::vector<Voice> voices_;
    std::vector<ALuint> free_;
    std::unordered_map<uint64_t, Buffer> buffers_;
    std::unordered_map<uint64_t, Buffer> twins_;  // two-channel copies of mono clips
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
