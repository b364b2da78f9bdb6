#pragma once
// What the play scene's builders and hooks, the game's helpers and the tests see of the play
// controller: its eight state parts and the controller as the target of buttons and calls by
// name. Made from the controller (play_parts.cpp) without its header, so that a change to the
// controller's operations rebuilds none of them. It is a handle: a copy points at the same
// parts, a const one still lets them be changed, and it lives as long as the controller.
#include <optional>

namespace rv {
class Component;
class Engine;
class Object;
}  // namespace rv

namespace rv::game {

class rayCastSript;
struct TaskState;
struct LookState;
struct ActivityState;
struct PanelState;
struct TutorialState;
struct MailState;
struct ShopState;
struct AdState;

class PlayParts {
public:
    // Not explicit: a helper that takes the parts is called with the controller itself.
    PlayParts(rayCastSript& controller);

    TaskState& taskState() const { return *taskState_; }
    LookState& lookState() const { return *lookState_; }
    ActivityState& activityState() const { return *activityState_; }
    PanelState& panelState() const { return *panelState_; }
    TutorialState& tutorialState() const { return *tutorialState_; }
    MailState& mailState() const { return *mailState_; }
    ShopState& shopState() const { return *shopState_; }
    AdState& adState() const { return *adState_; }

    // The controller as the target of a button, a toggle or a call by name.
    Component* target() const { return target_; }
    // The object the controller sits on (the main camera's first child), and its engine.
    Object& object() const;
    Engine& engine() const;
    // The controller itself, for what calls its operations (that includes its header).
    rayCastSript& controller() const { return *controller_; }
    // The button click, as the sound setting has it.
    void ClickSound() const;

private:
    rayCastSript* controller_;
    Component* target_;
    TaskState* taskState_;
    LookState* lookState_;
    ActivityState* activityState_;
    PanelState* panelState_;
    TutorialState* tutorialState_;
    MailState* mailState_;
    ShopState* shopState_;
    AdState* adState_;
};

// The parts of the scene's one controller; nothing when the scene has none.
std::optional<PlayParts> findPlayParts(Engine& engine);
// The parts of the controller on the object; nothing when it carries none.
std::optional<PlayParts> playPartsOn(const Object& object);

}  // namespace rv::game
