#pragma once
// The real play scene with a copy of the own house in play and the look ray off, so a test
// hands the work item in view to its activity each frame, as the look ray does. Whatever the
// scene does not have yet (tool models, prompt, cleaning puff, camera audio, task rows) is
// stood in for by small objects of the shape the activities expect.
#include <functional>
#include <string>

#include "support/house_item.h"
#include "support/play_session.h"

#include "game/activities/activity_state.h"
#include "game/core/look_state.h"
#include "game/core/ray_cast_sript.h"
#include "game/mail/mail_state.h"
#include "game/tasks/task_state.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"

namespace rv::testing {

class CleaningScene {
public:
    explicit CleaningScene(const std::function<void(PrefsStore&)>& prepare = {}, const std::string& folderTag = "")
        : s(1, prepare, folderTag) {
        c = s.controller();
        if (!c) throw std::runtime_error("no controller");
        game::rayCastSript::is_Casting = false;
        Engine& e = s.engine();
        house = &e.instantiate(*c->mailState().houses.at(0));
        house->setActive(true);
        c->mailState().currHouse = house;
        c->mailState().HouseName = c->mailState().houses[0]->name();
        standIns();
        s.frames(1);
    }

    Engine& engine() { return s.engine(); }

    Object* item(const std::string& tag, int nth = 0) { return testing::item(engine(), *house, tag, nth); }

    void hold(const Ref<Object>& tool) {
        for (auto* t : {&c->lookState().hands, &c->lookState().mop, &c->lookState().p_trowler})
            if (*t) (*t)->setActive(*t == tool);
    }

    // Frames in which the activity sees the item, as with the look ray on it.
    void look(int frames, const std::function<void()>& activity) {
        for (int i = 0; i < frames; ++i) {
            activity();
            s.frames(1);
        }
    }

    // A task row keyed `key`, as the task list builds them (image; label and count texts).
    Object& row(const std::string& key) {
        Object& r = engine().createObject("Row " + key, rowParent_);
        r.addComponent<RectTransform>();
        r.addComponent<Image>();
        for (const char* n : {"Label", "Count"}) {
            Object& t = engine().createObject(n, &r);
            t.addComponent<RectTransform>();
            t.addComponent<Text>();
        }
        c->taskState().tasks.push_back(&r);
        c->taskState().parentid.push_back(key);
        return r;
    }
    static std::string countText(const Object& row) { return row.child(1)->getComponent<Text>()->text; }

    std::string promptText() const { return c->lookState().text ? c->lookState().text->text : ""; }
    // The hint image shown (its child number), or -1 when the hints are hidden.
    int hintShown() const {
        if (!c->lookState().ImgForHint || !c->lookState().ImgForHint->activeSelf()) return -1;
        for (int i = 0; i < c->lookState().ImgForHint->childCount(); ++i)
            if (c->lookState().ImgForHint->child(i)->activeSelf()) return i;
        return -1;
    }
    ParticleSystem* puff() const {
        return c->activityState().dirt_Cleaning_PS->child(0)->getComponent<ParticleSystem>();
    }

    PlaySession s;
    game::rayCastSript* c = nullptr;
    Object* house = nullptr;

private:
    void standIns() {
        Engine& e = engine();
        Object& ctl = c->object();
        if (!c->lookState().hands) c->lookState().hands = &e.createObject("Hands", &ctl);
        if (!c->lookState().mop) c->lookState().mop = &e.createObject("Mop", &ctl);
        if (!c->lookState().p_trowler) c->lookState().p_trowler = &e.createObject("Trowel", &ctl);
        if (!c->lookState().text) {
            Object& canvas = ui::createCanvas(e, "PromptCanvas");
            Object& panel = e.createObject("PromptPanel", &canvas);
            panel.addComponent<RectTransform>();
            Object& t = e.createObject("Prompt", &panel);
            t.addComponent<RectTransform>();
            c->lookState().text = &t.addComponent<Text>();
        }
        if (!c->activityState().dirt_Cleaning_PS) {
            Object& ps = e.createObject("dirt_Cleaning_PS");
            e.createObject("Puff", &ps).addComponent<ParticleSystem>();
            c->activityState().dirt_Cleaning_PS = &ps;
        }
        if (!ctl.parent()->getComponent<AudioSource>()) ctl.parent()->addComponent<AudioSource>();
        rowParent_ = &ui::createCanvas(e, "RowCanvas");
    }

    Object* rowParent_ = nullptr;
};

}  // namespace rv::testing
