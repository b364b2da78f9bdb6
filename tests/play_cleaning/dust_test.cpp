// Dust on the furniture tops goes with the patch it belongs to.
#include <gtest/gtest.h>

#include <vector>

#include "play_cleaning/cleaning_scene.h"
#include "scenes/build/dust_cover.h"

namespace rv {
namespace {

using testing::CleaningScene;

// Walks the whole scene but keeps only covers below the copied house, because the house it was
// copied from is in the engine too. Returning true keeps the walk going.
std::vector<scenes::DustCover*> coversIn(CleaningScene& w) {
    std::vector<scenes::DustCover*> out;
    w.engine().visit([&](Object& o) {
        if (o.isChildOf(*w.house))
            if (auto* cover = o.getComponent<scenes::DustCover>()) out.push_back(cover);
        return true;
    });
    return out;
}

// True only if each layer is there and active along with its parents. A cover with no layers
// counts as not showing, and false can mean just one layer is off.
bool shows(const scenes::DustCover& cover) {
    for (const Ref<Object>& layer : cover.layers)
        if (!layer || !layer->activeInHierarchy()) return false;
    return !cover.layers.empty();
}

TEST(Dust, ShowsExactlyWhileItsPatchIsInTheHouse) {
    CleaningScene w;
    const auto covers = coversIn(w);
    ASSERT_FALSE(covers.empty());
    for (const scenes::DustCover* cover : covers) {
        SCOPED_TRACE(cover->object().name());
        EXPECT_EQ(shows(*cover), cover->object().activeInHierarchy());
        for (const Ref<Object>& layer : cover->layers)
            EXPECT_EQ(layer->parent()->parent(), cover->object().parent()) << "dust on a piece of the patch's room";
    }
}

TEST(Dust, MoppingAPatchClearsItsDustAndNoOther) {
    CleaningScene w;
    const auto covers = coversIn(w);
    ASSERT_FALSE(covers.empty());
    scenes::DustCover* cover = covers.front();
    Object& patch = cover->object();
    // A patch the roll left out of the job comes back with its dust.
    if (!patch.activeSelf()) patch.setActive(true);
    ASSERT_TRUE(shows(*cover));
    // Taken after the patch is switched on and before mopping, since other covers may already be
    // hidden.
    std::vector<bool> othersBefore;
    othersBefore.reserve(covers.size());
    for (const scenes::DustCover* other : covers) othersBefore.push_back(shows(*other));

    const std::string room = patch.parent()->name();
    w.c->taskState().dirt_parents = {room};
    w.c->taskState().dirt_task = {1};
    w.c->taskState().dirt_tasksDone = {0};
    w.row("d0");
    w.hold(w.c->lookState().mop);
    w.c->lookState().click = true;
    // The cap of 400 frames makes a patch that never clears fail the assert below instead of
    // hanging the test.
    for (int n = 0; patch.activeSelf() && n < 400; ++n) {
        w.c->CleanDirt(&patch);
        w.s.frames(1);
    }
    ASSERT_FALSE(patch.activeSelf());
    // The layers hang under the furniture, not the patch, so hiding the patch alone would leave
    // them on.
    for (const Ref<Object>& layer : cover->layers) EXPECT_FALSE(layer->activeSelf());
    // Starts at 1 because covers[0] is the mopped one.
    for (size_t i = 1; i < covers.size(); ++i)
        EXPECT_EQ(shows(*covers[i]), othersBefore[i]) << covers[i]->object().name();
}

}  // namespace
}  // namespace rv
