/*
 * Draws the current house's plan as a panel of rooms, doors and leftover items, and lets the
 * player have the nearest open item glow. Opening the map takes the house from the mail state, and
 * draw rebuilds the widgets and sets the scale that toMap and the marker rely on, so it has to run
 * before either is used. While the map is up, update moves the marker and redraws when a door has
 * turned. Find closes the map and starts a timed glow, which update goes on watching with the map
 * closed. A change of house drops the map, the glow and the wait.
 */
#include "game/reveal/house_map.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "game/activities/door_script.h"
#include "game/activities/house_layout.h"
#include "game/core/ray_cast_sript.h"
#include "game/mail/mail_state.h"
#include "game/reveal/house_plan.h"
#include "game/reveal/room_progress.h"
#include "game/tasks/task_kinds.h"
#include "game/tasks/task_state.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "platform/physics/colliders.h"
#include "platform/render/render_world.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rv::game {

namespace {

// Thicknesses and insets are in the map's own units and do not grow with its scale.
constexpr float kOpeningThickness = 18.f;
constexpr float kWallInset = 7.f;  // the room's wall line inside its rect
constexpr float kLeafThickness = 14.f;
constexpr float kDoorMatch = 0.5f;       // metres from an opening's middle to its door frame
constexpr float kLeafClosedSlack = 2.f;  // degrees

constexpr glm::vec4 kFloorOpen{0.99f, 0.96f, 0.89f, 1.f};
constexpr glm::vec4 kFloorHere{1.00f, 0.90f, 0.60f, 1.f};
constexpr glm::vec4 kFloorDone{0.80f, 0.93f, 0.78f, 1.f};
constexpr glm::vec4 kDoorColour{0.62f, 0.42f, 0.26f, 1.f};
constexpr glm::vec4 kDoorwayColour{0.99f, 0.96f, 0.89f, 1.f};

// Looks at direct children only and takes the first of that name; null when there is none.
Object* roomObject(const Object& house, const std::string& name) {
    for (int i = 0; i < house.childCount(); ++i)
        if (house.child(i)->name() == name) return house.child(i);
    return nullptr;
}

void place(Object& o, glm::vec2 pos, glm::vec2 size) {
    if (auto* rt = o.getComponent<RectTransform>()) {
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(pos);
    }
}

void tint(Object* o, glm::vec4 colour) {
    if (auto* img = o ? o->getComponent<Image>() : nullptr) img->color = colour;
}

// The leaf of the door whose frame stands at this point of the plan (within half a metre).
Object* doorLeafAt(Object& house, glm::vec2 at) {
    Object* best = nullptr;
    float bestDistance = kDoorMatch;
    for (DoorScript* door : house.getComponentsInChildren<DoorScript>(false)) {
        const glm::vec3 f = door->transform().position();
        const float d = glm::length(glm::vec2(f.x, f.z) - at);
        // Height is ignored, and the nearest frame wins. The search starts at the limit itself, so
        // a frame exactly half a metre away does not match.
        if (d < bestDistance) {
            bestDistance = d;
            best = door->object().child(house_layout::kDoorLeaf);
        }
    }
    return best;
}

// Open, or on its way: turned off its closed angle.
bool leafOpen(const Object& leaf) {
    // Measures the turn from zero either way round: -3 degrees becomes 357, and the shorter way
    // back is 3, more than the slack, so the leaf counts as open.
    const float y = std::fmod(leaf.transform().localEulerAngles().y + 360.f, 360.f);
    return std::min(y, 360.f - y) > kLeafClosedSlack;
}

}  // namespace

// While no controller is found, the search runs again at each call.
rayCastSript* HouseMap::controller() const {
    // Looked up once: the search walks the scene.
    if (!controller_) controller_ = findController(engine());
    return controller_.get();
}

const HousePlan* HouseMap::plan() const { return house_ ? house_->getComponent<HousePlan>() : nullptr; }

bool HouseMap::mapOpen() const { return panel && panel->activeInHierarchy(); }

void HouseMap::OpenHouseMap() { open(false); }
void HouseMap::OpenMapFromTablet() { open(true); }

void HouseMap::open(bool fromTablet) {
    rayCastSript* c = controller();
    // The map opens only for a house that carries a HousePlan; otherwise nothing has changed yet
    // when this returns.
    if (!c || !panel || !c->mailState().currHouse || !c->mailState().currHouse->getComponent<HousePlan>()) return;
    house_ = c->mailState().currHouse;
    // Remembered for closing: the tablet is returned to only if its screen was really up when the
    // map opened.
    fromTablet_ = fromTablet && c->panelState().tabScreeenPanel && c->panelState().tabScreeenPanel->activeSelf();
    c->openPanel(panel, true);
    draw();
    refreshFind();
}

void HouseMap::CloseHouseMap() {
    rayCastSript* c = controller();
    if (!c || !mapOpen()) return;
    if (fromTablet_) c->closePanel(panel, {c->panelState().tabScreeenPanel});
    else c->closePanel(panel, c->playHud());
}

void HouseMap::BackKey() { CloseHouseMap(); }

// World x and z become map x and y, with the middle of the house at (0, 0). A 10 by 8 metre house
// in a 500 by 500 area gets scale 50 and offset (-250, -200), so its corner at origin_ lands on
// (-250, -200) and its middle on (0, 0).
glm::vec2 HouseMap::toMap(glm::vec2 world) const { return (world - origin_) * scale_ + offset_; }

void HouseMap::draw() {
    rayCastSript* c = controller();
    const HousePlan* p = plan();
    if (!c || !p || !planArea || !roomTemplate) return;
    Object& area = planArea->object();
    // Goes backwards so that removing a child cannot shift the ones still to be visited. The
    // marker lives in the same area and has to survive the rebuild.
    for (int i = area.childCount() - 1; i >= 0; --i) {
        Object& child = *area.child(i);
        if (playerMarker && &child == &playerMarker->object()) continue;
        child.setActive(false);
        engine().destroy(child);
    }
    roomLines.clear();
    dotsShown = 0;

    const glm::vec2 lo = p->boundsMin(), hi = p->boundsMax();
    // At least one metre each way, so an empty or flat plan does not divide by zero below.
    const glm::vec2 span = glm::max(hi - lo, glm::vec2(1.f));
    const glm::vec2 room = planArea->sizeDelta();
    // The tighter direction sets the scale for both, so the plan fits without being stretched.
    scale_ = std::min(room.x / span.x, room.y / span.y);
    origin_ = lo;
    offset_ = -span * scale_ * 0.5f;

    Object* body = c->playerBody();
    const glm::vec3 at = body ? body->transform().position() : glm::vec3(0.f);
    const int here = p->roomAt({at.x, at.z});
    for (size_t i = 0; i < p->rooms.size(); ++i) {
        const PlanRoom& r = p->rooms[i];
        const RoomProgress progress = roomProgress(*c, r.objectName);
        Object& o = engine().instantiate(*roomTemplate, &area);
        o.setName("MapRoom");
        o.setActive(true);
        place(o, toMap(r.centre()), (r.max - r.min) * scale_);
        // The room template's children are read by position: 0 is the floor, 1 the label.
        Object* floor = o.child(0);
        if (auto* frt = floor ? floor->getComponent<RectTransform>() : nullptr) {
            frt->setOffsetMin(glm::vec2(kWallInset));
            frt->setOffsetMax(glm::vec2(-kWallInset));
        }
        // Finished outranks the player's presence, so a done room stays green while the player
        // stands in it.
        tint(floor, progress.finished() ? kFloorDone : static_cast<int>(i) == here ? kFloorHere : kFloorOpen);
        const std::string line = txf("map.room_line", roomText(displayName(r.objectName)), progress.percent());
        if (Object* label = o.child(1))
            if (auto* t = label->getComponent<Text>()) t->text = line;
        roomLines.push_back(line);

        // Items are marked only in a room that is nearly done; elsewhere the percentage has to do.
        Object* roomObj = progress.nearlyDone() ? roomObject(*house_, r.objectName) : nullptr;
        if (!roomObj || !dotTemplate) continue;
        for (Object* item : openItems(*c, *roomObj)) {
            const glm::vec3 ip = item->transform().position();
            Object& dot = engine().instantiate(*dotTemplate, &area);
            dot.setName("MapDot");
            dot.setActive(true);
            place(dot, toMap({ip.x, ip.z}), glm::vec2(30.f));
            // The clamp keeps the index inside the colours, since itemKind can be negative.
            tint(&dot, kDotColours[static_cast<size_t>(std::clamp(itemKind(*item), 0, 3))]);
            ++dotsShown;
        }
    }
    doorsOpen = 0;
    if (openingTemplate)
        for (const PlanOpening& op : p->openings) {
            const glm::vec2 along = op.to - op.from;
            const float len = glm::length(along) * scale_;
            // An opening is drawn upright or level, by its longer direction. At scale 50, 0.9
            // metres along x becomes 45 by 18; along z it is 18 by 45.
            const bool acrossX = std::abs(along.x) >= std::abs(along.y);
            // An open door is a gap with its leaf drawn at the angle it stands at.
            Object* leaf = op.leaf ? doorLeafAt(*house_, (op.from + op.to) * 0.5f) : nullptr;
            const bool open = leaf && leafOpen(*leaf);
            Object& o = engine().instantiate(*openingTemplate, &area);
            o.setName(!op.leaf ? "MapDoorway" : open ? "MapDoorOpen" : "MapDoor");
            o.setActive(true);
            place(o, toMap((op.from + op.to) * 0.5f),
                  acrossX ? glm::vec2(len, kOpeningThickness) : glm::vec2(kOpeningThickness, len));
            tint(&o, op.leaf && !open ? kDoorColour : kDoorwayColour);
            if (open) drawLeaf(area, *leaf);
        }
    // Taken once the doors are drawn, so that update can tell when this picture is out of date.
    doorSignature_ = doorSignature();
    // The kept marker stands before the widgets just added; this moves it behind them in the child
    // order.
    if (playerMarker) playerMarker->object().setSiblingIndex(area.childCount() - 1);
    placeMarker();
}

void HouseMap::drawLeaf(Object& area, Object& leaf) {
    // From the hinge across the leaf to its free edge: twice the way to the collider's middle.
    const glm::vec3 hinge = leaf.transform().position();
    const auto* box = leaf.getComponent<BoxCollider>();
    // Without a collider the middle falls on the hinge, the length is zero and no leaf is drawn or
    // counted. With the hinge at x = 2 and the middle at 2.4, the free edge is at 2.8.
    const glm::vec3 mid = box ? box->bounds().center : hinge;
    const glm::vec2 a = toMap({hinge.x, hinge.z}), b = toMap({2.f * mid.x - hinge.x, 2.f * mid.z - hinge.z});
    const glm::vec2 d = b - a;
    if (glm::length(d) < 1.f) return;
    ++doorsOpen;
    Object& bar = engine().instantiate(*openingTemplate, &area);
    bar.setName("MapDoorLeaf");
    bar.setActive(true);
    place(bar, (a + b) * 0.5f, {glm::length(d), kLeafThickness});
    bar.transform().setLocalEulerAngles({0.f, 0.f, glm::degrees(std::atan2(d.y, d.x))});
    tint(&bar, kDoorColour);
}

std::string HouseMap::doorSignature() const {
    std::string sig;
    if (!house_) return sig;
    for (const DoorScript* door : house_->getComponentsInChildren<DoorScript>(false))
        if (const Object* leaf = door->object().child(house_layout::kDoorLeaf))
            sig += std::to_string(std::lround(leaf->transform().localEulerAngles().y)) + "/";
    return sig;
}

// Needs the scale of an earlier draw. Yaw 0 faces +z and turns the art by 180, to point up; yaw 90
// faces +x and turns it by 90, to point right.
void HouseMap::placeMarker() {
    rayCastSript* c = controller();
    Object* body = c ? c->playerBody() : nullptr;
    if (!playerMarker || !body) return;
    const glm::vec3 at = body->transform().position();
    playerMarker->setAnchoredPosition(toMap({at.x, at.z}));
    // The art points down; a turn clockwise on the ground is clockwise on the map.
    playerMarker->object().transform().setLocalEulerAngles({0.f, 0.f, 180.f - body->transform().eulerAngles().y});
}

void HouseMap::refreshFind() {
    rayCastSript* c = controller();
    if (!c) return;
    const double wait = readyAt_ - engine().time().time();
    // An empty house outranks the wait, so the countdown is not shown when there is nothing to
    // find. The wait is rounded up: 3.2 seconds left reads as 4, and 0 does not appear while the
    // button is still locked.
    const bool anything = house_ && !openItems(*c, *house_).empty();
    if (findButton) findButton->setInteractable(anything && wait <= 0);
    if (!findNote) return;
    if (!anything) findNote->text = tx("map.nothing_left");
    else if (wait > 0) findNote->text = txf("map.find_again", static_cast<int>(std::ceil(wait)));
    else findNote->text = tx("map.find_note");
}

void HouseMap::Find() {
    rayCastSript* c = controller();
    // Checked here as well as on the button, because Find is also registered as an operation of
    // its own.
    if (!c || !house_ || engine().time().time() < readyAt_) return;
    Object* body = c->playerBody();
    const glm::vec3 at = body ? body->transform().position() : glm::vec3(0.f);
    Object* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Object* item : openItems(*c, *house_)) {
        // Straight-line distance, height included and walls ignored; on a tie the first item
        // stays.
        const float d = glm::length(item->transform().position() - at);
        if (d < best) {
            best = d;
            nearest = item;
        }
    }
    // Nothing to find costs no wait, and the map stays open with its note brought up to date.
    if (!nearest) {
        refreshFind();
        return;
    }
    target_ = nearest;
    findTarget = nearest->name();
    const double now = engine().time().time();
    // Both times count from the same moment, so the next search is due findWait after this one,
    // however early the glow ends.
    glowUntil_ = now + glowSeconds;
    readyAt_ = now + findWait;
    if (auto* world = RenderWorld::of(engine())) world->setBeacon(nearest);
    // Back to play, to see it.
    std::vector<Ref<Object>> back = c->playHud();
    // Find goes on to play even from the tablet, where CloseHouseMap would go back to the tablet's
    // screen.
    if (fromTablet_) back.push_back(c->panelState().active_Object);
    c->closePanel(panel, back);
}

// Leaves readyAt_ alone, so a glow that ends early does not shorten the wait. The -1 marks that no
// glow is running.
void HouseMap::stopGlow() {
    target_ = nullptr;
    findTarget.clear();
    glowUntil_ = -1;
    if (auto* world = RenderWorld::of(engine())) world->setBeacon(nullptr);
}

void HouseMap::update() {
    rayCastSript* c = controller();
    if (!c) return;
    if (c->mailState().currHouse.get() != house_.get()) {
        // A new house, or none: the map and the glow were of the old one.
        house_ = c->mailState().currHouse;
        stopGlow();
        // The wait belonged to the old house; the new one can be searched at once.
        readyAt_ = 0;
        if (panel && panel->activeSelf()) panel->setActive(false);
    }
    const double now = engine().time().time();
    // The time is tested too, so a glow whose target has gone null is still ended. Until then the
    // beacon's alpha swings between 0.2 and 0.9, about once every 1.26 seconds.
    if (target_ || glowUntil_ >= 0) {
        Object* t = target_.get();
        // The glow ends when the item is gone, hidden, no longer of a known kind or listed as
        // finished, or when its time is up.
        if (!t || now >= glowUntil_ || !t->activeInHierarchy() || itemKind(*t) < 0 ||
            std::any_of(c->taskState().finishedItems_.begin(), c->taskState().finishedItems_.end(),
                        [&](const Ref<Object>& r) { return r.get() == t; }))
            stopGlow();
        else if (auto* world = RenderWorld::of(engine()))
            world->settings().beaconColor.a = 0.55f + 0.35f * static_cast<float>(std::sin(now * 5.0));
    }
    // The glow above has to be served with the map closed, since Find closes it; the rest is for
    // an open map.
    if (!mapOpen()) return;
    // A door swinging (closing by itself) while the map is up.
    if (doorSignature() != doorSignature_) draw();
    placeMarker();
    refreshFind();
}

void HouseMap::describe(TypeBuilder<HouseMap>& b) {
    b.field("findTarget", &HouseMap::findTarget).field("roomLines", &HouseMap::roomLines);
    b.field("dotsShown", &HouseMap::dotsShown).field("panel", &HouseMap::panel);
    b.field("doorsOpen", &HouseMap::doorsOpen);
    // Worked out at each read, as no member stores it.
    b.field("mapOpen", [](const HouseMap& m) { return FieldValue(m.mapOpen()); });
    b.op("OpenHouseMap", &HouseMap::OpenHouseMap).op("OpenMapFromTablet", &HouseMap::OpenMapFromTablet);
    b.op("CloseHouseMap", &HouseMap::CloseHouseMap).op("BackKey", &HouseMap::BackKey).op("Find", &HouseMap::Find);
}

}  // namespace rv::game
