#pragma once
// The top bar's children as the controller reads them; the top bar's builder places each one
// at its index (checked when the scene is built).
namespace rv::game::top_bar_layout {

// roomName: the room's name, its size.
inline constexpr int kRoomName = 0;
inline constexpr int kRoomSize = 1;

// tabButton: its icon, the new-mail marker.
inline constexpr int kTabIcon = 0;
inline constexpr int kTabMailMarker = 1;

// topPanel: [0] the pin, moved every frame onto [1], the place under the tablet button. The pin
// holds the group with the new-mail pointer and the point it bounces to.
inline constexpr int kPinned = 0;
inline constexpr int kPinPlace = 1;
inline constexpr int kPinGroup = 0;
inline constexpr int kGroupPointer = 1;
inline constexpr int kGroupBounce = 2;

}  // namespace rv::game::top_bar_layout
