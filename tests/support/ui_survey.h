#pragma once
// What a player sees of the UI, read from the scene itself: the panels that are open and the
// buttons and toggles that can be pressed now. Nothing here names a panel: a panel is a UI
// object a player can touch (it or something in it takes pointer hits) that shows on screen and
// is either a top-level child of a canvas or was built hidden (a part of a screen that opens
// and closes), so panels other people add to the scene are found as they land.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"

namespace rv::testing {

class UiSurvey {
public:
    struct Pressable {
        std::string path;
        Object* object = nullptr;
        glm::vec2 at{0.f};  // where a finger presses it
    };

    // Reads which UI objects the scene was built with hidden (by their paths, so a reloaded
    // scene keeps them).
    UiSurvey(Engine& engine, glm::vec2 screen) : engine_(engine), screen_(screen) {
        engine_.visit([&](Object& o) {
            if (!o.activeSelf() && o.getComponent<RectTransform>()) builtHidden_.insert(path(o));
            return true;
        });
    }

    // The object's names from its root down; a name several siblings share gets its index.
    static std::string path(const Object& o) {
        std::string name = o.name();
        if (const Object* p = o.parent()) {
            int same = 0, index = 0;
            for (int i = 0; i < p->childCount(); ++i) {
                if (p->child(i)->name() != o.name()) continue;
                if (p->child(i) == &o) index = same;
                ++same;
            }
            if (same > 1) name += "#" + std::to_string(index);
            return path(*p) + "/" + name;
        }
        return name;
    }

    // On screen: active, under enabled canvases only, with a rect of some size in the window.
    bool visible(const Object& o) const {
        if (!o.activeInHierarchy()) return false;
        for (const Object* a = &o; a; a = a->parent())
            if (auto* c = a->getComponent<Canvas>(); c && !c->enabled()) return false;
        auto* rt = o.getComponent<RectTransform>();
        if (!rt) return false;
        const Rect r = rt->screenRect();
        return r.size.x >= 1.f && r.size.y >= 1.f && r.max().x > 0 && r.max().y > 0 && r.min.x < screen_.x &&
               r.min.y < screen_.y;
    }

    // The open panels, in scene order; with `comingIn`, also those active but not yet on screen
    // (scaled to nothing or outside the window, as before a pop-in or slide).
    std::vector<Object*> openPanels(bool comingIn = false) const {
        std::vector<Object*> out;
        engine_.visit([&](Object& o) {
            if (!o.activeInHierarchy()) return false;
            const int depth = canvasDepth(o);
            if (depth < 1) return true;
            if (depth > 3) return false;
            if ((depth == 1 || builtHidden_.count(path(o))) &&
                (comingIn ? touchable(o, false) : visible(o) && touchable(o, true)))
                out.push_back(&o);
            return true;
        });
        return out;
    }

    // The buttons and toggles a finger can press now: interactable, on screen, and the first
    // thing a press at their centre reaches.
    std::vector<Pressable> pressables() const {
        std::vector<Pressable> out;
        auto* events = engine_.find<EventSystem>();
        engine_.visit([&](Object& o) {
            if (!o.activeInHierarchy()) return false;
            auto* b = o.getComponent<Button>();
            auto* t = o.getComponent<Toggle>();
            if (!(b && b->interactable()) && !(t && t->interactable())) return true;
            if (!visible(o)) return true;
            const glm::vec2 at = o.getComponent<RectTransform>()->screenRect().center();
            if (at.x < 0 || at.y < 0 || at.x >= screen_.x || at.y >= screen_.y) return true;
            Object* top = events ? events->raycast(at) : nullptr;
            if (top && (top == &o || top->isChildOf(o))) out.push_back({path(o), &o, at});
            return true;
        });
        return out;
    }

    // The open panel under one of a few points of the middle of the screen, other than those
    // in `screens` (the play field, the menu ... which a player leaves otherwise); null when none.
    Object* panelOverTheMiddle(const std::vector<const Object*>& screens) const {
        auto* events = engine_.find<EventSystem>();
        if (!events) return nullptr;
        const std::vector<Object*> panels = openPanels();
        const glm::vec2 mid = screen_ * 0.5f;
        for (glm::vec2 p : {mid, mid + glm::vec2(0, screen_.y * 0.15f), mid - glm::vec2(0, screen_.y * 0.15f)}) {
            Object* top = events->raycast(p);
            if (!top) continue;
            auto under = [&](const Object* s) { return s && (top == s || top->isChildOf(*s)); };
            if (std::any_of(screens.begin(), screens.end(), under)) continue;
            for (Object* panel : panels)
                if (under(panel)) return panel;
        }
        return nullptr;
    }

    // An open panel is still moving or scaling in (or waits for its tween's delay).
    bool panelMoving() const {
        const std::vector<Object*> panels = openPanels(true);
        return std::any_of(panels.begin(), panels.end(), [](const Object* p) { return tween::count(*p) > 0; });
    }

private:
    // 1 for a direct child of a canvas, 2 for its child ...; 0 outside canvases.
    static int canvasDepth(const Object& o) {
        int depth = 0;
        for (const Object* a = &o; a; a = a->parent(), ++depth)
            if (a->getComponent<Canvas>()) return depth;
        return 0;
    }
    // It, or an active child, takes pointer hits (where it shows, when `shown`).
    bool touchable(const Object& o, bool shown) const {
        if (auto* g = o.getComponent<Graphic>(); g && g->raycastTarget && g->enabled() && (!shown || visible(o)))
            return true;
        for (int i = 0; i < o.childCount(); ++i)
            if (Object* ch = o.child(i); ch->activeSelf() && touchable(*ch, shown)) return true;
        return false;
    }
    Engine& engine_;
    glm::vec2 screen_;
    std::set<std::string> builtHidden_;
};

}  // namespace rv::testing
