// The frame round the widget that has the key or pad focus. It lies on a canvas over
// everything and takes no presses; the focus navigator places it and shows it.
#include "platform/render/resources.h"
#include "platform/scene/engine.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_build.h"
#include "scenes/ui/hud_parts.h"

namespace rv::scenes::hud {

namespace {
constexpr int kOverEverything = 1001;  // over the cards and the letterbox bars
}  // namespace

void buildFocusRing(Engine& engine) {
    auto* navigator = engine.find<FocusNavigator>();
    if (!navigator) return;
    Object& canvas = ui::createCanvas(engine, "FocusCanvas", kOverEverything);
    RectTransform& ring = ui::createRect(engine, "FocusRing", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0});
    Image& image = ring.object().addComponent<Image>();
    if (auto* res = engine.find<Resources>()) image.sprite = res->sprite("UI/FocusRing");
    if (image.sprite && image.sprite->sliced()) image.type = Image::Type::Sliced;
    image.raycastTarget = false;
    ring.object().setActive(false);
    navigator->setHighlight(&ring.object());
}

}  // namespace rv::scenes::hud
