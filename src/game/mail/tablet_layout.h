#pragma once
// The tablet's children as the mail code reads them; the tablet's builder places each one at
// its index (checked when the scene is built).
namespace rv::game::tablet_layout {

// tabScreeenPanel: the screen, the mail app (its child kMailBadge the new-mail badge), the
// own-house app, the message that app flashes when the player is home already, the close button.
inline constexpr int kScreen = 0;
inline constexpr int kMailApp = 1;
inline constexpr int kHomeApp = 2;
inline constexpr int kAtHomeMessage = 3;
inline constexpr int kMailBadge = 0;

// One inbox row: the picture frame (its child kFrameSender the sender), sender, subject, a
// one-line preview, the open button (its child kOpenLabel the label), where the job stands.
inline constexpr int kRowPicture = 0;
inline constexpr int kRowSender = 1;
inline constexpr int kRowSubject = 2;
inline constexpr int kRowPreview = 3;
inline constexpr int kRowOpen = 4;
inline constexpr int kRowProgress = 5;
inline constexpr int kFrameSender = 0;
inline constexpr int kOpenLabel = 0;

// openedEmailPanel: sender picture, sender, subject, the letter; then the continue button and
// the back button.
inline constexpr int kLetterPicture = 0;
inline constexpr int kLetterSender = 1;
inline constexpr int kLetterSubject = 2;
inline constexpr int kLetterBody = 3;

}  // namespace rv::game::tablet_layout
