// Draws a small scene off screen and checks pixels at known places: a lit box whose faces
// differ, a transparent plane blending over part of it, a UI image and a text.
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/effects_pass.h"
#include "platform/render/image_codec.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "platform/ui/ui_system.h"

namespace rv {
namespace {

constexpr int kW = 480, kH = 270;

glm::ivec4 pixel(const Texture2D& t, glm::vec2 p) {
    const int x = std::clamp(static_cast<int>(p.x), 0, t.width - 1),
              y = std::clamp(static_cast<int>(p.y), 0, t.height - 1);
    const std::uint8_t* q = t.at(x, y);
    return {q[0], q[1], q[2], q[3]};
}

struct OffscreenScene : ::testing::Test {
    Engine engine;
    std::unique_ptr<UiRuntime> ui;
    std::unique_ptr<RenderSystem> renderer;
    Camera* camera = nullptr;
    Object* box = nullptr;
    RectTransform* imageRect = nullptr;
    RectTransform* textRect = nullptr;

    void SetUp() override {
        engine.log().setEcho(false);
        ui = installUi(engine, kW, kH);
        renderer = std::make_unique<RenderSystem>(engine, RenderOptions::offscreen(kW, kH));
        std::string error;
        if (!renderer->start(&error)) GTEST_SKIP() << "no GL context can be made here: " << error;

        Object& cam = engine.createObject("Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({2.2f, 2.2f, -4.f});
        cam.transform().lookAt({0.f, 0.3f, 0.f});
        camera = &cam.addComponent<Camera>();
        camera->clearFlags = Camera::Clear::SolidColor;
        camera->backgroundColor = {0.1f, 0.1f, 0.1f, 1.f};

        Object& sun = engine.createObject("Sun");
        sun.transform().setEulerAngles({60.f, 20.f, 0.f});  // down, and a little along +z: the -z face is lit less
        sun.addComponent<Light>();

        box = &engine.createObject("Box");
        box->transform().setLocalScale(glm::vec3(1.5f));
        box->addComponent<MeshRenderer>(Mesh::box(), Material::make("Red", {0.9f, 0.1f, 0.1f, 1.f}));

        // A half-transparent blue sheet between the camera and the box's left part.
        Object& sheet = engine.createObject("Sheet");
        sheet.transform().setPosition({-0.6f, 0.4f, -1.4f});
        sheet.transform().setLocalScale(glm::vec3(1.2f));
        sheet.transform().lookAt(cam.transform().position());
        sheet.transform().rotate({0.f, 180.f, 0.f});  // the quad faces -z: turn its face to the camera
        sheet.addComponent<MeshRenderer>(Mesh::quad(),
                                         Material::make("Glass", {0.1f, 0.2f, 1.f, 0.5f}, RenderMode::Transparent));

        Object& canvas = ui::createCanvas(engine, "Canvas");
        imageRect = &ui::createBox(engine, "Panel", canvas, {1.f, 1.f}, {-220.f, -170.f}, {300.f, 200.f});
        imageRect->object().addComponent<Image>().color = {0.f, 1.f, 0.f, 1.f};
        textRect = &ui::createBox(engine, "Label", canvas, {0.f, 0.f}, {420.f, 160.f}, {700.f, 200.f});
        Text& t = textRect->object().addComponent<Text>();
        t.text = "Hello";
        t.fontSize = 120;
        t.bold = true;
        t.color = {1.f, 1.f, 1.f, 1.f};
    }
};

TEST_F(OffscreenScene, DrawsLitBoxBlendedSheetImageAndText) {
    const std::filesystem::path png = std::filesystem::path(RENOVARA_BIN).parent_path() / "render_test_scene.png";
    std::filesystem::remove(png);
    renderer->requestCapture(png.string());
    engine.tick(1.f / 60);
    ASSERT_TRUE(std::filesystem::exists(png));
    std::shared_ptr<Texture2D> shot = loadImageFile(png.string());
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, kW);
    ASSERT_EQ(shot->height, kH);

    // Box faces: top (+y) and right (+x), by their centres on screen.
    const glm::ivec4 top = pixel(*shot, camera->worldToScreenPoint({0.3f, 0.75f, 0.2f}));
    const glm::ivec4 side = pixel(*shot, camera->worldToScreenPoint({0.75f, 0.f, 0.3f}));
    EXPECT_GT(top.r, 100);
    EXPECT_GT(side.r, 40);
    EXPECT_GT(std::abs(top.r - side.r), 25) << "lit and shaded faces should differ";
    EXPECT_LT(top.b, 60);

    // Where the sheet lies over the box: red and blue mixed; over the background: blue on grey.
    const glm::ivec4 overBox = pixel(*shot, camera->worldToScreenPoint({-0.45f, 0.3f, -0.75f}));
    EXPECT_GT(overBox.r, 40);
    EXPECT_GT(overBox.b, 80);
    const glm::ivec4 overBackground = pixel(*shot, camera->worldToScreenPoint({-1.0f, 0.7f, -1.4f}));
    EXPECT_GT(overBackground.b, 80);
    EXPECT_LT(overBackground.r, 60);
    const glm::ivec4 background = pixel(*shot, {2.f, 2.f});
    EXPECT_NEAR(background.r, 26, 3);

    // The UI image is plain green in the middle of its rect.
    const glm::ivec4 green = pixel(*shot, imageRect->screenRect().center());
    EXPECT_EQ(green, glm::ivec4(0, 255, 0, 255));

    // The text leaves white pixels inside its rect.
    const Rect r = textRect->screenRect();
    int white = 0;
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max().y); ++y)
        for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max().x); ++x) {
            const glm::ivec4 p = pixel(*shot, {x, y});
            if (p.r > 230 && p.g > 230 && p.b > 230) ++white;
        }
    EXPECT_GT(white, 100);
}

TEST_F(OffscreenScene, ReadsTheScreenIntoATextureAfterDrawing) {
    engine.tick(1.f / 60);
    auto tex = Texture2D::make("shot", 20, 10);
    ASSERT_TRUE(renderer->readScreen(*tex, 0, 0, 20, 10));
    EXPECT_NEAR(tex->at(5, 5)[0], 26, 3);  // the background colour, bottom-left corner of the screen
    EXPECT_EQ(tex->at(5, 5)[3], 255);
    // A rect reaching past the screen is cut to it.
    EXPECT_TRUE(renderer->readScreen(*tex, kW - 5, 0, 20, 10));
    EXPECT_FALSE(renderer->readScreen(*tex, kW + 10, 0, 20, 10));
}

// A look behind the camera is made ready (texture uploaded, shaders compiled) in the first
// frame drawn after it joins, and the pixel that costs stays the picture's own.
TEST_F(OffscreenScene, ALookOutOfSightIsMadeReadyAtOnceAndLeavesThePictureAsItWas) {
    renderer->drawFrame();
    const auto before = renderer->readScreen();
    auto texture = Texture2D::make("Stripes", 4, 4, 0x336699ff);
    auto look = Material::make("Behind");
    look->setMainTexture(texture);
    Object& behind = engine.createObject("Behind");
    behind.transform().setPosition({6.f, 4.f, -12.f});  // behind the camera
    behind.addComponent<MeshRenderer>(Mesh::box(), look);
    renderer->drawFrame();
    EXPECT_NE(look->preparedIn, 0u);
    EXPECT_EQ(look->preparedTexture, texture.get());
    EXPECT_EQ(renderer->stats().drawCalls, [&] {
        behind.setActive(false);
        renderer->drawFrame();
        behind.setActive(true);
        return renderer->stats().drawCalls;
    }()) << "what is made ready is not counted as drawn";
    const auto after = renderer->readScreen();
    EXPECT_EQ(pixel(*before, {0, 0}), pixel(*after, {0, 0}));
    EXPECT_EQ(before->pixels, after->pixels);
}

// The particles' and lines' shading is built once, by a clear quad in each blend that marks
// nothing, so the first scrub or spark of play compiles nothing.
TEST_F(OffscreenScene, TheEffectsAreMadeReadyWithoutMarkingThePicture) {
    renderer->drawFrame();
    const auto before = renderer->readScreen();
    EffectsPass effects;
    std::string error;
    ASSERT_TRUE(effects.init(error)) << error;
    EXPECT_FALSE(effects.prepared());
    effects.prepare();
    EXPECT_TRUE(effects.prepared());
    const auto after = renderer->readScreen();
    EXPECT_EQ(before->pixels, after->pixels);
}

// The look target (here a blended one) adds its glow in its own draw, where the glow pass drew
// it over it before (as it still does under fog): the same picture, to a step or two of
// rounding, one layer less.
TEST_F(OffscreenScene, TheLookTargetGlowsInItsOwnDrawAsTheGlowPassWould) {
    RenderWorld& world = renderer->world();
    world.setHighlight(engine.findObject("Sheet"));
    world.settings().fog = true;  // far beyond the scene: the glow pass draws the glow
    world.settings().fogStart = 500.f;
    world.settings().fogEnd = 1000.f;
    renderer->drawFrame();
    EXPECT_EQ(renderer->stats().glowDraws, 1);
    const int passCalls = renderer->stats().drawCalls;
    const auto passed = renderer->readScreen();
    world.settings().fog = false;
    renderer->drawFrame();
    EXPECT_EQ(renderer->stats().glowDraws, 1);
    EXPECT_EQ(renderer->stats().drawCalls, passCalls - 1) << "no glow pass of its own";
    const auto folded = renderer->readScreen();
    int worst = 0;
    for (size_t i = 0; i < passed->pixels.size(); ++i)
        worst = std::max(worst, std::abs(int(passed->pixels[i]) - int(folded->pixels[i])));
    EXPECT_LE(worst, 2);
    world.setHighlight(nullptr);
    renderer->drawFrame();
    const auto plain = renderer->readScreen();
    EXPECT_NE(plain->pixels, folded->pixels) << "the glow shows";
}

}  // namespace
}  // namespace rv
