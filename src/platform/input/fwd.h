#pragma once
// The input folder's types declared (touches, mouse, keys and gamepads),
// for headers that name them only by pointer or reference.

namespace rv {

enum class CursorLockMode;
class Input;
enum class InputDevice;
struct InputEvent;
enum class InputEventType;
enum class Key;
enum class PadAxis;
enum class PadButton;
struct PointerAction;
enum class PointerActionKind;
class SdlGamepads;
struct Touch;
enum class TouchPhase;

}  // namespace rv
