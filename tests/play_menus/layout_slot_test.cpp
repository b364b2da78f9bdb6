// The builders' check that a child the game reads by index stands at that index.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/scene/engine.h"
#include "scenes/layout_slot.h"

namespace rv {
namespace {

// Builds a panel with two children and checks that atSlot hands back the very child it was given
// when that child stands at the index, and otherwise throws an error naming both the expected
// child and what was found.
TEST(LayoutSlot, PassesAtItsIndexAndNamesBothChildrenOtherwise) {
    Engine engine;
    Object& panel = engine.createObject("purchasingPanel");
    Object& header = engine.createObject("Header", &panel);
    Object& tabs = engine.createObject("Tabs", &panel);
    Object& loose = engine.createObject("Loose");

    EXPECT_EQ(&scenes::atSlot(header, 0), &header);
    EXPECT_EQ(&scenes::atSlot(tabs, 1), &tabs);

    struct Case {
        Object* child;
        int index;
        const char* message;
    };
    // Covers a slot held by a sibling, an index past the two children, and an object with no
    // parent.
    for (const Case& k : {Case{&tabs, 0, "layout: 'purchasingPanel' child 0 is 'Header', not 'Tabs'"},
                          Case{&header, 3, "layout: 'purchasingPanel' child 3 is missing, not 'Header'"},
                          Case{&loose, 0, "layout: no parent child 0 is missing, not 'Loose'"}}) {
        SCOPED_TRACE(k.message);
        try {
            scenes::atSlot(*k.child, k.index);
            // Reached only when nothing was thrown; the failure is recorded and the next case
            // still runs.
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), k.message);
        }
    }
}

}  // namespace
}  // namespace rv
