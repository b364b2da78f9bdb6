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
    // Whether the player's text size (the UI system's text scale) applies to this text.
    bool scalable = true;
    // Texts of one canvas that name the same group are drawn at one size, the largest all of
    // them fit at (a row of buttons that reads as one); empty for none.
    std::string sizeGroup;

    GraphicKind kind() const override { return GraphicKind::Text; }
    // The settings as written, or as laid out at a text scale: a larger text grows as far as
    // its rect holds, never below its own size, so a text that fits keeps fitting.
    TextSettings settings(float textScale = 1.f) const;
    // The same, no larger than `cap` (0: no cap).
    TextSettings settings(float textScale, float cap) const;
    const TextLayout& computedLayout() const { return layout_; }

    static void describe(TypeBuilder<Text>& b);

private:
    friend class LayoutPass;
    void relayout(glm::vec2 rectSize, const TextMeasurer& m, float textScale, float cap = 0.f);
    // True when the cached lines were made from this text and these settings with m.
    bool laidOutFrom(const TextMeasurer& m, float textScale) const;
    TextLayout layout_;
    // What the cached layout was made from.
    std::string laidText_;
    TextSettings laidSettings_;
    glm::vec2 laidRect_{-1.f};
    float laidCap_ = 0.f;  // the size group's size when it was laid out
    const TextMeasurer* laidMeasurer_ = nullptr;
};

}  // namespace rv
