#pragma once
// A restless player for the random-play tests: bursts of random input through the real input
// path (taps on whatever is on screen, taps and drags on the view, two fingers at once, the
// stick, the back key, tool switches, work items, house changes from the tablet and from
// e-mails, the main menu and PLAY), then what a player does to get back to play (the back key
// until no panel is open, then resume or PLAY), then checks that the player can play again and
// that the game's books still add up.
#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/activities/activity_state.h"
#include "game/activities/bucket_script.h"
#include "game/activities/scratch_card_manager.h"
#include "game/ads/ad_state.h"
#include "game/core/global_values.h"
#include "game/core/look_state.h"
#include "game/core/ray_cast_sript.h"
#include "game/economy/shop_state.h"
#include "game/mail/mail_state.h"
#include "game/player/first_person_controller.h"
#include "game/tasks/task_state.h"
#include "game/ui/panel_state.h"
#include "game/ui/tutorial_state.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "support/play_session.h"
#include "support/ui_survey.h"

namespace rv::testing {

class MonkeyPlayer {
public:
    // `survey`: what is known of the scene as it was built (else it is read now).
    MonkeyPlayer(PlaySession& s, unsigned seed, const UiSurvey* survey = nullptr)
        : s_(s), rng_(seed), survey_(survey ? *survey : UiSurvey(s.engine(), screen())) {}

    // The commands of the last burst and recovery, for a failure message.
    const std::string& transcript() const { return transcript_; }
    int housesEntered() const { return housesEntered_; }
    size_t distinctPresses() const { return pressed_.size(); }

    void burst() {
        transcript_.clear();
        const int actions = 3 + pick(8);
        for (int i = 0; i < actions; ++i) act();
    }

    // Back to play: the back key until no panel is open, then resume (the back key on the
    // pause panel) or PLAY; on the way whatever holds the play screen is finished as a player
    // would (a wiping view wiped, a bucket set down, a piece of furniture put back, the
    // tutorial skipped, the rate prompt closed). Returns the game seconds it took.
    double recover() {
        const double t0 = s_.host().time();
        bool settled = false;
        while (s_.host().time() - t0 < 12.0) {
            game::rayCastSript* c = s_.controller();
            if (!c) {  // a restart reloads the scene
                frames(5);
                continue;
            }
            if (isActive(c->panelState().LoadingScreen)) {
                // ... and the moment the rate prompt takes to pop in after the own house loads
                run("until ctl.LoadingScreen.active == false 5\nframes 20\n");
            } else if (panelOpen(*c)) {
                key("Escape");
            } else if (Object* w = wipingView(*c); w && c->activityState().stop) {
                wipeAll(*w);
            } else if (c->activityState().canvas && !c->activityState().canvas->getComponent<Canvas>()->enabled()) {
                frames(10);  // a wiped window finishing
            } else if (isActive(c->tutorialState().tutorialPanel) && c->tutorialState().isTutorialLoaded) {
                tapButton("play");  // the intro, once PLAY has shown it
            } else if (c->tutorialState().ratePanel &&
                       c->tutorialState().ratePanel->transform().localScale().x > 0.01f) {
                tapButton("HideRatePanel");
                frames(25);
            } else if (isActive(c->panelState().MainMenu)) {
                tapButton("Tutorial");
            } else if (bucketWaiting(*c)) {
                tapField();
            } else if (game::GlobalValues::cloneobject) {
                tapButton("RevertObject");
            } else if (isActive(c->tutorialState().skip_Tutorial)) {
                tapButton("TutorialSkipped");
            } else if (!settled) {
                // A look at the screen before playing: a prompt, or the house-cleaned panel
                // (which waits for the room banner), may still pop in.
                settled = true;
                frames(130);
                for (int i = 0; i < 6 && survey_.panelMoving(); ++i) frames(15);  // a card still coming in
                continue;
            } else {
                break;
            }
            settled = false;
            frames(2);
        }
        return s_.host().time() - t0;
    }

    // Empty when the player can play: the house is up, the play screen and its controls show,
    // the look ray is on, the walker runs, and a drag turns the view and the stick walks.
    std::string liveness() {
        game::rayCastSript* c = s_.controller();
        if (!c) return "no play controller";
        std::ostringstream bad;
        auto need = [&](bool ok, const char* what) {
            if (!ok) bad << " " << what << ";";
        };
        need(!isActive(c->panelState().LoadingScreen), "the loading screen still shows");
        need(static_cast<bool>(c->mailState().currHouse), "no house");
        need(static_cast<bool>(c->activityState().canvas) &&
                 c->activityState().canvas->getComponent<Canvas>()->enabled(),
             "the play canvas is off");
        need(isActive(c->panelState().touchFieldPanel), "the look field is hidden");
        need(isActive(c->panelState().joyStickPanel), "the joystick is hidden");
        need(game::rayCastSript::is_Casting, "the look ray is off");
        Object* body = c->playerBody();
        auto* walker = body ? body->getComponent<game::FirstPersonController>() : nullptr;
        need(walker && walker->enabled(), "the walker is off");
        if (Object* w = wipingView(*c)) {
            auto* m = w->getComponent<game::ScratchCardManager>();
            auto* events = s_.engine().find<EventSystem>();
            bad << " wiping " << w->parent()->name() << "/" << w->name() << " stop " << c->activityState().stop
                << " prog " << (m ? m->prog : -1.f);
            if (m && m->card && m->card->cleaner && events) {
                const glm::vec2 at = m->card->cleaner->getComponent<RectTransform>()->screenRect().center();
                Object* top = events->raycast(at);
                bad << " card " << m->card->progress() << " sponge at " << pt(at) << " under "
                    << (top ? top->name() : std::string("nothing")) << " view " << w->child(0)->activeInHierarchy()
                    << w->child(1)->activeInHierarchy() << ";";
            }
        }
        if (!bad.str().empty()) return bad.str() + openPanels(*c);

        rateAtStart_ = c->tutorialState().ratePanel ? c->tutorialState().ratePanel->transform().localScale().x : -1.f;
        const float yaw0 = body->transform().eulerAngles().y;
        glm::vec2 p;
        if (!freeFieldPoint(p)) return " no free spot on the look field" + openPanels(*c);
        run("drag " + pt(p) + " " + pt(p + glm::vec2(90, 0)) + " 8\nframes 3\n");
        const float turned = std::fabs(body->transform().eulerAngles().y - yaw0);
        need(std::min(turned, 360.f - turned) > 1.f, "a drag on the look field does not turn the view");

        auto walks = [&] {
            for (const char* dir : {"0 1", "0 -1", "1 0", "-1 0", "0.7 0.7", "-0.7 -0.7", "0.7 -0.7", "-0.7 0.7"}) {
                const glm::vec3 at = body->transform().position();
                run(std::string("joystick ") + dir + " 30\nframes 2\n");
                const glm::vec3 now = body->transform().position();
                if (std::hypot(now.x - at.x, now.z - at.z) > 0.2f) return true;
            }
            return false;
        };
        bool walked = walks();
        // The play-test shortcut that walks the monkey up to things can leave it in a niche no
        // walk leads into; from the house's spawn point the walker must walk.
        if (!walked && c->mailState().currHouse && c->mailState().currHouse->child(0)) {
            const glm::vec3 spawn = c->bodyPositionOnFloor(c->mailState().currHouse->child(0)->transform().position());
            run("teleport " + std::to_string(spawn.x) + " " + std::to_string(spawn.y) + " " + std::to_string(spawn.z) +
                "\nframes 3\n");
            walked = walks();
        }
        need(walked, "the stick does not walk the player");
        if (!walked) {
            auto* stick = s_.engine().findObjectOfType<Joystick>();
            auto* events = s_.engine().find<EventSystem>();
            Object* top = stick && events ? events->raycast(stick->screenCenter()) : nullptr;
            const glm::vec3 at = body->transform().position();
            // What the player stands in, and whether the stick reaches the walker.
            run("touch down 5 " + pt(stick ? stick->screenCenter() : glm::vec2(0)) + "\nframes 1\ntouch move 5 " +
                pt((stick ? stick->screenCenter() : glm::vec2(0)) + glm::vec2(0, 80)) + "\nframes 3\n");
            bad << " (stick input " << walker->horizontal << " " << walker->vertical << "; touching";
            run("touch up 5 " + pt((stick ? stick->screenCenter() : glm::vec2(0)) + glm::vec2(0, 80)) + "\nframes 2\n");
            if (auto* world = s_.engine().find<PhysicsWorld>())
                for (Collider* near : world->overlapBox(at, glm::vec3(0.45f, 1.f, 0.45f), glm::quat(1, 0, 0, 0), ~0))
                    bad << " " << near->object().name() << (near->isTrigger() ? "(trigger)" : "");
            bad << ")";
            bad << " (the stick is under " << (top ? top->name() : std::string("nothing")) << ", rate prompt scale "
                << (c->tutorialState().ratePanel ? c->tutorialState().ratePanel->transform().localScale().x : -1.f)
                << " (at start " << rateAtStart_ << ") time " << s_.host().time() << "; the player at " << at.x << " "
                << at.y << " " << at.z << ")";
        }
        return bad.str().empty() ? "" : bad.str() + openPanels(*c);
    }

    // liveness(), but a card that comes up during the check (a room's before and after pops in
    // a while after the work that finished it) is closed as a player would, and the check runs
    // again.
    std::string livenessPastLateCards() {
        std::string why = liveness();
        for (int i = 0; i < 2 && !why.empty(); ++i) {
            game::rayCastSript* c = s_.controller();
            if (!c || !panelOpen(*c)) break;
            recover();
            why = liveness();
        }
        return why;
    }

    // Empty when the back key in play opens the pause panel and a second press closes it again
    // (run after liveness() found the player in play).
    std::string backKeyPauses() {
        game::rayCastSript* c = s_.controller();
        if (!c) return "no play controller";
        const Ref<Object>& pause = c->panelState().pauseScreenPanel;
        key("Escape");
        frames(40);
        if (!pause || !survey_.visible(*pause))
            return " the back key in play does not open the pause panel" + openPanels(*c);
        key("Escape");
        frames(40);
        if (Object* p = panelOpen(*c))
            return " a second back key leaves " + p->name() + " open over play" + openPanels(*c);
        return "";
    }

    // Empty when the books add up: the task lists of each kind have equal lengths, no row has
    // more done than it has tasks, the balance is not below zero and the inbox holds at most
    // one e-mail less than there are houses.
    std::string invariants() {
        game::rayCastSript* c = s_.controller();
        if (!c) return "";
        std::ostringstream bad;
        auto rows = [&](const char* kind, const std::vector<std::string>& parents, const std::vector<int>& task,
                        const std::vector<int>& done) {
            if (parents.size() != task.size() || task.size() != done.size())
                bad << " " << kind << " lists " << parents.size() << "/" << task.size() << "/" << done.size() << ";";
            for (size_t i = 0; i < std::min(task.size(), done.size()); ++i)
                if (done[i] > task[i] || done[i] < 0)
                    bad << " " << kind << " row " << i << " " << done[i] << " / " << task[i] << ";";
        };
        rows("trash", c->taskState().trashBagScript_parents, c->taskState().trashBagScript_task,
             c->taskState().trashBagScript_tasksDone);
        rows("dirt", c->taskState().dirt_parents, c->taskState().dirt_task, c->taskState().dirt_tasksDone);
        rows("window", c->taskState().dirt_window_parents, c->taskState().dirt_window_task,
             c->taskState().dirt_window_tasksDone);
        rows("plaster", c->taskState().plaster_parents, c->taskState().plaster_task, c->taskState().plaster_tasksDone);
        if (c->taskState().taskDone > c->taskState().totalTasks)
            bad << " " << c->taskState().taskDone << " of " << c->taskState().totalTasks << " tasks done;";
        if (c->AppAmount() < 0) bad << " balance " << c->AppAmount() << ";";
        if (c->mailState().emails.size() + 1 > c->mailState().houses.size())
            bad << " " << c->mailState().emails.size() << " e-mails;";
        return bad.str();
    }

private:
    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    static bool isActive(const Ref<Object>& o) { return o && o->activeSelf(); }
    static std::string pt(glm::vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
    glm::vec2 screen() const {
        return {static_cast<float>(s_.runtime().options().width), static_cast<float>(s_.runtime().options().height)};
    }
    bool onScreen(glm::vec2 p) const { return p.x >= 0 && p.y >= 0 && p.x < screen().x && p.y < screen().y; }
    glm::vec2 randomPoint() {
        return {static_cast<float>(pick(static_cast<int>(screen().x))),
                static_cast<float>(pick(static_cast<int>(screen().y)))};
    }

    app::RunOutcome run(const std::string& text) {
        transcript_ += text;
        app::RunOutcome r = s_.run(text);
        if (game::rayCastSript* c = s_.controller(); c && c->mailState().currHouse.get() != lastHouse_) {
            lastHouse_ = c->mailState().currHouse.get();
            if (lastHouse_) ++housesEntered_;
        }
        return r;
    }
    void frames(int n) { run("frames " + std::to_string(n) + "\n"); }
    void key(const char* name) { run(std::string("key press ") + name + "\nframes 1\n"); }

    // Buttons and toggles a player could tap now (leaving the game would end the run).
    std::vector<Object*> pressables() {
        std::vector<Object*> out;
        s_.engine().visit([&](Object& o) {
            if (!o.activeInHierarchy()) return false;
            auto* b = o.getComponent<Button>();
            auto* t = o.getComponent<Toggle>();
            auto* rt = o.getComponent<RectTransform>();
            if (((b && b->interactable()) || (t && t->interactable())) && o.name().find("Yes") == std::string::npos &&
                rt && onScreen(rt->screenRect().center()))
                out.push_back(&o);
            return true;
        });
        return out;
    }
    // The first tappable button whose click calls the operation, tapped where it shows.
    void tapButton(const std::string& operation) {
        for (Object* o : pressables()) {
            auto* b = o->getComponent<Button>();
            if (b && b->onClick().callsOperation(operation)) {
                run("tap " + pt(o->getComponent<RectTransform>()->screenRect().center()) + "\nframes 2\n");
                return;
            }
        }
        frames(6);  // not on screen (yet): a player waits for it
    }
    bool freeFieldPoint(glm::vec2& out) {
        game::rayCastSript* c = s_.controller();
        auto* events = s_.engine().find<EventSystem>();
        if (!c || !events || !c->panelState().touchFieldPanel) return false;
        for (float y : {300.f, 420.f, 200.f, 520.f})
            for (float x : {700.f, 500.f, 900.f, 350.f})
                if (events->raycast({x, y}) == c->panelState().touchFieldPanel.get() &&
                    events->raycast({x + 90, y}) == c->panelState().touchFieldPanel.get()) {
                    out = {x, y};
                    return true;
                }
        return false;
    }
    void tapField() {
        glm::vec2 p;
        if (freeFieldPoint(p)) run("tap " + pt(p) + "\nframes 2\n");
        else frames(2);
    }
    // A panel the back key should close: an open panel over the middle of the screen, found in
    // the scene, other than the screens a player leaves otherwise (the play field, the main
    // menu, the tutorial's own cards and the rate prompt, a window's wiping view).
    Object* panelOpen(const game::rayCastSript& c) const {
        return survey_.panelOverTheMiddle({c.panelState().touchFieldPanel.get(), c.panelState().MainMenu.get(),
                                           c.tutorialState().tutorialPanel.get(), c.tutorialState().skip_Tutorial.get(),
                                           c.tutorialState().ratePanel.get(), wipingView(c)});
    }
    std::string openPanels(const game::rayCastSript&) const {
        std::string out = " (showing:";
        for (Object* p : survey_.openPanels()) out += " " + p->name();
        return out + ")";
    }
    // The window whose wiping view shows, if any.
    static Object* wipingView(const game::rayCastSript& c) {
        if (!c.mailState().currHouse) return nullptr;
        for (auto* m : c.mailState().currHouse->getComponentsInChildren<game::ScratchCardManager>())
            if (m->object().child(0) && m->object().child(0)->activeInHierarchy()) return &m->object();
        return nullptr;
    }
    bool bucketWaiting(const game::rayCastSript& c) const {
        if (!c.mailState().currHouse) return false;
        for (auto* b : c.mailState().currHouse->getComponentsInChildren<game::BucketScript>())
            if (b->Detected) return true;
        return false;
    }

    // The sponge's face over every part of the pane, row by row.
    void wipeAll(Object& window) {
        auto* m = window.getComponent<game::ScratchCardManager>();
        Object* pane = window.child(0) ? window.child(0)->findChild("Pane") : nullptr;
        if (!m || !m->card || !m->card->cleaner || !pane) {
            frames(5);
            return;
        }
        const Rect r = pane->getComponent<RectTransform>()->screenRect();
        const Rect sp = m->card->cleaner->getComponent<RectTransform>()->screenRect();
        std::ostringstream path;
        path << "drag " << pt(sp.center());
        bool right = true;
        for (float y = r.min.y + sp.size.y / 2; y < r.min.y + r.size.y; y += sp.size.y, right = !right)
            path << " " << pt({right ? r.min.x : r.min.x + r.size.x, y}) << " "
                 << pt({right ? r.min.x + r.size.x : r.min.x, y});
        path << " 120\nframes 3\n";
        run(path.str());
    }

    void act() {
        game::rayCastSript* c = s_.controller();
        switch (pick(16)) {
            case 0:
            case 1:
            case 2: {  // whatever button is on screen
                auto list = pressables();
                if (list.empty()) break;
                Object* o = list[static_cast<size_t>(pick(static_cast<int>(list.size())))];
                pressed_.push_back(o->name());
                std::sort(pressed_.begin(), pressed_.end());
                pressed_.erase(std::unique(pressed_.begin(), pressed_.end()), pressed_.end());
                run("tap " + pt(o->getComponent<RectTransform>()->screenRect().center()) + "\nframes 3\n");
                break;
            }
            case 3: run("tap " + pt(randomPoint()) + "\nframes 3\n"); break;
            case 4:
                run("drag " + pt(randomPoint()) + " " + pt(randomPoint()) + " " + std::to_string(2 + pick(12)) + "\n");
                break;
            case 5: {  // a finger on the stick and one on the view, lifted in either order
                auto* stick = s_.engine().findObjectOfType<Joystick>();
                const glm::vec2 j = stick ? stick->screenCenter() : glm::vec2(260, 260);
                const glm::vec2 f = randomPoint();
                std::ostringstream t;
                t << "touch down 0 " << pt(j) << "\nframes 2\ntouch move 0 "
                  << pt(j + glm::vec2(pick(121) - 60, pick(121) - 60)) << "\nframes 2\ntouch down 1 " << pt(f)
                  << "\nframes 2\ntouch move 1 " << pt(f + glm::vec2(pick(81) - 40, 0)) << "\nframes " << 1 + pick(6)
                  << "\n";
                if (pick(2))
                    t << "touch up 0 " << pt(j) << "\nframes 2\ntouch move 1 " << pt(f) << "\nframes 2\ntouch up 1 "
                      << pt(f) << "\n";
                else t << "touch up 1 " << pt(f) << "\nframes 2\ntouch up 0 " << pt(j) << "\n";
                t << "frames 2\n";
                run(t.str());
                break;
            }
            case 6:
                run("joystick " + std::to_string((pick(21) - 10) / 10.f) + " " +
                    std::to_string((pick(21) - 10) / 10.f) + " " + std::to_string(5 + pick(40)) + "\n");
                break;
            case 7:
            case 8: key("Escape"); break;
            case 9: {  // the tool picker: unfold, take one
                const char* ops[] = {"setHandActive", "setMopActive", "setTrowlerActive"};
                tapButton(ops[pick(3)]);
                tapButton(ops[pick(3)]);
                break;
            }
            case 10:
            case 11: {  // walk up to a work item (or a door, a piece of furniture, a bucket) and tap it
                const char* tags[] = {"TRASH BAG", "mould", "dirtWindow", "DryWall", "Door", "moveableObj", "Bucket"};
                std::string t = std::string("approach tag:\"") + tags[pick(7)] + "\"\nframes 2\n";
                if (pick(2)) {
                    const char* ops[] = {"setHandActive", "setMopActive", "setTrowlerActive"};
                    t += std::string("call ") + ops[pick(3)] + "\nframes 1\ncall " + ops[pick(3)] + "\nframes 1\n";
                }
                t += "tap center\nframes " + std::to_string(2 + pick(40)) + "\n";
                run(t);
                if (Object* w = c ? wipingView(*c) : nullptr; w && c->activityState().stop && pick(2)) wipeAll(*w);
                break;
            }
            case 12: {  // another house, from the tablet or from an e-mail
                tapButton("tabBtn");
                if (pick(2)) {
                    tapButton("MyHouse");
                } else {
                    tapButton("openEmails");
                    run("press openEmail " + std::to_string(pick(2)) + "\nframes 2\n");
                    tapButton("ContinueButton");
                }
                frames(pick(90));
                break;
            }
            case 13: {  // the main menu, and often PLAY at once
                key("Escape");
                tapButton("mainMenuButton");
                if (pick(3)) tapButton("Tutorial");
                frames(pick(60));
                break;
            }
            case 14: tapButton("getBucket"), tapButton("BuyBucket"), frames(pick(120)); break;
            default: frames(1 + pick(60)); break;
        }
    }

    PlaySession& s_;
    std::mt19937 rng_;
    UiSurvey survey_;
    std::string transcript_;
    std::vector<std::string> pressed_;
    Object* lastHouse_ = nullptr;
    int housesEntered_ = 0;
    float rateAtStart_ = 0;
};

}  // namespace rv::testing
