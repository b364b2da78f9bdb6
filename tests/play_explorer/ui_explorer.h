#pragma once
// Walks the game's screens breadth first. A state is what the UI shows: the set of open panels
// (found in the scene, see UiSurvey). From each state it presses, one at a time, every button
// and toggle a finger can press there and the back key; a press that leads to a state not seen
// before adds it, and from there the player must get back to play (the random player's way
// back and its checks). A state is reached again by replaying its path from a fresh start; a
// press that leaves the state as it was goes on in the same run.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/ui/panel_state.h"
#include "platform/services/services.h"
#include "platform/tween/tween.h"
#include "play_monkey/monkey_player.h"
#include "support/play_session.h"
#include "support/ui_survey.h"

namespace rv::testing {

struct ExplorerRoot {
    std::function<void(PrefsStore&)> prepare;  // the stored state the player starts from
    std::string start;                         // scenario text from the loaded scene to the root
    std::function<void(PlaySession&)> then;    // what play does after it (a house finished ...)
};

class UiExplorer {
public:
    static constexpr const char* kBack = "the back key";
    static constexpr const char* kQuit = "[the program quits]";

    struct State {
        std::string key;
        std::vector<std::string> path;  // the presses from the root
    };
    struct Transition {
        int from;
        std::string press;
        std::string to;  // a state's key, or kQuit
    };

    UiExplorer(ExplorerRoot root, int maxDepth, int maxStates)
        : root_(std::move(root)), maxDepth_(maxDepth), maxStates_(maxStates) {}

    void run() {
        std::unique_ptr<Live> first = start();
        if (!first) return;
        add(key(*first), {}, *first);
        for (size_t next = 0; next < states_.size(); ++next) {
            if (static_cast<int>(states_[next].path.size()) >= maxDepth_) continue;
            if (static_cast<int>(states_.size()) >= maxStates_) {
                capped_ = true;
                break;
            }
            expand(static_cast<int>(next));
        }
    }

    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    const std::vector<std::string>& failures() const { return failures_; }
    const std::set<std::string>& quitPresses() const { return quitPresses_; }
    bool capped() const { return capped_; }
    int deepest() const {
        size_t d = 0;
        for (const State& s : states_) d = std::max(d, s.path.size());
        return static_cast<int>(d);
    }
    static std::string describe(const std::vector<std::string>& path) {
        if (path.empty()) return "(the start)";
        std::string out;
        for (const std::string& p : path) out += (out.empty() ? "" : " > ") + p;
        return out;
    }

private:
    struct Live {
        PlaySession session;
        UiSurvey survey;
        std::vector<std::string> errors;
        explicit Live(const std::function<void(PrefsStore&)>& prepare)
            : session(1, prepare),
              survey(session.engine(),
                     glm::vec2(session.runtime().options().width, session.runtime().options().height)) {
            session.engine().log().setListener([this](LogLevel level, const std::string& line) {
                if (level == LogLevel::Error && line.rfind("error in ", 0) == 0) errors.push_back(line);
            });
        }
    };

    std::unique_ptr<Live> start() {
        auto live = std::make_unique<Live>(root_.prepare);
        if (!root_.start.empty() && live->session.run(root_.start).status != 0) {
            failures_.push_back("the start did not play: " + live->session.lastOutput());
            return nullptr;
        }
        if (root_.then) root_.then(live->session);
        settle(*live);
        return live;
    }

    std::string key(Live& live) {
        std::set<std::string> names;
        for (Object* p : live.survey.openPanels()) names.insert(UiSurvey::path(*p));
        std::string k = live.session.controller() ? "" : "[no play scene] ";
        for (const std::string& n : names) k += n + "; ";
        return k;
    }

    // The panels and where each control stands, to the few pixels.
    std::string look(Live& live) {
        std::string out = key(live);
        for (const auto& p : live.survey.pressables())
            out += p.path + "@" + std::to_string(static_cast<int>(p.at.x) / 6) + "," +
                   std::to_string(static_cast<int>(p.at.y) / 6) + " ";
        return out;
    }

    // A UI object is being tweened (or waits for its tween's delay): a card still to pop in.
    static bool uiTweening(Live& live) {
        bool any = false;
        live.session.engine().visit([&](Object& o) {
            if (any || !o.activeInHierarchy()) return false;
            any = o.getComponent<RectTransform>() && tween::count(o) > 0;
            return !any;
        });
        return any;
    }

    // Frames until the screen holds still: no house loading, no UI tween, the same panels and
    // the controls where they were for a second (what keeps moving ends the wait at 6 s).
    void settle(Live& live) {
        std::string last = look(live);
        int still = 0;
        for (int i = 0; i < 36 && still < 6; ++i) {
            live.session.frames(10);
            const std::string now = look(live);
            auto c = live.session.parts();
            const bool loading = c && c->panelState().LoadingScreen && c->panelState().LoadingScreen->activeSelf();
            if (now == last && !loading && !uiTweening(live)) ++still;
            else still = 0;
            last = now;
        }
    }

    // One press as a finger (or the back key) gives it; false when it cannot be pressed now.
    bool press(Live& live, const std::string& what) {
        if (what == kBack) {
            live.session.run("key press Escape\nframes 1\n");
        } else {
            const auto list = live.survey.pressables();
            auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.path == what; });
            if (it == list.end()) return false;
            live.session.run("tap " + std::to_string(it->at.x) + " " + std::to_string(it->at.y) + "\nframes 2\n");
        }
        settle(live);
        return true;
    }

    std::unique_ptr<Live> replay(const State& s) {
        std::unique_ptr<Live> live = start();
        if (!live) return nullptr;
        for (const std::string& step : s.path)
            if (!press(*live, step)) return nullptr;
        if (key(*live) != s.key) return nullptr;
        return live;
    }

    void expand(int from) {
        const State here = states_[static_cast<size_t>(from)];
        std::unique_ptr<Live> live = replay(here);
        if (!live) {
            failures_.push_back("the path " + describe(here.path) + " does not lead to the same screen again");
            return;
        }
        std::vector<std::string> presses;
        for (const auto& p : live->survey.pressables()) presses.push_back(p.path);
        presses.push_back(kBack);
        for (const std::string& what : presses) {
            if (!live) live = replay(here);
            if (!live) {
                failures_.push_back("the path " + describe(here.path) + " does not lead to the same screen again");
                return;
            }
            if (!press(*live, what)) continue;  // a press before this one hid it
            std::vector<std::string> path = here.path;
            path.push_back(what);
            if (live->session.runtime().services().quit().requested()) {
                transitions_.push_back({from, what, kQuit});
                quitPresses_.insert(what);
                live.reset();
                continue;
            }
            const std::string now = key(*live);
            transitions_.push_back({from, what, now});
            if (!live->errors.empty()) failures_.push_back(describe(path) + ": " + live->errors.front());
            if (now == here.key) continue;  // still here: the next press goes on from this run
            if (!seen_.count(now)) add(now, path, *live);
            live.reset();
        }
    }

    // A new state: recorded, then the player must get back to play from it.
    void add(const std::string& k, const std::vector<std::string>& path, Live& live) {
        seen_.insert(k);
        states_.push_back({k, path});
        MonkeyPlayer back(live.session, 1, &live.survey);
        back.recover();
        std::string why = back.livenessPastLateCards();
        if (why.empty()) why = back.backKeyPauses();
        if (why.empty() && !live.errors.empty()) why = live.errors.front();
        if (why.empty()) return;
        // The way back as it was tried, its end if it ran long.
        std::string tried = back.transcript();
        if (tried.size() > 1500) tried = "...\n" + tried.substr(tried.size() - 1500);
        failures_.push_back(describe(path) + " [" + k + "]:" + why + "\n--- the way back:\n" + tried);
    }

    ExplorerRoot root_;
    int maxDepth_, maxStates_;
    std::vector<State> states_;
    std::set<std::string> seen_;
    std::vector<Transition> transitions_;
    std::vector<std::string> failures_;
    std::set<std::string> quitPresses_;
    bool capped_ = false;
};

}  // namespace rv::testing
