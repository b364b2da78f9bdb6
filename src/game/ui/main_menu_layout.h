#pragma once
// The main menu's children as the controller reads them; the menu's builder places each one at
// its index (checked when the scene is built).
namespace rv::game::main_menu_layout {

// MainMenu: the backdrop (it stays while a panel is open over the menu), then the title and
// the lower bar, the balance and its place in the corner (the balance is pinned there every
// frame).
inline constexpr int kBackdrop = 0;
inline constexpr int kBalance = 3;
inline constexpr int kBalancePlace = 4;

}  // namespace rv::game::main_menu_layout
