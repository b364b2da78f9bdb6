// The UI's picture kinds, checked by pixels off screen: nine-slice borders keep their size,
// filled images show the right part, a RectMask clips, and a scratch surface shows its dirt
// only where the mask has not been wiped.
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/render/image_codec.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scratch_card.h"
#include "platform/ui/ui_build.h"
#include "platform/ui/ui_system.h"

namespace rv {
namespace {

constexpr int kW = 400, kH = 300;
const glm::ivec4 kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kBlack(0, 0, 0, 255);

struct UiDrawing : ::testing::Test {
    Engine engine;
    std::unique_ptr<UiRuntime> ui;
    std::unique_ptr<RenderSystem> renderer;
    Object* canvas = nullptr;
    std::shared_ptr<Texture2D> shot;

    void SetUp() override {
        engine.log().setEcho(false);
        ui = installUi(engine, kW, kH);
        renderer = std::make_unique<RenderSystem>(engine, RenderOptions::offscreen(kW, kH));
        std::string error;
        if (!renderer->start(&error)) GTEST_SKIP() << "no GL context can be made here: " << error;
        canvas = &ui::createCanvas(engine, "Canvas");
        canvas->getComponent<CanvasScaler>()->mode = CanvasScaler::Mode::ConstantPixelSize;  // units are pixels
    }
    // A box with its lower-left corner at (x, y) on the screen.
    RectTransform& box(const char* name, glm::vec2 lowerLeft, glm::vec2 size, Object* parent = nullptr) {
        return ui::createBox(engine, name, parent ? *parent : *canvas, {0.f, 0.f}, lowerLeft + size * 0.5f, size);
    }
    Image& image(const char* name, glm::vec2 lowerLeft, glm::vec2 size, glm::vec4 color, Object* parent = nullptr) {
        Image& img = box(name, lowerLeft, size, parent).object().addComponent<Image>();
        img.color = color;
        return img;
    }
    void draw(const char* file) {
        engine.tick(1.f / 60);
        shot = renderer->readScreen();
        writePngFile((std::filesystem::path(RENOVARA_BIN).parent_path() / file).string(), *shot);
    }
    glm::ivec4 at(int x, int y) const {
        const std::uint8_t* p = shot->at(x, y);
        return {p[0], p[1], p[2], p[3]};
    }
};

TEST_F(UiDrawing, SlicedImageKeepsItsBorderWidth) {
    // 16 x 16: a 4-pixel red frame around green.
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture2D::make("Frame", 16, 16, 0xff0000ff);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x) sprite->texture->at(x, y)[0] = 0, sprite->texture->at(x, y)[1] = 255;
    sprite->texture->filter = false;
    sprite->borderLeft = sprite->borderBottom = sprite->borderRight = sprite->borderTop = 4;
    Image& img = image("Panel", {100, 100}, {200, 100}, glm::vec4(1.f));
    img.sprite = sprite;
    img.type = Image::Type::Sliced;
    draw("render_test_sliced.png");
    EXPECT_EQ(at(101, 150), kRed);    // inside the left border
    EXPECT_EQ(at(106, 150), kGreen);  // past it: the border stayed 4 pixels wide
    EXPECT_EQ(at(200, 197), kRed);    // top border
    EXPECT_EQ(at(200, 150), kGreen);
    EXPECT_EQ(at(50, 50), kBlack);
}

TEST_F(UiDrawing, FilledImagesShowTheirPart) {
    Image& across = image("Bar", {20, 20}, {100, 40}, {0, 0, 1, 1});
    across.type = Image::Type::Filled;
    across.fillMethod = Image::FillMethod::Horizontal;
    across.setFillAmount(0.5f);
    Image& dial = image("Dial", {200, 100}, {100, 100}, {1, 0, 0, 1});
    dial.type = Image::Type::Filled;
    dial.fillMethod = Image::FillMethod::Radial360;
    dial.fillOrigin = 2;  // from the top, clockwise: a quarter is the upper right
    dial.setFillAmount(0.25f);
    Image& more = image("Dial2", {50, 150}, {100, 100}, {0, 1, 0, 1});
    more.type = Image::Type::Filled;
    more.fillMethod = Image::FillMethod::Radial360;
    more.fillOrigin = 2;
    more.setFillAmount(0.6f);  // the right half and a tenth of the turn past the bottom
    draw("render_test_filled.png");
    EXPECT_EQ(at(40, 40), kBlue);
    EXPECT_EQ(at(100, 40), kBlack);
    EXPECT_EQ(at(280, 180), kRed);    // upper right
    EXPECT_EQ(at(220, 180), kBlack);  // upper left
    EXPECT_EQ(at(280, 120), kBlack);  // lower right
    EXPECT_EQ(at(130, 200), kGreen);  // right half
    EXPECT_EQ(at(85, 165), kGreen);   // 203 degrees round from the top
    EXPECT_EQ(at(60, 220), kBlack);   // 297 degrees: not yet
}

TEST_F(UiDrawing, RectMaskClipsItsChildren) {
    RectTransform& viewport = box("Viewport", {100, 100}, {100, 100});
    viewport.object().addComponent<RectMask>();
    RectTransform& content = box("Content", {-50, -50}, {300, 300}, &viewport.object());
    content.object().addComponent<Image>().color = {0, 1, 0, 1};
    draw("render_test_mask.png");
    EXPECT_EQ(at(150, 150), kGreen);
    EXPECT_EQ(at(90, 150), kBlack);
    EXPECT_EQ(at(150, 210), kBlack);
}

TEST_F(UiDrawing, ScratchSurfaceShowsDirtWhereTheMaskIsLeft) {
    image("Window", {100, 100}, {200, 100}, {0, 0, 1, 1});  // the clean picture under the dirt
    RectTransform& layer = box("Dirt", {100, 100}, {200, 100});
    ScratchCard& card = layer.object().addComponent<ScratchCard>();
    card.color = {1, 0, 0, 1};
    card.setMaskResolution(100, 50);
    card.brushRadius = 30;
    engine.tick(1.f / 60);                              // laid out, so screen points fall on the mask
    ASSERT_TRUE(card.scratch({100, 150}, {190, 150}));  // wipes the left half
    draw("render_test_scratch.png");
    EXPECT_EQ(at(150, 150), kBlue);  // wiped: the window shows
    EXPECT_EQ(at(280, 150), kRed);   // still dirty
    card.eraseAll();
    draw("render_test_scratch_clean.png");
    EXPECT_EQ(at(280, 150), kBlue);
}

}  // namespace
}  // namespace rv
