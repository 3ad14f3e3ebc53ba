/*
 * Plays the engine's voices on OpenAL sources. Open makes the device and context, Start gives a
 * voice a source and the clip's buffer, Update pushes its current settings, and Stop returns the
 * source to an idle list for the next voice. Impl owns every OpenAL object and maps voice ids to
 * sources; a voice that got no source is absent from that map, so later calls for it do nothing.
 * Distance and Doppler effects are switched off, which leaves loudness and pitch to the values
 * each voice carries.
 */
#include "platform/audio/openal_back_end.h"

#include "platform/base/log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
// Our space has +z forward with +x to the right; OpenAL's is right-handed, looking down -z.
Vec3 ToAl(Vec3 v) {
    return {v.x, v.y, -v.z};
}
}  // namespace

struct OpenAlBackEnd::Impl {
    struct Buffer {
        AssetRef<AudioClip> clip;  // kept alive so its address names it
        ALuint id = 0;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::string deviceName;
    std::unordered_map<const AudioClip*, Buffer> buffers;
    std::unordered_map<int, ALuint> sources;  // by voice
    std::vector<ALuint> idleSources;
    int madeSources = 0;
    bool errorReported = false;

    // The order matters: deleting needs a current context, a buffer still attached to a source
    // cannot be deleted, so sources go first, and the device closes only after its context is
    // gone.
    ~Impl() {
        alcMakeContextCurrent(context);
        for (const auto& [voice, source] : sources) {
            alSourceStop(source);
            idleSources.push_back(source);
        }
        for (ALuint source : idleSources) {
            alDeleteSources(1, &source);
        }
        for (const auto& [clip, buffer] : buffers) {
            alDeleteBuffers(1, &buffer.id);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void CheckErrors(const char* doing) {
        const ALenum error = alGetError();
        // Reading the error also clears it. Only the first failure is logged, so a fault that
        // repeats each frame does not flood the log.
        if (error != AL_NO_ERROR && !errorReported) {
            errorReported = true;
            Log::Warning(std::string("OpenAL failed while ") + doing + ": " + alGetString(error));
        }
    }

    // Converts and uploads a clip once; later voices of the same clip share the buffer, which
    // lives until Impl is destroyed.
    ALuint BufferFor(const AssetRef<AudioClip>& clip) {
        if (auto it = buffers.find(clip.get()); it != buffers.end()) {
            return it->second.id;
        }
        std::vector<std::int16_t> pcm(clip->samples().size());
        std::transform(clip->samples().begin(), clip->samples().end(), pcm.begin(), [](float s) {
            // Clamping comes before the cast because a value outside 16 bits would not convert
            // properly: 1.5 becomes 32767, and 0.5 becomes 16383.
            return static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        });
        Buffer buffer{clip, 0};
        alGenBuffers(1, &buffer.id);
        alBufferData(buffer.id, AL_FORMAT_MONO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip->sampleRate());
        CheckErrors("uploading a clip");
        buffers.emplace(clip.get(), buffer);
        return buffer.id;
    }

    // Reuses an idle source before making one. False means the limit is reached or OpenAL refused
    // another, and `source` must not be used.
    bool TakeSource(ALuint& source) {
        if (!idleSources.empty()) {
            source = idleSources.back();
            idleSources.pop_back();
            return true;
        }
        if (madeSources >= kMaxSources) {
            return false;
        }
        // Drops any older error, so the check below tells only of alGenSources.
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            return false;
        }
        ++madeSources;
        return true;
    }

    void Apply(ALuint source, const Voice& voice) {
        // OpenAL rejects a pitch of zero, so it is floored here and Hold does the actual pausing.
        alSourcef(source, AL_PITCH, std::max(voice.pitch, 0.001f));
        alSourcef(source, AL_GAIN, voice.gain);
        alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
        if (voice.spatial) {
            const Vec3 p = ToAl(voice.position);
            alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
            alSource3f(source, AL_POSITION, p.x, p.y, p.z);
        } else {
            // Relative to the listener at zero offset, the sound stays centred wherever the
            // listener moves.
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(source, AL_POSITION, 0, 0, 0);
        }
    }

    // Pitch 0 holds a voice: its source waits paused until the pitch comes back.
    void Hold(ALuint source, const Voice& voice) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (voice.pitch <= 0 && state == AL_PLAYING) {
            alSourcePause(source);
        } else if (voice.pitch > 0 && state == AL_PAUSED) {
            alSourcePlay(source);
        }
    }
};

std::unique_ptr<OpenAlBackEnd> OpenAlBackEnd::Open(const std::string& device) {
    ALCdevice* opened = alcOpenDevice(device.empty() ? nullptr : device.c_str());
    if (!opened) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(opened, nullptr);
    // Each failure undoes what was opened before it and returns null, so the caller never gets a
    // half-made back end.
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context) {
            alcDestroyContext(context);
        }
        alcCloseDevice(opened);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->device = opened;
    impl->context = context;
    if (const ALCchar* name = alcGetString(opened, ALC_DEVICE_SPECIFIER)) {
        impl->deviceName = name;
    }
    alDistanceModel(AL_NONE);
    alDopplerFactor(0.0f);
    // Clears errors left by the setup so the first sound is not blamed for them.
    alGetError();
    Log::Info("Sound through OpenAL on " + impl->deviceName);
    return std::unique_ptr<OpenAlBackEnd>(new OpenAlBackEnd(std::move(impl)));
}

OpenAlBackEnd::OpenAlBackEnd(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
OpenAlBackEnd::~OpenAlBackEnd() = default;

const std::string& OpenAlBackEnd::deviceName() const {
    return impl_->deviceName;
}

int OpenAlBackEnd::sourcesInUse() const {
    return static_cast<int>(impl_->sources.size());
}

void OpenAlBackEnd::Start(const Voice& voice) {
    // A second Start with an id already playing is ignored; it would otherwise take a source that
    // the map could not hold.
    if (!voice.clip || impl_->sources.count(voice.id)) {
        return;
    }
    ALuint source = 0;
    if (!impl_->TakeSource(source)) {
        return;
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(impl_->BufferFor(voice.clip)));
    impl_->Apply(source, voice);
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(voice.cursor));
    alSourcePlay(source);
    // Played first, then paused, because Hold resumes only a source in the paused state; one never
    // played would stay silent when the pitch came back.
    if (voice.pitch <= 0) {
        alSourcePause(source);
    }
    impl_->CheckErrors("starting a sound");
    impl_->sources.emplace(voice.id, source);
}

void OpenAlBackEnd::Update(const Voice& voice) {
    auto it = impl_->sources.find(voice.id);
    if (it == impl_->sources.end()) {
        return;
    }
    impl_->Apply(it->second, voice);
    impl_->Hold(it->second, voice);
}

void OpenAlBackEnd::Stop(const Voice& voice) {
    auto it = impl_->sources.find(voice.id);
    if (it == impl_->sources.end()) {
        return;
    }
    alSourceStop(it->second);
    // Detaches the buffer, so an idle source holds no clip data.
    alSourcei(it->second, AL_BUFFER, 0);
    impl_->idleSources.push_back(it->second);
    impl_->sources.erase(it);
}

void OpenAlBackEnd::SetListener(Vec3 position, Quat rotation) {
    const Vec3 p = ToAl(position);
    const Vec3 at = ToAl(rotation * kForward);
    const Vec3 up = ToAl(rotation * kUp);
    // OpenAL expects the forward vector first, then up, in one array of six.
    const ALfloat orientation[6] = {at.x, at.y, at.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace engine
