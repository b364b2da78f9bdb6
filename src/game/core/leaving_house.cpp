// Leaving a house in the middle of something (the main menu, a house change): whatever the
// player was doing there ends with the house, so the next house starts playable and nothing of
// the old one reaches into it. The house loader itself runs so that only its own end stops it.
#include "game/activities/activity_state.h"
#include "game/activities/activity_steps.h"
#include "game/activities/bucket_keep.h"
#include "game/activities/bucket_script.h"
#include "game/core/global_values.h"
#include "game/core/look_state.h"
#include "game/core/scene_refs.h"
#include "game/core/tags.h"
#include "game/core/tool_bar_layout.h"
#include "game/mail/mail_state.h"
#include "game/tasks/task_state.h"
#include "game/ui/panel_state.h"
#include "platform/core/ensure.h"
#include "platform/physics/colliders.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace rv::game {

void rayCastSript::startHouseLoader(Ref<Object> House) { mailState().houseLoader_ = startRoutine(Init(House)); }

void rayCastSript::leaveHouse() {
    // Work the player has finished whose last step is still under way counts now, while its
    // house and lists are still there: a window finishing, a bag in flight, a wall the trowel
    // is swinging to. No greeting or banner for it over whatever comes next.
    taskState().canShowGreetings = false;
    if (Object* w = activityState().wipedWindow_.get(); w && !activityState().stop) completeTask(TaskKind::Window, w);
    if (Object* house = mailState().currHouse.get()) {  // none before the first house is built
        std::vector<Ref<Object>> inFlight;
        engine().visit([&](Object& o) {
            if (!o.activeInHierarchy()) return false;
            if (o.isChildOf(*house) && o.compareTag(tags::kTrashBag))
                if (auto* box = o.getComponent<BoxCollider>(); box && !box->enabled()) inFlight.push_back(o);
            return true;
        });
        for (const Ref<Object>& bag : inFlight) {
            tween::stop(*bag);
            completeTask(TaskKind::Trash, bag);
        }
    }
    if (activityState().trowelMove_ != 0)
        if (Object* t = ensureRef(lookState().p_trowler, "p_trowler")) {
            tween::stop(*t);
            t->transform().setLocalPosition(lookState().PlstPos);
            t->transform().setLocalEulerAngles(lookState().PlstRot);
            if (activityState().trowelMove_ == 2 && activityState().trowelWall_) Plasted(activityState().trowelWall_);
            // Flying to a bucket it is loaded; after a swing or a stroke the plaster is used.
            if (activityState().trowelMove_ >= 2) lookState().p_trowler_OnTool = false;
            setActive(lookState().plaster_onTrowler, lookState().p_trowler_OnTool);
        }
    activityState().trowelMove_ = 0;
    activityState().trowelWall_ = nullptr;
    setActive(taskState().TaskCompleteNotify, false);

    // The mop's fade or a window's finish would go on working on objects that are about to go.
    stopRoutine(activityState().cleaningRoutine_);
    activityState().cleaningRoutine_ = 0;
    lookState().IsCleaning = false;
    lookState().prevDetecet = nullptr;
    lookState().click = false;
    activity::setMopScrubbing(*this, false);
    if (Object* m = ensureRef(lookState().mop, "mop")) {
        tween::stop(*m);
        m->transform().setLocalPosition(lookState().MopPos);
    }

    // An open wiping view (or one finishing) closes, and the play screen and the hands come back.
    if (Object* w = activityState().wipedWindow_.get())
        for (int i : {0, 1})
            if (Object* view = w->child(i)) view->setActive(false);
    activityState().wipedWindow_ = nullptr;
    activityState().stop = false;
    activityState().ScratchCard_percent = 0.f;
    if (Canvas* screen = activityState().canvas ? activityState().canvas->getComponent<Canvas>() : nullptr;
        screen && !screen->enabled()) {
        screen->setEnabled(true);
        if (Object* tools = object().child(tool_bar_layout::kHeldHands)) tools->setActive(true);
    }

    // A bucket still falling or waiting to be set down is set down where it is and kept with the
    // visit, like every other one (the house loaded again has them back); it must not hold the
    // look ray or the tool bar of the next house.
    if (Object* house = mailState().currHouse.get()) {
        for (BucketScript* b : house->getComponentsInChildren<BucketScript>(true)) {
            if (b->Detected) b->setDown(false);
            b->SetDown = true;
            b->setEnabled(false);
        }
        keepBuckets(*this);
    }

    // A piece of furniture being moved stays where it stood.
    GlobalValues::cloneobject = nullptr;
    GlobalValues::originalObject = nullptr;
    setActive(panelState().instructionPanel, false);

    if (Text* t = ensureRef(lookState().text, "text")) t->text.clear();
    OnOffHintImg(false, tool_bar_layout::kHintHands);
    setActive(panelState().RestartPnl, false);
    mailState().allDoneAfterCard = false;
}

}  // namespace rv::game
