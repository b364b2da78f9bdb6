// Scene data of the play controller: the job letters clients send (sender, subject, body and
// picture at the same index) and the audio sources of music, trash and doors.
#include "game/activities/activity_state.h"
#include "game/core/play_parts.h"
#include "game/mail/mail_state.h"
#include "game/ui/panel_state.h"
#include "platform/audio/audio_source.h"
#include "platform/render/resources.h"
#include "platform/scene/object.h"
#include "scenes/ui/hud_parts.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes::hud {

namespace {

struct Letter {
    const char* sender;
    const char* subject;
    const char* body;
    int portrait;  // Senders/Sender<n>: the face that fits the name
};

// Texts must not hold a slash: the inbox stores the three parts joined by one.
constexpr Letter kLetters[] = {
    {"Grandma Rose", "My cottage needs a helping hand",
     "Hello dear,\nMy old cottage has not been cleaned since the winter. There is dust everywhere and a few bags "
     "of rubbish in the hall.\nCould you come and make it cosy again? I will bake you a cake!\nLove, Rose",
     2},
    {"Mark Tanner", "Moving in next week",
     "Hi there,\nI just bought a house and the last owners left it in a sorry state: dirty windows, mouldy "
     "corners and cracked walls.\nI move in next week. Can you get it ready in time?\nThanks, Mark",
     0},
    {"Lisa and Tom", "Party disaster!",
     "Hey!\nWe threw a big party last night and, well, the house shows it. Trash bags, sticky floors, smudges on "
     "every window.\nOur parents are back on Sunday. Please help!\nLisa and Tom",
     3},
    {"Mr. Patel", "Renovation of my family home",
     "Good morning,\nMy family home has stood empty for a year. The walls need fresh plaster and the rooms a "
     "good scrub.\nI heard you are the best in town. When can you start?\nKind regards, Raj Patel",
     5},
    {"Emma Clarke", "Spring cleaning offer",
     "Hello,\nSpring is here and my house feels grey and tired. I would love the windows to shine again and the "
     "dirt gone from the floors.\nI pay well for good work.\nBest wishes, Emma",
     1},
    {"Uncle Joe", "Help an old sailor out",
     "Ahoy!\nBack from a long trip at sea and my house is a shipwreck. Rubbish in every room and mould in the "
     "bathroom.\nCome aboard and clean it up, I will pay in gold coins!\nJoe",
     4},
};

AudioSource& source(Engine& engine, Object& parent, const char* name, const char* clip, bool loop) {
    Object& o = engine.createObject(name, &parent);
    AudioSource& a = o.addComponent<AudioSource>();
    if (Resources* res = engine.find<Resources>()) a.clip = res->audioClip(clip);
    a.loop = loop;
    return a;
}

}  // namespace

void fillSceneData(Engine& engine, const game::PlayParts& c) {
    c.mailState().senderNames.clear();
    c.mailState().subjects.clear();
    c.mailState().body.clear();
    c.mailState().senderSprites.clear();
    for (const Letter& l : kLetters) {
        c.mailState().senderNames.emplace_back(l.sender);
        c.mailState().subjects.emplace_back(l.subject);
        c.mailState().body.emplace_back(l.body);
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
