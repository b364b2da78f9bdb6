#pragma once
// The shop panel's children as the shop reads them; the shop's builder places each one at its
// index (checked when the scene is built).
namespace rv::game::shop_layout {

// purchasingPanel: the header, the tab bar, the coins page, the looks page, the toast.
inline constexpr int kHeader = 0;
inline constexpr int kTabs = 1;  // its children 0 and 1 are the two tabs
inline constexpr int kCoinsPage = 2;
inline constexpr int kLooksPage = 3;
inline constexpr int kToast = 4;

// The looks page: the item grid, twelve items in their order.
inline constexpr int kItemGrid = 0;

// One item: the lock cover (its child kLockPrice the price), the picture, the selection marker.
inline constexpr int kItemLock = 0;
inline constexpr int kItemPicture = 1;
inline constexpr int kItemMarker = 2;
inline constexpr int kLockPrice = 0;

// The toast: its text.
inline constexpr int kToastText = 0;

}  // namespace rv::game::shop_layout
