#pragma once
// A text drawn in the rect. The layout pass breaks it into lines with the UI system's text
// measurer and leaves the result in computedLayout() for the renderer; sizes and positions
// there are in the rect's local units (canvas units) from its lower-left corner.
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace rv {

class Text : public ComponentT<Text, Graphic> {
public:
    std::string text;
    std::string font = "DejaVuSans";  // the renderer's font by name
    int fontSize = 14;
    bool bold = false;
    float lineSpacing = 1.f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;       // break lines at the rect's width (else they run past it)
    bool truncate = false;  // drop lines below the rect (else they run past it)
    bool bestFit = false;   // the largest size in [minSize, maxSize] that fits the rect
    int minSize = 10;
    int maxSize = 40;

    GraphicKind kind() const override { return GraphicKind::Text; }
    TextSettings settings() const;
    const TextLayout& computedLayout() const { return layout_; }

    static void describe(TypeBuilder<Text>& b);

private:
    friend class LayoutPass;
    void relayout(glm::vec2 rectSize, const TextMeasurer& m);
    // True when the cached lines were made from this text and these settings with m.
    bool laidOutFrom(const TextMeasurer& m) const;
    TextLayout layout_;
    // What the cached layout was made from.
    std::string laidText_;
    TextSettings laidSettings_;
    glm::vec2 laidRect_{-1.f};
    const TextMeasurer* laidMeasurer_ = nullptr;
};

}  // namespace rv
