#pragma once
// A sound emitter on an object. play() (re)starts its clip; playOneShot() adds a sound that
// does not replace the current one; stop() ends both. A disabled source (or one on an
// inactive object) plays nothing, which is how the sound setting silences it; deactivating
// stops it. With playOnAwake the clip starts each time the source becomes active and enabled
// (background music: playOnAwake with loop). Sounds are not positioned in space. Plays go to
// the engine's AudioBackend facility; without one a source stays quiet.
#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/core/assets.h"
#include "platform/scene/component.h"

namespace rv {

class AudioSource : public ComponentT<AudioSource> {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<AudioClip> c) : clip(std::move(c)) {}
    AudioSource(const AudioSource& o)
        : ComponentT<AudioSource>(o),
          clip(o.clip),
          loop(o.loop),
          playOnAwake(o.playOnAwake),
          mute(o.mute),
          volume_(o.volume_) {}

    float volume() const { return volume_; }
    void setVolume(float v);

    void play();
    void playOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.f);
    void stop();
    // The clip started by play() is still sounding.
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override;

    static void describe(TypeBuilder<AudioSource>& b);

private:
    float volume_ = 1.f;
    VoiceId voice_ = kNoVoice;
    std::vector<VoiceId> oneShots_;
};

}  // namespace rv
