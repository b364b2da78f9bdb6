/*
 * Finds the root canvases and walks the active UI below one of them in drawing order. Returning
 * false from a visitor skips everything below that object, which is how both searches stop at the
 * outermost canvas.
 */
#include "platform/ui/ui_tree.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_parts.h"
#include "platform/ui/ui_system.h"

namespace rv {

std::vector<Canvas*> allRootCanvases(const Engine& engine) {
    std::vector<Canvas*> out;
    engine.visit([&](Object& o) {
        if (Canvas* c = canvasOf(o)) {
            out.push_back(c);
            return false;  // nested canvases belong to this one
        }
        return true;
    });
    return out;
}

std::vector<Canvas*> visibleRootCanvases(const Engine& engine) {
    // The UI system already keeps the live canvases, so the scene is searched only when the engine
    // has no such system.
    if (auto* ui = engine.find<UiSystem>()) return ui->visibleRootCanvases();
    std::vector<Canvas*> out;
    engine.visit([&](Object& o) {
        if (!o.activeInHierarchy()) return false;
        if (Canvas* c = canvasOf(o)) {
            // A disabled canvas still ends the descent, so a canvas nested in it is not taken for
            // a root.
            if (c->enabled()) out.push_back(c);
            return false;
        }
        return true;
    });
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

namespace {

// The clip is passed by value, so a mask affects its own subtree and not its siblings; clip means
// nothing while hasClip is false. The root skips the state checks because the caller has made
// them, and activeSelf is enough below it since the parents have already passed.
void walk(Object& o, bool hasClip, Rect clip, const std::function<void(Graphic&, RectTransform&, const Rect*)>& fn,
          bool isRoot) {
    if (!isRoot && !o.activeSelf()) return;
    const UiParts parts = uiParts(o);
    if (!isRoot && parts.canvas && !parts.canvas->enabled()) return;
    RectTransform* rt = parts.rect;
    if (!rt) return;  // plain objects under a canvas are not UI, nor is anything below them
    if (parts.graphicCount == 1) {
        if (parts.firstGraphic->isActiveAndEnabled()) fn(*parts.firstGraphic, *rt, hasClip ? &clip : nullptr);
    } else if (parts.graphicCount > 1) {
        forEachGraphic(o, [&](Graphic& g) {
            if (g.isActiveAndEnabled()) fn(g, *rt, hasClip ? &clip : nullptr);
        });
    }
    // Applied after the object's own graphics, so a mask clips its children but not itself. Nested
    // masks intersect: x 0 to 100 with x 50 to 150 leaves 50 to 100.
    if (RectMask* m = parts.mask; m && m->enabled()) {
        const Rect r = rt->screenRect();
        clip = hasClip ? clip.intersect(r) : r;
        hasClip = true;
    }
    for (int i = 0; i < o.childCount(); ++i) walk(*o.child(i), hasClip, clip, fn, false);
}

}  // namespace

void forEachVisibleGraphic(Canvas& canvas, const std::function<void(Graphic&, RectTransform&, const Rect*)>& fn) {
    if (!canvas.isActiveAndEnabled()) return;
    walk(canvas.object(), false, Rect{}, fn, true);
}

}  // namespace rv
