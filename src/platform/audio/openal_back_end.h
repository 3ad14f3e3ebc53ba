#pragma once

// Voices heard through OpenAL Soft. Each sounding voice holds one source (up to kMaxSources;
// voices beyond that stay silent but keep their time); each clip is uploaded once as 16-bit
// PCM. Distance roll-off is already in a voice's gain, so OpenAL adds none of its own and no
// Doppler shift; it pans by position.

#include "platform/audio/audio_back_end.h"

#include <memory>
#include <string>

namespace engine {

class OpenAlBackEnd : public AudioBackEnd {
public:
    static constexpr int kMaxSources = 128;

    // The named device (the default one when empty), or none when it does not open.
    static std::unique_ptr<OpenAlBackEnd> Open(const std::string& device = {});
    ~OpenAlBackEnd() override;

    std::string_view name() const override { return "openal"; }
    void Start(const Voice& voice) override;
    void Update(const Voice& voice) override;
    void Stop(const Voice& voice) override;
    void SetListener(Vec3 position, Quat rotation) override;

    const std::string& deviceName() const;
    // Sources held by sounding voices.
    int sourcesInUse() const;

private:
    struct Impl;
    explicit OpenAlBackEnd(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
