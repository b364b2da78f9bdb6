#pragma once
// No device at all: a voice lasts its clip's length of game time (for ever when looping), so
// isPlaying behaves as with sound, and headless runs repeat exactly.
#include <unordered_map>

#include "platform/audio/audio_backend.h"

namespace rv {

class SilentBackend : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
    void stop(VoiceId voice) override { voices_.erase(voice); }
    void stopAll() override { voices_.clear(); }
    bool isPlaying(VoiceId voice) const override { return voices_.count(voice) != 0; }
    void setVolume(VoiceId, float) override {}
    void update(float dt) override;
    int voiceCount() const { return static_cast<int>(voices_.size()); }

protected:
    VoiceId start(const AudioClip& clip, float volume, bool loop) override;

private:
    struct Voice {
        float remaining;
        bool loop;
    };
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace rv
