#include "platform/audio/silent_backend.h"

namespace rv {

VoiceId SilentBackend::start(const AudioClip& clip, float, bool loop) {
    const VoiceId id = next_++;
    voices_[id] = {clip.length, loop};
    return id;
}

void SilentBackend::update(float dt) {
    // A clip of unknown length ends at the first update after it started.
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.loop) v.remaining -= dt;
        if (!v.loop && v.remaining <= 0) it = voices_.erase(it);
        else ++it;
    }
}

}  // namespace rv
