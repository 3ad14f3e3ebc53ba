#pragma once

// The back end of headless runs: no sound, but a record of everything that plays, with its
// clip, pitch, volume, gain and position and for how long it has played.

#include "platform/audio/audio_back_end.h"

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct PlayRecord {
    int voice = 0;
    std::string clip;
    bool oneShot = false;
    bool loop = false;
    float pitch = 1;
    float volume = 1;
    float gain = 1;
    Vec3 position{};
    // Real seconds played so far (or in all, once it has ended).
    double playedFor = 0;
    bool sounding = true;
};

class NullAudioBackEnd : public AudioBackEnd {
public:
    // Ended voices remembered, the oldest forgotten first.
    static constexpr std::size_t kEndedKept = 1024;

    std::string_view name() const override { return "null"; }
    void Start(const Voice& voice) override;
    void Update(const Voice& voice) override;
    void Stop(const Voice& voice) override;
    void SetListener(Vec3 position, Quat rotation) override;

    // What sounds now, in the order it started.
    std::vector<PlayRecord> sounding() const;
    // What has ended, in the order it ended.
    const std::deque<PlayRecord>& ended() const { return ended_; }
    // The newest voice (sounding or ended) of the clip with that name, or none.
    const PlayRecord* Latest(std::string_view clip) const;
    // Voices started since the back end was made.
    int startedCount() const { return started_; }

    Vec3 listenerPosition() const { return listenerPosition_; }
    Quat listenerRotation() const { return listenerRotation_; }

private:
    static void Copy(const Voice& voice, PlayRecord& record);

    std::map<int, PlayRecord> sounding_;
    std::deque<PlayRecord> ended_;
    int started_ = 0;
    Vec3 listenerPosition_{};
    Quat listenerRotation_ = Identity();
};

}  // namespace engine
