// The bottom right of the play HUD: the tool picker with the bucket button, the bucket
// purchase question, the not-enough-coins popup and, while furniture is moved, the
// instruction panel with the turn and revert buttons.
#include <string>

#include "game/core/look_state.h"
#include "game/core/ray_cast_sript.h"
#include "game/core/tool_bar_layout.h"
#include "game/economy/shop_state.h"
#include "game/text/texts.h"
#include "game/ui/device_wording.h"
#include "game/ui/panel_state.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/layout_slot.h"
#include "scenes/ui/hud_parts.h"
#include "scenes/ui/hud_pointer_relay.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes::hud {

using namespace style;

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kBottomRight{1.f, 0.f};
constexpr float kTool = 170.f;
constexpr float kToolGap = 24.f;

void buildHints(Engine& engine, Object& bar, game::rayCastSript& c);

void useSprite(Engine& engine, Button& b, const char* path) {
    if (auto* bg = b.object().getComponent<Image>()) {
        bg->sprite = style::sprite(engine, path);
        if (bg->sprite && bg->sprite->sliced()) bg->type = Image::Type::Sliced;
        bg->preserveAspect = false;
    }
}

// toolsPanel: the bucket button (above the bar, outside its row), hands, mop, trowel, the hint
// images. The row packs its visible buttons to the right, so the folded picker is one
// button in the corner and the open one three in a row.
void buildTools(Engine& engine, Object& canvas, game::rayCastSript& c) {
    const float width = 3 * kTool + 2 * kToolGap;
    RectTransform& bar = panel(engine, "toolsPanel", canvas, kBottomRight,
                               {-metric::margin - width / 2.f, metric::margin + kTool / 2.f}, {width, kTool});
    auto& row = bar.object().addComponent<HorizontalLayoutGroup>();
    row.childAlignment = TextAnchor::MiddleRight;
    row.spacing = kToolGap;
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;

    Button& bucket = roundButton(engine, "Bucket_btn", bar.object(), {1.f, 1.f}, {-kTool / 2.f, 56 + 75}, {150, 150},
                                 "UI/Bucket", &c, "getBucket");
    useSprite(engine, bucket, "UI/ButtonYellow");
    bucket.object().addComponent<LayoutElement>().ignoreLayout = true;
    Image& tag = card(engine, "Price", bucket.object(), {0.5f, 0.f}, {0, -6}, {120, 52}, CardKind::Dark);
    tag.raycastTarget = false;
    image(engine, "Coin", tag.object(), {0.f, 0.5f}, {16, 2}, {50, 50}, "UI/Coin");
    label(engine, "Cost", tag.object(), kCentre, {16, 2}, {70, 44}, std::to_string(c.shopState().bucketPrice),
          font::caption, color::accent, TextAnchor::MiddleCenter, true);
    bucket.object().setActive(false);
    atSlot(bucket.object(), game::tool_bar_layout::kBucketButton);

    struct ToolButton {
        int index;
        const char* name;
        const char* icon;
        const char* operation;
        Ref<Object>* slot;
    };
    namespace layout = game::tool_bar_layout;
    const ToolButton tools[] = {
        {layout::kHandsButton, "hand_btn", "Tools/Hands", "setHandActive", &c.lookState().hand_btn},
        {layout::kMopButton, "mop_btn", "Tools/Mop", "setMopActive", &c.lookState().mop_btn},
        {layout::kTrowelButton, "trowler_btn", "Tools/Trowel", "setTrowlerActive", &c.lookState().trowler_btn}};
    for (const ToolButton& t : tools) {
        Button& b = roundButton(engine, t.name, bar.object(), kCentre, {0, 0}, {kTool, kTool}, t.icon, &c, t.operation);
        atSlot(b.object(), t.index);
        *t.slot = &b.object();
        // The hands come first: the picker starts folded on them.
        b.object().setActive(t.slot == &c.lookState().hand_btn);
    }
    buildHints(engine, bar.object(), c);
    c.lookState().Bucket_btn = &bucket.object();
    c.lookState().toolsPanel = &bar.object();
    bar.object().setActive(false);
}

// BucketPurchaseConfirmation: its first text is the question the controller writes. It
// stands above the prompt.
void buildBucketQuestion(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Image& box = card(engine, "BucketPurchaseConfirmation", canvas, kCentre, {0, 120}, {880, 440});
    label(engine, "Question", box.object(), kCentre, {0, 34}, {820, 110},
          game::txf("bucket.question", c.shopState().bucketPrice), 38, color::text, TextAnchor::MiddleCenter, true);
    image(engine, "Bucket", box.object(), {0.5f, 1.f}, {0, -70}, {110, 110}, "UI/Bucket");
    button(engine, "BuyButton", box.object(), {0.5f, 0.f}, {-180, 82}, {320, metric::buttonHeight},
           game::tx("bucket.buy"), &c, "BuyBucket", {}, ButtonKind::Success);
    button(engine, "CancelButton", box.object(), {0.5f, 0.f}, {180, 82}, {320, metric::buttonHeight},
           game::tx("common.no"), &c, "getBucket", {}, ButtonKind::Neutral);
    c.shopState().BucketPurchaseConfirmation = &box.object();
    box.object().setActive(false);
}

// ImgForHint, the tool the prompt asks for (hands, mop, trowel): beside the
// prompt, above the tool bar whose child it is, so it goes away with the bar.
void buildHints(Engine& engine, Object& bar, game::rayCastSript& c) {
    RectTransform& holder = panel(engine, "ImgForHint", bar, kCentre, {-45, 249}, {170, 170});
    holder.object().addComponent<LayoutElement>().ignoreLayout = true;
    const char* pictures[] = {"Hints/Hands", "Hints/Mop", "Hints/Trowel"};
    const char* names[] = {"HandsHint", "MopHint", "TrowelHint"};
    static_assert(game::tool_bar_layout::kHintHands == 0 && game::tool_bar_layout::kHintMop == 1 &&
                  game::tool_bar_layout::kHintTrowel == 2);
    for (int i = 0; i < 3; ++i) {
        Image& plate = image(engine, names[i], holder.object(), kCentre, {0, 0}, {170, 170}, "UI/ToggleBg");
        atSlot(plate.object(), i);
        image(engine, "Picture", plate.object(), kCentre, {0, 4}, {132, 132}, pictures[i]);
        plate.object().setActive(i == 0);
    }
    c.lookState().ImgForHint = &holder.object();
    holder.object().setActive(false);
}

void buildCoinsPopup(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Image& pop = card(engine, "paintCoinsPopup", canvas, kCentre, {0, 40}, {700, 190});
    pop.raycastTarget = false;
    image(engine, "Coin", pop.object(), {0.f, 0.5f}, {100, 4}, {120, 120}, "UI/Coin");
    label(engine, "Text", pop.object(), kCentre, {70, 4}, {480, 120}, game::tx("bucket.not_enough"), font::heading,
          color::danger, TextAnchor::MiddleCenter, true);
    c.shopState().paintCoinsPopup = &pop.object();
    pop.object().setActive(false);
}

Button& turnButton(Engine& engine, Object& parent, const char* name, glm::vec2 pos, bool right, game::rayCastSript& c) {
    Button& b = roundButton(engine, name, parent, kBottomRight, pos, {150, 150}, "UI/Back", nullptr, "");
    if (right)
        if (Object* icon = b.object().child(0)) icon->transform().setLocalScale({-1, 1, 1});
    auto& relay = b.object().addComponent<PointerRelay>();
    relay.target = &c;
    relay.downOperation = "RotateRight";
    relay.downArgument = right;
    relay.upOperation = "RotateCompleted";
    return b;
}

// instructionPanel: [0] what to do, [1] turn left, [2] turn right, [3] put it back. The
// panel spans the screen without a graphic (touches pass to the look field); the hint stands
// under the room label, the buttons where the tool bar was.
void buildInstructions(Engine& engine, Object& canvas, game::rayCastSript& c) {
    RectTransform& root = fill(engine, "instructionPanel", canvas);
    Image& hint = card(engine, "PlaceHint", root.object(), {0.5f, 1.f}, {0, -228}, {760, 96}, CardKind::Dark);
    hint.color = {1, 1, 1, 0.9f};
    hint.raycastTarget = false;
    Text& line = label(engine, "Text", hint.object(), kCentre, {0, 4}, {700, 66}, game::tx("furniture.hint"),
                       font::body, color::textOnDark, TextAnchor::MiddleCenter, true);
    game::DeviceWording::attach(line.object(), "Right stick slides, shoulders turn, A places",
                                "R F Q E slide, Z C turn, Space places");
    const glm::vec2 row{-metric::margin - 330, metric::margin + 85};
    turnButton(engine, root.object(), "RotateLeft", row + glm::vec2(-240, 0), false, c);
    turnButton(engine, root.object(), "RotateRight", row + glm::vec2(-70, 0), true, c);
    button(engine, "RevertButton", root.object(), kBottomRight, row + glm::vec2(180, 0), {280, metric::buttonHeight},
           game::tx("furniture.cancel"), &c, "RevertObject", {}, ButtonKind::Danger);
    c.panelState().instructionPanel = &root.object();
    root.object().setActive(false);
}

}  // namespace

void buildToolBar(Engine& engine, Object& canvas, game::rayCastSript& c) {
    buildTools(engine, canvas, c);
    buildInstructions(engine, canvas, c);
    buildBucketQuestion(engine, canvas, c);
    buildCoinsPopup(engine, canvas, c);
}

}  // namespace rv::scenes::hud
