#pragma once
// Where sounds go: the SDL2_mixer device, or nowhere (headless runs). A voice is one playing
// clip; its id stays unique, so a stale id never stops a newer sound on the same channel.
//
// Every backend counts what it was asked to play, by clip, so headless runs can ask how often
// "Sounds/Click" was heard (a facility: engine.find<AudioBackend>(); AudioSystem provides it).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/assets.h"

namespace rv {

using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Counts the play, then starts it; kNoVoice when the clip cannot be played (unreadable
    // file, no free channel). A failed play still counts: the game asked for it.
    VoiceId play(const AudioClip& clip, float volume, bool loop);
    virtual void stop(VoiceId voice) = 0;
    virtual void stopAll() = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    // Once a frame with the frame's game time (the silent backend lets voices end by it).
    virtual void update(float) {}

    // Plays so far of a clip, asked by resource path ("Sounds/Click") or by name ("Click");
    // an extension in the question is ignored.
    int playCount(std::string_view clip) const;
    int totalPlays() const { return total_; }

protected:
    virtual VoiceId start(const AudioClip& clip, float volume, bool loop) = 0;

private:
    std::map<std::string, int, std::less<>> plays_;
    int total_ = 0;
};

}  // namespace rv
