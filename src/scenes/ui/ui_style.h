#pragma once
// The look shared by every screen of the game: one palette, one set of font sizes and the
// factories that build panels, cards, buttons, labels and toggle rows from the generated UI
// sprites. All sizes are canvas units of the 1920 x 1080 reference layout (the canvas scales
// them to the window by height).
//
// Every factory places a box of `size` whose centre sits at `pos` from `anchor` (a fraction
// of the parent's rect), like ui::createBox, and works without Resources (tests): the
// sprite is then null and the colour alone is drawn.
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/value.h"
#include "platform/scene/engine.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text_layout.h"

namespace rv {
class Button;
class Image;
class RectTransform;
class Text;
class Toggle;
struct Sprite;
}  // namespace rv

namespace rv::scenes::style {

// Warm teal and sunny yellow on cream cards, dark slate text; coral for danger.
namespace color {
inline constexpr glm::vec4 primary{0.22f, 0.76f, 0.69f, 1.f};      // teal, the main buttons
inline constexpr glm::vec4 primaryDark{0.11f, 0.50f, 0.47f, 1.f};  // teal text on cream
inline constexpr glm::vec4 accent{1.00f, 0.80f, 0.24f, 1.f};       // sunny yellow: coins, rewards
inline constexpr glm::vec4 danger{0.96f, 0.42f, 0.38f, 1.f};       // coral: quit, delete, not enough
inline constexpr glm::vec4 success{0.40f, 0.78f, 0.36f, 1.f};      // green: done, confirm
inline constexpr glm::vec4 outline{0.15f, 0.21f, 0.36f, 1.f};      // the navy of the sprite outlines
inline constexpr glm::vec4 text{0.17f, 0.22f, 0.31f, 1.f};         // dark slate body text
inline constexpr glm::vec4 textMuted{0.42f, 0.47f, 0.56f, 1.f};    // captions, secondary lines
inline constexpr glm::vec4 textOnDark{1.f, 1.f, 1.f, 1.f};         // on buttons and dark bars
inline constexpr glm::vec4 card{1.f, 1.f, 1.f, 1.f};               // tint of the cream Panel sprite
inline constexpr glm::vec4 overlay{0.07f, 0.10f, 0.17f, 0.62f};    // dim behind modal cards
inline constexpr glm::vec4 hudBar{0.10f, 0.14f, 0.24f, 0.55f};     // translucent HUD plates
inline constexpr glm::vec4 clear{1.f, 1.f, 1.f, 0.f};
}  // namespace color

// Font sizes at the reference height.
namespace font {
inline constexpr int title = 84;
inline constexpr int heading = 56;
inline constexpr int button = 44;
inline constexpr int body = 40;
inline constexpr int caption = 30;
}  // namespace font

// Common measures.
namespace metric {
inline constexpr float buttonHeight = 120.f;
inline constexpr float iconButton = 132.f;  // the square HUD and panel corner buttons
inline constexpr float margin = 36.f;       // from the screen edge
inline constexpr float padding = 48.f;      // inside cards
inline constexpr float rowHeight = 128.f;
// The least side of the area a press lands on (an invisible margin round smaller drawings):
// 44 CSS pixels on a landscape phone of 844x390, where the reference screen shrinks to 0.36.
inline constexpr float touch = 126.f;
}  // namespace metric

// Canvas sorting orders of the play scene. The HUD canvas ("PlayCanvas") holds the walking
// controls and the play HUD; the panel canvas ("PanelCanvas") the dim BackgroundOverlay, the
// modal panels and the loading screen, so a panel opened over the main menu (settings) shows
// above the menu with the dim between. Panels that must lie over those (shop, rate prompt)
// need a canvas of a higher order.
namespace layer {
inline constexpr int hud = 0;
inline constexpr int panels = 20;
}  // namespace layer

enum class ButtonKind { Primary, Accent, Danger, Success, Neutral };
enum class CardKind { Light, Dark };

// A sprite by resource path, or null without Resources or when it is missing.
std::shared_ptr<Sprite> sprite(Engine& engine, const std::string& path);

// An empty box to group things (no graphic, no hits).
RectTransform& panel(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                     bool active = true);
// A box stretched over the whole parent.
RectTransform& fill(Engine& engine, std::string name, Object& parent, bool active = true);

// A rounded card (cream Panel, or the dark slate PanelDark), nine-sliced.
Image& card(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
            CardKind kind = CardKind::Light, bool active = true);

// A list that scrolls up and down inside `port` (which masks it): rows stack from the top at
// their own heights with `spacing` between them, the list as tall as its rows. Returns the
// list, the rows' parent.
RectTransform& scrollList(Engine& engine, std::string name, Object& port, Padding padding, float spacing);

// The dim full-screen backdrop behind a modal card; it takes the touches so nothing behind
// reacts.
Image& overlay(Engine& engine, std::string name, Object& parent, bool active = true);

// A picture (Simple, aspect kept unless `stretch`); no touches.
Image& image(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
             const std::string& spritePath, glm::vec4 tint = glm::vec4(1.f), bool stretch = false);

// A text. Defaults: body size, slate, centred, no touches; long texts shrink to fit down to
// 60 % of the size.
Text& label(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
            std::string text, int fontSize = font::body, glm::vec4 tint = color::text,
            TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = false);

// A wide sliced button with a bold label (child 0, its Text) whose click calls `operation`
// on `target` with `argument`. No target: the button is built without a listener.
Button& button(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
               std::string labelText, Component* target, std::string operation, Value argument = {},
               ButtonKind kind = ButtonKind::Primary);

// A button that is just an icon (the icon sprite on the object itself), a click calls
// `operation`.
Button& iconButton(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                   const std::string& iconPath, Component* target, std::string operation, Value argument = {});

// A round teal button holding an icon (child 0): the HUD's tool and corner buttons.
Button& roundButton(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                    const std::string& iconPath, Component* target, std::string operation, Value argument = {});

// A settings row: a Row plate with the label at the left (child 0) and a check box at the
// right (child 1, its Toggle; the check mark is the box's child 0). Changes call `operation`
// on `target` with the new state.
Toggle& toggleRow(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                  std::string labelText, Component* target, std::string operation, bool on = true);

// A yellow ribbon across the top edge of a card holding its title; returns the title text.
Text& cardTitle(Engine& engine, Object& card, std::string text, float width = 520.f);

// A small round close (or back) button in a card's top right corner.
Button& cornerButton(Engine& engine, std::string name, Object& card, const std::string& iconPath, Component* target,
                     std::string operation, Value argument = {});

// A horizontal progress bar: a ProgressBg track with a Filled ProgressFill as child 0.
// Returns the fill image (setFillAmount moves it).
Image& progressBar(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                   float amount = 0.f);

// The sprite path of a button kind ("UI/Button", "UI/ButtonYellow" ...).
const char* buttonSprite(ButtonKind kind);
// Label colour that reads on the button kind.
glm::vec4 buttonTextColor(ButtonKind kind);

}  // namespace rv::scenes::style
