#pragma once
// What a drawn frame would show, boiled down to one number, so a window can skip drawing (and
// showing) a frame that would come out the same as the last one. It reads what the passes
// read: the screen size and render settings; cameras, lights, mesh renderers (pose, mesh,
// materials and their textures), portals, lines and particles; the UI draw list (rects,
// colours, sprites, fills, texts, scratch masks). Values, not change stamps, go in: a script
// that sets the same pose or text every frame leaves the signature as it was.
//
// Live particles make every frame different (`animating`): they move on their own.
#include <cstdint>

namespace rv {

class RenderWorld;
class UiSystem;

struct FrameSignature {
    std::uint64_t hash = 0;
    bool animating = false;
    bool operator==(const FrameSignature&) const = default;
};

// ui may be null (no UI drawn). Lays the UI out and lists its draw items for this frame, as
// drawing would.
FrameSignature frameSignature(const RenderWorld& world, UiSystem* ui);

}  // namespace rv
