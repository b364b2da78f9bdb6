/*
 * Works out the rects of the objects under a root canvas, and skips the work while its recorded
 * inputs still match. layoutCanvas flattens the tree into an array with parents before children,
 * then for each axis gathers wanted sizes from the leaves up and hands out real sizes from the
 * root down. Width is finished before height starts, because wrapped text and flexible grids need
 * their width to know their height. The working arrays are members swapped with the canvas's cache
 * for the length of a layout, so the sizing and placing helpers depend on being called from inside
 * it.
 */
#include "platform/ui/layout_pass.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_parts.h"
#include "platform/ui/ui_tree.h"

namespace rv {
namespace {

// Clamp as the classic engines do it: a lower bound above the upper bound wins.
float clampLoose(float v, float lo, float hi) {
    // std::clamp is undefined when lo is above hi; here clampLoose(50, 80, 60) gives 80.
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

// The canvas object sits at the middle of the screen, unrotated, scaled by the scale factor.
void placeCanvasTransform(Object& o, glm::vec2 screen, float scale) {
    Transform& t = o.transform();
    const glm::vec3 want(screen.x * 0.5f, screen.y * 0.5f, 0.f);
    const glm::vec3 at = t.position();
    // Written when off by more than a small tolerance, so rounding alone does not cause a write on
    // each call.
    if (std::abs(at.x - want.x) > 1e-4f || std::abs(at.y - want.y) > 1e-4f || std::abs(at.z) > 1e-4f)
        t.setPosition(want);
    const glm::quat r = t.rotation();
    // A w of 1 and a w of -1 are the same identity rotation, hence the inner abs.
    if (std::abs(std::abs(r.w) - 1.f) > 1e-6f) t.setRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    glm::vec3 parentScale(1.f);
    if (Object* p = o.parent()) parentScale = p->transform().lossyScale();
    glm::vec3 local(scale);
    // Divides the parent's scale out so that the scale factor is what shows on screen: a factor of
    // 3 under a parent scaled by 2 gives a local 1.5. A zero parent axis keeps the plain factor,
    // as it cannot be divided by.
    for (int a = 0; a < 3; ++a)
        if (parentScale[a] != 0) local[a] = scale / parentScale[a];
    const glm::vec3 cur = t.localScale();
    if (glm::any(glm::greaterThan(glm::abs(cur - local), glm::vec3(1e-6f)))) t.setLocalScale(local);
}

// The share of spare space that goes before the children on this axis: 0 packs them to the left or
// top, 0.5 centres them, 1 packs them to the right or bottom.
float alignmentOn(TextAnchor a, int axis) {
    const glm::vec2 f = anchorFractions(a);
    return axis == 0 ? f.x : 1.f - f.y;  // along y the classic engines count from the top
}

// A disabled component counts as absent, and null stays null.
template <class T>
T* enabledOnly(T* c) {
    return c && c->enabled() ? c : nullptr;
}

}  // namespace

// Forces each canvas, so trees are collected and laid out again even when nothing has changed.
void LayoutPass::run(const Engine& engine, glm::vec2 screen, const TextMeasurer& measurer) {
    for (Canvas* c : allRootCanvases(engine)) layoutCanvas(*c, screen, measurer, true);
}

// Appends o and then its descendants depth first, so a parent's index is below its children's and
// the subtree of node i fills the range from i up to its end. An object without a RectTransform
// stops the walk: neither it nor what lies beneath it gets a node.
void LayoutPass::collect(Object& o, int parent) {
    const UiParts parts = uiParts(o);
    RectTransform* rt = parts.rect;
    if (!rt) return;
    Node n;
    n.rt = rt;
    n.object = &o;
    n.parent = parent;
    n.anyGroup = parts.group;
    // The any pointers keep disabled components too; refreshParts picks out the enabled ones at
    // each layout, so switching a component on or off can be seen without collecting the tree
    // again.
    if (n.anyGroup) {
        n.anyLine = dynamic_cast<HorizontalOrVerticalLayoutGroup*>(n.anyGroup);
        n.anyGrid = dynamic_cast<GridLayoutGroup*>(n.anyGroup);
    }
    n.anyFitter = parts.fitter;
    n.anyElement = parts.element;
    n.anyText = parts.text;
    n.anyImage = parts.image;
    if (parts.canvas && parent >= 0) nestedCanvases_.push_back(parts.canvas);
    // The index is kept, not a reference, because the recursion grows nodes_ and may move its
    // elements.
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back(n);
    for (int i = 0; i < o.childCount(); ++i) collect(*o.child(i), index);
    nodes_[static_cast<size_t>(index)].end = static_cast<int>(nodes_.size());
}

void LayoutPass::refreshParts(Node& n) const {
    n.rt->syncFromTransform();  // a move made through the Transform counts before groups overwrite it
    // Set again by the groups and fitters that still drive this rect, so one that has lost its
    // group does not stay marked.
    n.rt->driven_ = false;
    n.group = enabledOnly(n.anyGroup);
    n.line = n.group ? n.anyLine : nullptr;
    n.grid = n.group ? n.anyGrid : nullptr;
    n.fitter = enabledOnly(n.anyFitter);
    n.element = enabledOnly(n.anyElement);
    n.text = enabledOnly(n.anyText);
    n.image = enabledOnly(n.anyImage);
}

// Copies what the layout of a node depends on into a record that can be compared as a whole. It
// tests the any pointers and not the filtered ones, so a component enabled since the last layout
// shows up in the flags. The text's content is not recorded; inputsChanged asks the text itself.
void LayoutPass::readInputs(const Node& n, Inputs& in) const {
    const RectTransform& r = *n.rt;
    in.anchorMin = r.anchorMin_;
    in.anchorMax = r.anchorMax_;
    in.pivot = r.pivot_;
    in.sizeDelta = r.sizeDelta_;
    in.anchored = r.anchoredPosition_;
    in.reanchor = r.reanchor_;
    in.flags = (n.object->activeSelf() ? 1u : 0u) | (enabledOnly(n.anyGroup) ? 2u : 0u) |
               (enabledOnly(n.anyFitter) ? 4u : 0u) | (enabledOnly(n.anyElement) ? 8u : 0u) |
               (enabledOnly(n.anyText) ? 16u : 0u) | (enabledOnly(n.anyImage) ? 32u : 0u);
    auto& s = in.settings;
    // inputsChanged reuses one record for node after node, so slots this node does not fill must
    // not keep the previous node's values.
    s.fill(0.f);
    size_t k = 0;
    auto put = [&](float v) { s[k++] = v; };  // at most 5 + 6 + 1 + 6 values
    if (const LayoutGroup* g = n.anyGroup) {
        put(g->padding.left), put(g->padding.right), put(g->padding.top), put(g->padding.bottom);
        put(static_cast<float>(g->childAlignment));
        if (const auto* l = n.anyLine) {
            put(l->spacing);
            // One bit per switch: both controls and the forced width give 1 + 2 + 4 = 7.
            put(static_cast<float>(l->childControlWidth | l->childControlHeight << 1 | l->childForceExpandWidth << 2 |
                                   l->childForceExpandHeight << 3));
        } else if (const auto* gr = n.anyGrid) {
            put(gr->cellSize.x), put(gr->cellSize.y), put(gr->spacing.x), put(gr->spacing.y);
            // The corner takes the two lowest bits, the axis the next, the constraint those above:
            // LowerRight, Vertical and FixedRowCount pack to 3 + 4 + 16 = 23. A further corner or
            // axis value would need the shifts moved.
            put(static_cast<float>(static_cast<int>(gr->startCorner) | static_cast<int>(gr->startAxis) << 2 |
                                   static_cast<int>(gr->constraint) << 3));
            put(static_cast<float>(gr->constraintCount));
        }
    }
    if (const ContentSizeFitter* f = n.anyFitter)
        put(static_cast<float>(static_cast<int>(f->horizontalFit) | static_cast<int>(f->verticalFit) << 2));
    if (const LayoutElement* e = n.anyElement) {
        put(e->minWidth), put(e->minHeight), put(e->preferredWidth), put(e->preferredHeight);
        put(e->flexibleWidth), put(e->flexibleHeight);
        if (e->ignoreLayout) in.flags |= 64u;
    }
    in.sprite = nullptr;
    in.spriteSize = glm::vec2(0.f);
    in.imageType = 0;
    if (const Image* im = n.anyImage) {
        in.sprite = im->sprite.get();
        in.imageType = static_cast<int>(im->type);
        // The size is recorded beside the pointer, so a sprite that changes its size in place is
        // noticed as well.
        if (im->sprite) in.spriteSize = {im->sprite->width(), im->sprite->height()};
    }
}

// What lies under an inactive object cannot move anything shown (groups and fitters leave it
// out): it is looked at again once the object is shown, which is a change of its own.
bool LayoutPass::inputsChanged(std::vector<Node>& nodes) const {
    Inputs now;
    for (size_t i = 0; i < nodes.size();) {
        Node& n = nodes[i];
        // Has to come before the read, so that a move made through the Transform shows in the
        // values compared.
        n.rt->syncFromTransform();
        readInputs(n, now);
        if (!(now == n.inputs)) return true;
        if (n.text && !n.text->laidOutFrom(*measurer_, textScale_)) return true;
        // An inactive node is itself compared, then its subtree is jumped over: at index 4 with
        // end 9 the walk goes on at 9.
        i = n.object->activeSelf() ? i + 1 : static_cast<size_t>(n.end);
    }
    return false;
}

// Lays out one root canvas and returns whether it did; false means the cached result still stands.
// The scale factor and the canvas transform are brought up to date before that test, on each call.
bool LayoutPass::layoutCanvas(Canvas& canvas, glm::vec2 screen, const TextMeasurer& measurer, bool force) {
    measurer_ = &measurer;
    Object& root = canvas.object();
    float scale = 1.f;
    const UiParts rootParts = uiParts(root);
    if (rootParts.scaler) scale = rootParts.scaler->scaleFactorFor(screen);
    // Written as a negated comparison so that NaN falls back to 1 too.
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1.f;
    canvas.scaleFactor_ = scale;
    placeCanvasTransform(root, screen, scale);
    // collect gives no node to an object without a rect, so without this nodes_ would be empty and
    // the use of nodes_[0] further down would be out of range.
    if (!rootParts.rect) root.addComponent<RectTransform>();

    CanvasCache& cache = caches_[&canvas];
    const std::uint64_t structure = root.engine().structureVersion();
    // Cached nodes hold raw pointers to objects and components, so reusing them relies on the
    // structure version changing whenever any of these come or go.
    const bool fresh = force || cache.structure != structure || cache.nodes.empty();
    // The fresh test has to stay first: inputsChanged follows the cached pointers, which may be
    // stale once the structure has changed.
    if (!fresh && cache.screen == screen && cache.scale == scale && cache.measurer == &measurer &&
        cache.textScale == textScale_ && !inputsChanged(cache.nodes))
        return false;
    ++layoutsRun_;
    cache.structure = structure;
    cache.screen = screen;
    cache.scale = scale;
    cache.measurer = &measurer;
    cache.textScale = textScale_;
    // Swapping hands the buffers over without copying, and the swaps at the end give them back. A
    // return added between the two would leave the cache without its nodes.
    nodes_.swap(cache.nodes);
    children_.swap(cache.children);
    nestedCanvases_.swap(cache.nested);

    if (fresh) {
        ++treesCollected_;
        nodes_.clear();
        children_.clear();
        nestedCanvases_.clear();
        collect(root, -1);
    }
    for (Node& n : nodes_) refreshParts(n);

    // Children lists, in sibling order; sizes only where a group or a fitter reads them.
    counts_.assign(nodes_.size(), 0);
    // Starts at 1 because the root's parent index is -1.
    for (size_t i = 1; i < nodes_.size(); ++i) {
        Node& p = nodes_[static_cast<size_t>(nodes_[i].parent)];
        ++counts_[static_cast<size_t>(nodes_[i].parent)];
        nodes_[i].needsSizes = nodes_[i].fitter || p.group;
    }
    // Running totals give each node its slice of children_: counts of 2, 1, 0, 0 put the first
    // children at 0, 2, 3, 3. childCount restarts at 0 because the next loop uses it as the fill
    // position within the slice.
    int at = 0;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        nodes_[i].firstChild = at;
        nodes_[i].childCount = 0;
        at += counts_[i];
    }
    children_.assign(static_cast<size_t>(at), 0);
    for (size_t i = 1; i < nodes_.size(); ++i) {
        Node& p = nodes_[static_cast<size_t>(nodes_[i].parent)];
        children_[static_cast<size_t>(p.firstChild + p.childCount++)] = static_cast<int>(i);
    }

    const glm::vec2 canvasSize = rootParts.scaler ? rootParts.scaler->canvasSizeFor(screen) : screen / scale;
    for (int axis = 0; axis < 2; ++axis) {
        calcSizes(axis);
        setAlong(axis, canvasSize);
    }

    // The passes above worked on node sizes, anchors and size deltas; the rects follow from these
    // here, each from its parent's finished rect, so the order must stay root first.
    nodes_[0].rt->placeAsCanvas(canvasSize);
    for (size_t i = 1; i < nodes_.size(); ++i) {
        Node& n = nodes_[i];
        n.rt->place(nodes_[static_cast<size_t>(n.parent)].rt->rect());
    }
    // A nested canvas takes the root's scale; a scaler of its own is not consulted here.
    for (Canvas* nested : nestedCanvases_) nested->scaleFactor_ = scale;
    // Texts need their final rects, and matchSizeGroups needs the font sizes these layouts arrive
    // at, so the three steps cannot change places.
    for (Node& n : nodes_)
        if (n.text) n.text->relayout(n.rt->rect().size, measurer, textScale_);
    matchSizeGroups();
    // Recorded after the layout, so that what groups and fitters wrote is part of the baseline.
    // Recorded before, those writes would look like changes at the next call and set off another
    // layout.
    for (Node& n : nodes_) readInputs(n, n.inputs);
    nodes_.swap(cache.nodes);
    children_.swap(cache.children);
    nestedCanvases_.swap(cache.nested);
    return true;
}

// Each size group takes the smallest size one of its shown texts came out at.
void LayoutPass::matchSizeGroups() {
    std::vector<std::pair<const std::string*, float>> groups;
    for (const Node& n : nodes_) {
        // A hidden text does not pull the size down but still receives it in the second loop:
        // shown texts at 30 and 24 with a hidden one at 18 are all laid out again with 24.
        if (!n.text || n.text->sizeGroup.empty() || !n.object->activeInHierarchy()) continue;
        const float size = n.text->computedLayout().fontSize;
        auto it =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return *g.first == n.text->sizeGroup; });
        if (it == groups.end()) groups.emplace_back(&n.text->sizeGroup, size);
        else it->second = std::min(it->second, size);
    }
    if (groups.empty()) return;
    for (Node& n : nodes_) {
        if (!n.text || n.text->sizeGroup.empty()) continue;
        auto it =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return *g.first == n.text->sizeGroup; });
        if (it != groups.end()) n.text->relayout(n.rt->rect().size, *measurer_, textScale_, it->second);
    }
}

// element is null while the LayoutElement is disabled, so ignoreLayout then has no effect.
bool LayoutPass::inLayout(const Node& child) const {
    return child.object->activeSelf() && !(child.element && child.element->ignoreLayout);
}

template <class F>
void LayoutPass::forLayoutChildren(const Node& n, F&& fn) {
    for (int k = 0; k < n.childCount; ++k) {
        Node& c = nodes_[static_cast<size_t>(children_[static_cast<size_t>(n.firstChild + k)])];
        if (inLayout(c)) fn(c);
    }
}

int LayoutPass::layoutChildCount(const Node& n) const {
    int count = 0;
    for (int k = 0; k < n.childCount; ++k)
        if (inLayout(nodes_[static_cast<size_t>(children_[static_cast<size_t>(n.firstChild + k)])])) ++count;
    return count;
}

// Without control the child's size delta serves as both minimum and preferred size, so the child
// neither shrinks nor stretches. Forced expansion still applies to it: its slot in the line grows,
// and setLineChildren aligns the unchanged child inside that slot.
void LayoutPass::childSizes(const Node& c, int axis, bool control, bool expand, float& min, float& pref,
                            float& flex) const {
    if (!control) {
        min = pref = c.rt->sizeDelta_[axis];
        flex = 0;
    } else {
        min = c.sizes[axis].min;
        pref = c.sizes[axis].preferred;
        flex = c.sizes[axis].flexible;
    }
    if (expand) flex = std::max(flex, 1.f);
}

// Along the line the children and the gaps add up; across it the largest child decides. Children
// of 100 and 60 with a spacing of 10 and 20 of padding come to 190 along and 120 across.
LayoutPass::Sizes LayoutPass::lineSizes(const Node& n, int axis) const {
    const HorizontalOrVerticalLayoutGroup& g = *n.line;
    const float pad = axis == 0 ? g.padding.horizontal() : g.padding.vertical();
    const bool control = axis == 0 ? g.childControlWidth : g.childControlHeight;
    const bool expand = axis == 0 ? g.childForceExpandWidth : g.childForceExpandHeight;
    // True for a vertical group's width and a horizontal group's height.
    const bool across = g.isVertical() != (axis == 1);
    Sizes t{pad, pad, 0};
    int count = 0;
    for (int k = 0; k < n.childCount; ++k) {
        const Node& c = nodes_[static_cast<size_t>(children_[static_cast<size_t>(n.firstChild + k)])];
        if (!inLayout(c)) continue;
        float mn, pf, fx;
        childSizes(c, axis, control, expand, mn, pf, fx);
        if (across) {
            t.min = std::max(mn + pad, t.min);
            t.preferred = std::max(pf + pad, t.preferred);
            t.flexible = std::max(fx, t.flexible);
        } else {
            t.min += mn + g.spacing;
            t.preferred += pf + g.spacing;
            t.flexible += fx;
        }
        ++count;
    }
    // The loop added a gap after each child, one too many; an empty group has none to take back.
    if (!across && count > 0) {
        t.min -= g.spacing;
        t.preferred -= g.spacing;
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

LayoutPass::Sizes LayoutPass::gridSizes(const Node& n, int axis) const {
    const GridLayoutGroup& g = *n.grid;
    const int count = layoutChildCount(n);
    const int fixed = std::max(1, g.constraintCount);
    using C = GridLayoutGroup::Constraint;
    // The small subtraction keeps float rounding from adding a line: 6 over 3 stays 2, while 7
    // over 3 still becomes 3.
    auto ceilDiv = [](int a, int b) {
        return static_cast<int>(std::ceil(static_cast<float>(a) / static_cast<float>(b) - 0.001f));
    };
    if (axis == 0) {
        // Unconstrained, the grid can shrink to one column but prefers to be about square: 10
        // children ask for 4 columns.
        int minCols = 1, prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        if (g.constraint == C::FixedColumnCount) minCols = prefCols = fixed;
        if (g.constraint == C::FixedRowCount) minCols = prefCols = ceilDiv(count, fixed);
        const float pad = g.padding.horizontal();
        auto w = [&](int cols) {
            return std::max(pad, pad + (g.cellSize.x + g.spacing.x) * static_cast<float>(cols) - g.spacing.x);
        };
        return {w(minCols), w(prefCols), 0};
    }
    int rows;
    if (g.constraint == C::FixedColumnCount) rows = ceilDiv(count, fixed);
    else if (g.constraint == C::FixedRowCount) rows = fixed;
    else {
        // The last column needs no gap after it, so one spacing is added back: a width of 320 with
        // cells of 100 and gaps of 10 gives 330 / 110 = 3 columns, where 320 / 110 would give 2.
        const float step = g.cellSize.x + g.spacing.x;
        const int cols =
            step > 0 ? std::max(1, static_cast<int>(
                                       std::floor((n.size[0] - g.padding.horizontal() + g.spacing.x + 0.001f) / step)))
                     : 1;
        rows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cols)));
    }
    const float pad = g.padding.vertical();
    const float h = std::max(pad, pad + (g.cellSize.y + g.spacing.y) * static_cast<float>(rows) - g.spacing.y);
    return {h, h, 0};
}

// One source gives the base sizes, the first present of group, text and sprite; a LayoutElement
// then replaces the values it sets. For a group the children's sizes must already be known.
LayoutPass::Sizes LayoutPass::ownSizes(const Node& n, int axis) const {
    Sizes s;
    if (n.line) {
        s = lineSizes(n, axis);
    } else if (n.grid) {
        s = gridSizes(n, axis);
    } else if (n.text) {
        const Text& t = *n.text;
        // A box that fits itself to its text is asked for the size the player's text scale wants.
        const float size = t.settings(textScale_).fontSize;
        if (axis == 0) {
            // Asked without wrapping, so the preferred width is that of the longest line as
            // written. The minimum stays 0, which lets a group squeeze the text and make it wrap.
            for (const auto& line : breakLines(t.text, size, t.bold, false, 0, *measurer_))
                s.preferred = std::max(s.preferred, measurer_->lineWidth(line, size, t.bold));
        } else {
            // n.size[0] is the width handed out by the first axis pass, so the line count matches
            // the width the text really gets.
            const auto lines = breakLines(t.text, size, t.bold, t.wrap, n.size[0], *measurer_);
            s.preferred = measurer_->lineHeight(size) * t.lineSpacing * static_cast<float>(lines.size());
        }
    } else if (n.image && n.image->sprite) {
        const Sprite& sp = *n.image->sprite;
        s.preferred = axis == 0 ? sp.width() : sp.height();
        if (n.image->type == Image::Type::Sliced)
            s.min = static_cast<float>(axis == 0 ? sp.borderLeft + sp.borderRight : sp.borderBottom + sp.borderTop);
    }
    if (const LayoutElement* e = n.element) {
        const float mn = axis == 0 ? e->minWidth : e->minHeight;
        const float pf = axis == 0 ? e->preferredWidth : e->preferredHeight;
        const float fx = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        // Zero counts as set: a preferred width of 0 overrides the text's own, while -1 leaves it
        // alone.
        if (mn >= 0) s.min = mn;
        if (pf >= 0) s.preferred = pf;
        if (fx >= 0) s.flexible = fx;
    }
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

// Runs backwards because children stand after their parents in nodes_, so a child's sizes are
// ready when its group adds them up.
void LayoutPass::calcSizes(int axis) {
    for (size_t i = nodes_.size(); i-- > 0;)
        if (nodes_[i].needsSizes) nodes_[i].sizes[axis] = ownSizes(nodes_[i], axis);
}

// Puts a child of a group at pos from the parent's left (x) or top (y) edge, anchored top left.
void LayoutPass::setChild(RectTransform& r, int axis, float pos, float size) {
    r.driven_ = true;
    r.anchorMin_ = r.anchorMax_ = glm::vec2(0.f, 1.f);
    r.sizeDelta_[axis] = size;
    // The anchored position is that of the pivot, and y points up while pos counts down from the
    // top. With pos 10, size 40 and a centred pivot, x becomes 30 and y becomes -30.
    r.anchoredPosition_[axis] = axis == 0 ? pos + size * r.pivot_.x : -pos - size * (1.f - r.pivot_.y);
}

void LayoutPass::setLineChildren(Node& n, int axis) {
    const HorizontalOrVerticalLayoutGroup& g = *n.line;
    const float size = n.size[axis];
    const float pad = axis == 0 ? g.padding.horizontal() : g.padding.vertical();
    const float padStart = axis == 0 ? g.padding.left : g.padding.top;
    const bool control = axis == 0 ? g.childControlWidth : g.childControlHeight;
    const bool expand = axis == 0 ? g.childForceExpandWidth : g.childForceExpandHeight;
    const float align = alignmentOn(g.childAlignment, axis);
    const bool across = g.isVertical() != (axis == 1);
    auto startOffset = [&](float requiredWithoutPadding) {
        return padStart + (size - requiredWithoutPadding - pad) * align;
    };
    // childSize is the slot the line gives the child. A child whose size is not controlled keeps
    // its own and is aligned in the slot: 60 wide in a slot of 100, centred, it starts 20 further
    // in.
    auto place = [&](Node& c, float pos, float childSize) {
        RectTransform& r = *c.rt;
        if (control) {
            setChild(r, axis, pos, childSize);
        } else {
            const float own = r.sizeDelta_[axis];
            setChild(r, axis, pos + (childSize - own) * align, own);
        }
    };
    if (across) {
        const float inner = size - pad;
        forLayoutChildren(n, [&](Node& c) {
            float mn, pf, fx;
            childSizes(c, axis, control, expand, mn, pf, fx);
            // With an inner size of 200, a child with minimum 50 and preferred 120 gets 120, or
            // the full 200 when flexible. A minimum of 250 wins over the space, and the child
            // overflows.
            const float required = clampLoose(inner, mn, fx > 0 ? size : pf);
            place(c, startOffset(required), required);
        });
        return;
    }
    // Added up afresh, not read from n.sizes: those can be overridden by the group's own
    // LayoutElement, and they are not computed at all when neither a parent group nor a fitter
    // needs them.
    const Sizes total = lineSizes(n, axis);
    float pos = padStart;
    float perFlexible = 0;
    const float surplus = size - total.preferred;
    // Space beyond the preferred sizes goes to the flexible children in proportion, or, with none,
    // shifts the whole line by its alignment. A surplus of 100 over flexible sizes 1 and 3 gives
    // them 25 and 75.
    if (surplus > 0) {
        if (total.flexible == 0) pos = startOffset(total.preferred - pad);
        else perFlexible = surplus / total.flexible;
    }
    // Short of space, the children shrink together from preferred toward minimum: 150 between
    // totals of 100 and 200 puts each halfway. Below the total minimum this stays 0 and the line
    // overflows. Equal totals are skipped to avoid dividing by zero.
    float minMaxLerp = 0;
    if (total.min != total.preferred)
        minMaxLerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.f, 1.f);
    forLayoutChildren(n, [&](Node& c) {
        float mn, pf, fx;
        childSizes(c, axis, control, expand, mn, pf, fx);
        const float childSize = mn + (pf - mn) * minMaxLerp + fx * perFlexible;
        place(c, pos, childSize);
        pos += childSize + g.spacing;
    });
}

void LayoutPass::setGridChildren(Node& n, int axis) {
    const GridLayoutGroup& g = *n.grid;
    if (axis == 0) {  // sizes first, positions once both sides of the rect are known
        // The cell size has to be written in this pass, since setAlong reads each child's width
        // from it on reaching that child.
        forLayoutChildren(n, [&](Node& c) {
            RectTransform& r = *c.rt;
            r.driven_ = true;
            r.anchorMin_ = r.anchorMax_ = glm::vec2(0.f, 1.f);
            r.sizeDelta_ = g.cellSize;
        });
        return;
    }
    const int count = layoutChildCount(n);
    // Also keeps the clamps below valid, whose upper bound would be 0 against a lower bound of 1.
    if (count == 0) return;
    using C = GridLayoutGroup::Constraint;
    const int fixed = std::max(1, g.constraintCount);
    int cellsX = 1, cellsY = 1;
    if (g.constraint == C::FixedColumnCount) {
        cellsX = fixed;
        // Rounds up to whole rows: 7 children in 3 columns take 2 full rows and one more.
        if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
    } else if (g.constraint == C::FixedRowCount) {
        cellsY = fixed;
        if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
    } else {
        auto fit = [&](float space, float pad, float cell, float gap) {
            const float step = cell + gap;
            return step > 0 ? std::max(1, static_cast<int>(std::floor((space - pad + gap + 0.001f) / step))) : INT_MAX;
        };
        cellsX = fit(n.size[0], g.padding.horizontal(), g.cellSize.x, g.spacing.x);
        cellsY = fit(n.size[1], g.padding.vertical(), g.cellSize.y, g.spacing.y);
    }
    // Relies on the order of the Corner values: odd ones are on the right, and the last two are at
    // the bottom.
    const int cornerX = static_cast<int>(g.startCorner) % 2;
    const int cornerY = static_cast<int>(g.startCorner) / 2;
    int perLine, actualX, actualY;
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    if (g.startAxis == GridLayoutGroup::Axis::Horizontal) {
        perLine = cellsX;
        // Cut down to the cells in use, so alignment goes by the filled block: 2 children in a row
        // with room for 5 are centred as 2 cells.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, ceilDiv(count, perLine));
    } else {
        perLine = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, ceilDiv(count, perLine));
    }
    const glm::vec2 required(
        static_cast<float>(actualX) * g.cellSize.x + static_cast<float>(actualX - 1) * g.spacing.x,
        static_cast<float>(actualY) * g.cellSize.y + static_cast<float>(actualY - 1) * g.spacing.y);
    const glm::vec2 start(
        g.padding.left + (n.size[0] - required.x - g.padding.horizontal()) * alignmentOn(g.childAlignment, 0),
        g.padding.top + (n.size[1] - required.y - g.padding.vertical()) * alignmentOn(g.childAlignment, 1));
    int i = 0;
    forLayoutChildren(n, [&](Node& c) {
        int x, y;
        if (g.startAxis == GridLayoutGroup::Axis::Horizontal) {
            x = i % perLine;
            y = i / perLine;
        } else {
            x = i / perLine;
            y = i % perLine;
        }
        // Starting from the right or bottom mirrors the index within the used block: of 3 columns,
        // column 0 becomes column 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& r = *c.rt;
        for (int a = 0; a < 2; ++a) {
            // Both axes are positioned here, in the height pass, because the column count can
            // depend on the height when filling goes column by column.
            const float pos = start[a] + (g.cellSize[a] + g.spacing[a]) * static_cast<float>(a == 0 ? x : y);
            setChild(r, a, pos, g.cellSize[a]);
        }
        ++i;
    });
}

// Runs forwards so that a group has written its children's size deltas before the loop reaches
// those children and reads their sizes. The root takes the canvas size, whatever fitter it
// carries.
void LayoutPass::setAlong(int axis, glm::vec2 canvasSize) {
    for (size_t i = 0; i < nodes_.size(); ++i) {
        Node& n = nodes_[i];
        if (i == 0) {
            n.size[axis] = canvasSize[axis];
        } else {
            const float parentSize = nodes_[static_cast<size_t>(n.parent)].size[axis];
            if (n.fitter) {
                const auto fit = n.fitter->fit(axis);
                if (fit != ContentSizeFitter::Fit::Unconstrained) {
                    const float want =
                        fit == ContentSizeFitter::Fit::MinSize ? n.sizes[axis].min : n.sizes[axis].preferred;
                    RectTransform& r = *n.rt;
                    // A size delta counts from the span between the anchors: wanting 250 in a
                    // parent of 400 with anchors at 0 and 0.5 leaves 250 - 200 = 50. This replaces
                    // a size the parent group has just set, and must come before sizeAlong reads
                    // it.
                    r.sizeDelta_[axis] = want - parentSize * (r.anchorMax_[axis] - r.anchorMin_[axis]);
                    r.driven_ = true;
                }
            }
            n.size[axis] = n.rt->sizeAlong(axis, parentSize);
        }
        if (n.line) setLineChildren(n, axis);
        else if (n.grid) setGridChildren(n, axis);
    }
}

}  // namespace rv
