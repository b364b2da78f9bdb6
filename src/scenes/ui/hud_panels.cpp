// The modal panels of the play scene: the dim overlay, pause, settings, the exit question and
// the restart offer after the last house. Each panel object is its card, so the pop-in
// animation scales the card and the overlay stays put.
#include "game/core/ray_cast_sript.h"
#include "game/text/texts.h"
#include "game/ui/motion_setting.h"
#include "game/ui/panel_state.h"
#include "game/ui/settings_layout.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/press_guard.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scenes/layout_slot.h"
#include "scenes/ui/hud_parts.h"
#include "scenes/ui/render_scale_setting.h"
#include "scenes/ui/text_scale_setting.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes::hud {

using namespace style;

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.f};
constexpr glm::vec2 kWide{560, metric::buttonHeight};

void buildPause(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Image& box = card(engine, "pauseScreenPanel", canvas, kCentre, {0, -10}, {760, 800});
    cardTitle(engine, box.object(), game::tx("pause.title"));
    struct Entry {
        const char* name;
        const char* text;
        const char* operation;
        ButtonKind kind;
    };
    const Entry entries[] = {
        {"ResumeButton", game::tx("pause.resume").c_str(), "pauseResumeButton", ButtonKind::Success},
        {"SettingsButton", game::tx("pause.settings").c_str(), "settingsBtn", ButtonKind::Primary},
        {"ShopButton", game::tx("pause.shop").c_str(), "Shop", ButtonKind::Accent},
        {"MainMenuButton", game::tx("pause.main_menu").c_str(), "mainMenuButton", ButtonKind::Neutral}};
    float y = -190;
    for (const Entry& e : entries) {
        button(engine, e.name, box.object(), kTop, {0, y}, kWide, e.text, &c, e.operation, {}, e.kind);
        y -= metric::buttonHeight + 32;
    }
    c.panelState().pauseScreenPanel = &box.object();
    box.object().setActive(false);
}

// The look settings beside the four switches: the look speed (a stepped bar, its value text
// child 1 of the row) and the up-down inversion; then the render scale.
void buildLookSettings(Engine& engine, Object& box, game::rayCastSript& c, glm::vec2 at) {
    const glm::vec2 size{700, metric::rowHeight};
    RectTransform& row = panel(engine, "LookSpeedRow", box, kTop, at, {size.x, size.y + 60});
    Image& plate = row.object().addComponent<Image>();
    plate.sprite = style::sprite(engine, "UI/Row");
    if (plate.sprite && plate.sprite->sliced()) plate.type = Image::Type::Sliced;
    plate.raycastTarget = false;
    label(engine, "Label", row.object(), {0.f, 1.f}, {40 + 200, -50}, {400, 60}, game::tx("settings.look_speed"),
          font::body, color::text, TextAnchor::MiddleLeft, true);
    atSlot(label(engine, "Value", row.object(), {1.f, 1.f}, {-40 - 90, -50}, {180, 60},
                 game::tx("settings.percent_full"), font::body, color::primaryDark, TextAnchor::MiddleRight, true)
               .object(),
           game::settings_layout::kLookSpeedValue);
    RectTransform& track = panel(engine, "Track", row.object(), {0.5f, 0.f}, {0, 58}, {size.x - 80, 56});
    atSlot(track.object(), game::settings_layout::kLookSpeedBar);
    Image& trackImage = track.object().addComponent<Image>();
    trackImage.sprite = style::sprite(engine, "UI/ProgressBg");
    if (trackImage.sprite && trackImage.sprite->sliced()) trackImage.type = Image::Type::Sliced;
    RectTransform& handle = panel(engine, "Handle", track.object(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    handle.setOffsetMin({0, -14});
    handle.setOffsetMax({0, 14});
    Image& knob = handle.object().addComponent<Image>();
    knob.sprite = style::sprite(engine, "UI/JoystickHandle");
    knob.preserveAspect = true;
    knob.raycastTarget = false;
    auto& bar = track.object().addComponent<Scrollbar>();
    bar.handleRect = &handle;
    bar.setSize(0.12f);
    bar.numberOfSteps = game::rayCastSript::kLookSpeedSteps;
    bar.targetGraphic = &trackImage;
    bar.onValueChanged().addValueListener(&c, "SetLookSpeed");
    c.panelState().lookSpeedRow = &row.object();

    // Rows 16 apart: the progress buttons come under the last one.
    constexpr float gap = 16;
    const float below = at.y - (size.y + 60) / 2.f - gap - size.y / 2.f;
    Toggle& invert = toggleRow(engine, "InvertLookToggle", box, kTop, {at.x, below}, size,
                               game::tx("settings.invert_look"), nullptr, "", false);
    invert.onValueChanged().addValueListener(&c, "SetInvertLook");
    c.panelState().invertLookToggle = &invert.object();
    buildRenderScaleRow(engine, box, size.x, {at.x, below - size.y - gap});
    Toggle& motion = toggleRow(engine, "ReduceMotionToggle", box, kTop, {at.x, below - 2 * (size.y + gap)}, size,
                               game::tx("settings.reduce_motion"), nullptr, "", false);
    auto& setting = motion.object().addComponent<game::MotionSetting>();
    motion.onValueChanged().addValueListener(&setting, "SetReduceMotion");
}

// settingsPanel: the four switches, then the title and the close button, then the look settings
// in a second column.
void buildSettings(Engine& engine, Object& canvas, game::rayCastSript& c) {
    // Tall enough for a fifth row under the switches (the text size).
    Image& box = card(engine, "settingsPanel", canvas, kCentre, {0, -10}, {1560, 840});
    struct Row {
        int slot;
        const char* name;
        const char* text;
        const char* operation;
    };
    namespace layout = game::settings_layout;
    const Row rows[] = {
        {layout::kActionPrompts, "ActionPromptsToggle", game::tx("settings.action_prompts").c_str(),
         "ActionIndicator_Toggle"},
        {layout::kSound, "SoundToggle", game::tx("settings.sound").c_str(), "Toggle_Sound"},
        {layout::kMusic, "MusicToggle", game::tx("settings.music").c_str(), "Toggle_Music"},
        {layout::kVibration, "VibrationToggle", game::tx("settings.vibration").c_str(), "Toggle_Heptic"}};
    float y = -200;
    for (const Row& r : rows) {
        // The handlers flip the controller's own flags; the toggle only reports that it changed.
        Toggle& t =
            toggleRow(engine, r.name, box.object(), kTop, {-380, y}, {700, metric::rowHeight}, r.text, nullptr, "");
        atSlot(t.object(), r.slot);
        t.onValueChanged().addListener(&c, r.operation);
        y -= metric::rowHeight + 16;
    }
    cardTitle(engine, box.object(), game::tx("settings.title"));
    cornerButton(engine, "CloseButton", box.object(), "UI/Close", &c, "settingsBtn");
    buildLookSettings(engine, box.object(), c, {380, -200 - 30});
    buildTextScaleRow(engine, box.object(), 700, {-380, y});
    c.panelState().settingsPanel = &box.object();
    box.object().setActive(false);
}

void buildExitQuestion(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Image& box = card(engine, "ExitConfoPanel", canvas, kCentre, {0, 0}, {800, 460});
    cardTitle(engine, box.object(), game::tx("quit.title"));
    // All the height between the title and the buttons: room for both lines at the larger text sizes.
    label(engine, "Question", box.object(), kCentre, {0, 22}, {680, 164}, game::tx("quit.question"), font::body,
          color::text, TextAnchor::MiddleCenter, false);
    button(engine, "YesButton", box.object(), {0.5f, 0.f}, {-180, 100}, {320, metric::buttonHeight},
           game::tx("common.yes"), &c, "YesButton", {}, ButtonKind::Danger);
    button(engine, "NoButton", box.object(), {0.5f, 0.f}, {180, 100}, {320, metric::buttonHeight},
           game::tx("common.no"), &c, "NoButton", {}, ButtonKind::Primary);
    c.panelState().ExitConfoPanel = &box.object();
    box.object().setActive(false);
}

// After the last house: a fresh start keeps the coins, the looks and the settings.
void buildRestartOffer(Engine& engine, Object& canvas, game::rayCastSript& c) {
    // Wider than the action prompt under it: the play screen stays live behind the offer.
    Image& box = card(engine, "RestartPnl", canvas, kCentre, {0, 0}, {1040, 600});
    cardTitle(engine, box.object(), game::tx("restart.title"));
    image(engine, "Star", box.object(), kTop, {-140, -200}, {110, 110}, "UI/Star");
    image(engine, "Star", box.object(), kTop, {0, -190}, {130, 130}, "UI/Star");
    image(engine, "Star", box.object(), kTop, {140, -200}, {110, 110}, "UI/Star");
    label(engine, "Text", box.object(), kCentre, {0, -40}, {780, 130}, game::tx("restart.text"), font::body,
          color::text, TextAnchor::MiddleCenter, false);
    button(engine, "RestartButton", box.object(), {0.5f, 0.f}, {-160, 100}, {460, metric::buttonHeight},
           game::tx("restart.play_again"), &c, "Restart", {}, ButtonKind::Accent);
    // The offer can wait: the tablet offers the same fresh start later.
    button(engine, "RestartLaterButton", box.object(), {0.5f, 0.f}, {250, 100}, {300, metric::buttonHeight},
           game::tx("common.later"), &c, "RestartLater", {}, ButtonKind::Neutral);
    c.panelState().RestartPnl = &box.object();
    // It comes up by itself when the last house is done, under the finger that finished it.
    box.object().addComponent<PressGuard>();
    box.object().setActive(false);
}

}  // namespace

// The overlay is created first so that the cards, later children of the same canvas, lie above it.
// The house cleaned card is built with the others but is stored in the mail state, not the panel
// state.
void buildPanels(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Image& dim = overlay(engine, "BackgroundOverlay", canvas, false);
    c.panelState().BackgroundOverlay = &dim.object();
    buildPause(engine, canvas, c);
    buildSettings(engine, canvas, c);
    buildExitQuestion(engine, canvas, c);
    buildRestartOffer(engine, canvas, c);
    buildHouseCleaned(engine, canvas, c);
}

}  // namespace rv::scenes::hud
