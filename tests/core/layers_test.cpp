/*
 * Checks the two-way table between layer names and numbers, the bit masks made from it, and the
 * program facts a game registers. Both are state shared by the whole process, so the tests of the
 * neutral values hold only while nothing has been registered before them, and their order matters
 * within one run.
 */
#include "platform/scene/layers.h"

#include <gtest/gtest.h>

#include "platform/core/app_facts.h"

namespace {

using rv::Layers;

TEST(Layers, TheEngineNamesOnlyItsBuiltInLayers) {
    EXPECT_EQ(Layers::toNumber("Default"), 0);
    EXPECT_EQ(Layers::toNumber("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::toNumber("UI"), 5);
    EXPECT_EQ(Layers::toName(8), "");
    EXPECT_EQ(Layers::toNumber("Objects"), -1);
    // "Objects" is still unknown and adds no bit, leaving only UI's bit 5.
    EXPECT_EQ(Layers::mask({"Objects", "UI"}), 1 << 5);
}

TEST(Layers, AGameNamesItsOwnAndMasksFollow) {
    ASSERT_TRUE(Layers::define("Objects", 8));
    ASSERT_TRUE(Layers::define("Bucket", 9));
    EXPECT_EQ(Layers::toNumber("Objects"), 8);
    EXPECT_EQ(Layers::toName(9), "Bucket");
    // Layer n is bit n: 1 << 8 is 256 and 1 << 9 is 512.
    EXPECT_EQ(Layers::mask({"Objects", "Bucket"}), 256 | 512);
    // A name given again moves; the number it left has no name.
    ASSERT_TRUE(Layers::define("Objects", 14));
    EXPECT_EQ(Layers::toNumber("Objects"), 14);
    EXPECT_EQ(Layers::toName(8), "");
    // A number given again takes the new name.
    ASSERT_TRUE(Layers::define("Crates", 9));
    EXPECT_EQ(Layers::toNumber("Bucket"), -1);
    EXPECT_EQ(Layers::toName(9), "Crates");
}

// Numbers run from 0 to 31, one for each bit of a 32-bit mask. A refused definition must leave no
// trace, and lookups answer -1 or an empty name for what is not there.
TEST(Layers, BadDefinitionsAreRefused) {
    EXPECT_FALSE(Layers::define("", 8));
    EXPECT_FALSE(Layers::define("Far", 32));
    EXPECT_FALSE(Layers::define("Negative", -1));
    EXPECT_EQ(Layers::toNumber("Far"), -1);
    EXPECT_EQ(Layers::toNumber(""), -1);
    EXPECT_EQ(Layers::toName(40), "");
}

TEST(AppFacts, NeutralUntilTheGameRegistersItsOwn) {
    EXPECT_EQ(rv::appFacts().productName, "Game");
    EXPECT_EQ(rv::appFacts().folderName, "game");
    rv::AppFacts facts;
    facts.productName = "Some Game";
    facts.windowTitle = "Some Game: the window";
    rv::registerAppFacts(facts);
    EXPECT_EQ(rv::appFacts().productName, "Some Game");
    EXPECT_EQ(rv::appFacts().windowTitle, "Some Game: the window");
}

}  // namespace
