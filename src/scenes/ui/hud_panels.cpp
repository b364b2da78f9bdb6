// The modal panels of the play scene: the dim overlay, pause, settings, the exit question and
// the restart offer after the last house. Each panel object is its card, so the pop-in
// animation scales the card and the overlay stays put.
#include "game/core/ray_cast_sript.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scenes/ui/hud_parts.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes::hud {

using namespace style;

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.f};
constexpr glm::vec2 kWide{560, metric::buttonHeight};

void buildPause(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Image& box = card(engine, "pauseScreenPanel", canvas, kCentre, {0, -10}, {760, 800});
    cardTitle(engine, box.object(), "PAUSED");
    struct Entry {
        const char* name;
        const char* text;
        const char* operation;
        ButtonKind kind;
    };
    const Entry entries[] = {{"ResumeButton", "RESUME", "pauseResumeButton", ButtonKind::Success},
                             {"SettingsButton", "SETTINGS", "settingsBtn", ButtonKind::Primary},
                             {"ShopButton", "SHOP", "Shop", ButtonKind::Accent},
                             {"MainMenuButton", "MAIN MENU", "mainMenuButton", ButtonKind::Neutral}};
    float y = -190;
    for (const Entry& e : entries) {
        button(engine, e.name, box.object(), kTop, {0, y}, kWide, e.text, &c, e.operation, {}, e.kind);
        y -= metric::buttonHeight + 32;
    }
    c.pauseScreenPanel = &box.object();
    box.object().setActive(false);
}

// settingsPanel: children 0 to 3 are the four switches, then the title and the close button.
void buildSettings(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Image& box = card(engine, "settingsPanel", canvas, kCentre, {0, -10}, {860, 800});
    struct Row {
        const char* name;
        const char* text;
        const char* operation;
    };
    const Row rows[] = {{"ActionPromptsToggle", "Action prompts", "ActionIndicator_Toggle"},
                        {"SoundToggle", "Sound", "Toggle_Sound"},
                        {"MusicToggle", "Music", "Toggle_Music"},
                        {"VibrationToggle", "Vibration", "Toggle_Heptic"}};
    float y = -200;
    for (const Row& r : rows) {
        // The handlers flip the controller's own flags; the toggle only reports that it changed.
        Toggle& t = toggleRow(engine, r.name, box.object(), kTop, {0, y}, {700, metric::rowHeight}, r.text, nullptr, "");
        t.onValueChanged().addListener(&c, r.operation);
        y -= metric::rowHeight + 24;
    }
    cardTitle(engine, box.object(), "SETTINGS");
    cornerButton(engine, "CloseButton", box.object(), "UI/Close", &c, "settingsBtn");
    c.settingsPanel = &box.object();
    box.object().setActive(false);
}

void buildExitQuestion(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Image& box = card(engine, "ExitConfoPanel", canvas, kCentre, {0, 0}, {800, 460});
    cardTitle(engine, box.object(), "QUIT");
    label(engine, "Question", box.object(), kCentre, {0, 30}, {680, 130}, "Do you want to quit the game?\nYour progress is saved.",
          font::body, color::text, TextAnchor::MiddleCenter, false);
    button(engine, "YesButton", box.object(), {0.5f, 0.f}, {-180, 100}, {320, metric::buttonHeight}, "YES", &c,
           "YesButton", {}, ButtonKind::Danger);
    button(engine, "NoButton", box.object(), {0.5f, 0.f}, {180, 100}, {320, metric::buttonHeight}, "NO", &c,
           "NoButton", {}, ButtonKind::Primary);
    c.ExitConfoPanel = &box.object();
    box.object().setActive(false);
}

// After the last house: a fresh start keeps the coins.
void buildRestartOffer(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Image& box = card(engine, "RestartPnl", canvas, kCentre, {0, 0}, {900, 600});
    cardTitle(engine, box.object(), "ALL DONE!");
    image(engine, "Star", box.object(), kTop, {-140, -200}, {110, 110}, "UI/Star");
    image(engine, "Star", box.object(), kTop, {0, -190}, {130, 130}, "UI/Star");
    image(engine, "Star", box.object(), kTop, {140, -200}, {110, 110}, "UI/Star");
    label(engine, "Text", box.object(), kCentre, {0, -40}, {780, 130},
          "Every house is sparkling clean!\nStart over from your own house? Your coins stay with you.", font::body,
          color::text, TextAnchor::MiddleCenter, false);
    button(engine, "RestartButton", box.object(), {0.5f, 0.f}, {-160, 100}, {460, metric::buttonHeight}, "PLAY AGAIN",
           &c, "Restart", {}, ButtonKind::Accent);
    // The offer can wait: the tablet offers the same fresh start later.
    button(engine, "RestartLaterButton", box.object(), {0.5f, 0.f}, {250, 100}, {300, metric::buttonHeight}, "LATER", &c,
           "RestartLater", {}, ButtonKind::Neutral);
    c.RestartPnl = &box.object();
    box.object().setActive(false);
}

}  // namespace

void buildPanels(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Image& dim = overlay(engine, "BackgroundOverlay", canvas, false);
    c.BackgroundOverlay = &dim.object();
    buildPause(engine, canvas, c);
    buildSettings(engine, canvas, c);
    buildExitQuestion(engine, canvas, c);
    buildRestartOffer(engine, canvas, c);
}

}  // namespace rv::scenes::hud
