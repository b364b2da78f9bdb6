#pragma once
// Something the UI draws in its object's rect: an image, a text or a scratch surface. Its
// pointer-hit flag makes it a target for presses; hits ignore the colour's alpha, so a fully
// transparent image still catches touches.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/component.h"
#include "platform/ui/rect.h"

namespace rv {

class RectTransform;

enum class GraphicKind { Image, Text, ScratchCard };

class Graphic : public Component {
public:
    glm::vec4 color{1.f};  // RGBA, 0 to 1
    bool raycastTarget = true;
    // The least size, in local units, of the area that takes presses, centred on the rect: a
    // small icon takes a thumb-sized press without being drawn larger. Zero: the rect itself.
    glm::vec2 minHitSize{0.f};

    virtual GraphicKind kind() const = 0;
    // The colour transition of a button or toggle; the renderer draws color * tint.
    glm::vec4 tint() const { return tint_; }
    void setTint(glm::vec4 t) { tint_ = t; }
    glm::vec4 drawColor() const { return color * tint_; }

    RectTransform* rectTransform() const;
    // The area that takes presses, in the local units of the rect (relative to its pivot).
    Rect hitRect() const;
    bool hitsScreenPoint(glm::vec2 screenPoint) const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    glm::vec4 tint_{1.f};
};

}  // namespace rv
