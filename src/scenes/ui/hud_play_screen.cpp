// The middle of the play screen: what the player aims with and what answers them.
#include "game/core/look_state.h"
#include "game/core/ray_cast_sript.h"
#include "game/tasks/task_state.h"
#include "game/text/texts.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/ui/hud_parts.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes::hud {

using namespace style;

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};

// The action prompt: a dark pill low on the screen, just above the joystick and the tool row,
// clear of the crosshair and of the patch being worked on around it; the controller writes
// its text.
void buildPrompt(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Image& pill = card(engine, "actionCall_textPanel", canvas, {0.5f, 0.f}, {0, 300}, {980, 104}, CardKind::Dark);
    pill.color = {1, 1, 1, 0.88f};
    pill.raycastTarget = false;  // the look field under it must still take taps
    Text& t = label(engine, "text", pill.object(), kCentre, {0, 4}, {920, 80}, "", font::body, color::textOnDark,
                    TextAnchor::MiddleCenter, true);
    t.wrap = false;
    c.lookState().actionCall_textPanel = &pill.object();
    c.lookState().text = &t;
    pill.object().setActive(false);
}

// The room banner waits below the screen; finishing a room slides it up (world pixels).
void buildBanner(Engine& engine, Object& canvas, game::rayCastSript& c) {
    // Tall enough for a room name that takes two lines.
    Image& banner = card(engine, "TaskCompleteNotify", canvas, {0.5f, 0.f}, {0, -260}, {1100, 170});
    banner.raycastTarget = false;
    image(engine, "Star", banner.object(), {0.f, 0.5f}, {84, 6}, {96, 96}, "UI/Star");
    Text& line = label(engine, "Text", banner.object(), kCentre, {0, 4}, {800, 136},
                       game::txf("tasks.room_done", game::tx("tasks.this_room")), font::body, color::text,
                       TextAnchor::MiddleCenter, true);
    line.wrap = true;
    image(engine, "Star", banner.object(), {1.f, 0.5f}, {-84, 6}, {96, 96}, "UI/Star");
    c.taskState().TaskCompleteNotify = &banner.object();
    banner.object().setActive(false);
}

// The greeting picture pops from scale 0 over the crosshair when a row is finished.
void buildGreeting(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Image& g = image(engine, "greetings", canvas, kCentre, {0, 150}, {460, 460}, "Greetings/Greeting1");
    g.object().transform().setLocalScale(glm::vec3(0.f));
    c.taskState().greetings = &g.object();
}

}  // namespace

void buildPlayScreen(Engine& engine, Object& canvas, game::rayCastSript& c) {
    Image& cross = image(engine, "Crosshair", canvas, kCentre, {0, 0}, {56, 56}, "UI/Crosshair");
    (void)cross;
    buildPrompt(engine, canvas, c);
    buildGreeting(engine, canvas, c);
    buildBanner(engine, canvas, c);
}

}  // namespace rv::scenes::hud
