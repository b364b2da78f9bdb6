/*
 * Declares the host through which a scenario steps, controls and inspects a running game. It holds
 * a reference to the Runtime and no state of its own, so results reflect the game at the moment of
 * the call. A typical use finds an object, acts on its handle, runs frames to let the game respond
 * and then reads the outcome. Actions that can fail return a Result with a message, while several
 * readings use an empty optional or zero instead.
 */
#pragma once
// The scenario runner's view of the running game: input goes in through the same queue as a
// player's, readings come from the scene, the store and the services' records.
#include "app/runtime.h"
#include "app/scenario/host.h"

namespace rv {
class Component;
class Object;
}  // namespace rv

namespace rv::app {

class GameHost : public ScenarioHost {
public:
    // The runtime is borrowed and must outlive the host.
    explicit GameHost(Runtime& rt) : rt_(rt) {}

    void runFrame() override;
    double frameSeconds() const override;
    ScreenSize screenSize() const override;
    void pointerDown(int pointerId, ScreenPoint p) override;
    void pointerMove(int pointerId, ScreenPoint p) override;
    void pointerUp(int pointerId, ScreenPoint p) override;
    Result<void> keyDown(const std::string& name) override;
    Result<void> padConnected(bool connected) override;
    Result<void> padButton(const std::string& name, bool down) override;
    Result<void> padAxis(const std::string& name, float value) override;
    std::string focusName() override;
    Result<void> keyUp(const std::string& name) override;
    Result<ScreenPoint> joystickCentre() override;
    float joystickRange() override;
    // n counts from zero among the controls that can be pressed at present.
    Result<void> press(const std::string& operation, int n) override;
    Result<void> call(const std::string& operation, const rv::Value& arg) override;
    Result<void> send(ObjectHandle object, const std::string& operation, const rv::Value& arg) override;
    // Without a yaw the player keeps facing the same way.
    Result<void> teleport(float x, float y, float z, std::optional<float> yaw) override;
    Result<void> seed(std::uint32_t value) override;
    // Angles are in degrees, with positive pitch looking up.
    Result<void> look(float pitch, float yaw) override;
    Result<void> aim(ObjectHandle object) override;
    // The distance is a wish: nearby distances are tried when no spot at the first one will do.
    Result<void> approach(ObjectHandle object, float distance) override;
    void prefSetInt(const std::string& key, int value) override;
    void prefSetString(const std::string& key, const std::string& value) override;
    void prefDelete(const std::string& key) override;
    // Gives an empty handle when nothing matches.
    ObjectHandle findObject(const Target& target) override;
    Result<ScreenPoint> screenPoint(ObjectHandle object) override;
    Result<ScenarioValue> objectProperty(ObjectHandle object, ObjectProperty p) override;
    ObjectHandle child(ObjectHandle object, int n) override;
    Result<FieldRead> controllerField(const std::string& name) override;
    Result<FieldRead> componentField(const std::string& type, const std::string& name) override;
    Result<void> focus(bool gained) override;
    std::optional<int> prefInt(const std::string& key) override;
    std::optional<float> prefFloat(const std::string& key) override;
    std::optional<std::string> prefString(const std::string& key) override;
    bool prefHas(const std::string& key) override;
    Result<PlayerState> player() override;
    std::optional<std::string> selected() override;
    int countTag(const std::string& tag) override;
    int countName(const std::string& name) override;
    Result<std::string> prompt() override;
    Result<int> coins() override;
    double time() override;
    int logCount(const std::string& text) override;
    // Matches the end of an event's id, so a shared prefix can be left out.
    int eventCount(const std::string& idSuffix) override;
    int adCount(const std::string& kind) override;
    int urlCount() override;
    std::optional<std::string> lastUrl() override;
    int shareCount() override;
    std::optional<ShareRecord> lastShare() override;
    int vibrationCount() override;
    int soundCount(const std::string& clip) override;
    std::string dump(DumpKind kind) override;
    Result<void> screenshot(const std::string& path) override;

    // The player's body (the object the walker moves) and camera; null when the scene has none.
    Object* playerBody();
    Object* playerCamera();
    // The play controller, the one component of type "rayCastSript"; null outside play.
    Component* controller();

private:
    // Shared by controllerField and componentField, which differ only in how they find the
    // component.
    Result<FieldRead> fieldOf(const Component& c, const std::string& name, const std::string& owner);
    // Shared by aim and approach; the camera may be null, and the body's position then serves as
    // the eye.
    Result<void> pointAt(Object& body, Object* camera, const glm::vec3& target);
    std::string dumpScene();
    std::string dumpPrefs();
    std::string dumpTasks();

    Runtime& rt_;
};

// The first component on o (or null) whose type is called typeName.
Component* componentNamed(const Object& o, std::string_view typeName);

}  // namespace rv::app
