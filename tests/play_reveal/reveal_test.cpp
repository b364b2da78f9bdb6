// Before and after: the before picture is taken once per room and visit, the card shows both
// pictures when the room's last job is done (every room of every house), Share writes one
// picture of the two, and a missing before picture only skips the card.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/core/ray_cast_sript.h"
#include "game/reveal/room_pictures.h"
#include "game/ui/panel_state.h"
#include "platform/render/image_codec.h"
#include "platform/ui/image.h"
#include "reveal_steps.h"

namespace rv {
namespace {

using testing::housePlan;
using testing::reveal;

// Each test gets a fresh session in the fixture. The session must be declared before the
// controller reference, since members are initialised in that order.
class RoomReveal : public ::testing::Test {
protected:
    testing::PlaySession s{1, testing::tutorialDoneAndRated};
    game::rayCastSript& c = *s.controller();

    // The path is worked out from the current visit folder at each call, so it follows a change of
    // house; the last argument, false, picks the before picture.
    std::string beforeFile(const std::string& room) {
        return game::roomPicturePath(reveal(s).visitFolder(), room, false);
    }
};

// Follows the picture counter and the file's time stamp through walking between rooms, then
// through leaving the house and coming back.
TEST_F(RoomReveal, BeforePictureOncePerRoomAndVisit) {
    ASSERT_TRUE(testing::enterHouse(s, 0, 0.f));
    s.frames(8);
    const game::HousePlan& plan = *housePlan(s);
    // The spawn room first, as the house comes up.
    const std::string first = reveal(s).currentRoom;
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(reveal(s).picturesTaken, 1);
    EXPECT_TRUE(std::filesystem::exists(beforeFile(first)));

    // Takes the first room in the plan that isn't the spawn room; the plan needs at least two
    // rooms for this.
    int other = -1;
    for (size_t i = 0; i < plan.rooms.size() && other < 0; ++i)
        if (plan.rooms[i].objectName != first) other = static_cast<int>(i);
    testing::standIn(s, other);
    EXPECT_EQ(reveal(s).currentRoom, plan.rooms[static_cast<size_t>(other)].objectName);
    EXPECT_EQ(reveal(s).picturesTaken, 2);
    // The time stamp shows a file written again even if the counter did not move.
    const auto stamp = std::filesystem::last_write_time(beforeFile(first));
    // Four more room entries, two into each room, must leave the count at 2.
    for (int again = 0; again < 2; ++again) {
        testing::standIn(s, plan.roomNamed(first));
        testing::standIn(s, other);
    }
    EXPECT_EQ(reveal(s).picturesTaken, 2);
    EXPECT_EQ(std::filesystem::last_write_time(beforeFile(first)), stamp);

    // Away and back: the same visit keeps its pictures; none is taken again.
    c.ChangeHouse(c.mailState().houses[1]);
    s.seconds(1.5f);
    EXPECT_EQ(reveal(s).picturesTaken, 1);  // the new house's spawn room
    c.MyHouse();
    s.seconds(1.5f);
    testing::standIn(s, other);
    // The counter starts again with each arrival: 2 in the first house, 1 in the second, 0 on
    // return, since both rooms entered here already have their pictures.
    EXPECT_EQ(reveal(s).picturesTaken, 0);
    EXPECT_EQ(std::filesystem::last_write_time(beforeFile(first)), stamp);
}

// Finishes the spawn room to get the card, shares it, then checks the reported file name and the
// size of the written picture.
TEST_F(RoomReveal, ShareWritesOnePictureOfBoth) {
    ASSERT_TRUE(testing::enterHouse(s, 0, 0.f));
    s.frames(8);
    const std::string room = reveal(s).currentRoom;
    ASSERT_GT(testing::finishItems(s, room), 0);
    s.seconds(2.f);
    ASSERT_TRUE(reveal(s).cardOpen());
    EXPECT_SCENARIO(s, "press ShareReveal\nwait 0.3\nexpect shares.count == 1\n");
    // If the print fails the text stays empty, so the search below fails too and reports it.
    const std::string file = s.run("print shares.last.file\n").status == 0 ? s.lastOutput() : "";
    const std::string expected = s.dataDir() + "/House 1 - " + game::displayName(room) + ".png";
    EXPECT_NE(file.find(expected), std::string::npos) << file;
    auto both = loadImageFile(expected);
    ASSERT_TRUE(both);
    // Wider than two pictures but between one and two pictures high: the two lie side by side with
    // some room around them.
    EXPECT_GT(both->width, 2 * game::kRoomPictureWidth);
    EXPECT_GT(both->height, game::kRoomPictureHeight);
    EXPECT_LT(both->height, 2 * game::kRoomPictureHeight);
    EXPECT_SCENARIO(s, "press ContinueReveal\nframes 2\nexpect ctl.toolsPanel.active\n");
    EXPECT_FALSE(reveal(s).cardOpen());
}

TEST_F(RoomReveal, AMissingOrUnreadablePictureOnlySkipsTheCard) {
    ASSERT_TRUE(testing::enterHouse(s, 0, 0.f));
    s.frames(8);
    const std::string room = reveal(s).currentRoom;
    {
        // Truncating replaces the picture already taken, so the file still exists but can't be
        // decoded.
        std::ofstream broken(beforeFile(room), std::ios::binary | std::ios::trunc);
        broken << "not a picture";
    }
    ASSERT_GT(testing::finishItems(s, room), 0);
    // Longer than the two seconds after which the other tests find the card open, so a late card
    // would be noticed.
    s.seconds(2.5f);
    EXPECT_FALSE(reveal(s).cardOpen());
    EXPECT_EQ(reveal(s).cardsShown, 0);
    EXPECT_TRUE(c.panelState().touchFieldPanel->activeSelf());  // play goes on
}

// The file must exist before the restart, or its absence afterwards would prove nothing.
TEST_F(RoomReveal, PicturesGoWithTheProgress) {
    ASSERT_TRUE(testing::enterHouse(s, 0, 0.f));
    s.frames(8);
    const std::string file = beforeFile(reveal(s).currentRoom);
    ASSERT_TRUE(std::filesystem::exists(file));
    c.Restart();
    s.frames(8);
    EXPECT_FALSE(std::filesystem::exists(file));
}

// Every room of every house: the card comes with both pictures when its last job is done, then
// "House cleaned!" shows the rooms after.
class EveryRoom : public ::testing::TestWithParam<int> {};

// Goes through the rooms in plan order, finishing each in two steps so that the card is seen to
// wait for the very last job, then looks at the end of the whole house.
TEST_P(EveryRoom, CardWithBothPicturesWhenTheLastJobIsDone) {
    testing::PlaySession s(1, testing::tutorialDoneAndRated);
    game::rayCastSript& c = *s.controller();
    ASSERT_TRUE(testing::enterHouse(s, GetParam(), 1.5f));
    const game::HousePlan& plan = *housePlan(s);
    int cards = 0;
    for (size_t i = 0; i < plan.rooms.size(); ++i) {
        const std::string& room = plan.rooms[i].objectName;
        // The player has to stand in the room before any work is done there, as entering is what
        // takes the before picture.
        testing::standIn(s, static_cast<int>(i));
        // A room without jobs has no last job and so no card; it isn't counted in cards either.
        if (game::roomProgress(c, room).total == 0) continue;
        ASSERT_TRUE(std::filesystem::exists(game::roomPicturePath(reveal(s).visitFolder(), room, false))) << room;
        const int left = static_cast<int>(game::openItems(c, *testing::roomObject(s, room)).size());
        ASSERT_GT(left, 0) << room;
        // With 5 open items this finishes 4 and the call below the last one. With a single item
        // the count is 0, nothing is finished, and the card must still be closed.
        testing::finishItems(s, room, left - 1);
        s.seconds(1.f);
        EXPECT_FALSE(reveal(s).cardOpen()) << room << ": one job still open";
        testing::finishItems(s, room);
        s.seconds(2.f);
        ASSERT_TRUE(reveal(s).cardOpen()) << room;
        ++cards;
        EXPECT_EQ(reveal(s).cardRoom, room);
        for (const Image* img : {reveal(s).beforeImage.get(), reveal(s).afterImage.get()}) {
            ASSERT_TRUE(img && img->sprite && img->sprite->texture) << room;
            EXPECT_EQ(img->sprite->texture->width, game::kRoomPictureWidth);
        }
        // Two different textures, so the card isn't showing the same picture twice.
        EXPECT_NE(reveal(s).beforeImage->sprite->texture, reveal(s).afterImage->sprite->texture);
        EXPECT_FALSE(game::rayCastSript::is_Casting);
        EXPECT_SCENARIO(s, "press ContinueReveal\nframes 2\n");
        EXPECT_FALSE(reveal(s).cardOpen());
    }
    EXPECT_EQ(reveal(s).cardsShown, cards);
    // Guards against a pass in which nearly all rooms were skipped.
    EXPECT_GT(cards, 2);
    // The whole house: "House cleaned!" (after its e-mail) with a picture a room.
    s.seconds(4.f);
    ASSERT_TRUE(c.mailState().houseCleanedPanel->activeSelf());
    int shown = 0;
    // Only active children count, so entries in the strip that are switched off don't disturb the
    // sum.
    for (int i = 0; i < reveal(s).strip->childCount(); ++i) shown += reveal(s).strip->child(i)->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, cards);
}

// The parameter is the house index from zero, the test name counts from one: 0 becomes "House1".
INSTANTIATE_TEST_SUITE_P(Houses, EveryRoom, ::testing::Values(0, 1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "House" + std::to_string(i.param + 1); });

}  // namespace
}  // namespace rv
