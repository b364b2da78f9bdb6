/*
 * Drives a running game on behalf of a scenario and reads back its state, all through one Runtime.
 * Pointer, key and pad calls push events onto the UI's input queue, while press, call and send
 * reach buttons and components directly. Objects travel to and from the caller as handles, which
 * findObject and child give out and later calls turn back into pointers. The player's body, the
 * camera and the play controller are looked up again on each use, so no pointer to them is kept
 * between calls. Moves of the player end with a "PlayTestMoved" message to the body.
 */
#include "app/game_host.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <sstream>

#include "game/core/pref_keys.h"
#include "platform/audio/audio_backend.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_system.h"
#include "platform/scene/layers.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_system.h"

namespace rv::app {
namespace {

// A handle is a bare pointer that owns nothing, so it is usable only while the object it names
// still exists. An empty handle comes back as null, which callers test before using it.
Object* obj(ObjectHandle h) { return static_cast<Object*>(const_cast<void*>(h.ptr)); }
ObjectHandle handle(const Object* o) { return ObjectHandle{o}; }

glm::vec2 gl(ScreenPoint p) { return {p.x, p.y}; }

// The centre of what an object shows or occupies in the world.
std::optional<Bounds> worldBounds(Object& o) {
    std::optional<Bounds> b;
    // Widens the running box to take in another one. The first box is copied as it is, because
    // starting from a zero box would drag the world origin into the result.
    auto grow = [&](const Bounds& x) {
        if (!b) b = x;
        else b = Bounds::fromMinMax(glm::min(b->min(), x.min()), glm::max(b->max(), x.max()));
    };
    // Enabled renderers decide the box, so aiming goes for what is visible. Colliders are
    // consulted only when no renderer contributed, for example for an invisible trigger volume.
    // With neither, the result is empty and callers fall back to the transform's position.
    for (auto* r : o.getComponentsInChildren<MeshRenderer>())
        if (r->enabled()) {
            const Aabb a = r->bounds();
            grow(Bounds::fromMinMax(a.min, a.max));
        }
    if (!b)
        for (auto* c : o.getComponentsInChildren<Collider>())
            if (c->enabled()) grow(c->bounds());
    return b;
}

// Turns a component's field into a value a scenario can compare. The visitor needs an overload for
// each alternative of FieldValue, so a new alternative needs a decision here on how it reads.
ScenarioValue fromField(const FieldValue& f) {
    struct V {
        ScenarioValue operator()(std::monostate) const { return {}; }
        ScenarioValue operator()(bool b) const { return b; }
        ScenarioValue operator()(int i) const { return i; }
        ScenarioValue operator()(float x) const { return x; }
        ScenarioValue operator()(const std::string& s) const { return s; }
        ScenarioValue operator()(const glm::vec3& v) const { return v; }
        // Each element is followed by a slash, the last one included, so {"a", "b"} reads as
        // "a/b/" and an empty list as an empty string. Integer lists follow the same form: {1, 2}
        // gives "1/2/".
        ScenarioValue operator()(const std::vector<std::string>& l) const {
            std::string s;
            for (auto& e : l) s += e + "/";
            return s;
        }
        ScenarioValue operator()(const std::vector<int>& l) const {
            std::string s;
            for (int e : l) s += std::to_string(e) + "/";
            return s;
        }
        ScenarioValue operator()(FieldCount c) const { return c.n; }
        // An object reference reads as the object's name, and a null one as an empty value, so a
        // scenario can tell the two apart. fieldOf passes the object itself on separately.
        ScenarioValue operator()(const Ref<Object>& o) const { return o ? ScenarioValue(o->name()) : ScenarioValue(); }
    };
    return std::visit(V{}, f);
}

}  // namespace

// Compares the type name exactly, case included, and goes by component index, so the lowest index
// wins when two components share a type.
Component* componentNamed(const Object& o, std::string_view typeName) {
    for (int i = 0; i < o.componentCount(); ++i)
        if (Component* c = o.component(i); c && c->typeName() == typeName) return c;
    return nullptr;
}

// ---- time, screen, input ---------------------------------------------------------------

void GameHost::runFrame() { rt_.virtualFrame(); }
// The length of one step follows from the configured rate and not from a clock: at 60 frames per
// second it is 1/60, about 0.0167 seconds.
double GameHost::frameSeconds() const { return 1.0 / rt_.options().fps; }
ScreenSize GameHost::screenSize() const {
    auto& info = rt_.services().appInfo();
    return {info.screenWidth(), info.screenHeight()};
}

// A negative id stands for the mouse, and zero or above is a touch with that id. Down, move and up
// must use the same id, or the release will belong to a different pointer than the press.
void GameHost::pointerDown(int id, ScreenPoint p) {
    rt_.ui().input().push(id < 0 ? InputEvent::mouseDown(gl(p)) : InputEvent::touchDown(id, gl(p)));
}
void GameHost::pointerMove(int id, ScreenPoint p) {
    rt_.ui().input().push(id < 0 ? InputEvent::mouseMove(gl(p)) : InputEvent::touchMove(id, gl(p)));
}
void GameHost::pointerUp(int id, ScreenPoint p) {
    rt_.ui().input().push(id < 0 ? InputEvent::mouseUp(gl(p)) : InputEvent::touchUp(id, gl(p)));
}

// The name is checked before anything is queued, so a misspelt key fails with a message and leaves
// the input queue untouched. keyUp, padButton and padAxis work the same way.
Result<void> GameHost::keyDown(const std::string& name) {
    Key k = keyFromName(name);
    if (k == Key::Unknown) return fail("unknown key \"" + name + "\"");
    rt_.ui().input().push(InputEvent::keyDown(k));
    return {};
}
Result<void> GameHost::keyUp(const std::string& name) {
    Key k = keyFromName(name);
    if (k == Key::Unknown) return fail("unknown key \"" + name + "\"");
    rt_.ui().input().push(InputEvent::keyUp(k));
    return {};
}

Result<void> GameHost::padConnected(bool connected) {
    rt_.ui().input().push(InputEvent::pad(connected ? InputEventType::PadConnected : InputEventType::PadDisconnected));
    return {};
}
Result<void> GameHost::padButton(const std::string& name, bool down) {
    const PadButton b = padButtonFromName(name);
    if (b == PadButton::Unknown) return fail("unknown pad button \"" + name + "\"");
    rt_.ui().input().push(down ? InputEvent::padButtonDown(b) : InputEvent::padButtonUp(b));
    return {};
}
Result<void> GameHost::padAxis(const std::string& name, float value) {
    const PadAxis a = padAxisFromName(name);
    if (a == PadAxis::Unknown) return fail("unknown pad axis \"" + name + "\"");
    rt_.ui().input().push(InputEvent::padAxisMotion(a, value));
    return {};
}
std::string GameHost::focusName() { return rt_.ui().focus().focusedName(); }

Result<ScreenPoint> GameHost::joystickCentre() {
    auto* j = rt_.engine().findObjectOfType<Joystick>();
    if (!j) return fail("no joystick is showing");
    const glm::vec2 c = j->screenCenter();
    return ScreenPoint{c.x, c.y};
}
// Takes the larger of the two screen radii, so an ellipse of 80 by 60 gives 80. Without a joystick
// it returns 0 instead of failing, unlike joystickCentre, so callers must be ready for a zero
// range.
float GameHost::joystickRange() {
    auto* j = rt_.engine().findObjectOfType<Joystick>();
    return j ? std::max(j->screenRadius().x, j->screenRadius().y) : 0.f;
}

// ---- operations ------------------------------------------------------------------------

Result<void> GameHost::press(const std::string& operation, int n) {
    // n counts matches from zero in visiting order, with an object's buttons before its toggles.
    // With n = 1 and two matching buttons, the first sees 0 and raises seen to 1, and the second
    // equals n and is taken. Controls that are inactive or not interactable are not counted, so
    // the numbering follows what could be pressed at this moment.
    Object* found = nullptr;
    int seen = 0;
    rt_.engine().visit([&](Object& o) {
        if (found || !o.activeInHierarchy()) return false;
        for (auto* b : o.getComponents<Button>())
            if (b->isActiveAndEnabled() && b->interactable() && b->onClick().callsOperation(operation) && seen++ == n)
                found = &o;
        for (auto* t : o.getComponents<Toggle>())
            if (!found && t->isActiveAndEnabled() && t->interactable() &&
                t->onValueChanged().callsOperation(operation) && seen++ == n)
                found = &o;
        return !found;
    });
    // seen holds the number of matches met when the search fails, so the message tells an
    // operation with no button from an index that is too high.
    if (!found)
        return fail("no active, interactable button or toggle calls " + operation +
                    (n > 0 ? " (wanted number " + std::to_string(n) + ", found " + std::to_string(seen) + ")" : ""));
    // The click goes through the event system and not straight to the operation, so whatever else
    // is bound to the control responds as well.
    rt_.ui().events().simulateClick(*found);
    return {};
}

// The type name must stay spelled exactly as the component reports it. An object that is inactive
// in the hierarchy has no active descendants, so the search can drop a branch at its first
// inactive object; the test of found makes later visits do nothing once there is a match.
Component* GameHost::controller() {
    Component* found = nullptr;
    rt_.engine().visit([&](Object& o) {
        if (found || !o.activeInHierarchy()) return false;
        found = componentNamed(o, "rayCastSript");
        return !found;
    });
    return found;
}

// Looks the operation up in the type information first, so that a wrong name becomes an error for
// the scenario. The call itself reports nothing back, so success means only that the operation was
// invoked.
Result<void> GameHost::call(const std::string& operation, const rv::Value& arg) {
    Component* c = controller();
    if (!c) return fail("there is no play controller in this scene");
    if (!c->typeInfo().findOperation(operation)) return fail("the play controller has no operation " + operation);
    c->call(operation, arg);
    return {};
}

Result<void> GameHost::send(ObjectHandle h, const std::string& operation, const rv::Value& arg) {
    Object* o = obj(h);
    if (!o) return fail("no such object");
    if (!o->sendMessage(operation, arg))
        return fail("no component of \"" + o->name() + "\" has an operation " + operation);
    return {};
}

// ---- the player ------------------------------------------------------------------------

Object* GameHost::playerBody() {
    // Two full passes, so that a FirstPersonController anywhere in the active scene wins over a
    // plain CharacterController that would be visited earlier. The second pass serves scenes whose
    // player has only the capsule.
    Object* found = nullptr;
    rt_.engine().visit([&](Object& o) {
        if (found || !o.activeInHierarchy()) return false;
        if (componentNamed(o, "FirstPersonController")) found = &o;
        return !found;
    });
    if (found) return found;
    rt_.engine().visit([&](Object& o) {
        if (found || !o.activeInHierarchy()) return false;
        if (o.getComponent<CharacterController>()) found = &o;
        return !found;
    });
    return found;
}

// This is the scene's main camera, which need not belong to the player's body; look tests that
// before it tilts the camera.
Object* GameHost::playerCamera() {
    Camera* cam = Camera::main(rt_.engine());
    return cam ? &cam->object() : nullptr;
}

Result<void> GameHost::seed(std::uint32_t value) {
    rt_.engine().random().seed(value);
    return {};
}

// The position is that of the body's transform and not of its feet. With a capsule 1.8 high
// centred on the transform, standing on a floor at y = 0 needs a y of about 0.9.
Result<void> GameHost::teleport(float x, float y, float z, std::optional<float> yaw) {
    Object* body = playerBody();
    if (!body) return fail("there is no player in this scene");
    body->transform().setPosition({x, y, z});
    if (yaw) {
        // Only the turn about the vertical axis is replaced; the other two angles are written back
        // as they were read.
        glm::vec3 e = body->transform().eulerAngles();
        body->transform().setEulerAngles({e.x, *yaw, e.z});
    }
    // Physics has to take over the new position before the next query, or casts and overlaps would
    // still find the player's colliders at the old place.
    rt_.physics().syncTransforms();
    body->sendMessage("PlayTestMoved");
    return {};
}

// Both angles are in degrees and absolute. The body takes the yaw and loses any tilt it had, while
// the camera takes the pitch, so walking direction stays level.
Result<void> GameHost::look(float pitch, float yaw) {
    Object* body = playerBody();
    if (!body) return fail("there is no player in this scene");
    body->transform().setEulerAngles({0, yaw, 0});
    // Pitch is positive upwards but a positive x rotation tips the camera down, hence the minus: a
    // pitch of 30 becomes a local x angle of -30. A camera that is the body itself or hangs
    // elsewhere is left alone, and the pitch is then not applied.
    if (Object* cam = playerCamera(); cam && cam != body && cam->isChildOf(*body))
        cam->transform().setLocalEulerAngles({-pitch, 0, 0});
    // The walker keeps look targets of its own; it takes the new view from the transforms.
    body->sendMessage("PlayTestMoved");
    return {};
}

// Works out the angles from the eye to the target and hands them to look. The eye is the camera
// where there is one, so the camera must already be at its resting place when this is called.
Result<void> GameHost::pointAt(Object& body, Object* camera, const glm::vec3& target) {
    const glm::vec3 eye = camera ? camera->transform().position() : body.transform().position();
    const glm::vec3 d = target - eye;
    // Without a distance there is no direction to turn to, so this case fails instead of turning
    // the player to an arbitrary angle.
    if (glm::length(d) < 1e-4f) return fail("the player stands at the target");
    // Yaw 0 faces +z and 90 faces +x, which is why x comes first. For d = (1, 0, 1) this gives yaw
    // 45 and pitch 0, and for d = (0, 1, 1) yaw 0 and pitch 45.
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const float pitch = glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
    return look(pitch, yaw);
}

// Turns the player on the spot towards the centre of what the object shows. It does not check
// whether anything stands in between; approach does that.
Result<void> GameHost::aim(ObjectHandle h) {
    Object* o = obj(h);
    if (!o) return fail("no such object");
    Object* body = playerBody();
    if (!body) return fail("there is no player in this scene");
    auto b = worldBounds(*o);
    body->sendMessage("PlayTestMoved");  // aim from the view at rest
    return pointAt(*body, playerCamera(), b ? b->center : o->transform().position());
}

// Searches rings of points around the target for a spot with floor, room for the capsule and a
// clear line of sight, then moves the player there and turns to the target. The player is not
// moved until a spot has been chosen, so a failed search leaves the position as it was.
Result<void> GameHost::approach(ObjectHandle h, float distance) {
    Object* target = obj(h);
    if (!target) return fail("no such object");
    Object* body = playerBody();
    if (!body) return fail("there is no player in this scene");
    auto* cc = body->getComponent<CharacterController>();
    PhysicsWorld& physics = rt_.physics();
    // The queries below must see objects where they are now, including ones moved since physics
    // last ran.
    physics.syncTransforms();
    const auto b = worldBounds(*target);
    const glm::vec3 centre = b ? b->center : target->transform().position();
    // The fallback sizes are for a body without a CharacterController, which playerBody can return
    // when it matches by component name alone.
    const float radius = cc ? cc->radius() : 0.35f;
    const float height = cc ? cc->height() : 1.8f;
    const glm::vec3 offset = cc ? cc->center() : glm::vec3(0.f);
    Object* cam = playerCamera();
    // Height of the eye above the feet, measured from the present pose. With the body at y = 1.0,
    // no offset and height 1.8, the feet are at 0.1, so a camera at 1.7 gives 1.6. Without a
    // camera it is 0.9 of the height.
    const float eyeAbove =
        cam ? cam->transform().position().y - (body->transform().position().y + offset.y - height / 2) : height * 0.9f;
    const glm::vec3 from = body->transform().position();
    const float horizontalReach = b ? std::max(b->extents.x, b->extents.z) : 0.f;

    struct Spot {
        glm::vec3 feet;
        float score;
    };
    std::optional<Spot> best;
    const int floorMask = Layers::mask({"Floor"});
    // What the game's look ray sees: a movable piece in front of the object takes the look.
    const int lookMask = Layers::mask({"Objects", "Bucket"});
    // The requested distance is tried first, then others further out and closer in. The order
    // matters, because the search stops after the first ring that yields a spot.
    for (float extra : {0.f, 0.4f, -0.3f, 0.8f, -0.6f, -0.45f}) {
        // The requested part never drops below 0.6, and half of the object's wider horizontal
        // half-size is added so large objects are not crowded. For distance 1.5 and half-size 0.4
        // the first ring is 1.7, and the one for -0.6 is 1.1.
        const float dist = std::max(0.6f, distance + extra) + horizontalReach * 0.5f;
        for (int i = 0; i < 36; ++i) {
            // Thirty-six directions, ten degrees apart, starting at +z.
            const float a = glm::radians(10.f * static_cast<float>(i));
            const glm::vec3 p = centre + glm::vec3(std::sin(a), 0, std::cos(a)) * dist;
            // Cast from the target's height (inside its room, under the ceiling), looking for
            // the floor itself where a house has one, so a table is never taken for floor.
            const glm::vec3 top{p.x, centre.y + 0.3f, p.z};
            auto floor = physics.raycast(top, {0, -1, 0}, 6.f, floorMask, false);
            if (!floor) floor = physics.raycast(top, {0, -1, 0}, 6.f, ~0, false);
            // Requires a surface that is close to level. A normal with y below 0.7 means a slope
            // steeper than about 45 degrees.
            if (!floor || floor->normal.y < 0.7f) continue;
            const glm::vec3 feet = floor->point;
            if (feet.y > centre.y + 0.5f) continue;  // on top of something
            // Room for the capsule (a little above the floor so the floor itself is not hit).
            const glm::vec3 mid = feet + glm::vec3(0, height / 2 + 0.05f, 0);
            bool blocked = false;
            // Movable pieces rest as triggers but turn solid when the player touches them, so
            // they count; other triggers (room and door volumes) do not.
            for (Collider* c :
                 physics.overlapBox(mid, {radius, height / 2 - 0.02f, radius}, glm::quat(1, 0, 0, 0), ~0, true)) {
                // The player is still at the old place and may overlap a candidate nearby, so its
                // own colliders must not block it. The target gets no such exception, so a spot
                // inside the target's solid colliders is rejected.
                if (&c->object() == body || c->object().isChildOf(*body)) continue;
                if (c->isTrigger() && !((1 << c->object().layer()) & lookMask)) continue;
                blocked = true;
            }
            if (blocked) continue;
            // Nothing solid, and nothing the look ray would stop at, between the eye and where the
            // sight line first meets the object (the player's own colliders are not in the way).
            const glm::vec3 eye = feet + glm::vec3(0, eyeAbove, 0);
            // This cannot be zero, since each ring lies at least 0.6 away from the centre
            // horizontally; normalize below relies on that.
            const glm::vec3 d = centre - eye;
            std::optional<float> meets;
            float firstSolid = std::numeric_limits<float>::max();
            // The ray runs 0.5 past the centre, so it can still meet a target whose collider
            // starts a little behind its visible middle.
            for (const RaycastHit& hit : physics.raycastAll(eye, glm::normalize(d), glm::length(d) + 0.5f, ~0, true)) {
                if (!hit.object || hit.object == body || hit.object->isChildOf(*body)) continue;
                if (hit.object == target || hit.object->isChildOf(*target)) {
                    if (!meets) meets = hit.distance;
                } else if ((hit.collider && !hit.collider->isTrigger()) || ((1 << hit.object->layer()) & lookMask)) {
                    firstSolid = std::min(firstSolid, hit.distance);
                }
            }
            // A target without a collider on the sight line is never met, so such spots are
            // rejected. The 0.01 allows for something flush with the target's surface: with the
            // target met at 1.50, an obstacle at 1.495 is accepted and one at 1.40 is not.
            if (!meets || firstSolid < *meets - 0.01f) continue;
            // Within one ring the first term is the same for all spots, so the spot nearest to the
            // player's present position wins. Equal scores keep the earlier angle.
            const float score = std::abs(extra) * 10.f + glm::distance(feet, from) * 0.1f;
            if (!best || score < best->score) best = Spot{feet, score};
        }
        if (best) break;
    }
    if (!best) return fail("no spot near \"" + target->name() + "\" where the player fits and sees it");
    // Turns feet height into transform height and leaves a gap of 0.02 so the capsule does not
    // start inside the floor. With height 1.8 and no offset the transform ends 0.92 above the
    // floor; with an offset of 0.9 it ends 0.02 above.
    const glm::vec3 bodyPos = best->feet + glm::vec3(0, height / 2 - offset.y + 0.02f, 0);
    body->transform().setPosition(bodyPos);
    physics.syncTransforms();
    body->sendMessage("PlayTestMoved");  // the view at rest before aiming from it
    return pointAt(*body, cam, centre);
}

void GameHost::prefSetInt(const std::string& key, int value) { rt_.prefs().setInt(key, value); }
void GameHost::prefSetString(const std::string& key, const std::string& value) { rt_.prefs().setString(key, value); }
void GameHost::prefDelete(const std::string& key) { rt_.prefs().deleteKey(key); }

// ---- objects ---------------------------------------------------------------------------

ObjectHandle GameHost::findObject(const Target& t) {
    Engine& e = rt_.engine();
    // Each kind yields an empty handle when nothing matches; the caller decides whether that is an
    // error.
    switch (t.kind) {
        case TargetKind::Name: {
            if (Object* o = e.findObject(t.text)) return handle(o);
            // An inactive object is still worth reading (.active == false).
            Object* found = nullptr;
            e.visit([&](Object& o) {
                if (!found && o.name() == t.text) found = &o;
                return !found;
            });
            return handle(found);
        }
        case TargetKind::Tag: {
            Object* body = playerBody();
            // Several objects may share a tag, so the one nearest to the player is taken, or
            // nearest to the world origin when there is no player. At equal distance the first one
            // visited stays.
            const glm::vec3 from = body ? body->transform().position() : glm::vec3(0.f);
            Object* best = nullptr;
            float bestD = 0;
            e.visit([&](Object& o) {
                if (!o.activeInHierarchy()) return false;
                if (o.compareTag(t.text)) {
                    const float d = glm::distance(o.transform().position(), from);
                    if (!best || d < bestD) best = &o, bestD = d;
                }
                return true;
            });
            return handle(best);
        }
        case TargetKind::Type: {
            Object* found = nullptr;
            e.visit([&](Object& o) {
                if (found || !o.activeInHierarchy()) return false;
                if (componentNamed(o, t.text)) found = &o;
                return !found;
            });
            return handle(found);
        }
    }
    return {};
}

Result<ScreenPoint> GameHost::screenPoint(ObjectHandle h) {
    Object* o = obj(h);
    if (!o) return fail("no such object");
    // Interface elements have a rectangle on the screen already, so the camera is needed only for
    // objects in the world.
    if (auto* rt = o->getComponent<RectTransform>()) {
        const glm::vec2 c = rt->screenRect().center();
        return ScreenPoint{c.x, c.y};
    }
    Camera* cam = Camera::main(rt_.engine());
    if (!cam) return fail("there is no camera to see \"" + o->name() + "\"");
    auto b = worldBounds(*o);
    // Where the picture is drawn on this screen: letterboxed in a portrait window.
    const ScreenSize s = screenSize();
    const glm::ivec4 view = RenderWorld::viewRectFor({s.width, s.height});
    // The camera projects into the size of the drawn picture, and the picture's corner is then
    // added to get window coordinates. If the picture starts at y = 600, a point at 300 within it
    // lands at 900. The zero in the third place keeps the depth intact for the test below.
    const glm::vec3 p = cam->worldToScreenPoint(b ? b->center : o->transform().position(), {view.z, view.w}) +
                        glm::vec3(view.x, view.y, 0.f);
    if (p.z <= 0) return fail("\"" + o->name() + "\" is behind the camera");
    return ScreenPoint{p.x, p.y};
}

// Reads one property of the object as it stands now. A property whose component is missing fails
// with a message, so a scenario does not mistake it for an empty value.
Result<ScenarioValue> GameHost::objectProperty(ObjectHandle h, ObjectProperty p) {
    Object* o = obj(h);
    if (!o) return fail("no such object");
    switch (p) {
        case ObjectProperty::Name: return ScenarioValue(o->name());
        case ObjectProperty::Active: return ScenarioValue(o->activeSelf());
        case ObjectProperty::ActiveInHierarchy: return ScenarioValue(o->activeInHierarchy());
        case ObjectProperty::Tag: return ScenarioValue(o->tag());
        case ObjectProperty::Layer: {
            // A layer without a name is reported by its number, so the result may be text or an
            // integer.
            std::string n = Layers::toName(o->layer());
            return n.empty() ? ScenarioValue(o->layer()) : ScenarioValue(n);
        }
        case ObjectProperty::Text:
        case ObjectProperty::TextSize: {
            Text* t = o->getComponent<Text>();
            // The object's own text comes first, then one found below it, so a button can be asked
            // for its label directly.
            if (!t) t = o->getComponentInChildren<Text>(true);
            if (!t) return fail("\"" + o->name() + "\" has no text");
            if (p == ObjectProperty::TextSize) return ScenarioValue(t->computedLayout().fontSize);
            return ScenarioValue(t->text);
        }
        case ObjectProperty::ChildCount: return ScenarioValue(o->childCount());
        case ObjectProperty::SiblingIndex: return ScenarioValue(o->siblingIndex());
        // Position is in world space, while scale and the y angle below are relative to the
        // parent. Scale reads only the x axis, so it describes the whole object only when the
        // scaling is uniform.
        case ObjectProperty::X: return ScenarioValue(o->transform().position().x);
        case ObjectProperty::Y: return ScenarioValue(o->transform().position().y);
        case ObjectProperty::Z: return ScenarioValue(o->transform().position().z);
        case ObjectProperty::Scale: return ScenarioValue(o->transform().localScale().x);
        case ObjectProperty::EulerY: return ScenarioValue(o->transform().localEulerAngles().y);
        case ObjectProperty::Alpha: {
            // A graphic's own colour takes precedence over a mesh material. The material read is
            // the shared one, so other objects that use it show the same alpha.
            if (auto* g = o->getComponent<Graphic>()) return ScenarioValue(g->color.a);
            if (auto* r = o->getComponent<MeshRenderer>(); r && r->sharedMaterial())
                return ScenarioValue(r->sharedMaterial()->color.a);
            return fail("\"" + o->name() + "\" has no image, text or material");
        }
        case ObjectProperty::Sprite: {
            auto* i = o->getComponent<Image>();
            if (!i) return fail("\"" + o->name() + "\" has no image");
            // An image with no sprite gives an empty value and not a failure, which lets a
            // scenario check for exactly that.
            return i->sprite ? ScenarioValue(i->spriteName()) : ScenarioValue();
        }
        case ObjectProperty::Fill: {
            auto* i = o->getComponent<Image>();
            if (!i) return fail("\"" + o->name() + "\" has no image");
            return ScenarioValue(i->fillAmount());
        }
        case ObjectProperty::Enabled: {
            // The first kind found, in this order, answers for the object. If it has both a
            // renderer and a collider, the collider's state is not reported here.
            if (auto* r = o->getComponent<MeshRenderer>()) return ScenarioValue(r->enabled());
            if (auto* c = o->getComponent<Collider>()) return ScenarioValue(c->enabled());
            if (auto* c = o->getComponent<Canvas>()) return ScenarioValue(c->enabled());
            if (auto* g = o->getComponent<Graphic>()) return ScenarioValue(g->enabled());
            return fail("\"" + o->name() + "\" has no renderer, collider or canvas");
        }
    }
    return fail("unknown property");
}

// An empty handle passes through as an empty handle, so a chain of lookups can run on and be
// checked once at its end.
ObjectHandle GameHost::child(ObjectHandle h, int n) {
    Object* o = obj(h);
    return o ? handle(o->child(n)) : ObjectHandle{};
}

// The type information maps each field name to a function that reads it from a component, so the
// value is fetched at the moment of asking. owner serves only to word the error.
Result<FieldRead> GameHost::fieldOf(const Component& c, const std::string& name, const std::string& owner) {
    auto it = c.typeInfo().fields.find(name);
    if (it == c.typeInfo().fields.end()) return fail(owner + " has no field " + name);
    const FieldValue v = it->second(c);
    FieldRead r{fromField(v), {}};
    // Besides the readable value, an object reference is passed on as a handle, so the scenario
    // can go on to query that object. For other field types the handle stays empty.
    if (auto* ref = std::get_if<Ref<Object>>(&v)) r.object = handle(ref->get());
    return r;
}

Result<FieldRead> GameHost::controllerField(const std::string& name) {
    Component* c = controller();
    if (!c) return fail("there is no play controller in this scene");
    return fieldOf(*c, name, "the play controller");
}

// With several active components of the type, the first one visited answers; an inactive one is
// never used.
Result<FieldRead> GameHost::componentField(const std::string& type, const std::string& name) {
    Component* found = nullptr;
    rt_.engine().visit([&](Object& o) {
        if (found || !o.activeInHierarchy()) return false;
        found = componentNamed(o, type);
        return !found;
    });
    if (!found) return fail("there is no active component of type " + type);
    return fieldOf(*found, name, type);
}

Result<void> GameHost::focus(bool gained) {
    rt_.focusChanged(gained);
    return {};
}

// ---- readings --------------------------------------------------------------------------

std::optional<int> GameHost::prefInt(const std::string& key) {
    // Tests for the key first, so that a missing entry differs from a stored zero. prefFloat and
    // prefString do the same.
    if (!rt_.prefs().hasKey(key)) return std::nullopt;
    return rt_.prefs().getInt(key);
}
std::optional<float> GameHost::prefFloat(const std::string& key) {
    if (!rt_.prefs().hasKey(key)) return std::nullopt;
    return rt_.prefs().getFloat(key);
}
std::optional<std::string> GameHost::prefString(const std::string& key) {
    if (!rt_.prefs().hasKey(key)) return std::nullopt;
    return rt_.prefs().getString(key);
}
bool GameHost::prefHas(const std::string& key) { return rt_.prefs().hasKey(key); }

Result<PlayerState> GameHost::player() {
    Object* body = playerBody();
    if (!body) return fail("there is no player in this scene");
    PlayerState s;
    const glm::vec3 p = body->transform().position();
    s.x = p.x, s.y = p.y, s.z = p.z;
    // The yaw is in world space and degrees, the same measure that look and teleport take.
    s.yaw = body->transform().eulerAngles().y;
    if (Object* cam = playerCamera()) {
        const glm::vec3 f = cam->transform().forward();
        // The upward part of the view direction is the sine of the pitch, so 0.5 reads as 30
        // degrees, positive upwards as in look. Rounding can push it slightly past 1, where asin
        // would give NaN, hence the clamp.
        s.pitch = glm::degrees(std::asin(std::clamp(f.y, -1.f, 1.f)));
    }
    auto* cc = body->getComponent<CharacterController>();
    // A body without a CharacterController always reports false here, since there is nothing to
    // ask.
    s.grounded = cc && cc->isGrounded();
    return s;
}

std::optional<std::string> GameHost::selected() {
    Object* o = rt_.ui().events().selectedObject();
    if (!o) return std::nullopt;
    return o->name();
}

int GameHost::countTag(const std::string& tag) {
    int n = 0;
    rt_.engine().visit([&](Object& o) {
        if (!o.activeInHierarchy()) return false;
        n += o.compareTag(tag) ? 1 : 0;
        return true;
    });
    return n;
}

int GameHost::countName(const std::string& name) {
    int n = 0;
    rt_.engine().visit([&](Object& o) {
        if (!o.activeInHierarchy()) return false;
        n += o.name() == name ? 1 : 0;
        return true;
    });
    return n;
}

// The controller's "text" field refers to an object that carries the text. A missing controller or
// field is an error, but an unset reference or an object without text means there is no prompt and
// gives an empty string.
Result<std::string> GameHost::prompt() {
    auto f = controllerField("text");
    if (!f.ok()) return fail(f.error());
    Object* o = obj(f.value().object);
    if (!o) return std::string();
    Text* t = o->getComponent<Text>();
    return t ? t->text : std::string();
}

// A store without an amount yet counts as zero coins, unlike prefInt, which reports the key as
// missing.
Result<int> GameHost::coins() { return rt_.prefs().getInt(game::pref::kAmount, 0); }
double GameHost::time() { return rt_.engine().time().time(); }
int GameHost::logCount(const std::string& text) { return rt_.engine().log().count(text); }
int GameHost::eventCount(const std::string& s) { return rt_.services().analytics().countEndingWith(s); }
int GameHost::adCount(const std::string& kind) {
    auto k = adKindFromName(kind);
    // An unknown kind gives 0 and no error, so a misspelt kind looks the same as no requests.
    return k ? rt_.services().ads().requestCount(*k) : 0;
}
int GameHost::urlCount() { return rt_.services().urls().count(); }
std::optional<std::string> GameHost::lastUrl() {
    // The count is checked first because there is no last entry before the first one is recorded;
    // lastShare follows the same rule.
    if (rt_.services().urls().count() == 0) return std::nullopt;
    return rt_.services().urls().last();
}
int GameHost::shareCount() { return rt_.services().shareSheet().count(); }
std::optional<ShareRecord> GameHost::lastShare() {
    auto& s = rt_.services().shareSheet();
    if (s.count() == 0) return std::nullopt;
    const auto& l = s.last();
    return ShareRecord{l.text, l.subject, l.file};
}
int GameHost::vibrationCount() { return rt_.services().haptics().vibrationCount(); }
int GameHost::soundCount(const std::string& clip) { return rt_.audio().playCount(clip); }

// ---- output ----------------------------------------------------------------------------

std::string GameHost::dumpPrefs() {
    std::ostringstream out;
    for (const auto& k : rt_.prefs().keys()) {
        auto v = rt_.prefs().value(k);
        out << k << " = " << (v ? formatPrefValue(*v) : std::string()) << " ("
            << (v ? prefTypeName(prefTypeOf(*v)) : "") << ")\n";
    }
    return out.str();
}

std::string GameHost::dumpScene() {
    std::ostringstream out;
    // Held in a std::function because the lambda calls itself for the children. Each level adds
    // two spaces, so a grandchild of a root is indented by four. An inactive object is left out
    // together with everything below it.
    std::function<void(Object&, int)> walk = [&](Object& o, int depth) {
        if (!o.activeInHierarchy()) return;
        out << std::string(static_cast<size_t>(depth) * 2, ' ') << o.name();
        if (!o.compareTag("Untagged")) out << " [tag " << o.tag() << "]";
        if (o.layer() != 0) {
            std::string n = Layers::toName(o.layer());
            out << " [layer " << (n.empty() ? std::to_string(o.layer()) : n) << "]";
        }
        out << "\n";
        for (int i = 0; i < o.childCount(); ++i) walk(*o.child(i), depth + 1);
    };
    for (int i = 0; i < rt_.engine().rootCount(); ++i) walk(*rt_.engine().root(i), 0);
    return out.str();
}

std::string GameHost::dumpTasks() {
    Component* c = controller();
    if (!c) return "there is no play controller in this scene\n";
    // The names are looked up at run time, so one that the controller lacks prints as "(none)" and
    // the remaining lines still appear.
    static const char* names[] = {"trashBagScript_parents",
                                  "trashBagScript_task",
                                  "trashBagScript_tasksDone",
                                  "dirt_parents",
                                  "dirt_task",
                                  "dirt_tasksDone",
                                  "dirt_window_parents",
                                  "dirt_window_task",
                                  "dirt_window_tasksDone",
                                  "plaster_parents",
                                  "plaster_task",
                                  "plaster_tasksDone",
                                  "taskDone",
                                  "totalTasks",
                                  "parentid"};
    std::ostringstream out;
    for (const char* n : names) {
        auto it = c->typeInfo().fields.find(n);
        out << n << " = "
            << (it == c->typeInfo().fields.end() ? std::string("(none)") : fromField(it->second(*c)).text()) << "\n";
    }
    return out.str();
}

std::string GameHost::dump(DumpKind kind) {
    switch (kind) {
        case DumpKind::Prefs: return dumpPrefs();
        case DumpKind::Scene: return dumpScene();
        case DumpKind::Tasks: return dumpTasks();
    }
    return {};
}

// Success means the capture was requested, not that an image has been written. Relative paths go
// under the runtime's screenshot folder, and absolute ones are used as given.
Result<void> GameHost::screenshot(const std::string& path) {
    std::filesystem::path p(path);
    if (p.is_relative()) p = std::filesystem::path(rt_.screenshotFolder()) / p;
    std::error_code ec;
    // Passing an error code keeps a failure to create the folders from throwing; the request is
    // made either way.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    rt_.render().requestCapture(p.string());
    return {};
}

}  // namespace rv::app
