/*
 * Sorts an object's components into UI roles without a dynamic cast on every look. The first
 * component of a type is tested for each role and the resulting bits are stored under its type
 * information; later looks are one hash lookup. The queries below read those bits and then use
 * static_cast, which is valid because a dynamic_cast on the same type has already succeeded.
 */
#include "platform/ui/ui_parts.h"

#include <unordered_map>

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rv {
namespace {

// One bit per role, as a component may have several: one that passes both the Graphic and the
// Image test gets 16 | 32 = 48.
enum Role : unsigned {
    kRect = 1u << 0,
    kCanvas = 1u << 1,
    kScaler = 1u << 2,
    kMask = 1u << 3,
    kGraphic = 1u << 4,
    kImage = 1u << 5,
    kText = 1u << 6,
    kGroup = 1u << 7,
    kFitter = 1u << 8,
    kElement = 1u << 9,
};

unsigned classify(Component& c) {
    unsigned r = 0;
    if (dynamic_cast<RectTransform*>(&c)) r |= kRect;
    if (dynamic_cast<Canvas*>(&c)) r |= kCanvas;
    if (dynamic_cast<CanvasScaler*>(&c)) r |= kScaler;
    if (dynamic_cast<RectMask*>(&c)) r |= kMask;
    if (dynamic_cast<Graphic*>(&c)) r |= kGraphic;
    if (dynamic_cast<Image*>(&c)) r |= kImage;
    if (dynamic_cast<Text*>(&c)) r |= kText;
    if (dynamic_cast<LayoutGroup*>(&c)) r |= kGroup;
    if (dynamic_cast<ContentSizeFitter*>(&c)) r |= kFitter;
    if (dynamic_cast<LayoutElement*>(&c)) r |= kElement;
    return r;
}

// Everything runs on the main thread; the table only grows, by one entry per component type.
unsigned rolesOf(Component& c) {
    static std::unordered_map<const TypeInfo*, unsigned> table;
    // The key has to identify the concrete type. Two classes sharing one TypeInfo would share the
    // roles of whichever came first, and the static casts would then be wrong.
    const TypeInfo* t = &c.typeInfo();
    auto it = table.find(t);
    if (it != table.end()) return it->second;
    const unsigned r = classify(c);
    // A result of 0 is stored too, so types without a UI role are not cast again.
    table.emplace(t, r);
    return r;
}

}  // namespace

namespace detail {
Graphic* asGraphic(Component* c) { return c && (rolesOf(*c) & kGraphic) ? static_cast<Graphic*>(c) : nullptr; }
}  // namespace detail

UiParts uiParts(const Object& o) {
    UiParts p;
    for (int i = 0, n = o.componentCount(); i < n; ++i) {
        Component* c = o.component(i);
        const unsigned r = rolesOf(*c);
        if (!r) continue;
        if ((r & kRect) && !p.rect) p.rect = static_cast<RectTransform*>(c);
        if ((r & kCanvas) && !p.canvas) p.canvas = static_cast<Canvas*>(c);
        if ((r & kScaler) && !p.scaler) p.scaler = static_cast<CanvasScaler*>(c);
        if ((r & kMask) && !p.mask) p.mask = static_cast<RectMask*>(c);
        if (r & kGraphic) {
            // Counting past the first lets a caller use firstGraphic directly when the count is 1
            // and make a second pass only for more.
            if (!p.firstGraphic) p.firstGraphic = static_cast<Graphic*>(c);
            ++p.graphicCount;
        }
        if ((r & kImage) && !p.image) p.image = static_cast<Image*>(c);
        if ((r & kText) && !p.text) p.text = static_cast<Text*>(c);
        if ((r & kGroup) && !p.group) p.group = static_cast<LayoutGroup*>(c);
        if ((r & kFitter) && !p.fitter) p.fitter = static_cast<ContentSizeFitter*>(c);
        if ((r & kElement) && !p.element) p.element = static_cast<LayoutElement*>(c);
    }
    return p;
}

// Returns the canvas whether or not it is enabled; callers that care check that themselves.
Canvas* canvasOf(const Object& o) {
    for (int i = 0, n = o.componentCount(); i < n; ++i) {
        Component* c = o.component(i);
        if (rolesOf(*c) & kCanvas) return static_cast<Canvas*>(c);
    }
    return nullptr;
}

}  // namespace rv
