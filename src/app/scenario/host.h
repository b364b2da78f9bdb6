#pragma once
// What a scenario needs from the running game. The frame driver implements this over the real
// engine; tests implement it with a recording fake. The runner only talks to the game through
// here, so every command and value of the language maps to one or two of these calls.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "app/scenario/value.h"
#include "platform/core/value.h"

namespace rv::app {

// Screen pixels, origin at the bottom left, y up.
struct ScreenPoint {
    float x = 0, y = 0;
};

struct ScreenSize {
    int width = 0, height = 0;
};

// How a scenario names an object.
enum class TargetKind {
    Name,  // "NAME" or name:"NAME": the first active object of that name in scene order
    Tag,   // tag:"TAG": the active object with that tag nearest the player
    Type,  // type:TYPE: the first active object carrying a component of that type
};

struct Target {
    TargetKind kind = TargetKind::Name;
    std::string text;
    // As a scenario writes it: "Door", tag:"Coin", type:WindowCleanerScript.
    std::string written() const;
};

// An object as the host knows it. The runner never looks inside; it only holds one for the
// length of a single command, so a raw pointer of the host's is fine.
struct ObjectHandle {
    const void* ptr = nullptr;
    explicit operator bool() const { return ptr != nullptr; }
    friend bool operator==(ObjectHandle, ObjectHandle) = default;
};

// The properties `obj(...)` and `ctl.FIELD` can read.
enum class ObjectProperty {
    Name,
    Active,
    ActiveInHierarchy,
    Tag,
    Layer,
    Text,
    ChildCount,
    SiblingIndex,
    X,
    Y,
    Z,
    Scale,
    EulerY,
    Alpha,
    Sprite,
    Fill,
    Enabled,
    TextSize,
};
// "name", "activeInHierarchy", ...; and back (null when there is no such property).
const char* objectPropertyName(ObjectProperty p);
std::optional<ObjectProperty> objectPropertyFromName(std::string_view name);

// A host answer that can fail with a message for the scenario's author.
struct Failure {
    std::string message;
};
inline Failure fail(std::string message) { return Failure{std::move(message)}; }

template <class T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure f) : error_(std::move(f.message)) {}
    bool ok() const { return value_.has_value(); }
    const T& value() const { return *value_; }
    const std::string& error() const { return error_; }

private:
    std::optional<T> value_;
    std::string error_;
};

// An action that either happened (`return {};`) or could not be carried out.
template <>
class Result<void> {
public:
    Result() = default;
    Result(Failure f) : error_(std::move(f.message)), ok_(false) {}
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    std::string error_;
    bool ok_ = true;
};

// A field of the play controller: its value as `ctl.FIELD` reads it (an object reference reads
// as the object's name, or null) and, when it references an object, component or transform,
// that object so `ctl.FIELD.PROP` can go on from it.
struct FieldRead {
    ScenarioValue value;
    ObjectHandle object;
};

struct PlayerState {
    float x = 0, y = 0, z = 0;
    float yaw = 0;    // the body's Euler y, 0 to 360
    float pitch = 0;  // the camera's angle above the horizon, -90 to 90
    bool grounded = false;
};

struct ShareRecord {
    std::string text, subject, file;
};

enum class DumpKind { Prefs, Scene, Tasks };

class ScenarioHost {
public:
    virtual ~ScenarioHost() = default;

    // Time and screen.
    virtual void runFrame() = 0;
    virtual double frameSeconds() const = 0;  // game seconds one frame lasts (1 / fps)
    virtual ScreenSize screenSize() const = 0;

    // Input, seen by the game on the next frame. Pointer -1 is the mouse, 0 and up fingers.
    virtual void pointerDown(int pointerId, ScreenPoint p) = 0;
    virtual void pointerMove(int pointerId, ScreenPoint p) = 0;
    virtual void pointerUp(int pointerId, ScreenPoint p) = 0;
    // Key names as SDL knows them: Escape, LeftShift, W, Space, Return, F11 ...
    virtual Result<void> keyDown(const std::string& name) = 0;
    virtual Result<void> keyUp(const std::string& name) = 0;
    // The window loses (false) or regains (true) the input focus, as the real window reports it.
    virtual Result<void> focus(bool gained) {
        (void)gained;
        return fail("focus changes cannot be raised here");
    }
    // A virtual game controller: plugged in or out, a button (by SDL's name) down or up, an
    // axis held at a value from -1 to 1. Names are checked when the scenario is read.
    virtual Result<void> padConnected(bool connected) {
        (void)connected;
        return fail("there is no game controller here");
    }
    virtual Result<void> padButton(const std::string& name, bool down) {
        (void)name, (void)down;
        return fail("there is no game controller here");
    }
    virtual Result<void> padAxis(const std::string& name, float value) {
        (void)name, (void)value;
        return fail("there is no game controller here");
    }
    // The on-screen joystick's centre and the pixels from there to the edge of its range;
    // a failure when no joystick is showing.
    virtual Result<ScreenPoint> joystickCentre() = 0;
    virtual float joystickRange() = 0;

    // Operations. press: the n-th active, interactable button or toggle whose listener calls
    // the operation, clicked through the event system and selected.
    virtual Result<void> press(const std::string& operation, int n) = 0;
    // A public operation of the play controller; arg is empty when none was given.
    virtual Result<void> call(const std::string& operation, const rv::Value& arg) = 0;
    virtual Result<void> send(ObjectHandle object, const std::string& operation, const rv::Value& arg) = 0;

    // Play-test shortcuts. Angles in degrees.
    virtual Result<void> teleport(float x, float y, float z, std::optional<float> yaw) = 0;
    virtual Result<void> look(float pitch, float yaw) = 0;
    virtual Result<void> aim(ObjectHandle object) = 0;
    virtual Result<void> approach(ObjectHandle object, float distance) = 0;
    // Seeds the random generator, so what is rolled from here on repeats whatever came before.
    virtual Result<void> seed(std::uint32_t value) {
        (void)value;
        return fail("there is no random generator here");
    }
    virtual void prefSetInt(const std::string& key, int value) = 0;
    virtual void prefSetString(const std::string& key, const std::string& value) = 0;
    virtual void prefDelete(const std::string& key) = 0;

    // Objects. findObject gives a null handle when nothing matches.
    virtual ObjectHandle findObject(const Target& target) = 0;
    // The centre of a UI object's rect, or of a world object's bounds seen by the main camera.
    virtual Result<ScreenPoint> screenPoint(ObjectHandle object) = 0;
    virtual Result<ScenarioValue> objectProperty(ObjectHandle object, ObjectProperty p) = 0;
    // The n-th child, active or not; null when out of range.
    virtual ObjectHandle child(ObjectHandle object, int n) = 0;
    // A failure when the controller has no such field (or there is no controller).
    virtual Result<FieldRead> controllerField(const std::string& name) = 0;
    // A registered field (class-wide ones included) of the first active component of the
    // type; a failure when there is none or it has no such field.
    virtual Result<FieldRead> componentField(const std::string& type, const std::string& name) {
        (void)type, (void)name;
        return fail("component fields cannot be read here");
    }

    // Readings. Preferences read as null (empty) when the key is missing.
    virtual std::optional<int> prefInt(const std::string& key) = 0;
    virtual std::optional<float> prefFloat(const std::string& key) = 0;
    virtual std::optional<std::string> prefString(const std::string& key) = 0;
    virtual bool prefHas(const std::string& key) = 0;
    virtual Result<PlayerState> player() = 0;
    virtual std::optional<std::string> selected() = 0;  // the selected object's name
    // The name of the button or toggle the key or pad focus shows on, "" when none.
    virtual std::string focusName() { return {}; }
    virtual int countTag(const std::string& tag) = 0;    // active objects with the tag
    virtual int countName(const std::string& name) = 0;  // active objects with the name
    virtual Result<std::string> prompt() = 0;            // the action prompt's text
    virtual Result<int> coins() = 0;
    virtual double time() = 0;  // game seconds so far
    virtual int logCount(const std::string& text) = 0;
    virtual int eventCount(const std::string& idSuffix) = 0;
    // kind is one of banner, interstitial, rewarded, rewardedInterstitial, appOpen (checked).
    virtual int adCount(const std::string& kind) = 0;
    virtual int urlCount() = 0;
    virtual std::optional<std::string> lastUrl() = 0;
    virtual int shareCount() = 0;
    virtual std::optional<ShareRecord> lastShare() = 0;
    virtual int vibrationCount() = 0;
    virtual int soundCount(const std::string& clip) = 0;  // by resource path or name

    // Output. A relative screenshot path goes to the screenshot folder; the picture is of the
    // next drawn frame (the runner runs one more frame when a scenario ends right after).
    virtual std::string dump(DumpKind kind) = 0;
    virtual Result<void> screenshot(const std::string& path) = 0;
};

}  // namespace rv::app
