/*
 * Follows plaster from the shop to the wall: a bucket is paid for, falls to the floor, is slid
 * into place and set down with a tap, then loads the trowel, which repairs a wall. WithBucket does
 * the buying for the tests that start with a bucket, while the purchase and prompt cases begin
 * from a bare scene. Outcomes are read from the shop state, the look state and the saved prefs.
 * Flights and strokes run over many frames, so the waits between steps are part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/activities/bucket_script.h"
#include "game/core/look_state.h"
#include "game/core/pref_keys.h"
#include "game/economy/shop_state.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/services.h"
#include "play_renovation/renovation_scene.h"

namespace rv {
namespace {

using testing::RenovationScene;

int boughtEvents(RenovationScene& w) {
    // Matches the end of the event name, so whatever stands before it does not matter.
    return w.s.engine().get<Services>().analytics().countEndingWith(":Purchassing:BuyBuckets");
}

int bucketsInHouse(RenovationScene& w) {
    int n = 0;
    w.s.engine().visit([&](Object& o) {
        // Counts a bucket if it is active and belongs to the house; inactive ones and those
        // elsewhere in the scene are left out.
        if (o.getComponent<game::BucketScript>() && o.activeInHierarchy() && o.isChildOf(*w.house)) ++n;
        return true;
    });
    return n;
}

struct PurchaseCase {
    const char* name;
    // With a price of 30, for example, -1 gives a balance of 29: the purchase is refused and all
    // 29 coins stay. With 0 the balance is 30 and ends at 0.
    int extraCoins;  // balance minus the price
    bool bought;
};

class BuyBucket : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(BuyBucket, ChargesOnlyWhenTheBalanceCoversThePrice) {
    const PurchaseCase& pc = GetParam();
    RenovationScene w;
    // Read from the shop, so the cases stay on the edge of the balance if the price changes.
    const int price = w.c->shopState().bucketPrice;
    w.s.prefs().setInt(game::pref::kAmount, price + pc.extraCoins);
    w.c->getBucket();
    ASSERT_TRUE(w.c->shopState().BucketPurchaseConfirmation->activeSelf());
    w.c->BuyBucket();
    w.s.frames(2);
    // The confirmation closes whether or not the bucket was bought.
    EXPECT_FALSE(w.c->shopState().BucketPurchaseConfirmation->activeSelf());
    EXPECT_EQ(w.c->AppAmount(), pc.bought ? pc.extraCoins : price + pc.extraCoins);
    EXPECT_EQ(boughtEvents(w), pc.bought ? 1 : 0);
    EXPECT_EQ(bucketsInHouse(w), pc.bought ? 1 : 0);
    // The coins popup belongs to the refusal and goes away by itself, within 1.1 s.
    EXPECT_EQ(w.c->shopState().paintCoinsPopup->activeSelf(), !pc.bought);
    w.s.seconds(1.1f);
    EXPECT_FALSE(w.c->shopState().paintCoinsPopup->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Plastering, BuyBucket,
                         ::testing::Values(PurchaseCase{"exactly_enough", 0, true},
                                           PurchaseCase{"one_short", -1, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// A bucket bought and set down where it landed, and the trowel in hand.
struct WithBucket {
    RenovationScene w;
    Object* bucket = nullptr;
    game::BucketScript* script = nullptr;

    // Leaves `bucket` null if no active one turns up, so each test asserts it before use. The 1.5
    // s let the bucket fall and land, but it is not set down yet: that takes a tap at the centre.
    WithBucket() {
        w.s.prefs().setInt(game::pref::kAmount, 100);
        w.take("setTrowlerActive");
        w.c->BuyBucket();
        w.s.seconds(1.5f);
        w.s.engine().visit([&](Object& o) {
            if (auto* b = o.getComponent<game::BucketScript>(); b && o.activeInHierarchy()) script = b, bucket = &o;
            return true;
        });
    }
};

TEST(Plastering, ABucketOnTheFloorHoldsTheViewAndSlidesWithTheDragUntilATap) {
    WithBucket b;
    RenovationScene& w = b.w;
    ASSERT_NE(b.bucket, nullptr);
    // Detected is true while the bucket lies on the floor and can still be slid, and false once
    // the tap has placed it.
    EXPECT_TRUE(b.script->Detected) << "it fell onto the floor";
    EXPECT_FALSE(w.c->lookState().toolsPanel->activeSelf());
    EXPECT_FALSE(game::rayCastSript::is_Casting);

    const glm::vec3 before = b.bucket->transform().position();
    const glm::vec3 ahead = w.c->transform().forward();
    w.run("drag 640 300 640 420 20\nframes 10");
    const glm::vec3 moved = b.bucket->transform().position() - before;
    EXPECT_GT(glm::dot(glm::vec3(moved.x, 0, moved.z), glm::vec3(ahead.x, 0, ahead.z)), 0.05f)
        << "an upward drag pushes it away along the view";

    w.run("tap center\nframes 2");
    EXPECT_FALSE(b.script->Detected);
    EXPECT_TRUE(w.c->lookState().toolsPanel->activeSelf());
    EXPECT_TRUE(game::rayCastSript::is_Casting);
    const glm::vec3 fixed = b.bucket->transform().position();
    // The same drag as before, so the bucket staying put is due to the tap and not to a weaker
    // push.
    w.run("drag 640 300 640 420 20\nframes 10");
    EXPECT_LT(glm::length(b.bucket->transform().position() - fixed), 0.01f) << "a placed bucket stays put";
}

TEST(Plastering, TheTrowelIsLoadedAtTheBucketAndStrokesTheWallWithinView) {
    WithBucket b;
    RenovationScene& w = b.w;
    ASSERT_NE(b.bucket, nullptr);
    // Sets the bucket down first, which brings back is_Casting and the tools; the next tap can
    // then load the trowel.
    w.run("tap center\nframes 2");
    Object& trowel = *w.c->lookState().p_trowler;

    w.run("aim name:\"plasterBucket(Clone)\"\nframes 2");
    EXPECT_EQ(w.prompt(), "Click to get Plaster on Prowler");
    w.run("tap center\nframes 1");
    // Two separate states: p_trowler_OnTool is set at the tap, while plaster_onTrowler, the
    // visible blob, comes on about a second later when the trowel is at the bucket.
    EXPECT_TRUE(w.c->lookState().p_trowler_OnTool) << "loaded from the tap on";
    EXPECT_FALSE(w.c->lookState().plaster_onTrowler->activeSelf());
    w.s.seconds(1.1f);
    EXPECT_TRUE(w.c->lookState().plaster_onTrowler->activeSelf()) << "the blob shows at the bucket";
    w.s.seconds(1.1f);
    // About 2.2 s after the tap the trowel is back at PlstPos, its resting place in the hand.
    EXPECT_LT(glm::length(trowel.transform().localPosition() - w.c->lookState().PlstPos), 1e-3f);
    w.run("frames 2");
    EXPECT_EQ(w.prompt(), "Cannot get more Plaster");

    Object* wall = w.item("DryWall");
    ASSERT_NE(wall, nullptr);
    // Fetched before the stroke, while the wall is still untouched, and used below to find its
    // saved entry.
    const std::string key = w.c->taskObjectKey(wall);
    w.run("approach name:\"" + wall->name() + "\" 1.5\nframes 2");
    EXPECT_EQ(w.prompt(), "Click to apply the Plaster");
    w.run("tap center");
    // The swing ends 0.1 m in front of the controller; from there the stroke goes up a quarter
    // metre and down half a metre about the trowel's own height in the camera's space, so it
    // stays in front of the view.
    const Transform& holder = *trowel.transform().parent();
    // Turns the world point into the holder's space, the same space as the trowel's localPosition,
    // so that the heights can be compared.
    const float swingY =
        holder.inverseTransformPoint(w.c->transform().position() + 0.1f * w.c->transform().forward()).y;
    float lo = swingY, hi = swingY;
    // Samples the height after each frame, because the top and bottom of the stroke are passed in
    // a moment and a single look at the end would miss them.
    for (int i = 0; i < 80; ++i) {
        w.s.frames(1);
        lo = std::min(lo, trowel.transform().localPosition().y);
        hi = std::max(hi, trowel.transform().localPosition().y);
    }
    EXPECT_NEAR(hi, swingY + 0.25f, 0.01f);
    // The samples also take in the trowel's resting height. With swingY at 0 and PlstPos.y at
    // -0.4, the lowest reading is -0.4 and not the stroke's own -0.25.
    EXPECT_NEAR(lo, std::min(swingY - 0.25f, w.c->lookState().PlstPos.y), 0.01f);
    EXPECT_EQ(wall->tag(), "Untagged");
    EXPECT_FALSE(wall->getComponent<MeshRenderer>()->enabled());
    // A repaired wall stays active: it loses its tag and its renderer is switched off, and the
    // pref records the repair under the wall's key.
    EXPECT_TRUE(wall->activeSelf());
    EXPECT_EQ(w.s.prefs().getInt("isPlasted" + key, 0), 1);
    w.s.seconds(0.3f);
    EXPECT_FALSE(w.c->lookState().p_trowler_OnTool);
    EXPECT_FALSE(w.c->lookState().plaster_onTrowler->activeSelf());
    EXPECT_LT(glm::length(trowel.transform().localPosition() - w.c->lookState().PlstPos), 1e-3f);
}

TEST(Plastering, ATapOnAWallDuringTheFlightToTheBucketAlreadyPlasters) {
    WithBucket b;
    RenovationScene& w = b.w;
    ASSERT_NE(b.bucket, nullptr);
    // The last tap starts the flight to the bucket, and a single frame passes before the player
    // turns to the wall.
    w.run("tap center\nframes 2\naim name:\"plasterBucket(Clone)\"\nframes 2\ntap center\nframes 1");
    ASSERT_TRUE(w.c->lookState().p_trowler_OnTool);
    Object* wall = w.item("DryWall");
    ASSERT_NE(wall, nullptr);
    w.run("approach name:\"" + wall->name() + "\" 1.5\nframes 1\ntap center");
    w.s.seconds(1.6f);
    EXPECT_EQ(wall->tag(), "Untagged");
    // The loaded flag, not the visible blob, decides whether a wall can be plastered, and the
    // stroke uses it up.
    EXPECT_FALSE(w.c->lookState().p_trowler_OnTool);
    EXPECT_FALSE(w.c->lookState().plaster_onTrowler->activeSelf()) << "the trowel never reached the bucket";
}

struct PromptCase {
    const char* name;
    const char* tool;  // the tool button
    bool loaded;
    const char* target;
    const char* prompt;
    int hint;  // the hint image shown afterwards (0 was showing before), -1 for none
};

class PlasterPrompts : public ::testing::TestWithParam<PromptCase> {};

TEST_P(PlasterPrompts, SayWhatTheToolInHandCanDo) {
    const PromptCase& pc = GetParam();
    RenovationScene w;
    w.take(pc.tool);
    w.s.prefs().setInt(game::pref::kAmount, 100);
    // The scene needs a bucket bought before one can be looked up; the wall is there from the
    // start.
    if (std::string(pc.target) == "Bucket") w.c->BuyBucket();
    w.s.frames(1);
    // Set directly, so that the prompt is tested without the flight to the bucket.
    w.c->lookState().p_trowler_OnTool = pc.loaded;
    Object* target = w.item(pc.target);
    ASSERT_NE(target, nullptr);
    w.c->OnOffHintImg(true, 0);  // a hint left over from an earlier look
    // The handlers are called by name with a tap pending. One that acted on the target would use
    // the tap up, so it must still be set at the end.
    w.c->lookState().click = true;
    if (std::string(pc.target) == "DryWall") w.c->call("Func_applyPlaster", Value(Ref<Object>(target)));
    else w.c->call("Func_getPlaster", Value(Ref<Object>(target)));
    EXPECT_EQ(w.prompt(), pc.prompt);
    Object& hints = *w.c->lookState().ImgForHint;
    EXPECT_EQ(hints.activeSelf(), pc.hint >= 0);
    if (pc.hint >= 0) {
        EXPECT_TRUE(hints.child(pc.hint)->activeSelf());
    }
    // Plastering would change a wall's tag to Untagged, so an unchanged tag shows that the wall
    // was left alone.
    EXPECT_EQ(target->tag(), pc.target) << "nothing was done";
    EXPECT_TRUE(w.c->lookState().click) << "the tap waits";
}

// Hint 0 is showing before each call, so the cases cover a hint that stays (0), one that must be
// hidden (-1) and one that must give way to another (2).
INSTANTIATE_TEST_SUITE_P(
    Plastering, PlasterPrompts,
    ::testing::Values(
        PromptCase{"loaded_at_bucket", "setTrowlerActive", true, "Bucket", "Cannot get more Plaster", 0},
        PromptCase{"empty_at_wall", "setTrowlerActive", false, "DryWall", "Get some Plaster to repair the wall", -1},
        PromptCase{"mop_at_wall", "setMopActive", false, "DryWall", "Choose PLASTERING TROWEL to plaster the Wall", 2},
        PromptCase{"mop_at_bucket", "setMopActive", false, "Bucket", "Choose Plaster Trowler to get Paint", 2}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace rv
