#pragma once
// The ui folder's types declared (canvas, rect layout, graphics, the controls and the event system),
// for headers that name them only by pointer or reference.

namespace rv {

struct BeginDragHandler;
class Button;
class Canvas;
class CanvasScaler;
struct ColorBlock;
class ContentSizeFitter;
struct DragHandler;
struct EndDragHandler;
class EstimateTextMeasurer;
class EventSystem;
class FocusNavigator;
class Graphic;
enum class GraphicKind;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class HorizontalOrVerticalLayoutGroup;
class Image;
struct InitializePotentialDragHandler;
class Joystick;
class LayoutElement;
class LayoutGroup;
class LayoutPass;
struct OperationListener;
struct Padding;
enum class PointerButton;
struct PointerClickHandler;
struct PointerDownHandler;
struct PointerEnterHandler;
struct PointerEvent;
struct PointerExitHandler;
struct PointerUpHandler;
class PressGuard;
struct Rect;
class RectMask;
class RectTransform;
class ScratchCard;
class ScratchMask;
class Scrollbar;
class ScrollCue;
struct ScrollHandler;
class ScrollRect;
class Selectable;
class Text;
enum class TextAnchor;
struct TextLayout;
class TextMeasurer;
struct TextSettings;
class Toggle;
class ToggleGroup;
struct UiDrawItem;
class UiEvent;
struct UiParts;
class UiRuntime;
class UiSystem;
class VerticalLayoutGroup;

}  // namespace rv
