#pragma once
// Sound's place in the frame: owns the backend, provides it as the engine's AudioBackend
// facility (what AudioSource plays through) and lets it follow game time once a frame.
#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/scene/engine.h"

namespace rv {

class AudioSystem : public EngineSystem {
public:
    // Joins the engine's frame and provides the backend (the silent one when given none).
    AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The silent backend when headless; otherwise the mixer, or silence when no device opens.
    static std::unique_ptr<AudioBackend> makeBackend(bool headless, Log& log);

    AudioBackend& backend() { return *backend_; }

    void frameEnd(Engine&) override;

private:
    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace rv
