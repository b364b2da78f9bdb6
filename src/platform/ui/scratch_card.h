#pragma once
// A scratch surface: a layer of dirt drawn over whatever lies under it in its rect, wiped off
// by a round brush along the pointer's path. The renderer draws `dirt` (or the colour) with the
// mask's bytes as the layer's alpha (upload them again when the mask's version changes).
//
// While its input is enabled, every pointer held down (the mouse's left button, each finger)
// wipes the mask along the straight lines between its positions of successive frames, so fast
// strokes leave no gaps. Whenever the wiped fraction changes it is handed to the progress
// listeners (a float, 0 to 1); after eraseAll it reads exactly 1.
//
// The pointer hooks run for every held pointer whether or not input is enabled (wiping only
// happens when it is); a game's surface derives from this and overrides them, calling these.
// The surface takes no pointer hits by default, so widgets over it still get their presses.
#include <memory>
#include <vector>

#include "platform/core/assets.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scratch_mask.h"
#include "platform/ui/ui_event.h"

namespace rv {

class ScratchCard : public ComponentT<ScratchCard, Graphic> {
public:
    ScratchCard() { raycastTarget = false; }
    ScratchCard(const ScratchCard& o)
        : ComponentT(o),
          dirt(o.dirt),
          brushRadius(o.brushRadius),
          mask_(o.mask_),
          inputEnabled_(o.inputEnabled_),
          onProgress_(o.onProgress_),
          reported_(o.reported_) {}

    std::shared_ptr<Sprite> dirt;
    float brushRadius = 16.f;  // in mask cells

    GraphicKind kind() const override { return GraphicKind::ScratchCard; }

    bool inputEnabled() const { return inputEnabled_; }
    void setInputEnabled(bool on) { inputEnabled_ = on; }

    const ScratchMask& mask() const { return mask_; }
    // New resolution (cells across and up); all dirt again.
    void setMaskResolution(int width, int height);
    // The brush as a fraction of the surface's width.
    void setBrushSizeFraction(float f) { brushRadius = f * static_cast<float>(mask_.width()); }

    float progress() const { return mask_.erasedFraction(); }
    UiEvent& onProgress() { return onProgress_; }

    void eraseAll();
    // All dirt again (reported as progress 0).
    void resetSurface();
    // Wipes along a path between two screen points; true when anything was wiped.
    bool scratch(glm::vec2 fromScreen, glm::vec2 toScreen);
    // Wipes along a path given in mask cells (parts of the layer that nothing shows, say).
    void eraseInMask(glm::vec2 from, glm::vec2 to, float radius);
    // A screen point in mask cells (x right, y up from the lower-left corner).
    glm::vec2 screenToMask(glm::vec2 screenPoint) const;

    void update() override;
    void onDisable() override;

    static void describe(TypeBuilder<ScratchCard>& b);

protected:
    virtual void onScratchBegin(int pointerId, glm::vec2 screenPosition);
    // Every frame while the pointer is held, moved or not.
    virtual void onScratchMove(int pointerId, glm::vec2 screenPosition);
    virtual void onScratchEnd(int pointerId, glm::vec2 screenPosition);
    virtual bool canScratch() const { return inputEnabled_; }

private:
    struct Stroke {
        int pointerId;
        glm::vec2 last;
    };
    Stroke* stroke(int pointerId);
    void reportProgress();

    ScratchMask mask_;
    bool inputEnabled_ = true;
    UiEvent onProgress_;
    float reported_ = 0.f;
    bool reporting_ = false;
    std::vector<Stroke> strokes_;
};

}  // namespace rv
