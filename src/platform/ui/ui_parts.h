#pragma once
// The UI components of an object, found in one pass over its components. The layout, the hit
// tests and the draw list look at every UI object each frame, and asking each component type
// in turn (a dynamic cast per component and type) was most of their cost; here each concrete
// component type is classified once and then recognised by its type information.
#include "platform/scene/object.h"
#include "platform/ui/fwd.h"

namespace rv {

struct UiParts {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    RectMask* mask = nullptr;
    Graphic* firstGraphic = nullptr;
    int graphicCount = 0;
    Image* image = nullptr;
    Text* text = nullptr;
    LayoutGroup* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutElement* element = nullptr;
};

// The first component of each kind (graphics: the first and how many there are).
UiParts uiParts(const Object& o);
// Just the canvas, for walks over the whole scene.
Canvas* canvasOf(const Object& o);
// The object's graphics in component order.
template <class F>
void forEachGraphic(const Object& o, F&& fn);

namespace detail {
Graphic* asGraphic(Component* c);
}

template <class F>
void forEachGraphic(const Object& o, F&& fn) {
    for (int i = 0, n = o.componentCount(); i < n; ++i)
        if (Graphic* g = detail::asGraphic(o.component(i))) fn(*g);
}

}  // namespace rv
