#pragma once
// The house map: the floor plan of the house in play, drawn from its plan, with each room's
// name and how much of its work is done, the doors (a closed one as a line, an open one as a
// gap with its leaf at its angle), and where the player stands and looks.
// A room three quarters done shows its open jobs as dots of their kind. "Find" makes the
// nearest open job glow through the walls for a few seconds, then waits a little before it
// can be used again. The map opens from the HUD and from the tablet, like every other panel.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv {
class Button;
class RectTransform;
class Text;
}  // namespace rv

namespace rv::game {

class HousePlan;
class rayCastSript;

class HouseMap : public ComponentT<HouseMap> {
public:
    // ---- set by the scene ----------------------------------------------------------------
    Ref<Object> panel;
    Ref<RectTransform> planArea;  // the plan is drawn to fit this rect, centred
    // Templates, copied into planArea: a room (child 0 its floor, child 1 its label), an
    // opening, a dot; and the player's arrow (pointing down in its art).
    Ref<Object> roomTemplate, openingTemplate, dotTemplate;
    Ref<RectTransform> playerMarker;
    Ref<Button> findButton;
    Ref<Text> findNote;

    // The colour of an open job's dot, by kind: trash, dirt, window, wall.
    static constexpr glm::vec4 kDotColours[] = {
        {0.72f, 0.45f, 0.22f, 1.f}, {0.45f, 0.72f, 0.20f, 1.f}, {0.22f, 0.62f, 0.98f, 1.f}, {0.95f, 0.36f, 0.45f, 1.f}};

    // ---- tuning ----------------------------------------------------------------------------
    float glowSeconds = 5.f;
    float findWait = 12.f;  // from one Find to the next

    // ---- state, read by name --------------------------------------------------------------
    std::string findTarget;              // the item glowing (its name), "" when none
    std::vector<std::string> roomLines;  // the rooms' labels as drawn, in plan order
    int dotsShown = 0;
    int doorsOpen = 0;  // open doors drawn with their leaf

    void update() override;

    void OpenHouseMap();  // the HUD's map button
    void OpenMapFromTablet();
    void CloseHouseMap();
    void BackKey();
    void Find();
    bool mapOpen() const;
    // The glow is stopped (house left, a new game).
    void stopGlow();

    static void describe(TypeBuilder<HouseMap>& b);

private:
    rayCastSript* controller() const;
    const HousePlan* plan() const;
    void open(bool fromTablet);
    void draw();
    void placeMarker();
    void refreshFind();
    glm::vec2 toMap(glm::vec2 world) const;
    void drawLeaf(Object& area, Object& leaf);
    std::string doorSignature() const;  // every door leaf's angle, to see one move

    mutable Ref<rayCastSript> controller_;
    bool fromTablet_ = false;
    Ref<Object> house_;
    Ref<Object> target_;
    double glowUntil_ = -1, readyAt_ = 0;
    glm::vec2 origin_{0.f};  // the plan's south-west corner
    glm::vec2 offset_{0.f};  // where it lands in planArea (from its centre)
    float scale_ = 1.f;      // map units a metre
    std::string doorSignature_;
};

}  // namespace rv::game
