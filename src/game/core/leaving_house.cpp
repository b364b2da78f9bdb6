// Leaving a house in the middle of something (the main menu, a house change): whatever the
// player was doing there ends with the house, so the next house starts playable and nothing of
// the old one reaches into it. The house loader itself runs so that only its own end stops it.
#include "game/activities/activity_steps.h"
#include "game/activities/bucket_script.h"
#include "game/core/global_values.h"
#include "game/core/scene_refs.h"
#include "platform/physics/colliders.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace rv::game {

void rayCastSript::startHouseLoader(Ref<Object> House) { houseLoader_ = startRoutine(Init(House)); }

void rayCastSript::leaveHouse() {
    // Work the player has finished whose last step is still under way counts now, while its
    // house and lists are still there: a window finishing, a bag in flight, a wall the trowel
    // is swinging to. No greeting or banner for it over whatever comes next.
    canShowGreetings = false;
    if (Object* w = wipedWindow_.get(); w && !stop) completeTask(TaskKind::Window, w);
    if (Object* house = currHouse.get()) {
        std::vector<Ref<Object>> inFlight;
        engine().visit([&](Object& o) {
            if (!o.activeInHierarchy()) return false;
            if (o.isChildOf(*house) && o.compareTag("TRASH BAG"))
                if (auto* box = o.getComponent<BoxCollider>(); box && !box->enabled()) inFlight.push_back(o);
            return true;
        });
        for (const Ref<Object>& bag : inFlight) {
            tween::stop(*bag);
            completeTask(TaskKind::Trash, bag);
        }
    }
    if (trowelMove_ != 0)
        if (Object* t = p_trowler.get()) {
            tween::stop(*t);
            t->transform().setLocalPosition(PlstPos);
            t->transform().setLocalEulerAngles(PlstRot);
            if (trowelMove_ == 2 && trowelWall_) Plasted(trowelWall_);
            // Flying to a bucket it is loaded; after a swing or a stroke the plaster is used.
            if (trowelMove_ >= 2) p_trowler_OnTool = false;
            setActive(plaster_onTrowler, p_trowler_OnTool);
        }
    trowelMove_ = 0;
    trowelWall_ = nullptr;
    setActive(TaskCompleteNotify, false);

    // The mop's fade or a window's finish would go on working on objects that are about to go.
    stopRoutine(cleaningRoutine_);
    cleaningRoutine_ = 0;
    IsCleaning = false;
    prevDetecet = nullptr;
    click = false;
    activity::setMopScrubbing(*this, false);
    if (Object* m = mop.get()) {
        tween::stop(*m);
        m->transform().setLocalPosition(MopPos);
    }

    // An open wiping view (or one finishing) closes, and the play screen and the hands come back.
    if (Object* w = wipedWindow_.get())
        for (int i : {0, 1})
            if (Object* view = w->child(i)) view->setActive(false);
    wipedWindow_ = nullptr;
    stop = false;
    ScratchCard_percent = 0.f;
    if (Canvas* screen = canvas ? canvas->getComponent<Canvas>() : nullptr; screen && !screen->enabled()) {
        screen->setEnabled(true);
        if (Object* tools = object().child(0)) tools->setActive(true);
    }

    // A bucket still falling or waiting to be set down stays behind with the house (its coins
    // stay paid); it must not hold the look ray or the tool bar of the next one.
    if (Object* house = currHouse.get())
        for (BucketScript* b : house->getComponentsInChildren<BucketScript>(true)) {
            b->Detected = false;
            b->setEnabled(false);
        }

    // A piece of furniture being moved stays where it stood.
    GlobalValues::cloneobject = nullptr;
    GlobalValues::originalObject = nullptr;
    setActive(instructionPanel, false);

    if (Text* t = text.get()) t->text.clear();
    OnOffHintImg(false, 0);
    setActive(RestartPnl, false);
}

}  // namespace rv::game
