// Scene data of the play controller: the job letters clients send (sender, subject, body and
// picture at the same index) and the audio sources of music, trash and doors.
#include "game/activities/activity_state.h"
#include "game/core/ray_cast_sript.h"
#include "game/mail/mail_state.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "platform/audio/audio_source.h"
#include "platform/render/resources.h"
#include "platform/scene/object.h"
#include "scenes/ui/hud_parts.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes::hud {

namespace {

// One row holds everything for a letter, so its parts cannot drift apart here; fillSceneData
// splits the rows into the controller's parallel lists.
struct Letter {
    const char* sender;
    const char* subject;
    const char* body;
    int portrait;  // Senders/Sender<n>: the face that fits the name
};

// Keys of the texts, which must not hold a slash: the inbox stores the three parts joined by one.
constexpr Letter kLetters[] = {
    {"mail.rose.sender", "mail.rose.subject", "mail.rose.body", 2},
    {"mail.mark.sender", "mail.mark.subject", "mail.mark.body", 0},
    {"mail.lisa_tom.sender", "mail.lisa_tom.subject", "mail.lisa_tom.body", 3},
    {"mail.patel.sender", "mail.patel.subject", "mail.patel.body", 5},
    {"mail.emma.sender", "mail.emma.subject", "mail.emma.body", 1},
    {"mail.joe.sender", "mail.joe.subject", "mail.joe.body", 4},
};

// Makes a child object with an audio source on it. Without Resources the clip stays unset, but the
// source exists all the same, so the controller's references can still be filled.
AudioSource& source(Engine& engine, Object& parent, const char* name, const char* clip, bool loop) {
    Object& o = engine.createObject(name, &parent);
    AudioSource& a = o.addComponent<AudioSource>();
    if (Resources* res = engine.find<Resources>()) a.clip = res->audioClip(clip);
    a.loop = loop;
    return a;
}

}  // namespace

void fillSceneData(Engine& engine, game::rayCastSript& c) {
    c.mailState().senderNames.clear();
    c.mailState().subjects.clear();
    c.mailState().body.clear();
    c.mailState().senderSprites.clear();
    for (const Letter& l : kLetters) {
        c.mailState().senderNames.emplace_back(game::tx(l.sender));
        c.mailState().subjects.emplace_back(game::tx(l.subject));
        c.mailState().body.emplace_back(game::tx(l.body));
        c.mailState().senderSprites.push_back(style::sprite(engine, "Senders/Sender" + std::to_string(l.portrait)));
    }

    Object& audio = engine.createObject("PlayAudio");
    AudioSource& music = source(engine, audio, "MusicAudio", "Music/Background", true);
    // Off until start-up has read the music setting; enabling it then starts the loop.
    music.playOnAwake = true;
    music.setVolume(0.6f);
    music.setEnabled(false);
    c.panelState().MusicAudio = &music;
    c.activityState().TrashAudio = &source(engine, audio, "TrashAudio", "Sounds/Trash", false);
    c.activityState().OpenDoorAudio = &source(engine, audio, "OpenDoorAudio", "Sounds/DoorOpen", false);
    c.activityState().CloseDoorAudio = &source(engine, audio, "CloseDoorAudio", "Sounds/DoorClose", false);
}

}  // namespace rv::scenes::hud
