// Cost of a drawn frame at 1280 x 720 off screen: a house of a few thousand boxes in a handful
// of materials, a few transparent windows, and a UI panel with text over it. The time includes
// waiting for the software rasteriser to finish the picture.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "platform/ui/ui_system.h"

namespace {

// Colours are packed as 0xRRGGBBAA. The squares are 8 texels wide, which makes 8 by 8 of them on
// the texture.
std::shared_ptr<rv::Texture2D> checker(std::uint32_t a, std::uint32_t b) {
    auto t = rv::Texture2D::make("Checker", 64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The parity of the square's column plus row picks the colour: texel (0, 0) gives 0
            // and takes b, texel (8, 0) gives 1 and takes a.
            const std::uint32_t c = ((x / 8 + y / 8) & 1) ? a : b;
            std::uint8_t* p = t->at(x, y);
            // Each store keeps just the low 8 bits of the shifted value, so 0x9a7a55ff becomes the
            // bytes 9a, 7a, 55, ff.
            p[0] = c >> 24, p[1] = c >> 16, p[2] = c >> 8, p[3] = c;
        }
    return t;
}

// Rooms of 6 x 6 m in a grid: floor, four walls in pieces, and furniture boxes.
int buildHouse(rv::Engine& e) {
    using rv::Material;
    // One unit of geometry serves every part, and the size comes from each object's local scale.
    // With six shared materials, the parts differ only in transform and material.
    auto box = rv::Mesh::box();
    auto floor = Material::make("Floor");
    floor->setMainTexture(checker(0x9a7a55ff, 0x8a6a45ff));
    floor->textureScale = {3, 3};
    auto wall = Material::make("Wall", {0.85f, 0.82f, 0.75f, 1.f});
    auto wood = Material::make("Wood");
    wood->setMainTexture(checker(0x704c30ff, 0x5e3e26ff));
    auto fabric = Material::make("Fabric", {0.3f, 0.45f, 0.7f, 1.f});
    auto metal = Material::make("Metal", {0.6f, 0.6f, 0.65f, 1.f});
    auto glass = Material::make("Glass", {0.7f, 0.85f, 1.f, 0.35f}, rv::RenderMode::Transparent);
    const std::shared_ptr<Material> furniture[] = {wood, fabric, metal};
    int count = 0;
    // Positions are local to the room, so the same numbers furnish all 16 rooms.
    auto add = [&](rv::Object* parent, glm::vec3 pos, glm::vec3 size, const std::shared_ptr<Material>& m) {
        rv::Object& o = e.createObject("Part", parent);
        o.transform().setLocalPosition(pos);
        o.transform().setLocalScale(size);
        o.setStatic(true);
        o.addComponent<rv::MeshRenderer>(box, m);
        ++count;
    };
    for (int rz = 0; rz < 4; ++rz)
        for (int rx = 0; rx < 4; ++rx) {
            rv::Object& room = e.createObject("Room");
            room.transform().setPosition({rx * 6.f, 0.f, rz * 6.f});
            add(&room, {0, -0.05f, 0}, {6, 0.1f, 6}, floor);
            // Sides 0 and 1 run along x at z = -3 and 3, sides 2 and 3 along z at x = -3 and 3.
            for (int side = 0; side < 4; ++side)
                for (int piece = 0; piece < 6; ++piece) {  // walls in 1 m pieces, a window and a doorway
                    // The gap is centred at along = -2.5 + 3 = 0.5 on every side, so the openings
                    // of neighbouring rooms line up and the low camera can see through several of
                    // them.
                    if (piece == 3) continue;
                    const float along = -2.5f + piece;
                    const bool x = side < 2;
                    const float edge = (side % 2 ? 3.f : -3.f);
                    const glm::vec3 p = x ? glm::vec3(along, 1.4f, edge) : glm::vec3(edge, 1.4f, along);
                    const glm::vec3 s = x ? glm::vec3(1, 2.8f, 0.1f) : glm::vec3(0.1f, 2.8f, 1);
                    // Just one piece of side 0 is glass, which gives one transparent window per
                    // room and 16 in the house.
                    add(&room, p, s, piece == 2 && side == 0 ? glass : wall);
                }
            for (int i = 0; i < 150; ++i) {  // furniture and clutter
                // The remainder runs from 0 to 48, which keeps the centres within 2.4 m of the
                // middle and the 0.3 m boxes inside the walls. Item 1 lands at fx = 1.3 and fz =
                // -2.0.
                const float fx = -2.4f + static_cast<float>((i * 37) % 49) * 0.1f;
                const float fz = -2.4f + static_cast<float>((i * 53) % 49) * 0.1f;
                const float h = 0.2f + static_cast<float>(i % 7) * 0.12f;
                // Raising the centre by half the height stands the box on y = 0. Heights go from
                // 0.2 to 0.92 m.
                add(&room, {fx, h * 0.5f, fz}, {0.3f, h, 0.3f}, furniture[i % 3]);
            }
        }
    // 1 floor, 20 wall pieces and 150 boxes make 171 parts a room, 2,736 in all.
    return count;
}

void uiPanel(rv::Engine& e) {
    rv::Object& canvas = rv::ui::createCanvas(e, "Canvas");
    rv::RectTransform& panel = rv::ui::createBox(e, "Panel", canvas, {0.f, 1.f}, {330.f, -260.f}, {600.f, 460.f});
    panel.object().addComponent<rv::Image>().color = {0.1f, 0.1f, 0.15f, 0.8f};
    for (int i = 0; i < 8; ++i) {
        // Rows are 44 high and 52 apart, which leaves a gap of 8 between them. The last sits at
        // -40 - 364 = -404, within the panel's height of 460.
        rv::RectTransform& row =
            rv::ui::createBox(e, "Row", panel.object(), {0.5f, 1.f}, {0.f, -40.f - 52.f * i}, {560.f, 44.f});
        rv::Text& t = row.object().addComponent<rv::Text>();
        t.text = "Kitchen - Throw Away Trash  " + std::to_string(i) + " / 8";
        t.fontSize = 30;
        t.color = {1, 1, 1, 1};
    }
    rv::RectTransform& coin = rv::ui::createBox(e, "Coins", canvas, {1.f, 1.f}, {-150.f, -60.f}, {240.f, 80.f});
    coin.object().addComponent<rv::Image>().color = {0.95f, 0.8f, 0.2f, 1.f};
}

// View 0: at eye height in a corner room, looking diagonally through the open doorways.
// View 1: from above the house, every room in sight.
void BM_RenderHouseFrame(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the UI and the renderer that were given a
    // reference to it.
    rv::Engine engine;
    engine.log().setEcho(false);
    auto ui = rv::installUi(engine, 1280, 720);
    rv::RenderSystem renderer(engine, rv::RenderOptions::offscreen(1280, 720));
    std::string error;
    if (!renderer.start(&error)) {
        // SkipWithError does not leave the function, so the return is needed to keep the code
        // below from drawing without a context.
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    const int parts = buildHouse(engine);
    uiPanel(engine);
    rv::Object& cam = engine.createObject("Camera");
    cam.setTag("MainCamera");
    if (state.range(0) == 0) {
        cam.transform().setPosition({-2.f, 1.6f, -2.f});
        cam.transform().lookAt({20.f, 1.2f, 16.f});
    } else {
        cam.transform().setPosition({-6.f, 12.f, -6.f});
        cam.transform().lookAt({9.f, 0.f, 9.f});
    }
    cam.addComponent<rv::Camera>().fieldOfView = 70.f;
    engine.createObject("Sun").transform().setEulerAngles({50.f, 30.f, 0.f});
    engine.findObject("Sun")->addComponent<rv::Light>();
    for (int i = 0; i < 3; ++i) engine.tick(1.f / 60);  // uploads happen here
    // Waits for the warm-up frames to finish, otherwise their remaining work would fall into the
    // first timed iteration.
    glFinish();
    // The variable holds a path prefix: with "out/h", view 0 is written to out/h0.png. The extra
    // frame runs before the timed loop, so a capture does not add to the result.
    if (const char* shot = std::getenv("RENOVARA_BENCH_SHOT")) {
        renderer.requestCapture(std::string(shot) + std::to_string(state.range(0)) + ".png");
        engine.tick(1.f / 60);
    }
    for (auto _ : state) {
        engine.tick(1.f / 60);
        // Without this wait the loop could time little more than handing commands to the driver,
        // with the drawing still pending.
        glFinish();
    }
    state.counters["objects"] = parts;
    state.counters["drawCalls"] = renderer.stats().drawCalls + renderer.stats().uiDrawCalls;
    state.counters["instancesDrawn"] = renderer.stats().instances;
    state.counters["culled"] = renderer.stats().culled;
}
BENCHMARK(BM_RenderHouseFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
