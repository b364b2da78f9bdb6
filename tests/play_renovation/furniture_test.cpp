/*
 * Moves a piece of furniture as a player does: a tap hides the piece and brings up a see-through
 * copy, which can be dragged or turned, and a second tap puts it down or is refused. Reverting
 * ends the move and restores piece and player. The move lives in statics,
 * GlobalValues::cloneobject and originalObject together with rayCastSript::is_Casting, which the
 * tests read directly. PieceInView prepares the scene, and its copy() is null until a tap has
 * started a move.
 */
#include <gtest/gtest.h>

#include "game/activities/activity_state.h"
#include "game/activities/moveable_script.h"
#include "game/core/global_values.h"
#include "game/core/look_state.h"
#include "game/core/ray_cast_sript.h"
#include "game/ui/panel_state.h"
#include "platform/physics/colliders.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "play_renovation/renovation_scene.h"

namespace rv {
namespace {

using game::GlobalValues;
using game::moveableScript;
using testing::RenovationScene;

// A movable piece of the own house, the player standing `distance` from it and looking at it.
struct PieceInView {
    RenovationScene w;
    Object* piece = nullptr;
    // Taken before any tap, so that a test can tell whether the piece came back to where it stood.
    glm::vec3 pos{0.f}, euler{0.f};

    explicit PieceInView(float distance = 1.6f) {
        piece = w.item("moveableObj");
        if (!piece) throw std::runtime_error("no movable piece in the own house");
        pos = piece->transform().position();
        euler = piece->transform().eulerAngles();
        w.run("approach name:\"" + piece->name() + "\" " + std::to_string(distance) + "\nframes 2");
    }
    // Null when no move is under way. copyColour() dereferences it unchecked, so tests assert that
    // it is there first.
    Object* copy() const { return GlobalValues::cloneobject.get(); }
    // The signal the copy shows: the same see-through colour on every material of it.
    glm::vec4 copyColour() const {
        // The first material sets the colour that the others must match. A mismatch returns -1 in
        // all four components, which equals neither signal, so a partly tinted copy fails the
        // caller's comparison.
        const glm::vec4 first = copy()->getComponent<MeshRenderer>()->material()->color;
        for (MeshRenderer* part : copy()->getComponentsInChildren<MeshRenderer>(true))
            for (const auto& m : part->materials())
                if (m->color != first) return glm::vec4(-1.f);  // partly tinted
        EXPECT_LT(first.a, 1.f) << "the copy is see-through";
        // Alpha is checked on its own above and then set to 1, because the signal constants are
        // compared as opaque colours: (r, g, b, 0.5) becomes (r, g, b, 1).
        return glm::vec4(glm::vec3(first), 1.f);
    }
    bool pieceIsTrigger() const { return piece->getComponent<BoxCollider>()->isTrigger(); }
    void tap() { w.run("tap center\nframes 2"); }
};

TEST(Furniture, APieceTakenUpAndPutDownAtOnceStaysWhereItWas) {
    PieceInView p;
    EXPECT_EQ(p.w.prompt(), "Click to start moving the Item");
    p.tap();
    ASSERT_NE(p.copy(), nullptr);
    // The piece is hidden and not destroyed, and originalObject keeps hold of it for the way back.
    EXPECT_FALSE(p.piece->activeSelf());
    EXPECT_TRUE(p.copy()->getComponent<moveableScript>()->IsClone());
    EXPECT_EQ(GlobalValues::originalObject.get(), p.piece);
    EXPECT_EQ(p.copyColour(), moveableScript::kFree);
    EXPECT_FALSE(p.copy()->getComponent<BoxCollider>()->isTrigger());
    EXPECT_FALSE(game::rayCastSript::is_Casting);
    EXPECT_FALSE(p.w.c->lookState().toolsPanel->activeSelf());
    EXPECT_TRUE(p.w.c->panelState().instructionPanel->activeSelf());

    // Nothing has moved between the taps, so the piece must return to its recorded place, and the
    // casting flag and both panels must go back as well.
    p.tap();
    EXPECT_EQ(p.copy(), nullptr);
    EXPECT_TRUE(p.piece->activeSelf());
    EXPECT_LT(glm::length(p.piece->transform().position() - p.pos), 1e-3f);
    EXPECT_NEAR(p.piece->transform().eulerAngles().y, p.euler.y, 1e-2f);
    EXPECT_TRUE(p.pieceIsTrigger());
    EXPECT_TRUE(game::rayCastSript::is_Casting);
    EXPECT_TRUE(p.w.c->lookState().toolsPanel->activeSelf());
    EXPECT_FALSE(p.w.c->panelState().instructionPanel->activeSelf());
}

TEST(Furniture, WithTheMopThePieceAsksForTheHands) {
    PieceInView p;
    p.w.take("setMopActive");
    p.w.run("frames 3");
    EXPECT_EQ(p.w.prompt(), "Choose HANDS to move the Item");
    EXPECT_TRUE(p.w.c->lookState().ImgForHint->activeSelf());
    EXPECT_TRUE(p.w.c->lookState().ImgForHint->child(0)->activeSelf());
    // The tap is made with the prompt showing, to prove that the mop blocks the move itself and
    // does not just change the text.
    p.tap();
    EXPECT_TRUE(p.piece->activeSelf()) << "no move without the hands";
}

TEST(Furniture, ACopyInThePlayersVolumeIsRefusedUntilThePlayerStepsBack) {
    PieceInView p;
    // At 0.6 m the copy appears inside the player's own volume, while the 1.6 m used elsewhere
    // leaves it free.
    p.w.standFrom(*p.piece, 0.6f);
    p.tap();
    ASSERT_NE(p.copy(), nullptr);
    ASSERT_EQ(p.copyColour(), moveableScript::kOccupied);
    p.tap();
    EXPECT_EQ(p.w.prompt(), "The Space is occupied");
    EXPECT_NE(p.copy(), nullptr) << "the move goes on";
    EXPECT_FALSE(p.piece->activeSelf());
    // The refusal is a passing message: it has to be gone after 0.6 s although the move is still
    // on.
    p.w.s.seconds(0.6f);
    EXPECT_EQ(p.w.prompt(), "");

    // Stands back from the copy, since the piece itself is inactive during the move.
    p.w.standFrom(*p.copy(), 1.6f);
    EXPECT_EQ(p.copyColour(), moveableScript::kFree);
    p.tap();
    EXPECT_EQ(p.copy(), nullptr);
    EXPECT_TRUE(p.piece->activeSelf());
}

TEST(Furniture, RevertPutsThePieceAndThePlayerBack) {
    PieceInView p;
    // Read before the tap, as this is the spot that reverting must bring the player back to.
    const glm::vec3 stood = p.w.body()->transform().position();
    p.tap();
    ASSERT_NE(p.copy(), nullptr);
    p.w.standFrom(*p.copy(), 2.2f);
    // Makes sure the player really has moved; otherwise the check after the revert would pass
    // without anything being restored.
    ASSERT_GT(glm::length(p.w.body()->transform().position() - stood), 0.3f);
    p.w.run("press RevertObject\nframes 2");
    EXPECT_LT(glm::length(p.w.body()->transform().position() - stood), 1e-3f);
    EXPECT_EQ(p.copy(), nullptr);
    EXPECT_TRUE(p.piece->activeSelf());
    EXPECT_LT(glm::length(p.piece->transform().position() - p.pos), 1e-3f);
    EXPECT_TRUE(p.pieceIsTrigger());
    EXPECT_TRUE(game::rayCastSript::is_Casting);
    EXPECT_TRUE(p.w.c->lookState().toolsPanel->activeSelf());
    EXPECT_FALSE(p.w.c->panelState().instructionPanel->activeSelf());

    // With no move under way there is nothing to revert.
    p.w.standFrom(*p.piece, 2.2f);
    const glm::vec3 now = p.w.body()->transform().position();
    // Called directly with no copy about. The player now stands somewhere new and must not be sent
    // back to the spot kept from the finished move.
    p.w.c->RevertObject();
    EXPECT_LT(glm::length(p.w.body()->transform().position() - now), 1e-3f);
}

TEST(Furniture, ADragSlidesTheCopyAlongTheView) {
    PieceInView p;
    p.tap();
    ASSERT_NE(p.copy(), nullptr);
    const glm::vec3 start = p.copy()->transform().position();
    const glm::vec3 ahead = p.w.c->transform().forward();
    p.w.run("drag 640 200 640 260 30");
    const glm::vec3 moved = p.copy()->transform().position() - start;
    // Heights are dropped from both vectors so that the pitch of the view does not count; a
    // positive product means the copy went away from the player.
    EXPECT_GT(glm::dot(glm::vec3(moved.x, 0, moved.z), glm::vec3(ahead.x, 0, ahead.z)), 0.02f);
    EXPECT_NEAR(moved.y, 0.f, 1e-3f) << "it slides on the level";
}

struct TurnCase {
    const char* name;
    bool right;
    float sign;  // of the change of the Euler y angle: right is clockwise seen from above
};

class TurnButtons : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnButtons, TurnTheCopyWhileHeldAndStopOnRelease) {
    PieceInView p;
    p.tap();
    ASSERT_NE(p.copy(), nullptr);
    const float y0 = p.copy()->transform().eulerAngles().y;
    p.w.c->RotateRight(GetParam().right);
    EXPECT_TRUE(p.w.c->activityState().isRotating);
    p.w.s.seconds(1.f);
    p.w.c->RotateCompleted();
    // deltaAngle takes the short way round, so 350 to 5 degrees counts as 15 and not -345.
    // Multiplied by the sign, a left turn of -15 also gives 15 and passes the same check.
    const float turned = math::deltaAngle(y0, p.copy()->transform().eulerAngles().y);
    EXPECT_GT(turned * GetParam().sign, 2.f);
    EXPECT_FALSE(p.w.c->activityState().isRotating);
    EXPECT_EQ(p.w.c->activityState().right_Rot, 0.f);
    const float held = p.copy()->transform().eulerAngles().y;
    // The angle is read after the release and again 0.3 s later, so any turning that ran on would
    // show.
    p.w.s.seconds(0.3f);
    EXPECT_NEAR(p.copy()->transform().eulerAngles().y, held, 1e-3f) << "released: it stops at once";
}

INSTANTIATE_TEST_SUITE_P(Furniture, TurnButtons,
                         ::testing::Values(TurnCase{"right", true, 1.f}, TurnCase{"left", false, -1.f}),
                         [](const auto& test) { return std::string(test.param.name); });

// The same 0.6 m and 1.6 m distances make and break contact. Coming back to 1.6 m shows that the
// piece does not stay solid after one touch.
TEST(Furniture, APieceAtRestIsSolidOnlyWhileThePlayerTouchesIt) {
    PieceInView p;
    EXPECT_TRUE(p.pieceIsTrigger());
    p.w.standFrom(*p.piece, 0.6f);
    EXPECT_FALSE(p.pieceIsTrigger());
    p.w.standFrom(*p.piece, 1.6f);
    EXPECT_TRUE(p.pieceIsTrigger());
}

}  // namespace
}  // namespace rv
