#pragma once
// The task list's children as the task code reads them; the task list's builder places each
// one at its index (checked when the scene is built).
namespace rv::game::task_list_layout {

// scrollView: the progress bar (a tap shows or hides the list), the list's viewport, the pause
// button.
inline constexpr int kProgressBar = 0;
inline constexpr int kViewport = 1;

// The progress bar: the fill in its groove, the list icon, the title, the finished mark, the
// "done / total" count.
inline constexpr int kBarFill = 0;
inline constexpr int kBarFinished = 3;
inline constexpr int kBarCount = 4;

// One row of the list: the label, the count.
inline constexpr int kRowLabel = 0;
inline constexpr int kRowCount = 1;

}  // namespace rv::game::task_list_layout
