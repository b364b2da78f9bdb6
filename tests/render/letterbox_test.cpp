// A portrait window draws the 3D picture in a landscape band across its middle, the same band
// the UI letterboxes to, with black bars above and below; points map to and from the picture
// through that band.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"

namespace rv {
namespace {

struct Case {
    int w, h;
    float renderScale;
    glm::ivec4 view;  // the band the picture fills
};

class Letterbox : public ::testing::TestWithParam<Case> {};

// The pixel's colour, rounded to black, blue, white or "other" so that filtering and shading
// do not matter.
glm::ivec3 rgb(const Texture2D& t, int x, int y) {
    const std::uint8_t* q = t.at(x, y);
    auto level = [](std::uint8_t v) { return v < 16 ? 0 : v > 239 ? 255 : 128; };
    return {level(q[0]), level(q[1]), level(q[2])};
}

TEST_P(Letterbox, ThePictureKeepsItsShapeInsideTheBandAndMapsThroughIt) {
    const Case c = GetParam();
    Engine engine;
    engine.log().setEcho(false);
    auto ui = installUi(engine, c.w, c.h);
    RenderSystem renderer(engine, RenderOptions::offscreen(c.w, c.h));
    std::string error;
    if (!renderer.start(&error)) GTEST_SKIP() << "no GL context can be made here: " << error;
    renderer.world().settings().autoRenderScale = false;
    renderer.world().settings().renderScale = c.renderScale;
    EXPECT_EQ(renderer.world().viewRect(), c.view);

    Object& cam = engine.createObject("Camera");
    cam.setTag("MainCamera");
    Camera& camera = cam.addComponent<Camera>();
    camera.clearFlags = Camera::Clear::SolidColor;
    camera.backgroundColor = {0.f, 0.f, 1.f, 1.f};
    // A white cube straight ahead, facing the camera.
    Object& cube = engine.createObject("Cube");
    cube.transform().setPosition({0.f, 0.f, 5.f});
    auto white = Material::make("White", glm::vec4(1.f));
    white->lit = false;
    cube.addComponent<MeshRenderer>(Mesh::box(), white);
    engine.tick(1.f / 60);
    auto shot = renderer.readScreen();

    // Bars are black; the band is the camera's background round the cube.
    for (int y : {0, c.view.y - 2, c.view.y + c.view.w + 1, c.h - 1})
        if (y >= 0 && y < c.h && (y < c.view.y || y >= c.view.y + c.view.w)) {
            EXPECT_EQ(rgb(*shot, 1, y), glm::ivec3(0)) << y;
        }
    EXPECT_EQ(rgb(*shot, 1, c.view.y + 1), glm::ivec3(0, 0, 255));
    EXPECT_EQ(rgb(*shot, 1, c.view.y + c.view.w - 2), glm::ivec3(0, 0, 255));

    // The cube's centre lands in the middle of the band, and it stays square.
    const glm::vec3 centre = camera.worldToScreenPoint(cube.transform().position());
    EXPECT_NEAR(centre.x, c.view.x + c.view.z * 0.5f, 1.f);
    EXPECT_NEAR(centre.y, c.view.y + c.view.w * 0.5f, 1.f);
    EXPECT_EQ(rgb(*shot, static_cast<int>(centre.x), static_cast<int>(centre.y)), glm::ivec3(255));
    const glm::vec3 right = camera.worldToScreenPoint({0.5f, 0.f, 4.5f}),
                    top = camera.worldToScreenPoint({0.f, 0.5f, 4.5f});
    EXPECT_NEAR(right.x - centre.x, top.y - centre.y, 1.f);
    const int half = static_cast<int>(right.x - centre.x);
    EXPECT_EQ(rgb(*shot, static_cast<int>(centre.x), static_cast<int>(centre.y) + half - 2), glm::ivec3(255));
    EXPECT_EQ(rgb(*shot, static_cast<int>(centre.x), static_cast<int>(centre.y) + half + 3), glm::ivec3(0, 0, 255));

    // And back: the ray through a point of the picture passes through what is drawn there.
    const Ray ray = camera.screenPointToRay({right.x, right.y});
    const glm::vec3 onFace = ray.origin + ray.direction * ((4.5f - ray.origin.z) / ray.direction.z);
    EXPECT_NEAR(glm::distance(onFace, glm::vec3(0.5f, 0.f, 4.5f)), 0.f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Letterbox,
                         ::testing::Values(Case{180, 320, 1.f, {0, 92, 180, 135}},
                                           Case{180, 320, 0.5f, {0, 92, 180, 135}},
                                           Case{320, 180, 1.f, {0, 0, 320, 180}},
                                           Case{200, 200, 1.f, {0, 0, 200, 200}}),
                         [](const auto& test) {
                             const Case& c = test.param;
                             return std::to_string(c.w) + "x" + std::to_string(c.h) + "_at" +
                                    std::to_string(static_cast<int>(c.renderScale * 100));
                         });

}  // namespace
}  // namespace rv
