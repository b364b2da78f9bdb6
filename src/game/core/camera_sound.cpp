#include "game/core/camera_sound.h"

#include "game/core/ray_cast_sript.h"
#include "platform/audio/audio_source.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/resources.h"
#include "platform/scene/engine.h"

namespace rv::game {

void playCameraSound(rayCastSript& c, const std::string& clip) {
    PrefsStore* prefs = c.engine().find<PrefsStore>();
    if (!prefs || prefs->getInt("Sound", 0) != 1) return;
    Object* camera = c.object().parent();
    AudioSource* source = camera ? camera->getComponent<AudioSource>() : nullptr;
    Resources* res = c.engine().find<Resources>();
    if (!source || !res) return;
    source->clip = res->audioClip(clip);
    source->play();
}

void playActionSound(rayCastSript& c, const std::string& clip) {
    PrefsStore* prefs = c.engine().find<PrefsStore>();
    if (!prefs || prefs->getInt("Sound", 0) != 1) return;
    Object* camera = c.object().parent();
    AudioSource* source = camera ? camera->getComponent<AudioSource>() : nullptr;
    Resources* res = c.engine().find<Resources>();
    if (!source || !res) return;
    source->playOneShot(res->audioClip(clip));
}

}  // namespace rv::game
