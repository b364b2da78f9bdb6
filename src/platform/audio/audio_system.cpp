/*
 * Ties an audio backend to the engine: construction registers it, each frame's end passes it the
 * game time, and destruction withdraws it. Sources find the backend through the engine, so it is
 * withdrawn before backend_ is destroyed.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/sdl_mixer_backend.h"
#include "platform/audio/silent_backend.h"

namespace rv {

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine), backend_(backend ? std::move(backend) : std::make_unique<SilentBackend>()) {
    engine_.addSystem(this);
    engine_.provide<AudioSystem>(this);
    engine_.provide<AudioBackend>(backend_.get());
}

AudioSystem::~AudioSystem() {
    engine_.removeSystem(this);
    // Withdraws a facility only if it is still this one, so a replacement provided later stays
    // registered.
    if (engine_.find<AudioSystem>() == this) engine_.provide<AudioSystem>(nullptr);
    if (engine_.find<AudioBackend>() == backend_.get()) engine_.provide<AudioBackend>(nullptr);
    backend_->stopAll();
}

std::unique_ptr<AudioBackend> AudioSystem::makeBackend(bool headless, Log& log) {
    if (!headless)
        if (auto mixer = SdlMixerBackend::open(log)) return mixer;
    return std::make_unique<SilentBackend>();
}

void AudioSystem::frameEnd(Engine&) { backend_->update(engine_.time().deltaTime()); }

}  // namespace rv
