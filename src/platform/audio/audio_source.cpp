/*
 * Turns a component's play and stop calls into voices on the engine's AudioBackend, which is
 * looked up anew on each call. The looping or main clip is tracked in voice_ and the overlapping
 * sounds in oneShots_, both as ids that the backend may already have ended. Enabling can start the
 * main clip, and disabling goes through stop().
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace rv {

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    // The new volume reaches the main voice; one-shots keep the level they started with.
    if (auto* a = engine().find<AudioBackend>(); a && voice_ != kNoVoice) a->setVolume(voice_, mute ? 0.f : volume_);
}

void AudioSource::play() {
    AudioBackend* audio = engine().find<AudioBackend>();
    if (!audio || !clip || !isActiveAndEnabled()) return;
    // Ends the earlier voice while its id is still known, since the next line overwrites it.
    if (voice_ != kNoVoice) audio->stop(voice_);
    voice_ = audio->play(*clip, mute ? 0.f : volume_, loop);
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    AudioBackend* audio = engine().find<AudioBackend>();
    if (!audio || !oneShot || !isActiveAndEnabled()) return;
    AudioBackend& backend = *audio;
    // Forgets finished one-shots first, so the list does not grow with each sound played.
    oneShots_.erase(
        std::remove_if(oneShots_.begin(), oneShots_.end(), [&](VoiceId v) { return !backend.isPlaying(v); }),
        oneShots_.end());
    // For example, volume_ 0.5 with volumeScale 3 gives 1.5, clamped to 1.
    const VoiceId v = audio->play(*oneShot, mute ? 0.f : std::clamp(volume_ * volumeScale, 0.f, 1.f), false);
    if (v != kNoVoice) oneShots_.push_back(v);
}

void AudioSource::stop() {
    if (AudioBackend* audio = engine().find<AudioBackend>()) {
        if (voice_ != kNoVoice) audio->stop(voice_);
        for (VoiceId v : oneShots_) audio->stop(v);
    }
    voice_ = kNoVoice;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    const AudioBackend* audio = engine().find<AudioBackend>();
    return audio && voice_ != kNoVoice && audio->isPlaying(voice_);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::describe(TypeBuilder<AudioSource>& b) {
    b.op("Play", &AudioSource::play).op("Stop", &AudioSource::stop);
    b.field("loop", &AudioSource::loop).field("volume", &AudioSource::volume_);
    b.field("isPlaying", std::function<FieldValue(const AudioSource&)>(
                             [](const AudioSource& s) { return FieldValue(s.isPlaying()); }));
}

}  // namespace rv
