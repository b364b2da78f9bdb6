/*
 * Builds the small parts that the menu builders share: position markers, a ring of coins, press
 * behaviour for a picture and the coin balance plate. Each helper creates its objects under the
 * parent it is given, or adds to the image it is given. Where a part is returned, the caller goes
 * on to wire it, with a click listener or a text mirror.
 */
#include <cmath>

#include "game/economy/coins_animation.h"
#include "game/economy/reward_layout.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "scenes/layout_slot.h"
#include "scenes/ui/menu_build.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes::menus {

// The tutorial uses these boxes as the places its mascot and message card slide to.
Object& marker(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos) {
    return ui::createBox(engine, std::move(name), parent, anchor, pos, {10, 10}).object();
}

void rewardCoins(Engine& engine, Object& parent, int count, float size, float ring) {
    for (int i = 0; i < count; ++i) {
        // Equal steps round a full turn: with count 4 and ring 100, coins sit at (100, 0), (0,
        // 100), (-100, 0) and (0, -100). A count of 0 skips the loop, so nothing divides by zero.
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        Image& coin = style::image(engine, "RewardCoin" + std::to_string(i), parent, {0.5f, 0.5f},
                                   {ring * std::cos(a), ring * std::sin(a)}, {size, size}, "UI/Coin");
        coin.object().addComponent<game::CoinsAnimation>();
        // The pop grows each coin from nothing.
        coin.object().transform().setLocalScale(glm::vec3(0.f));
    }
}

// Leaves raycastTarget alone, so a plain picture's caller must switch it on.
Button& pressable(Image& image) {
    Button& b = image.object().addComponent<Button>();
    b.targetGraphic = &image;
    image.minHitSize = glm::vec2(style::metric::touch);
    // White tints keep the picture's own colours; only a press darkens it.
    b.colors.highlighted = glm::vec4(1.f);
    b.colors.selected = glm::vec4(1.f);
    b.colors.pressed = {0.82f, 0.86f, 0.88f, 1.f};
    return b;
}

// Returns the amount text, not the plate, so the caller can feed it a balance.
Text& coinPill(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
    Image& plate = style::card(engine, std::move(name), parent, anchor, pos, size, style::CardKind::Dark);
    plate.raycastTarget = false;
    // Everything inside scales from the height: a 300 by 100 pill gets a 115 icon, a 175 by 84
    // amount box and font size 50. The width must exceed the icon plus 10, or the amount has no
    // room.
    const float icon = size.y * 1.15f;
    atSlot(style::image(engine, "CoinIcon", plate.object(), {0.f, 0.5f}, {icon * 0.3f, 0}, {icon, icon}, "UI/Coin")
               .object(),
           game::reward_layout::kCounterCoin);
    Text& amount = style::label(engine, "Amount", plate.object(), {0.5f, 0.5f}, {icon * 0.4f, 2},
                                {size.x - icon - 10.f, size.y - 16.f}, "0", static_cast<int>(size.y * 0.5f),
                                style::color::accent, TextAnchor::MiddleCenter, true);
    return amount;
}

}  // namespace rv::scenes::menus
