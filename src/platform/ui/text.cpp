/*
 * Turns the text's fields into layout settings and keeps the lines made from them. Both settings
 * overloads work out sizes from the text scale and a cap, and relayout breaks lines again only
 * when the measurer, rect, text or resulting settings differ from the stored ones.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

namespace rv {

TextSettings Text::settings(float textScale) const {
    TextSettings s;
    s.fontSize = static_cast<float>(fontSize);
    s.bold = bold;
    s.lineSpacing = lineSpacing;
    s.wrap = wrap;
    s.truncate = truncate;
    s.bestFit = bestFit;
    s.minSize = minSize;
    s.maxSize = maxSize;
    s.alignment = alignment;
    // The negated test also catches a NaN scale.
    if (!scalable || !(textScale > 0.f) || std::abs(textScale - 1.f) < 1e-4f) return s;
    // Bigger, up to what the rect holds: a best-fit text keeps its smallest size, a fixed one
    // its own size as the smallest.
    if (!s.bestFit) {
        s.bestFit = true;
        s.minSize = std::max(1, fontSize);
        s.maxSize = s.minSize;
    }
    // A fixed size 20 at scale 1.5 becomes the range 20..30; at 0.5 the scaled 10 is raised back
    // to 20, so the range is never inverted.
    s.maxSize = std::max(s.minSize, static_cast<int>(std::lround(static_cast<float>(s.maxSize) * textScale)));
    s.fontSize = std::round(static_cast<float>(fontSize) * textScale);
    return s;
}

TextSettings Text::settings(float textScale, float cap) const {
    TextSettings s = settings(textScale);
    if (!(cap > 0.f)) return s;
    const int c = std::max(1, static_cast<int>(std::floor(cap)));
    if (s.bestFit) {
        s.maxSize = std::min(s.maxSize, c);
        // The cap may go below the text's own smallest size: a range of 20..30 with cap 18.7
        // becomes 18..18.
        s.minSize = std::min(s.minSize, s.maxSize);
    }
    s.fontSize = std::min(s.fontSize, static_cast<float>(c));
    return s;
}

namespace {
// Covers the fields that settings() fills in. One added there must be compared here too, or a
// change to it would leave the old lines in place.
bool sameSettings(const TextSettings& a, const TextSettings& b) {
    return a.fontSize == b.fontSize && a.bold == b.bold && a.lineSpacing == b.lineSpacing && a.wrap == b.wrap &&
           a.truncate == b.truncate && a.bestFit == b.bestFit && a.minSize == b.minSize && a.maxSize == b.maxSize &&
           a.alignment == b.alignment;
}
}  // namespace

// Uses the cap of the last relayout and doesn't check the rect's size.
bool Text::laidOutFrom(const TextMeasurer& m, float textScale) const {
    return laidMeasurer_ == &m && text == laidText_ && sameSettings(settings(textScale, laidCap_), laidSettings_);
}

void Text::relayout(glm::vec2 rectSize, const TextMeasurer& m, float textScale, float cap) {
    // Stored before the early return, since a new cap can yield the same settings and laidOutFrom
    // still needs the latest one.
    laidCap_ = cap;
    const TextSettings s = settings(textScale, cap);
    if (laidMeasurer_ == &m && rectSize == laidRect_ && text == laidText_ && sameSettings(s, laidSettings_)) return;
    layout_ = layoutText(text, s, rectSize, m);
    laidText_ = text;
    laidSettings_ = s;
    laidRect_ = rectSize;
    laidMeasurer_ = &m;
}

void Text::describe(TypeBuilder<Text>& b) {
    b.field("text", &Text::text);
    b.field("fontSize", &Text::fontSize);
    b.field("alpha", std::function<FieldValue(const Text&)>([](const Text& t) { return FieldValue(t.color.a); }));
}

}  // namespace rv
