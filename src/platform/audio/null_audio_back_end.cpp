/*
 * Keeps a copy of each voice's state instead of playing it. Start files a record under the voice's
 * id, Update refreshes it, and Stop moves it to a bounded queue of ended records. Queries read
 * both stores.
 */
#include "platform/audio/null_audio_back_end.h"

namespace engine {

// Leaves `sounding` alone, so Stop has to clear that flag itself. A voice without a clip is
// recorded under an empty name.
void NullAudioBackEnd::Copy(const Voice& voice, PlayRecord& record) {
    record.voice = voice.id;
    record.clip = voice.clip ? voice.clip->name() : std::string();
    record.oneShot = voice.oneShot;
    record.loop = voice.loop;
    record.pitch = voice.pitch;
    record.volume = voice.volume;
    record.gain = voice.gain;
    record.position = voice.position;
    record.playedFor = voice.playedFor;
}

void NullAudioBackEnd::Start(const Voice& voice) {
    // Starting an id that is already sounding overwrites its record, yet still counts as a start.
    Copy(voice, sounding_[voice.id]);
    ++started_;
}

void NullAudioBackEnd::Update(const Voice& voice) {
    if (auto it = sounding_.find(voice.id); it != sounding_.end()) {
        Copy(voice, it->second);
    }
}

void NullAudioBackEnd::Stop(const Voice& voice) {
    auto it = sounding_.find(voice.id);
    if (it == sounding_.end()) {
        return;
    }
    // Taken out before the erase, which would destroy the record that `it` refers to.
    PlayRecord record = it->second;
    sounding_.erase(it);
    // Picks up the final position and playing time, which may have moved on since the last Update.
    Copy(voice, record);
    record.sounding = false;
    ended_.push_back(std::move(record));
    if (ended_.size() > kEndedKept) {
        ended_.pop_front();
    }
}

void NullAudioBackEnd::SetListener(Vec3 position, Quat rotation) {
    listenerPosition_ = position;
    listenerRotation_ = rotation;
}

std::vector<PlayRecord> NullAudioBackEnd::sounding() const {
    std::vector<PlayRecord> records;
    records.reserve(sounding_.size());
    for (const auto& [id, record] : sounding_) {
        records.push_back(record);
    }
    return records;
}

// The highest voice id counts as newest. The pointer refers into the stores, so it is good only
// until that record is stopped or dropped from the queue; copy it to keep it longer.
const PlayRecord* NullAudioBackEnd::Latest(std::string_view clip) const {
    const PlayRecord* latest = nullptr;
    for (const auto& [id, record] : sounding_) {
        if (record.clip == clip && (!latest || record.voice > latest->voice)) {
            latest = &record;
        }
    }
    for (const PlayRecord& record : ended_) {
        if (record.clip == clip && (!latest || record.voice > latest->voice)) {
            latest = &record;
        }
    }
    return latest;
}

}  // namespace engine
