#pragma once
// Walking the visible UI: the root canvases from back to front and, in each, the graphics in
// drawing order (depth first, children in order: later siblings lie on top). Only active
// objects under enabled canvases count; a RectMask clips everything under it.
#include <functional>
#include <vector>

#include "platform/scene/fwd.h"
#include "platform/ui/fwd.h"
#include "platform/ui/rect.h"

namespace rv {

// Active and enabled root canvases, back to front (sortingOrder, then scene order).
std::vector<Canvas*> visibleRootCanvases(const Engine& engine);

// Every root canvas in the scene, active or not, in scene order (for the layout).
std::vector<Canvas*> allRootCanvases(const Engine& engine);

// Calls fn for each enabled graphic with a rect under the canvas, back to front; clip is the
// screen rect it is clipped to, or null when nothing clips it.
void forEachVisibleGraphic(Canvas& canvas, const std::function<void(Graphic&, RectTransform&, const Rect* clip)>& fn);

}  // namespace rv
