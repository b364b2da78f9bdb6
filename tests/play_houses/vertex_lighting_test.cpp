// Lighting per vertex keeps the picture: each house from its spawn point and from the middle
// of each room, drawn lit per vertex (as played) and per pixel, differs by no more than a
// shade on average, and in few pixels by more than a few levels (where a highlight spreads
// over a large face). With RENOVARA_LIGHTING_SHOTS set to a folder, both pictures of each
// view are written there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/mail/mail_state.h"
#include "house_visit.h"
#include "platform/render/camera.h"
#include "platform/render/image_codec.h"
#include "platform/render/render_system.h"
#include "platform/render/visibility.h"
#include "support/play_session.h"

namespace rv {
namespace {

class VertexLighting : public ::testing::TestWithParam<int> {};

TEST_P(VertexLighting, KeepsThePicture) {
    testing::PlaySession s(1, testing::tutorialDoneAndRated);
    ASSERT_TRUE(testing::enterHouse(s, GetParam(), 1.5f));
    RenderSystem& r = s.runtime().render();
    r.setScreenSize({640, 360});
    if (!r.readScreen()) GTEST_SKIP() << "no GL context can be made here";
    Camera* cam = Camera::main(s.engine());
    ASSERT_NE(cam, nullptr);
    const char* shots = std::getenv("RENOVARA_LIGHTING_SHOTS");

    std::vector<std::pair<glm::vec3, float>> views{{cam->transform().position(), cam->transform().eulerAngles().y}};
    for (size_t i = 0; i < r.world().cells().size(); ++i) {
        const glm::vec3 m = r.world().cells()[i]->worldBounds().center();
        views.push_back({{m.x, 1.5f, m.z}, 45.f * static_cast<float>(i)});
    }
    int n = 0;
    for (const auto& [eye, yaw] : views) {
        cam->transform().setPosition(eye);
        cam->transform().setRotation(glm::quat(glm::radians(glm::vec3(12.f, yaw, 0.f))));
        r.world().settings().pixelLighting = true;
        r.drawFrame();
        const auto perPixel = r.readScreen();
        r.world().settings().pixelLighting = false;
        r.drawFrame();
        const auto perVertex = r.readScreen();
        double sum = 0;
        size_t far = 0, count = 0;
        for (size_t i = 0; i + 3 < perPixel->pixels.size(); i += 4)
            for (int ch = 0; ch < 3; ++ch) {
                const int d = std::abs(perPixel->pixels[i + ch] - perVertex->pixels[i + ch]);
                sum += d;
                far += d > 12;
                ++count;
            }
        const double mean = sum / static_cast<double>(count),
                     farShare = static_cast<double>(far) / static_cast<double>(count);
        EXPECT_LT(mean, 1.5) << "house " << GetParam() + 1 << " view " << n;
        EXPECT_LT(farShare, 0.02) << "house " << GetParam() + 1 << " view " << n;
        if (shots) {
            const std::string base =
                std::string(shots) + "/house" + std::to_string(GetParam() + 1) + "_view" + std::to_string(n);
            writePngFile(base + "_pixel.png", *perPixel);
            writePngFile(base + "_vertex.png", *perVertex);
            std::printf("%s mean %.3f far %.4f\n", base.c_str(), mean, farShare);
        }
        ++n;
    }
}

INSTANTIATE_TEST_SUITE_P(Houses, VertexLighting, ::testing::Values(0, 1, 2, 3),
                         [](const auto& test) { return "House" + std::to_string(test.param + 1); });

}  // namespace
}  // namespace rv
