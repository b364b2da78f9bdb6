#pragma once
// A screen overlay: everything under the object with this component is UI drawn over the 3D
// view. The component's enabled flag hides (and stops hits on) the whole tree under it, nested
// canvases included. Canvases with a higher sortingOrder lie on top; equal orders go by scene
// order, later on top.
//
// The UI system keeps the canvas object's Transform at the middle of the screen with the scale
// factor as its scale, so the canvas units of its children come out as screen pixels.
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

// Scales a reference layout to the window by height: scale factor = screen height / the
// reference height (1080 for the 1920 x 1080 layout). With ConstantPixelSize the factor is 1.
class CanvasScaler : public ComponentT<CanvasScaler> {
public:
    enum class Mode { ConstantPixelSize, ScaleWithScreenHeight };
    Mode mode = Mode::ScaleWithScreenHeight;
    float referenceWidth = 1920.f;
    float referenceHeight = 1080.f;

    float scaleFactorFor(float screenHeight) const {
        if (mode == Mode::ConstantPixelSize || referenceHeight <= 0) return 1.f;
        return screenHeight / referenceHeight;
    }
};

// Clips the drawing of everything under it to its rect, and hits outside the rect are ignored
// there too (scroll view viewports).
class RectMask : public ComponentT<RectMask> {};

}  // namespace rv
