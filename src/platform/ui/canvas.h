#pragma once
// A screen overlay: everything under the object with this component is UI drawn over the 3D
// view. The component's enabled flag hides (and stops hits on) the whole tree under it, nested
// canvases included. Canvases with a higher sortingOrder lie on top; equal orders go by scene
// order, later on top.
//
// The UI system keeps the canvas object's Transform at the middle of the screen with the scale
// factor as its scale, so the canvas units of its children come out as screen pixels.
#include <glm/vec2.hpp>

#include "platform/scene/component.h"

namespace rv {

class Canvas : public ComponentT<Canvas> {
public:
    int sortingOrder = 0;

    // Screen pixels per canvas unit, from the canvas scaler (1 without one); set by the layout.
    float scaleFactor() const { return scaleFactor_; }
    // The canvas this one is nested in, or null for a root canvas.
    Canvas* parentCanvas() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }

    static void describe(TypeBuilder<Canvas>& b) { b.field("sortingOrder", &Canvas::sortingOrder); }

    // The UI system keeps the list of live canvases from these.
    void onEnable() override;
    void onDisable() override;

private:
    friend class LayoutPass;
    float scaleFactor_ = 1.f;
};

// Scales a reference layout (1920 x 1080) to the window. Expand, the default, takes the smaller
// of width / reference width and height / reference height, so the canvas is never narrower
// nor lower than the reference: a layout made for 16:9 holds at 4:3 (more room above and below)
// and at 21:9 (more room at the sides). A portrait window letterboxes: the canvas keeps the
// narrowest landscape shape, 4:3, across the full width, centred, and leaves the bands above and
// below it empty. ScaleWithScreenHeight scales by height only; ConstantPixelSize not at all.
class CanvasScaler : public ComponentT<CanvasScaler> {
public:
    enum class Mode { ConstantPixelSize, ScaleWithScreenHeight, Expand };
    Mode mode = Mode::Expand;
    float referenceWidth = 1920.f;
    float referenceHeight = 1080.f;
    // The narrowest shape a portrait window is letterboxed to.
    static constexpr float kLetterboxAspect = 4.f / 3.f;

    // Screen pixels per canvas unit.
    float scaleFactorFor(glm::vec2 screen) const;
    // The canvas's own size in canvas units, centred on the screen.
    glm::vec2 canvasSizeFor(glm::vec2 screen) const;
};

// Clips the drawing of everything under it to its rect, and hits outside the rect are ignored
// there too (scroll view viewports).
class RectMask : public ComponentT<RectMask> {};

}  // namespace rv
