// The scratch surface: strokes along the pointer's path, the reported fraction, erase all.
#include "platform/ui/scratch_card.h"
#include "ui_fixture.h"

namespace rv::testing {
namespace {

class Manager : public ComponentT<Manager> {
public:
    Ref<ScratchCard> card;
    std::vector<float> reports;
    bool finishAtNinety = false;
    void OnProgress(float p) {
        reports.push_back(p);
        if (finishAtNinety && p >= 0.9f && card) card->eraseAll();
    }
    static void describe(TypeBuilder<Manager>& b) { b.op("OnProgress", &Manager::OnProgress); }
};

struct ScratchTest : UiFixture {
    ScratchCard* card = nullptr;
    Manager* manager = nullptr;
    // A 512 x 64 pixel surface at (100, 100) with a 256 x 16 mask and a brush of 8 cells, so a
    // stroke along the middle wipes the full height.
    void SetUp() override {
        UiFixture::SetUp();
        RectTransform& rt = ui::createRect(engine, "window", *canvas, {0, 0}, {0, 0}, {100, 100}, {512, 64});
        rt.setPivot({0, 0});
        card = &rt.object().addComponent<ScratchCard>();
        card->setMaskResolution(256, 16);
        card->brushRadius = 8;
        manager = &engine.createObject("manager").addComponent<Manager>();
        manager->card = card;
        card->onProgress().addValueListener(manager, "OnProgress");
        frame();
    }
    // A fast stroke along the middle: few frames, long jumps.
    void stroke(float fromX, float toX, int steps) {
        const float y = 132;
        press({fromX, y});
        frame();
        for (int i = 1; i <= steps; ++i) {
            moveTo({fromX + (toX - fromX) * static_cast<float>(i) / static_cast<float>(steps), y});
            frame();
        }
        release({toX, y});
        frame();
    }
};

TEST_F(ScratchTest, AStrokeAcrossHalfTheSurfaceWipesAboutHalfWithoutGaps) {
    stroke(100, 356, 2);  // the left half, in two jumps of 64 cells
    const ScratchMask& m = card->mask();
    // The left half of the band the brush covers, plus its round end past the middle.
    EXPECT_NEAR(card->progress(), 0.5f, 0.03f);
    for (int x = 0; x < 128; ++x) EXPECT_TRUE(m.erased(x, 8)) << x;
    EXPECT_FALSE(m.erased(200, 8));
    ASSERT_FALSE(manager->reports.empty());
    EXPECT_EQ(manager->reports.back(), card->progress());
}

TEST_F(ScratchTest, EraseAllReadsExactlyOne) {
    manager->finishAtNinety = true;  // what the window cleaning does at 90 %
    stroke(100, 570, 4);             // most of the surface: at least 90 %
    EXPECT_EQ(card->progress(), 1.f);
    ASSERT_GE(manager->reports.size(), 2u);
    EXPECT_GE(manager->reports[manager->reports.size() - 2], 0.9f);
    EXPECT_EQ(manager->reports.back(), 1.f);
    EXPECT_EQ(card->mask().erasedCount(), card->mask().cellCount());
}

TEST_F(ScratchTest, NothingIsWipedWhileInputIsDisabled) {
    card->setInputEnabled(false);
    const auto version = card->mask().version();
    stroke(100, 612, 3);
    EXPECT_EQ(card->progress(), 0.f);
    EXPECT_TRUE(manager->reports.empty());
    EXPECT_EQ(card->mask().version(), version);
}

}  // namespace
}  // namespace rv::testing
