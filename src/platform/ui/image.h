#pragma once
// A sprite (or a plain colour when there is none) drawn in the rect.
//
// Type: Simple stretches the sprite over the rect (kept in proportion with preserveAspect);
// Sliced keeps the sprite's borders at their size and stretches the middle; Filled shows only
// the part given by fillAmount: Horizontal grows from the left (fillOrigin 0) or the right (1),
// Vertical from the bottom (0) or the top (1), Radial360 sweeps round the centre starting at the
// bottom (0), right (1), top (2) or left (3), clockwise unless fillClockwise is false.
#include <memory>

#include "platform/core/assets.h"
#include "platform/ui/graphic.h"

namespace rv {

class Image : public ComponentT<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;  // Sliced: draw the middle part
    bool preserveAspect = false;

    GraphicKind kind() const override { return GraphicKind::Image; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f);  // clamped to [0, 1]
    const std::string& spriteName() const;
    // Sizes the rect to the sprite's pixels.
    void setNativeSize();

    static void describe(TypeBuilder<Image>& b);

private:
    float fillAmount_ = 1.f;
};

}  // namespace rv
