#pragma once
// Sound through SDL2_mixer: every voice is a mixer channel (music too, as a looping channel),
// clips are loaded once per file and kept.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/core/fwd.h"

struct Mix_Chunk;

namespace rv {

class SdlMixerBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Null (the reason logged) when no audio device can be opened.
    static std::unique_ptr<SdlMixerBackend> open(Log& log);
    ~SdlMixerBackend() override;

    const char* name() const override { return "sdl-mixer"; }
    void stop(VoiceId voice) override;
    void stopAll() override;
    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId voice, float volume) override;

protected:
    VoiceId start(const AudioClip& clip, float volume, bool loop) override;

private:
    explicit SdlMixerBackend(Log& log) : log_(log), generation_(kChannels, 0) {}
    Mix_Chunk* load(const std::string& file);
    int channelOf(VoiceId voice) const;

    Log& log_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<std::uint32_t> generation_;
};

}  // namespace rv
