// Shadows, the look target's glow, the render scale and the room cells, drawn off screen: a
// floor with a post standing on it in the sun, the post's shadow on the floor beside it.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_system.h"
#include "platform/render/shadow_pass.h"
#include "platform/render/visibility.h"
#include "platform/ui/ui_system.h"

namespace rv {
namespace {

constexpr int kW = 320, kH = 180;

struct Sunlit : ::testing::Test {
    Engine engine;
    std::unique_ptr<UiRuntime> ui;
    std::unique_ptr<RenderSystem> renderer;
    Camera* camera = nullptr;
    Object* post = nullptr;

    void SetUp() override {
        engine.log().setEcho(false);
        ui = installUi(engine, kW, kH);
        renderer = std::make_unique<RenderSystem>(engine, RenderOptions::offscreen(kW, kH));
        std::string error;
        if (!renderer->start(&error)) GTEST_SKIP() << "no GL context can be made here: " << error;
        Object& cam = engine.createObject("Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({6.f, 6.f, 0.5f});
        cam.transform().lookAt({0.f, 0.f, 0.5f});
        camera = &cam.addComponent<Camera>();
        camera->clearFlags = Camera::Clear::SolidColor;
        // Straight down and a little along +z: the post's shadow falls on the floor at +z.
        Object& sun = engine.createObject("Sun");
        sun.transform().setEulerAngles({70.f, 0.f, 0.f});
        sun.addComponent<Light>();
        Object& floor = engine.createObject("Floor");
        floor.transform().setLocalScale({8.f, 0.1f, 8.f});
        floor.transform().setPosition({0.f, -0.05f, 0.f});
        floor.addComponent<MeshRenderer>(Mesh::box(), Material::make("Floor", {0.8f, 0.8f, 0.8f, 1.f}));
        post = &engine.createObject("Post");
        post->transform().setLocalScale({0.6f, 3.f, 0.6f});
        post->transform().setPosition({0.f, 1.5f, 0.f});
        post->addComponent<MeshRenderer>(Mesh::box(), Material::make("Post", {0.2f, 0.4f, 0.9f, 1.f}));
    }
    glm::ivec4 at(const glm::vec3& world) {
        auto shot = renderer->readScreen();
        const glm::vec3 p = camera->worldToScreenPoint(world);
        const std::uint8_t* q = shot->at(static_cast<int>(p.x), static_cast<int>(p.y));
        return {q[0], q[1], q[2], q[3]};
    }
};

// Behind the post from the sun (+z) the floor is darker than on the sunny side.
TEST_F(Sunlit, ThePostShadowsTheFloorOnlyWhenShadowsAreOn) {
    const glm::vec3 shaded(0.f, 0.f, 0.9f), sunny(0.f, 0.f, -0.9f);
    engine.tick(1.f / 60);
    EXPECT_TRUE(renderer->stats().shadowsOn);
    EXPECT_LT(at(shaded).r + 25, at(sunny).r);

    renderer->world().settings().shadows = false;
    engine.tick(1.f / 60);
    EXPECT_FALSE(renderer->stats().shadowsOn);
    EXPECT_NEAR(at(shaded).r, at(sunny).r, 4);
}

TEST_F(Sunlit, TheShadowMapIsDrawnAgainOnlyWhenACasterMoves) {
    engine.tick(1.f / 60);
    const long first = renderer->shadowMapRenders();
    EXPECT_GE(first, 1);
    for (int i = 0; i < 3; ++i) engine.tick(1.f / 60);
    EXPECT_EQ(renderer->shadowMapRenders(), first);
    post->transform().setPosition({1.f, 1.5f, 0.f});
    engine.tick(1.f / 60);
    EXPECT_EQ(renderer->shadowMapRenders(), first + 1);
    // And the shadow went with it.
    EXPECT_LT(at({1.f, 0.f, 0.9f}).r + 25, at({0.f, 0.f, 0.9f}).r);
    post->getComponent<MeshRenderer>()->castShadows = false;
    engine.tick(1.f / 60);
    EXPECT_EQ(renderer->shadowMapRenders(), first + 2);
    EXPECT_NEAR(at({1.f, 0.f, 0.9f}).r, at({0.f, 0.f, -0.9f}).r, 4);
}

// Walking one step of the shadow square on: the new map is drawn over a few frames while the
// last one still shades, and it ends as the map drawn at once for that place would be.
TEST_F(Sunlit, AStepOfTheShadowSquareIsSpreadOverFramesAndEndsAsTheWholeMap) {
    engine.tick(1.f / 60);
    const long first = renderer->shadowMapRenders();
    Transform& eye = camera->transform();
    auto standAt = [&](float x) {
        eye.setPosition({x, 6.f, 0.5f});
        eye.lookAt({0.f, 0.f, 0.5f});
    };
    standAt(7.6f);  // the square's centre goes from x = 6 to 9
    for (int f = 1; f < ShadowPass::kSpreadFrames; ++f) {
        engine.tick(1.f / 60);
        EXPECT_EQ(renderer->shadowMapRenders(), first) << "frame " << f << " still shades with the last map";
    }
    engine.tick(1.f / 60);
    EXPECT_EQ(renderer->shadowMapRenders(), first + 1);
    EXPECT_EQ(renderer->shadowMapSpreads(), 1);
    const auto spread = renderer->readScreen();
    EXPECT_LT(at({0.f, 0.f, 0.9f}).r + 25, at({0.f, 0.f, -0.9f}).r) << "the post still casts";
    standAt(40.f);  // far away and back: a jump, drawn at once
    engine.tick(1.f / 60);
    standAt(7.6f);
    engine.tick(1.f / 60);
    EXPECT_EQ(renderer->shadowMapRenders(), first + 3);
    EXPECT_EQ(renderer->shadowMapSpreads(), 1) << "jumps are drawn at once";
    EXPECT_EQ(spread->pixels, renderer->readScreen()->pixels);
}

// A caster moving in a square that stays: the map is drawn again only where it was and is, and
// comes out as the whole map drawn afresh.
TEST_F(Sunlit, ACasterMovingInAStillSquareIsDrawnAgainWhereItWasAndIs) {
    engine.tick(1.f / 60);
    post->transform().setPosition({1.f, 1.5f, 0.f});
    engine.tick(1.f / 60);
    EXPECT_EQ(renderer->shadowMapPartials(), 1);
    EXPECT_LT(at({1.f, 0.f, 0.9f}).r + 25, at({0.f, 0.f, 0.9f}).r) << "the shadow went with it";
    const auto part = renderer->readScreen();
    Transform& eye = camera->transform();
    const glm::vec3 here = eye.position();
    eye.setPosition({40.f, 6.f, 0.5f});  // far away and back: drawn whole
    engine.tick(1.f / 60);
    eye.setPosition(here);
    engine.tick(1.f / 60);
    EXPECT_EQ(renderer->shadowMapPartials(), 1);
    EXPECT_EQ(part->pixels, renderer->readScreen()->pixels);
}

TEST_F(Sunlit, TheHighlightedObjectGlowsAndNothingElse) {
    engine.tick(1.f / 60);
    const glm::ivec4 plainPost = at({0.f, 3.f, 0.f}), plainFloor = at({2.f, 0.f, -2.f});
    renderer->world().setHighlight(post);
    engine.tick(1.f / 60);
    EXPECT_GT(renderer->stats().glowDraws, 0);
    const glm::ivec4 lit = at({0.f, 3.f, 0.f});
    EXPECT_GT(lit.r, plainPost.r + 20);  // warm: red and green rise
    EXPECT_EQ(at({2.f, 0.f, -2.f}), plainFloor);
    post->setActive(false);  // a target that went away glows no more
    engine.tick(1.f / 60);
    EXPECT_EQ(renderer->stats().glowDraws, 0);
    renderer->world().setHighlight(nullptr);
    post->setActive(true);
    engine.tick(1.f / 60);
    EXPECT_EQ(at({0.f, 3.f, 0.f}), plainPost);
}

TEST_F(Sunlit, ALowerRenderScaleDrawsTheSamePictureInFewerPixels) {
    renderer->world().settings().shadows = false;
    engine.tick(1.f / 60);
    const glm::ivec4 full = at({0.f, 3.f, 0.f}), floor = at({2.f, 0.f, -2.f});
    renderer->world().settings().renderScale = 0.5f;
    engine.tick(1.f / 60);
    EXPECT_FLOAT_EQ(renderer->stats().renderScale, 0.5f);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(at({0.f, 3.f, 0.f})[c], full[c], 6);
        EXPECT_NEAR(at({2.f, 0.f, -2.f})[c], floor[c], 6);
    }
}

// Fog (off in the houses) takes a shader of its own: far floor goes to the fog colour, near
// floor keeps its own, and turning it off again gives the first picture back.
TEST_F(Sunlit, FogTintsOnlyWhatLiesBeyondItsStart) {
    renderer->world().settings().shadows = false;
    engine.tick(1.f / 60);
    const glm::ivec4 plain = at({0.f, 0.f, -2.f});
    RenderSettings& s = renderer->world().settings();
    s.fog = true;
    s.fogColor = {1.f, 0.f, 1.f, 1.f};
    s.fogStart = 0.f;
    s.fogEnd = 1000.f;
    engine.tick(1.f / 60);
    EXPECT_NEAR(at({0.f, 0.f, -2.f}).g, plain.g, 4);  // some 8 m away: under 1 % of the way
    s.fogEnd = 8.f;
    engine.tick(1.f / 60);
    const glm::ivec4 fogged = at({0.f, 0.f, -2.f});
    EXPECT_GT(fogged.r, fogged.g + 100);
    s.fog = false;
    engine.tick(1.f / 60);
    EXPECT_EQ(at({0.f, 0.f, -2.f}), plain);
}

TEST(RenderScale, StepsDownWhenSlowAndUpWithRoomToSpare) {
    RenderSettings s;
    s.targetFrameMs = 14.f;
    s.renderScaleMin = 0.5f;
    struct Case {
        float scale, ms, expected;
    } cases[] = {
        {1.f, 20.f, 0.875f},   // slow: a step down
        {0.5f, 30.f, 0.5f},    // never below the least
        {0.75f, 13.f, 0.75f},  // at the target: stays
        {0.75f, 6.f, 0.875f},  // well under, even at the larger size: a step up
        {1.f, 2.f, 1.f},       // never above 1
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(nextRenderScale(c.scale, c.ms, s), c.expected) << c.scale << " " << c.ms;
}

// Two rooms side by side along x, a doorway between them; the eye in room A.
struct Rooms : ::testing::Test {
    Engine engine;
    RenderWorld world{engine};
    RenderCell *a = nullptr, *b = nullptr;
    RenderPortal* door = nullptr;
    Object* leaf = nullptr;
    void SetUp() override {
        Object& ra = engine.createObject("A");
        a = &ra.addComponent<RenderCell>();
        a->bounds = {{0, 0, 0}, {4, 3, 4}};
        Object& rb = engine.createObject("B");
        b = &rb.addComponent<RenderCell>();
        b->bounds = {{4, 0, 0}, {8, 3, 4}};
        Object& frame = engine.createObject("Frame", &ra);
        door = &frame.addComponent<RenderPortal>();
        door->from = a;
        door->to = b;
        door->bounds = {{3.85f, 0, 1.5f}, {4.15f, 2.2f, 2.5f}};
        door->inward = {-1, 0, 0};
        leaf = &engine.createObject("Leaf", &frame);
    }
    Camera* eyeCamera = nullptr;
    void look(glm::vec3 eye, glm::vec3 at) {
        if (!eyeCamera) eyeCamera = &engine.createObject("Eye").addComponent<Camera>();
        eyeCamera->transform().setPosition(eye);
        eyeCamera->transform().lookAt(at);
        CellVisibility::update(world, eye, ViewVolume(eyeCamera->viewProjection({320, 180})));
    }
};

TEST_F(Rooms, TheRoomBehindShowsOnlyWhileItsOpeningIsInView) {
    look({1, 1.6f, 2}, {6, 1.6f, 2});  // at the doorway
    EXPECT_TRUE(a->visible());
    EXPECT_TRUE(b->visible());
    look({1, 1.6f, 2}, {-4, 1.6f, 2});  // away from it
    EXPECT_TRUE(a->visible());
    EXPECT_FALSE(b->visible());
    look({3.95f, 1.6f, 2}, {3.95f, 1.6f, -5});  // standing in the doorway, looking along the wall
    EXPECT_TRUE(b->visible());
    look({-5, 1.6f, 2}, {-9, 1.6f, 2});  // outside every room: nothing is hidden
    EXPECT_TRUE(a->visible());
    EXPECT_TRUE(b->visible());
}

TEST_F(Rooms, AShutBlockerClosesTheOpening) {
    door->blocker = leaf;
    door->blockerRest = leaf->transform().localRotation();
    look({1, 1.6f, 2}, {6, 1.6f, 2});
    EXPECT_FALSE(b->visible());
    leaf->transform().setLocalEulerAngles({0, 30, 0});
    look({1, 1.6f, 2}, {6, 1.6f, 2});
    EXPECT_TRUE(b->visible());
}

TEST_F(Rooms, AWindowToTheOutsideShowsWhatLiesBeyondItsPlane) {
    // A window in A's south wall (z = 0), and room C further south, seen through it.
    Object& rc = engine.createObject("C");
    RenderCell& c = rc.addComponent<RenderCell>();
    c.bounds = {{0, 0, -8}, {4, 3, -4}};
    Object& w = engine.createObject("Window", a->object().parent() ? a->object().parent() : &a->object());
    RenderPortal& window = w.addComponent<RenderPortal>();
    window.from = a;
    window.bounds = {{1, 1, -0.15f}, {3, 2, 0.15f}};
    window.inward = {0, 0, 1};
    look({2, 1.6f, 3}, {2, 1.4f, -6});
    EXPECT_TRUE(c.visible());
    EXPECT_FALSE(b->visible());  // beside A, not beyond the window's plane
    look({2, 1.6f, 3}, {2, 1.6f, 8});
    EXPECT_FALSE(c.visible());
}

TEST_F(Rooms, RenderersBelongToTheirRoomUnlessAnOpeningHoldsThem) {
    Object& chair = engine.createObject("Chair", &b->object());
    EXPECT_EQ(CellVisibility::cellOf(chair), b);
    EXPECT_EQ(CellVisibility::cellOf(*leaf), nullptr);  // the door frame's portal holds its leaf
    door->holdsContents = false;
    EXPECT_EQ(CellVisibility::cellOf(*leaf), a);
}

}  // namespace
}  // namespace rv
