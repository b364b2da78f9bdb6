#pragma once
// The layout of one frame: for each canvas, the sizes the layout groups and size fitters ask
// for are worked out per axis (x first, so wrapped texts know their width before heights are
// asked), then every rect is placed in its parent's and its Transform is written, and texts
// are broken into lines. Inactive objects are laid out too, so a panel shown later already has
// its positions; layout groups leave inactive children out.
#include <vector>

#include <glm/vec2.hpp>

namespace rv {

class Engine;
class Canvas;
class Object;
class RectTransform;
class LayoutGroup;
class HorizontalOrVerticalLayoutGroup;
class GridLayoutGroup;
class ContentSizeFitter;
class LayoutElement;
class Text;
class Image;
class TextMeasurer;

class LayoutPass {
public:
    // Every canvas in the scene, for a screen of that many pixels.
    void run(const Engine& engine, glm::vec2 screenSize, const TextMeasurer& measurer);
    void layoutCanvas(Canvas& canvas, glm::vec2 screenSize, const TextMeasurer& measurer);

private:
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    struct Node {
        RectTransform* rt = nullptr;
        Object* object = nullptr;
        int parent = -1;
        int firstChild = 0, childCount = 0;  // into children_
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
    };
    void collect(Object& o, int parent);
    void calcSizes(int axis);
    void setAlong(int axis, glm::vec2 canvasSize);
    Sizes ownSizes(const Node& n, int axis) const;
    Sizes lineSizes(const Node& n, int axis) const;
    Sizes gridSizes(const Node& n, int axis) const;
    void childSizes(const Node& child, int axis, bool control, bool expand, float& min, float& pref, float& flex) const;
    static void setChild(RectTransform& r, int axis, float pos, float size);
    void setLineChildren(Node& n, int axis);
    void setGridChildren(Node& n, int axis);
    bool inLayout(const Node& child) const;
    int layoutChildCount(const Node& n) const;
    template <class F>
    void forLayoutChildren(const Node& n, F&& fn);

    const TextMeasurer* measurer_ = nullptr;
    // Kept between frames so the pass does not allocate once the UI has its size.
    std::vector<Node> nodes_;
    std::vector<int> children_;
    std::vector<int> counts_;
    std::vector<Canvas*> nestedCanvases_;
};

}  // namespace rv
