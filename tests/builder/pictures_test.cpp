// Pictures of each house drawn off screen: from the spawn point at eye height, and from above
// with the ceilings taken away. They are written into the build folder to be looked at; the
// checks make sure the house is what the camera sees.
#include <cstdlib>
#include <filesystem>

#include "builder_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/image_codec.h"
#include "platform/render/render_system.h"

namespace rv::scenes::test {
namespace {

constexpr int kW = 960, kH = 540;

struct HousePictures : HouseTemplate {
    std::unique_ptr<RenderSystem> renderer;
    Object* instance = nullptr;
    Camera* camera = nullptr;

    void SetUp() override {
        HouseTemplate::SetUp();
        renderer = std::make_unique<RenderSystem>(engine, RenderOptions::offscreen(kW, kH));
        std::string error;
        if (!renderer->start(&error)) GTEST_SKIP() << "no GL context can be made here: " << error;
        Object& sun = engine.createObject("Sun");
        applyHouseLighting(renderer->world(), &sun.addComponent<Light>());
        instance = &engine.instantiate(*root);
        instance->setActive(true);
        Object& cam = engine.createObject("Camera");
        cam.setTag("MainCamera");
        camera = &cam.addComponent<Camera>();
        camera->fieldOfView = 70.f;
    }

    std::shared_ptr<Texture2D> shoot(const std::string& what) {
        const std::filesystem::path png = std::filesystem::path(RENOVARA_BIN).parent_path() /
                                          ("builder_house" + std::to_string(GetParam() + 1) + "_" + what + ".png");
        std::filesystem::remove(png);
        renderer->requestCapture(png.string());
        engine.tick(1.f / 60);
        return loadImageFile(png.string());
    }
};

// Share of pixels that differ clearly between two pictures of the same size.
float changedShare(const Texture2D& a, const Texture2D& b) {
    int changed = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const std::uint8_t *p = a.at(x, y), *q = b.at(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24) ++changed;
        }
    return static_cast<float>(changed) / static_cast<float>(a.width * a.height);
}

TEST_P(HousePictures, FromTheSpawnAtEyeHeightAndFromAbove) {
    const house::HouseData& h = house();
    // The same views with the rooms hidden show how much of each picture is the house.
    auto withoutRooms = [&] {
        for (int i = 0; i < instance->childCount(); ++i)
            if (instance->child(i)->name() != kGroundName) instance->child(i)->setActive(false);
        renderer->drawFrame();
        auto shot = renderer->readScreen();
        for (int i = 0; i < instance->childCount(); ++i) instance->child(i)->setActive(true);
        return shot;
    };

    Object& spawn = *instance->child(0);
    camera->transform().setPosition(spawn.transform().position() + glm::vec3(0, 1.6f, 0));
    camera->transform().setEulerAngles({8.f, h.spawn.yaw, 0.f});
    auto eye = shoot("eye");
    ASSERT_TRUE(eye);
    EXPECT_GT(changedShare(*eye, *withoutRooms()), 0.97f) << "the spawn room surrounds the camera";

    // From above: no ceilings, the whole house in view from the south-west.
    eachObject(*instance, [](Object& o) {
        if (o.name() == kCeilingName || o.name() == kCeilingLampName) o.setActive(false);
    });
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const house::Room& r : h.rooms) {
        lo = glm::min(lo, glm::vec2(r.floor.x, r.floor.z));
        hi = glm::max(hi, glm::vec2(r.floor.maxX(), r.floor.maxZ()));
    }
    const glm::vec3 centre((lo.x + hi.x) * 0.5f, 0.f, (lo.y + hi.y) * 0.5f);
    const float span = glm::length(hi - lo);
    camera->transform().setPosition(centre + glm::vec3(-0.2f, 0.72f, -0.42f) * span);
    camera->transform().lookAt(centre);
    auto above = shoot("above");
    ASSERT_TRUE(above);
    const float house = changedShare(*above, *withoutRooms());
    EXPECT_GT(house, 0.15f) << "the house fills the middle of the picture";
    EXPECT_LT(house, 0.9f) << "and the ground lies around it";
}

INSTANTIATE_TEST_SUITE_P(Shipped, HousePictures, testing::Range(0, house::kHouseCount), houseName);

}  // namespace
}  // namespace rv::scenes::test
