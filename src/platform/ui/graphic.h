#pragma once
// Something the UI draws in its object's rect: an image, a text or a scratch surface. Its
// pointer-hit flag makes it a target for presses; hits ignore the colour's alpha, so a fully
// transparent image still catches touches.
#include <glm/vec4.hpp>

#include "platform/scene/component.h"

namespace rv {

class RectTransform;

enum class GraphicKind { Image, Text, ScratchCard };

class Graphic : public Component {
public:
    glm::vec4 color{1.f};  // RGBA, 0 to 1
    bool raycastTarget = true;

    virtual GraphicKind kind() const = 0;
    // The colour transition of a button or toggle; the renderer draws color * tint.
    glm::vec4 tint() const { return tint_; }
    void setTint(glm::vec4 t) { tint_ = t; }
    glm::vec4 drawColor() const { return color * tint_; }

    RectTransform* rectTransform() const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    glm::vec4 tint_{1.f};
};

}  // namespace rv
