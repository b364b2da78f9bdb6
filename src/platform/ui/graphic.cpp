/*
 * Looks up the rect transform on the graphic's own object at each call.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace rv {

RectTransform* Graphic::rectTransform() const { return object().getComponent<RectTransform>(); }

}  // namespace rv
