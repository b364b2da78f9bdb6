/*
 * Plays clips on SDL2_mixer channels and hands out ids that tell one use of a channel from the
 * next. open() acquires the audio subsystem and device, and the destructor releases them in
 * reverse. A play goes through the chunk cache, takes a free channel and raises its generation;
 * later calls reach that channel only while the generation still matches.
 */
#include "platform/audio/sdl_mixer_backend.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/alsa_messages.h"
#include "platform/core/log.h"

namespace rv {

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open(Log& log) {
    const AlsaMessagesToLog quiet(log);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.warning(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log.warning(std::string("no sound device: ") + Mix_GetError());
        // Undoes the successful subsystem start, since no object exists whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(log));
}

SdlMixerBackend::~SdlMixerBackend() {
    // Channels must fall silent before the chunks they read are freed.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::load(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) log_.warning("cannot load sound " + file + ": " + Mix_GetError());
    chunks_[file] = c;  // a failure is remembered too, so it is reported once
    return c;
}

// Voice ids: generation in the high bits, channel + 1 in the low 16.
int SdlMixerBackend::channelOf(VoiceId v) const {
    // Generation 3 on channel 5 is (3 << 16) | 6 = 196614; the low bits give 6 - 1 = 5. kNoVoice
    // gives -1 and is rejected.
    const int ch = static_cast<int>(v & 0xffff) - 1;
    if (ch < 0 || ch >= kChannels) return -1;
    return generation_[static_cast<size_t>(ch)] == static_cast<std::uint32_t>(v >> 16) ? ch : -1;
}

VoiceId SdlMixerBackend::start(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = load(clip.file);
    if (!chunk) return kNoVoice;
    // The first -1 asks for any free channel; the loop count is -1 for endless, 0 for once.
    const int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return kNoVoice;
    // A mixer channel keeps its volume between sounds, so it is set for each play.
    Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    // Raising the generation makes ids from earlier plays on this channel stale.
    const std::uint32_t gen = ++generation_[static_cast<size_t>(ch)];
    return (static_cast<VoiceId>(gen) << 16) | static_cast<VoiceId>(ch + 1);
}

void SdlMixerBackend::stop(VoiceId v) {
    if (const int ch = channelOf(v); ch >= 0) Mix_HaltChannel(ch);
}

void SdlMixerBackend::stopAll() { Mix_HaltChannel(-1); }

bool SdlMixerBackend::isPlaying(VoiceId v) const {
    const int ch = channelOf(v);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlMixerBackend::setVolume(VoiceId v, float volume) {
    if (const int ch = channelOf(v); ch >= 0)
        Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace rv
