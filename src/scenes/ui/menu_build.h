#pragma once
// The pieces of the play scene's menus, each built by one file and each setting the
// controller's references to what it builds. buildPlayMenus (play_menus.cpp) calls them in
// drawing order.
#include <string>

#include <glm/vec2.hpp>

#include "platform/scene/engine.h"

namespace rv {
class Button;
class Image;
class Text;
}  // namespace rv

namespace rv::game {
class PlayParts;
}

namespace rv::scenes::menus {

// Sorting orders of the two menu canvases: the menus lie over the HUD (0) and under the panel
// canvas (20), whose settings, exit and loading panels open over the main menu; the shop opens
// as a panel over the panels' dim layer.
inline constexpr int kMenuOrder = 10;
inline constexpr int kShopOrder = 25;

// The main menu (`MainMenu`, with `MainManu`): backdrop, sliding title and lower bar, the
// balance (`coinCash`, pinned to its place) and the side column with the reward box
// (`dailyReward`) and the watch-ad button (`watchAdShop`).
void buildMainMenu(Engine& engine, Object& canvas, const game::PlayParts& c);
// The intro panel (`tutorialPanel`) with its blinking mascot, the in-play overlay
// (`skip_Tutorial`) and the task-list pointer (`taskPointer`).
void buildTutorial(Engine& engine, Object& canvas, const game::PlayParts& c);
// The shop (`purchasingPanel`) with its tab and marker sprites.
void buildShop(Engine& engine, Object& canvas, const game::PlayParts& c);
// The rate prompt (`ratePanel`), shrunk to nothing until it pops in.
void buildRatePanel(Engine& engine, Object& canvas, const game::PlayParts& c);

// Small shared pieces.
// An invisible place marker (a rect without graphics).
Object& marker(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos);
// `count` reward coins in a ring round the middle of `parent`, each with CoinsAnimation, at
// scale 0 until their pop; `size` is the coin's size at scale 1.
void rewardCoins(Engine& engine, Object& parent, int count, float size, float ring);
// Makes an image (a card, a tab, a shop item) a button with the style's light press tint.
Button& pressable(Image& image);
// A coin balance pill (dark plate, coin icon as child 0, the amount text as child 1).
Text& coinPill(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size);

}  // namespace rv::scenes::menus
