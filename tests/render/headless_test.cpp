// Headless runs: no window and no GL until a picture is asked for; the drawing components
// still find their main camera and project points.
#include <filesystem>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"

namespace rv {
namespace {

// Runs the engine with a null render target and checks what still works without a window. The
// first three tests drive a full RenderSystem through ticks and watch whether a drawing context is
// opened, depending on a capture request and the on-demand option. The rest need just a
// RenderWorld: they pick the main camera, convert between world and screen, follow material
// sharing and step particles by hand. The engine is a fixture member, so it outlives the renderers
// and worlds built on it as locals.
struct Headless : ::testing::Test {
    Engine engine;
    void SetUp() override { engine.log().setEcho(false); }
    RenderOptions nullOptions(bool onDemand) {
        RenderOptions o;
        o.target = RenderTarget::Null;
        o.window.width = 320;
        o.window.height = 200;
        o.drawOnDemand = onDemand;
        return o;
    }
};

TEST_F(Headless, NullRendererOpensNoWindow) {
    RenderSystem r(engine, nullOptions(true));
    ASSERT_TRUE(r.start());
    Object& o = engine.createObject("Box");
    o.addComponent<MeshRenderer>(Mesh::box(), Material::make("m"));
    engine.createObject("Cam").addComponent<Camera>();
    // Drawing on demand is allowed, but nothing asks for a picture, so five frames must pass
    // without opening a context.
    for (int i = 0; i < 5; ++i) engine.tick(1.f / 60);
    EXPECT_FALSE(r.drawing());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    // Components register with the world even when nothing is drawn.
    EXPECT_EQ(r.world().meshRenderers().size(), 1u);
}

TEST_F(Headless, CaptureOpensAnOffscreenContextOnDemand) {
    RenderSystem r(engine, nullOptions(true));
    ASSERT_TRUE(r.start());
    engine.createObject("Cam").addComponent<Camera>().clearFlags = Camera::Clear::SolidColor;
    // The process id keeps test runs at the same time from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / ("rv_capture_" + std::to_string(::getpid()) + ".png");
    r.setCaptureFolder(file.parent_path().string());
    bool told = false;
    // The request passes a bare file name, so the reported path matches only if the capture folder
    // was put in front of it.
    r.onCapture = [&](const std::string& path, bool ok) { told = ok && path == file.string(); };
    r.requestCapture(file.filename().string());
    engine.tick(1.f / 60);
    // Whether a context can be made is known only after the tick that tried, so the skip comes
    // here, ahead of the checks that need a picture.
    if (!r.drawing()) GTEST_SKIP() << "no GL context can be made here";
    EXPECT_TRUE(told);
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
}

TEST_F(Headless, CaptureWithoutDrawingIsALoggedFailure) {
    // With drawing on demand switched off, the same kind of request must not open a context; it
    // ends as one logged failure.
    RenderSystem r(engine, nullOptions(false));
    ASSERT_TRUE(r.start());
    r.requestCapture("/tmp/never.png");
    engine.tick(1.f / 60);
    EXPECT_FALSE(r.drawing());
    EXPECT_EQ(engine.log().count("cannot write the screenshot"), 1);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST_F(Headless, MainCameraIsTheTaggedOneElseTheFirst) {
    RenderWorld world(engine);
    Object& a = engine.createObject("A");
    Camera& first = a.addComponent<Camera>();
    EXPECT_EQ(Camera::main(engine), &first);
    Object& b = engine.createObject("B");
    b.setTag("MainCamera");
    Camera& tagged = b.addComponent<Camera>();
    EXPECT_EQ(Camera::main(engine), &tagged);
    // A disabled camera no longer counts, tag or not, so the choice falls back to the first. Once
    // that one's object is inactive too, no candidate is left and the result is null.
    tagged.setEnabled(false);
    EXPECT_EQ(Camera::main(engine), &first);
    a.setActive(false);
    EXPECT_EQ(Camera::main(engine), nullptr);
}

TEST_F(Headless, CameraProjectsAndCastsRaysThroughTheScreen) {
    RenderWorld world(engine);
    world.setScreenSize({200, 100});
    Object& o = engine.createObject("Cam");
    o.transform().setPosition({0, 1, -5});
    Camera& c = o.addComponent<Camera>();
    // The camera sits at z = -5 looking along +z, so this point is straight ahead: the middle of a
    // 200 by 100 screen, with z holding the distance, 0 - (-5) = 5.
    const glm::vec3 centre = c.worldToScreenPoint({0, 1, 0});
    EXPECT_NEAR(centre.x, 100.f, 1e-3f);
    EXPECT_NEAR(centre.y, 50.f, 1e-3f);
    EXPECT_NEAR(centre.z, 5.f, 1e-4f);
    const glm::vec3 right = c.worldToScreenPoint({1, 2, 0});  // right and up on screen
    // Screen y grows upwards: the point one unit higher in the world gets the larger y.
    EXPECT_GT(right.x, 100.f);
    EXPECT_GT(right.y, 50.f);
    EXPECT_LT(c.worldToScreenPoint({0, 1, -10}).z, 0.f);  // behind
    const Ray ray = c.screenPointToRay({100, 50});
    EXPECT_NEAR(ray.direction.z, 1.f, 1e-4f);
    const Ray toRight = c.screenPointToRay(glm::vec2(right));
    // Follows the ray to the plane z = 0, where the projected point (1, 2, 0) lies. The step
    // length is the remaining z distance divided by the direction's z, so the hit should give back
    // x = 1 and y = 2.
    const glm::vec3 hit = toRight.origin + toRight.direction * ((0.f - toRight.origin.z) / toRight.direction.z);
    EXPECT_NEAR(hit.x, 1.f, 1e-3f);
    EXPECT_NEAR(hit.y, 2.f, 1e-3f);
}

TEST_F(Headless, RendererHandsOutItsOwnMaterialCopyOnce) {
    RenderWorld world(engine);
    auto shared = Material::make("Dirt", {1, 1, 1, 1}, RenderMode::Transparent);
    Object& a = engine.createObject("A");
    MeshRenderer& ra = a.addComponent<MeshRenderer>(Mesh::quad(), shared);
    // Copied before ra asks for its own material, so both renderers still point to the shared one.
    Object& copy = engine.instantiate(a);
    MeshRenderer& rb = *copy.getComponent<MeshRenderer>();
    EXPECT_EQ(rb.sharedMaterial(), shared);
    // The first material() call gives this renderer a private copy, so the new alpha of 0.3 stays
    // out of the shared material and out of rb.
    ra.material()->color.a = 0.3f;
    EXPECT_EQ(ra.material(), ra.material());  // copied once, then kept
    EXPECT_FLOAT_EQ(shared->color.a, 1.f);
    EXPECT_FLOAT_EQ(rb.materialFor(0)->color.a, 1.f);
    // sharedMaterial() gives the common object itself, so this edit does reach the original.
    rb.sharedMaterial()->color.g = 0.f;
    EXPECT_FLOAT_EQ(shared->color.g, 0.f);
    EXPECT_EQ(world.meshRenderers().size(), 2u);
    engine.destroy(copy);
    // The count is taken after a tick, which gives the engine the chance to carry out the destroy;
    // zero seconds keeps time still.
    engine.tick(0.f);
    EXPECT_EQ(world.meshRenderers().size(), 1u);
}

TEST_F(Headless, ParticleBurstFallsFadesAndEnds) {
    RenderWorld world(engine);
    Object& o = engine.createObject("Puff");
    ParticleSystem& ps = o.addComponent<ParticleSystem>();
    ps.burstCount = 10;
    ps.lifetime = 0.5f;
    // With no jitter, speed or radius, the ten particles start at rest in one spot and live
    // exactly 0.5 seconds, so a downward move can come only from gravity.
    ps.lifetimeJitter = 0.f;
    ps.startSpeed = 0.f;
    ps.shapeRadius = 0.f;
    EXPECT_TRUE(o.sendMessage("Play"));
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particles().size(), 10u);
    ps.simulate(0.25f);
    EXPECT_LT(ps.particles()[0].position.y, 0.f);  // gravity pulls them down
    // 0.25 + 0.3 = 0.55 seconds, past the lifetime of 0.5, so the burst is empty and playing ends
    // by itself.
    ps.simulate(0.3f);
    EXPECT_TRUE(ps.particles().empty());
    EXPECT_FALSE(ps.isPlaying());
    ps.play();
    // Deactivating the object stops a burst that has just begun, without waiting for its particles
    // to expire.
    o.setActive(false);
    EXPECT_FALSE(ps.isPlaying());
}

}  // namespace
}  // namespace rv
