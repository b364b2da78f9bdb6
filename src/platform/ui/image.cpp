/*
 * Keeps the fill amount in range, sizes the rect to the sprite and publishes the image's state as
 * named fields.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace rv {

// NaN is caught first because std::clamp would let it through.
void Image::setFillAmount(float f) { fillAmount_ = std::isnan(f) ? 0.f : std::clamp(f, 0.f, 1.f); }

const std::string& Image::spriteName() const {
    // Static, so the returned reference stays valid when there is no sprite.
    static const std::string none;
    return sprite ? sprite->name : none;
}

void Image::setNativeSize() {
    if (!sprite) return;
    if (auto* rt = rectTransform()) {
        // Joining the anchors first takes out any stretch with the parent, leaving the size to the
        // sprite's pixels.
        rt->setAnchorMax(rt->anchorMin());
        rt->setSizeDelta({sprite->width(), sprite->height()});
    }
}

void Image::describe(TypeBuilder<Image>& b) {
    b.field("raycastTarget", &Image::raycastTarget);
    b.field("fillAmount", &Image::fillAmount_);
    b.field("sprite",
            std::function<FieldValue(const Image&)>([](const Image& i) { return FieldValue(i.spriteName()); }));
    b.field("alpha", std::function<FieldValue(const Image&)>([](const Image& i) { return FieldValue(i.color.a); }));
}

}  // namespace rv
