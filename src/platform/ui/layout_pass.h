#pragma once
// The layout of one frame: for each canvas, the sizes the layout groups and size fitters ask
// for are worked out per axis (x first, so wrapped texts know their width before heights are
// asked), then every rect is placed in its parent's and its Transform is written, and texts
// are broken into lines. Inactive objects under the canvas are laid out too, so a panel shown
// later already has its positions; layout groups leave inactive children out.
//
// Each canvas keeps its tree and what its last layout was made from (the rects' anchors,
// sizes and positions, moves made through the Transforms, texts, sprites, group, fitter and
// element settings, active and enabled flags, the screen). A canvas where none of it changed
// is not laid out again; a canvas whose objects or components changed collects its tree anew.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/fwd.h"
#include "platform/scene/fwd.h"
#include "platform/ui/fwd.h"

namespace rv {

class LayoutPass {
public:
    // Every canvas in the scene, active or not, laid out whether changed or not (a new scene).
    void run(const Engine& engine, glm::vec2 screenSize, const TextMeasurer& measurer);
    // One canvas, when something it is laid out from changed (or always, with force); true
    // when it was laid out.
    bool layoutCanvas(Canvas& canvas, glm::vec2 screenSize, const TextMeasurer& measurer, bool force = false);
    // Drops what is kept for a canvas (it went away or stopped being laid out).
    void forget(const Canvas* canvas) { caches_.erase(canvas); }
    void forgetAll() { caches_.clear(); }
    // The player's text size: every scalable text is laid out this much larger (1 as written);
    // a change lays every canvas out again on its next pass.
    void setTextScale(float scale) { textScale_ = scale > 0.f ? scale : 1.f; }
    float textScale() const { return textScale_; }
    // Canvas layouts that ran, and of those the ones that collected the tree anew.
    long layoutsRun() const { return layoutsRun_; }
    long treesCollected() const { return treesCollected_; }

private:
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    // What a node's last layout was made from.
    struct Inputs {
        glm::vec2 anchorMin{0.f}, anchorMax{0.f}, pivot{0.f}, sizeDelta{0.f}, anchored{0.f};
        const Sprite* sprite = nullptr;
        glm::vec2 spriteSize{0.f};
        int imageType = 0;
        std::array<float, 20> settings{};  // group, fitter and element settings
        unsigned flags = 0;                // active, ignoring layout, and which parts are enabled
        bool reanchor = false;
        bool operator==(const Inputs&) const = default;
    };
    struct Node {
        RectTransform* rt = nullptr;
        Object* object = nullptr;
        int parent = -1;
        int firstChild = 0, childCount = 0;  // into children_
        int end = 0;                         // past the last node under this one
        // The parts the object has, enabled or not; the ones below are the enabled ones.
        LayoutGroup* anyGroup = nullptr;
        HorizontalOrVerticalLayoutGroup* anyLine = nullptr;
        GridLayoutGroup* anyGrid = nullptr;
        ContentSizeFitter* anyFitter = nullptr;
        LayoutElement* anyElement = nullptr;
        Text* anyText = nullptr;
        Image* anyImage = nullptr;
        LayoutGroup* group = nullptr;
        HorizontalOrVerticalLayoutGroup* line = nullptr;
        GridLayoutGroup* grid = nullptr;
        ContentSizeFitter* fitter = nullptr;
        LayoutElement* element = nullptr;
        Text* text = nullptr;
        Image* image = nullptr;
        bool needsSizes = false;  // a group or a size fitter asks for them
        Sizes sizes[2];
        float size[2] = {0, 0};
        Inputs inputs;
    };
    struct CanvasCache {
        std::uint64_t structure = 0;
        glm::vec2 screen{-1.f};
        float scale = 0;
        const TextMeasurer* measurer = nullptr;
        float textScale = 1.f;
        std::vector<Node> nodes;
        std::vector<int> children;
        std::vector<Canvas*> nested;
    };
    void collect(Object& o, int parent);
    void refreshParts(Node& n) const;
    void readInputs(const Node& n, Inputs& in) const;
    bool inputsChanged(std::vector<Node>& nodes) const;
    void calcSizes(int axis);
    void setAlong(int axis, glm::vec2 canvasSize);
    Sizes ownSizes(const Node& n, int axis) const;
    Sizes lineSizes(const Node& n, int axis) const;
    Sizes gridSizes(const Node& n, int axis) const;
    void childSizes(const Node& child, int axis, bool control, bool expand, float& min, float& pref, float& flex) const;
    static void setChild(RectTransform& r, int axis, float pos, float size);
    void setLineChildren(Node& n, int axis);
    void setGridChildren(Node& n, int axis);
    void matchSizeGroups();
    bool inLayout(const Node& child) const;
    int layoutChildCount(const Node& n) const;
    template <class F>
    void forLayoutChildren(const Node& n, F&& fn);

    const TextMeasurer* measurer_ = nullptr;
    float textScale_ = 1.f;
    // The canvas being laid out (swapped in from its cache and back).
    std::vector<Node> nodes_;
    std::vector<int> children_;
    std::vector<int> counts_;
    std::vector<Canvas*> nestedCanvases_;
    std::unordered_map<const Canvas*, CanvasCache> caches_;
    long layoutsRun_ = 0, treesCollected_ = 0;
};

}  // namespace rv
