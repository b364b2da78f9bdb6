/*
 * Plays a named clip through the audio source on the controller's parent object, either as that
 * source's own clip or as a one-shot beside it. Both functions go through one lookup, whose null
 * result means silence.
 */
#include "game/core/camera_sound.h"

#include <memory>

#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "platform/audio/audio_source.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/resources.h"
#include "platform/scene/engine.h"

namespace rv::game {

namespace {

// The camera's audio source and the clip, when the Sound setting is on and both exist.
AudioSource* soundSource(rayCastSript& c, const std::string& clip, std::shared_ptr<AudioClip>* out) {
    PrefsStore* prefs = c.engine().find<PrefsStore>();
    // A Sound setting that was never stored reads as 0 and so counts as off.
    if (!prefs || prefs->getInt(pref::kSound, 0) != 1) return nullptr;
    Object* camera = c.object().parent();
    AudioSource* source = camera ? camera->getComponent<AudioSource>() : nullptr;
    Resources* res = c.engine().find<Resources>();
    if (!source || !res) return nullptr;
    *out = res->audioClip(clip);
    return source;
}

}  // namespace

void playCameraSound(rayCastSript& c, const std::string& clip) {
    std::shared_ptr<AudioClip> sound;
    if (AudioSource* source = soundSource(c, clip, &sound)) {
        // The clip has to be set first, since play() takes no clip of its own.
        source->clip = sound;
        source->play();
    }
}

void playActionSound(rayCastSript& c, const std::string& clip) {
    std::shared_ptr<AudioClip> sound;
    if (AudioSource* source = soundSource(c, clip, &sound)) source->playOneShot(sound);
}

}  // namespace rv::game
