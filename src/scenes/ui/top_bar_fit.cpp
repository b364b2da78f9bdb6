#include "scenes/ui/top_bar_fit.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace rv::scenes {
namespace {

// Where each piece stands at 100 %, in the HUD's canvas units (hud_top_bar.cpp builds them so).
constexpr float kBarLeft = 144.f, kBarTop = -12.f, kBarWidth = 536.f, kBarHeight = 96.f;
constexpr float kListTop = -128.f, kListHeight = 440.f, kListWidth = 820.f;
constexpr float kRowY = -96.f, kSecondRowGap = 24.f, kPlateHeight = 116.f;
constexpr float kPillRight = -324.f, kPillWidth = 280.f;

void place(Object* o, glm::vec2 pos, float scale) {
    if (!o) return;
    if (auto* rt = o->getComponent<RectTransform>()) rt->setAnchoredPosition(pos);
    o->transform().setLocalScale({scale, scale, 1.f});
}

}  // namespace

void TopBarFit::fit() {
    const auto* ui = engine().find<UiSystem>();
    const float s = ui ? ui->textScale() : 1.f;
    if (s == fitted_) return;
    fitted_ = s;
    const float bar = taskBarScale(s), plate = plateScale(s);
    // The bar grows from its top-left corner beside the pause button; the list drops below it.
    place(taskBar.get(), {kBarLeft + kBarWidth * bar / 2.f, kBarTop - kBarHeight * bar / 2.f}, bar);
    const float listTop = std::min(kListTop, kBarTop - kBarHeight * bar - 20.f);
    place(taskList.get(), {kListWidth / 2.f, listTop - kListHeight / 2.f}, 1.f);
    // At 100 % the room label is in the row's middle; larger, the bar reaches it.
    const float barBottom = kRowY + kBarHeight / 2.f + kBarTop - kBarHeight * bar;
    const float plateY = s > 1.f ? barBottom - kSecondRowGap - kPlateHeight * plate / 2.f : kRowY;
    place(roomLabel.get(), {0.f, plateY}, plate);
    place(coinCounter.get(), {kPillRight - kPillWidth * plate / 2.f, kRowY}, plate);
}

void TopBarFit::describe(TypeBuilder<TopBarFit>& b) {
    b.field("taskBar", &TopBarFit::taskBar)
        .field("taskList", &TopBarFit::taskList)
        .field("roomLabel", &TopBarFit::roomLabel)
        .field("coinCounter", &TopBarFit::coinCounter);
}

}  // namespace rv::scenes
