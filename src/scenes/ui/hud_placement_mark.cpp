// The sign over a piece of furniture being moved (tick or cross), on the HUD canvas under the
// turn buttons; its component also lays the stripes over a copy whose place is taken.
#include "game/activities/placement_mark.h"
#include "platform/render/resources.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_build.h"
#include "scenes/ui/hud_parts.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes::hud {

void buildPlacementMark(Engine& engine, Object& canvas) {
    RectTransform& root = ui::createRect(engine, "PlacementMarkRoot", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& mark = root.object().addComponent<game::PlacementMark>();
    Image& sign = style::image(engine, "PlacementMark", root.object(), {0.f, 0.f}, {0, 0}, {100, 100}, "UI/PlaceFree");
    sign.raycastTarget = false;
    sign.object().setActive(false);
    mark.sign = &sign;
    if (auto* res = engine.find<Resources>()) {
        mark.freeSign = res->sprite("UI/PlaceFree");
        mark.takenSign = res->sprite("UI/PlaceTaken");
        mark.hatch = res->texture("Textures/Hatch");
    }
}

}  // namespace rv::scenes::hud
