// The bars of a letterboxed screen: a portrait window lays the UI out in a landscape band
// across its middle, and these black bars, above and below that band, cover the rest. On a
// landscape screen the band is the whole screen and the bars lie outside it.
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_build.h"
#include "scenes/ui/hud_parts.h"

namespace rv::scenes::hud {

namespace {
constexpr int kOverEverything = 1000;
constexpr float kReach = 20000.f;  // canvas units, past any screen's edge
}  // namespace

void buildLetterbox(Engine& engine) {
    Object& canvas = ui::createCanvas(engine, "LetterboxCanvas", kOverEverything);
    for (bool top : {true, false}) {
        const float edge = top ? 1.f : 0.f;
        RectTransform& bar = ui::createRect(engine, top ? "LetterboxTop" : "LetterboxBottom", canvas, {0, edge},
                                            {1, edge}, {0, 0}, {kReach, kReach});
        bar.setPivot({0.5f, top ? 0.f : 1.f});
        bar.setAnchoredPosition({0, 0});
        Image& black = bar.object().addComponent<Image>();
        black.color = {0.f, 0.f, 0.f, 1.f};
        black.raycastTarget = false;
    }
}

}  // namespace rv::scenes::hud
