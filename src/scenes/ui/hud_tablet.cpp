// The in-game tablet: a home screen with the mail and own-house apps, the inbox listing the
// job e-mails (rows made from a template) and the opened e-mail with its continue button.
#include "game/core/ray_cast_sript.h"
#include "game/mail/mail_state.h"
#include "game/mail/tablet_layout.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "scenes/layout_slot.h"
#include "scenes/ui/hud_parts.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes::hud {

using namespace style;

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTopLeft{0.f, 1.f};
constexpr glm::vec2 kDevice{1440, 860};
constexpr float kRowWidth = 1240.f;

// An app on the home screen: a round icon button with its name under it.
Button& app(Engine& engine, Object& parent, const char* name, glm::vec2 pos, const char* icon, const char* title,
            game::rayCastSript& c, const char* operation) {
    Button& b = roundButton(engine, name, parent, kCentre, pos, {210, 210}, icon, &c, operation);
    label(engine, "Name", b.object(), {0.5f, 0.f}, {0, -44}, {320, 60}, title, font::body, color::textOnDark,
          TextAnchor::MiddleCenter, true);
    return b;
}

// Once every house is finished: [5] "Start over" at the top left of the screen, and [6] the
// question it asks first (yes restarts, no closes it).
void buildStartOver(Engine& engine, Object& device, game::rayCastSript& c) {
    Button& start = button(engine, "StartOverButton", device, kTopLeft, {245, -95}, {360, 84},
                           game::tx("tablet.start_over"), &c, "StartOver", {}, ButtonKind::Danger);
    start.object().setActive(false);
    c.panelState().startOverButton = &start.object();

    Image& ask = card(engine, "StartOverQuestion", device, kCentre, {0, -10}, {900, 480});
    cardTitle(engine, ask.object(), game::tx("tablet.start_over_title"));
    label(engine, "Question", ask.object(), kCentre, {0, 20}, {780, 150}, game::tx("tablet.start_over_question"),
          font::body, color::text, TextAnchor::MiddleCenter, false);
    button(engine, "StartOverYes", ask.object(), {0.5f, 0.f}, {-180, 100}, {320, metric::buttonHeight},
           game::tx("common.yes"), &c, "Restart", {}, ButtonKind::Danger);
    button(engine, "StartOverNo", ask.object(), {0.5f, 0.f}, {180, 100}, {320, metric::buttonHeight},
           game::tx("common.no"), &c, "StartOver", {}, ButtonKind::Primary);
    ask.object().setActive(false);
    c.panelState().startOverQuestion = &ask.object();
}

// tabScreeenPanel: the screen, the mail app with its badge, the own-house app, the message the
// own-house app flashes when the player is home already, close; then the start-over parts.
void buildHome(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Image& device = card(engine, "tabScreeenPanel", canvas, kCentre, {0, -20}, kDevice, CardKind::Dark);
    Image& screen = image(engine, "Screen", device.object(), kCentre, {0, 0}, kDevice - glm::vec2(90, 90), "UI/Loading",
                          glm::vec4(1.f), true);
    screen.raycastTarget = true;
    atSlot(screen.object(), game::tablet_layout::kScreen);
    Image& bar = image(engine, "StatusBar", screen.object(), {0.5f, 1.f}, {0, -50}, {kDevice.x - 90, 100}, "",
                       {0.10f, 0.14f, 0.24f, 0.7f}, true);
    label(engine, "Title", bar.object(), kCentre, {0, 0}, {900, 80}, game::tx("tablet.title"), font::heading,
          color::textOnDark, TextAnchor::MiddleCenter, true);
    // A dim dock under the apps keeps their names and the message readable on the picture.
    card(engine, "Dock", screen.object(), kCentre, {0, -30}, {860, 440}, CardKind::Dark).color = {1, 1, 1, 0.82f};

    Button& mail = app(engine, device.object(), "EmailApp", {-180, 60}, "UI/Email", game::tx("tablet.jobs").c_str(), c,
                       "openEmails");
    mail.object().setSiblingIndex(game::tablet_layout::kMailApp);
    Image& badge = image(engine, "Badge", mail.object(), {1.f, 1.f}, {-22, -22}, {72, 72}, "UI/Badge");
    badge.object().setSiblingIndex(game::tablet_layout::kMailBadge);
    badge.object().setActive(false);
    atSlot(app(engine, device.object(), "MyHouseApp", {180, 60}, "UI/Back", game::tx("tablet.go_home").c_str(), c,
               "MyHouse")
               .object(),
           game::tablet_layout::kHomeApp);

    Text& note = label(engine, "AtHomeMessage", device.object(), {0.5f, 0.f}, {0, 235}, {800, 64},
                       game::tx("tablet.already_home"), font::body, {1, 1, 1, 0}, TextAnchor::MiddleCenter, true);
    atSlot(note.object(), game::tablet_layout::kAtHomeMessage);
    cornerButton(engine, "CloseButton", device.object(), "UI/Close", &c, "tabBtn");
    buildStartOver(engine, device.object(), c);
    c.panelState().tabScreeenPanel = &device.object();
    device.object().setActive(false);
}

// One inbox row: the picture frame with the sender, sender, subject, a one-line preview and
// the open button with its label.
Object& buildRowTemplate(Engine& engine, Object& parent) {
    RectTransform& rt = panel(engine, "emailPrefab", parent, kTopLeft, {0, 0}, {kRowWidth, 200});
    Image& plate = rt.object().addComponent<Image>();
    plate.sprite = style::sprite(engine, "UI/Row");
    if (plate.sprite && plate.sprite->sliced()) plate.type = Image::Type::Sliced;
    plate.raycastTarget = false;
    auto& el = rt.object().addComponent<LayoutElement>();
    el.preferredHeight = el.minHeight = 200;
    RectTransform& frame = panel(engine, "PictureFrame", rt.object(), {0.f, 0.5f}, {110, 4}, {156, 156});
    atSlot(frame.object(), game::tablet_layout::kRowPicture);
    atSlot(image(engine, "Sender", frame.object(), kCentre, {0, 0}, {156, 156}, "Senders/Sender0").object(),
           game::tablet_layout::kFrameSender);
    const float textX = 210 + 350;
    atSlot(label(engine, "SenderText", rt.object(), {0.f, 0.5f}, {textX, 52}, {700, 50},
                 game::txf("mail.sender_line", ""), font::caption, color::textMuted, TextAnchor::MiddleLeft, true)
               .object(),
           game::tablet_layout::kRowSender);
    atSlot(label(engine, "SubjectText", rt.object(), {0.f, 0.5f}, {textX, 4}, {700, 54},
                 game::txf("mail.subject_line", ""), font::body, color::text, TextAnchor::MiddleLeft, true)
               .object(),
           game::tablet_layout::kRowSubject);
    // One line of the letter: broken at the width, the rest dropped.
    Text& preview = label(engine, "BodyText", rt.object(), {0.f, 0.5f}, {textX, -48}, {700, 44}, "", font::caption,
                          color::textMuted, TextAnchor::UpperLeft, false);
    preview.truncate = true;
    preview.bestFit = false;
    atSlot(preview.object(), game::tablet_layout::kRowPreview);
    Button& open = button(engine, "OpenButton", rt.object(), {1.f, 0.5f}, {-40 - 130, 4}, {260, metric::buttonHeight},
                          game::tx("tablet.open"), nullptr, "", {}, ButtonKind::Primary);
    atSlot(open.object(), game::tablet_layout::kRowOpen);
    atSlot(label(engine, "Progress", rt.object(), {1.f, 0.5f}, {-40 - 130, -76}, {300, 40}, "", font::caption,
                 color::textMuted, TextAnchor::MiddleCenter, true)
               .object(),
           game::tablet_layout::kRowProgress);
    rt.object().setActive(false);
    return rt.object();
}

void buildInbox(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Image& box = card(engine, "emailpanel", canvas, kCentre, {0, -20}, kDevice);
    RectTransform& port = panel(engine, "Viewport", box.object(), kCentre, {0, -40}, {kRowWidth + 40, 640});
    port.object().addComponent<RectMask>();
    Image& hit = port.object().addComponent<Image>();  // takes the drags that scroll the list
    hit.color = color::clear;
    // Under the list, where the first row will cover it.
    label(engine, "NoMail", port.object(), {0.5f, 1.f}, {0, -110}, {1000, 180}, game::tx("tablet.no_mail"), font::body,
          color::textMuted, TextAnchor::MiddleCenter, false);
    RectTransform& list = scrollList(engine, "emailScreen", port.object(), {20, 20, 10, 10}, 18);
    Object& row = buildRowTemplate(engine, box.object());
    cardTitle(engine, box.object(), game::tx("tablet.job_offers"), 560);
    cornerButton(engine, "BackButton", box.object(), "UI/Back", &c, "openEmails");
    c.mailState().emailpanel = &box.object();
    c.mailState().emailScreen = &list.object();
    c.mailState().emailPrefab = &row;
    box.object().setActive(false);
}

// openedEmailPanel: sender picture, sender, subject, the letter; then the continue button and
// the back button.
void buildOpenedEmail(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Image& box = card(engine, "openedEmailPanel", canvas, kCentre, {0, -20}, kDevice);
    atSlot(image(engine, "SenderPicture", box.object(), kTopLeft, {70 + 100, -70 - 100}, {200, 200}, "Senders/Sender0")
               .object(),
           game::tablet_layout::kLetterPicture);
    atSlot(label(engine, "SenderText", box.object(), kTopLeft, {310 + 450, -110}, {900, 60},
                 game::txf("mail.sender_line", ""), font::body, color::textMuted, TextAnchor::MiddleLeft, true)
               .object(),
           game::tablet_layout::kLetterSender);
    atSlot(label(engine, "SubjectText", box.object(), kTopLeft, {310 + 450, -190}, {900, 70},
                 game::txf("mail.subject_line", ""), font::heading, color::text, TextAnchor::MiddleLeft, true)
               .object(),
           game::tablet_layout::kLetterSubject);
    // The letter: a paper plate with the body text inside.
    Image& paper = image(engine, "Letter", box.object(), kCentre, {0, -40}, {kDevice.x - 140, 390}, "UI/Row",
                         glm::vec4(1.f), true);
    atSlot(paper.object(), game::tablet_layout::kLetterBody);
    if (paper.sprite && paper.sprite->sliced()) paper.type = Image::Type::Sliced;
    label(engine, "BodyText", paper.object(), kCentre, {0, 0}, {kDevice.x - 220, 330}, "", font::body, color::text,
          TextAnchor::UpperLeft, false);
    button(engine, "ContinueButton", box.object(), {0.5f, 0.f}, {0, 100}, {620, metric::buttonHeight},
           game::tx("tablet.take_job"), &c, "ContinueButton", {}, ButtonKind::Accent);
    cornerButton(engine, "BackButton", box.object(), "UI/Back", &c, "openEmail");
    c.mailState().openedEmailPanel = &box.object();
    box.object().setActive(false);
}

}  // namespace

void buildTablet(Engine& engine, Object& canvas, game::rayCastSript& c) {
    buildHome(engine, canvas, c);
    buildInbox(engine, canvas, c);
    buildOpenedEmail(engine, canvas, c);
}

}  // namespace rv::scenes::hud
