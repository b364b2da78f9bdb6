// The room reveal card (before and after with a slider, coins, Share and Continue), the house
// map panel with its templates and Find, the map button beside the room label and the map app
// on the tablet.
#include <vector>

#include "game/core/ray_cast_sript.h"
#include "game/mail/mail_state.h"
#include "game/reveal/house_map.h"
#include "game/reveal/room_reveal.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "platform/core/ensure.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "scenes/ui/hud_parts.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes::hud {

using namespace style;

namespace {

// Builds two hidden cards, the room reveal and the house map, and wires each to a component on a
// separate holder object. Data flows one way: widgets are created first, then their pointers go
// into the component's fields, and buttons call back into it by operation name. Both cards are
// also listed in the shared featurePanels. The house-cleaned panel, the exit button and the tablet
// are looked up through the controller's state, so they must be built before buildReveal runs; a
// part whose host is absent is skipped.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kBottom{0.5f, 0.f};
constexpr glm::vec2 kFrame{1216, 684};
constexpr glm::vec4 kFrameEdge{0.15f, 0.21f, 0.36f, 1.f};
constexpr glm::vec4 kTagPlate{0.10f, 0.14f, 0.24f, 0.78f};
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
// Slots are made once, here, and start hidden; no further slots are created in this code.
constexpr int kStripSlots = 8;
constexpr float kAppSpacing = 300.f, kAppY = 60.f, kAppLabel = 280.f;
constexpr const char* kDotSprite =
    "UI/JoystickHandle";  // a white disc with an outline, to tint  // a house has at most this many rooms to show

// A flat coloured box without a sprite. It ignores pointers by default, so a caller that needs
// drags has to turn raycastTarget back on.
Image& plain(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
             glm::vec4 colour) {
    RectTransform& rt = ui::createBox(engine, std::move(name), parent, anchor, pos, size);
    Image& img = rt.object().addComponent<Image>();
    img.color = colour;
    img.raycastTarget = false;
    return img;
}

// A small dark pill with a word, in a corner of the picture frame.
void tag(Engine& engine, Object& frame, const char* name, glm::vec2 anchor, glm::vec2 pos, const char* word) {
    Image& pill = card(engine, name, frame, anchor, pos, {220, 70}, CardKind::Dark);
    pill.color = kTagPlate;
    pill.raycastTarget = false;
    label(engine, "Text", pill.object(), kCentre, {0, 2}, {190, 56}, word, font::caption, color::textOnDark,
          TextAnchor::MiddleCenter, true);
}

// The component lives on the holder, not on the card, so hiding the card leaves the component's
// own object active.
void buildRevealCard(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Object& holder = engine.createObject("RoomReveal");
    auto& reveal = holder.addComponent<game::RoomReveal>();

    Image& box = card(engine, "RevealCard", canvas, kCentre, {0, -10}, {1560, 960});
    reveal.roomTitle = &cardTitle(engine, box.object(), game::tx("reveal.room"), 640);

    // The edge is 16 units larger than the picture in both directions (1232 x 700 around 1216 x
    // 684), which shows as an 8 unit border on every side.
    Image& edge = plain(engine, "PictureEdge", box.object(), kCentre, {0, 46}, kFrame + glm::vec2(16), kFrameEdge);
    Image& frame = plain(engine, "Pictures", edge.object(), kCentre, {0, 0}, kFrame, kWhite);
    frame.raycastTarget = true;  // drags on the pictures move the slider
    // The slider component has to sit on the frame, the object that receives the drags. The before
    // picture, the tag plates, the line and the knob ignore pointers so that they don't take a
    // drag away from it.
    frame.object().addComponent<game::RevealSlider>().reveal = &reveal;
    reveal.afterImage = &frame;
    // The before picture is a child of the after picture and has the same size, so it lies exactly
    // over it. Its horizontal fill decides how much of it hides the after picture. The tags and
    // the slider are created later to stay on top of it.
    Image& before = plain(engine, "Before", frame.object(), kCentre, {0, 0}, kFrame, kWhite);
    before.type = Image::Type::Filled;
    before.fillMethod = Image::FillMethod::Horizontal;
    before.fillOrigin = 0;
    reveal.beforeImage = &before;
    tag(engine, frame.object(), "BeforeTag", {0.f, 1.f}, {136, -56}, game::tx("reveal.before").c_str());
    tag(engine, frame.object(), "AfterTag", {1.f, 1.f}, {-136, -56}, game::tx("reveal.after").c_str());

    // The slider: a white line over the frame's height with a round knob in the middle.
    RectTransform& handle = ui::createBox(engine, "Slider", frame.object(), kCentre, {0, 0}, {12, kFrame.y});
    Image& line = handle.object().addComponent<Image>();
    line.color = kWhite;
    line.raycastTarget = false;
    Image& knob = image(engine, "Knob", handle.object(), kCentre, {0, 0}, {104, 104}, "UI/Round");
    knob.raycastTarget = false;
    label(engine, "Arrows", knob.object(), kCentre, {0, 4}, {96, 60}, game::tx("reveal.arrows"), font::caption,
          color::textOnDark, TextAnchor::MiddleCenter, true);
    // The knob and its arrows are children of the line, so moving this one rect moves the whole
    // slider.
    reveal.sliderHandle = &handle;

    // The bottom row is placed by centres: the coin ends at -630, the amount runs from -620 to
    // -220, Share from 20 to 320 and Continue from 380 to 740, inside a card that reaches 780 to
    // each side.
    image(engine, "Coin", box.object(), kBottom, {-680, 96}, {100, 100}, "UI/Coin");
    reveal.coinsText =
        &label(engine, "Coins", box.object(), kBottom, {-420, 96}, {400, 90}, game::txf("common.plus_coins", 0),
               font::heading, color::primaryDark, TextAnchor::MiddleLeft, true);
    button(engine, "ShareRevealButton", box.object(), kBottom, {170, 96}, {300, metric::buttonHeight},
           game::tx("reveal.share"), &reveal, "ShareReveal", {}, ButtonKind::Primary);
    button(engine, "ContinueRevealButton", box.object(), kBottom, {560, 96}, {360, metric::buttonHeight},
           game::tx("reveal.continue"), &reveal, "ContinueReveal", {}, ButtonKind::Accent);

    reveal.card = &box.object();
    box.object().setActive(false);
    // The entry pairs the panel with the holder, because the component that has to answer the
    // named operation is there and not on the card.
    c.panelState().featurePanels.push_back({&box.object(), &holder, "BackKey"});

    // "House cleaned!": a row of the rooms after, each picture with its name under it.
    if (Object* cleaned = ensureRef(c.mailState().houseCleanedPanel, "houseCleanedPanel")) {
        // All slots start at the strip's centre and nothing here spaces them, so they need
        // positions before several are shown together. The strip pointer is set only inside this
        // branch, so code using it must cope with a missing panel.
        RectTransform& strip = ui::createBox(engine, "RoomStrip", *cleaned, kCentre, {0, -110}, {1260, 250});
        for (int i = 0; i < kStripSlots; ++i) {
            Image& shot = plain(engine, "RoomAfter", strip.object(), kCentre, {0, 0}, {300, 169}, kWhite);
            label(engine, "Name", shot.object(), kBottom, {0, -24}, {300, 40}, "", font::caption, color::text,
                  TextAnchor::MiddleCenter, true);
            shot.object().setActive(false);
        }
        strip.object().setActive(false);
        reveal.strip = &strip.object();
    }
}

// The little floor plan drawn on the map button: an outline, an inner wall and a dot.
void mapIcon(Engine& engine, Object& button) {
    // The button's own icon is its first child. It is made transparent rather than removed, which
    // keeps the child indices unchanged.
    if (Object* icon = button.child(0))
        if (auto* img = icon->getComponent<Image>()) img->color = color::clear;
    // The outer bars are s + t = 63 long, so they overlap at the corners and leave no notches.
    constexpr float s = 56.f, t = 7.f;
    plain(engine, "PlanTop", button, kCentre, {0, s / 2}, {s + t, t}, kWhite);
    plain(engine, "PlanBottom", button, kCentre, {0, -s / 2}, {s + t, t}, kWhite);
    plain(engine, "PlanLeft", button, kCentre, {-s / 2, 0}, {t, s + t}, kWhite);
    plain(engine, "PlanRight", button, kCentre, {s / 2, 0}, {t, s + t}, kWhite);
    // Spans y from -12 to 28: it hangs from the top wall and stops short of the bottom one,
    // leaving a doorway. The next bar joins it to the left wall.
    plain(engine, "PlanWall", button, kCentre, {0, 8}, {t, s - 16}, kWhite);
    plain(engine, "PlanRoomWall", button, kCentre, {-s / 4, 0}, {s / 2, t}, kWhite);
    plain(engine, "PlanDot", button, kCentre, {s / 4, -s / 4 + 2}, {14, 14}, color::accent);
}

// The tablet's apps in a row, in this order, those there are; their names narrow enough not to
// meet.
void layOutApps(Object& device) {
    // Apps are found by name, not by child index, and a missing one leaves no gap in the row.
    const char* order[] = {"EmailApp", "MyHouseApp", "AwardsApp", "MapApp"};
    std::vector<Object*> apps;
    for (const char* name : order)
        for (int i = 0; i < device.childCount(); ++i)
            if (device.child(i)->name() == name) apps.push_back(device.child(i));
    const float n = static_cast<float>(apps.size());
    for (size_t k = 0; k < apps.size(); ++k) {
        // Centres the row on x = 0: three apps land at -300, 0 and 300, four at -450, -150, 150
        // and 450. The float division keeps the half steps of an even count.
        if (auto* rt = apps[k]->getComponent<RectTransform>())
            rt->setAnchoredPosition({(static_cast<float>(k) - (n - 1.f) / 2.f) * kAppSpacing, kAppY});
        // Names are 280 wide against a spacing of 300, so neighbours stay 20 apart.
        for (int i = 0; i < apps[k]->childCount(); ++i)
            if (apps[k]->child(i)->name() == "Name")
                if (auto* rt = apps[k]->child(i)->getComponent<RectTransform>())
                    rt->setSizeDelta({kAppLabel, rt->sizeDelta().y});
    }
    // Expects the tablet's screen as the first child. Four apps give a dock of 1260, within the
    // 1350 wide screen; a fifth would need 1560.
    if (Object* screen = device.child(0))
        for (int i = 0; i < screen->childCount(); ++i)
            if (screen->child(i)->name() == "Dock")
                if (auto* rt = screen->child(i)->getComponent<RectTransform>())
                    rt->setSizeDelta({n * kAppSpacing + 60.f, rt->sizeDelta().y});
}

// As with the reveal, the component sits on its own holder, so the map buttons can call it while
// the panel is hidden.
void buildMap(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Object& holder = engine.createObject("HouseMap");
    auto& map = holder.addComponent<game::HouseMap>();

    Image& box = card(engine, "HouseMapPanel", canvas, kCentre, {0, -10}, {1640, 960});
    cardTitle(engine, box.object(), game::tx("map.title"), 560);
    cornerButton(engine, "CloseMapButton", box.object(), "UI/Close", &map, "CloseHouseMap");

    Image& ground =
        plain(engine, "PlanGround", box.object(), kCentre, {0, 40}, {1520, 720}, glm::vec4(0.86f, 0.92f, 0.84f, 1.f));
    // The plan keeps a margin of 40 at the sides and 30 above and below inside the ground.
    RectTransform& area = ui::createBox(engine, "Plan", ground.object(), kCentre, {0, 0}, {1440, 660});
    map.planArea = &area;

    // Templates under the card, copied into the plan when it is drawn.
    Image& room = plain(engine, "RoomTemplate", box.object(), kCentre, {0, 0}, {100, 100}, kFrameEdge);
    // Stretched over its parent, so a copied room can be resized without touching its floor.
    RectTransform& floor = ui::createRect(engine, "Floor", room.object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    floor.object().addComponent<Image>().raycastTarget = false;
    // At the top of the room, clear of the player's arrow in the middle; a long name shrinks.
    Text& name = label(engine, "Label", room.object(), kCentre, {0, 0}, {80, 80}, "", font::caption, color::text,
                       TextAnchor::UpperCenter, true);
    name.wrap = false;
    name.minSize = 14;
    if (auto* rt = name.object().getComponent<RectTransform>()) {
        // Replaces the fixed box from label() with one that follows the room, inset by 16 and 14:
        // a 200 x 150 room leaves 168 x 122 for the name. The anchors go first because the offsets
        // are measured from them.
        rt->setAnchors({0, 0}, {1, 1});
        rt->setOffsetMin({16, 14});
        rt->setOffsetMax({-16, -14});
    }
    room.object().setActive(false);
    map.roomTemplate = &room.object();
    Image& opening = plain(engine, "OpeningTemplate", box.object(), kCentre, {0, 0}, {20, 20}, kWhite);
    opening.object().setActive(false);
    map.openingTemplate = &opening.object();
    Image& dot = image(engine, "DotTemplate", box.object(), kCentre, {0, 0}, {30, 30}, kDotSprite);
    dot.raycastTarget = false;
    dot.object().setActive(false);
    map.dotTemplate = &dot.object();
    // A child of the plan area and not of the card, so its position is in the same space as the
    // plan.
    Image& you = image(engine, "You", area.object(), kCentre, {0, 0}, {72, 72}, "UI/PointerArrow");
    you.raycastTarget = false;
    you.color = color::danger;
    map.playerMarker = you.object().getComponent<RectTransform>();

    // The legend: the dots' kinds.
    const char* kinds[] = {game::tx("map.trash").c_str(), game::tx("map.dirt").c_str(), game::tx("map.window").c_str(),
                           game::tx("map.wall").c_str()};

    // The index ties each name to its entry in kDotColours, so both must keep the same order and
    // length. Dots stand at -730, -540, -350 and -160, and the last name ends at -10, clear of the
    // note that starts at 40.
    for (int k = 0; k < 4; ++k) {
        const float x = -730.f + static_cast<float>(k) * 190.f;
        Image& d = image(engine, "LegendDot", box.object(), kBottom, {x, 90}, {34, 34}, kDotSprite,
                         game::HouseMap::kDotColours[k]);
        d.raycastTarget = false;
        label(engine, "Legend", box.object(), kBottom, {x + 86, 90}, {128, 56}, kinds[k], font::caption, color::text,
              TextAnchor::MiddleLeft, false);
    }
    map.findNote = &label(engine, "FindNote", box.object(), kBottom, {240, 90}, {400, 60}, "", font::caption,
                          color::textMuted, TextAnchor::MiddleRight, false);
    map.findButton = &button(engine, "FindButton", box.object(), kBottom, {620, 90}, {280, metric::buttonHeight},
                             game::tx("map.find"), &map, "Find", {}, ButtonKind::Accent);

    map.panel = &box.object();
    box.object().setActive(false);
    c.panelState().featurePanels.push_back({&box.object(), &holder, "BackKey"});

    // Under the exit button at the top right of the HUD (it comes and goes with it).
    if (Object* exit = ensureRef(c.panelState().exitButton, "exitButton")) {
        Button& b = roundButton(engine, "MapButton", *exit, kCentre, {0, -142}, {116, 116}, "", &map, "OpenHouseMap");
        mapIcon(engine, b.object());
    }

    // On the tablet: the map app, and the apps there are spread evenly over a wider dock.
    if (Object* device = ensureRef(c.panelState().tabScreeenPanel, "tabScreeenPanel")) {
        // The position is provisional; the app must exist before layOutApps runs, which then
        // spreads the whole row.
        Button& app =
            roundButton(engine, "MapApp", *device, kCentre, {0, kAppY}, {210, 210}, "", &map, "OpenMapFromTablet");
        mapIcon(engine, app.object());
        label(engine, "Name", app.object(), {0.5f, 0.f}, {0, -44}, {kAppLabel, 60}, game::tx("map.app"), font::body,
              color::textOnDark, TextAnchor::MiddleCenter, true);
        layOutApps(*device);
    }
}

}  // namespace

// The order of the calls is also the order of the two featurePanels entries: reveal first, then
// map.
void buildReveal(Engine& engine, Object& canvas, game::rayCastSript& c) {
    buildRevealCard(engine, canvas, c);
    buildMap(engine, canvas, c);
}

}  // namespace rv::scenes::hud
