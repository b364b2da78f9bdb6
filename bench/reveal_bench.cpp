// The cost of a room picture, set against the frame budget (16.7 ms at 60 frames a second):
// the frame that draws it (the room from its doorway, off screen, read back) and the frame
// that encode it (a few rows each) and the one that writes the file, in each house, next to the
// game's own frame.
#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/runtime.h"
#include "bench_play.h"
#include "game/core/ray_cast_sript.h"
#include "game/mail/mail_state.h"
#include "game/reveal/house_plan.h"
#include "game/reveal/room_pictures.h"
#include "game/ui/panel_state.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/image_codec.h"
#include "platform/render/png_stream.h"
#include "platform/render/render_system.h"
#include "scenes/scenes.h"

namespace {

using Clock = std::chrono::steady_clock;

struct House {
    std::unique_ptr<rv::app::Runtime> rt;
    rv::game::rayCastSript* c = nullptr;
    rv::game::HousePlan* plan = nullptr;
};

House enter(int house) {
    House h;
    rv::app::Options o = bench::benchOptions("reveal");
    o.width = 1280;
    o.height = 720;
    h.rt = bench::benchRuntime(o);
    std::string error;
    if (!h.rt || !rv::scenes::registerScenes(h.rt->engine(), &error)) return h;
    const auto parts = bench::enterOwnHouse(*h.rt, 90);
    if (!parts) return h;
    h.c = &parts->controller();
    if (house > 0) {
        h.c->ChangeHouse(h.c->mailState().houses[static_cast<size_t>(house)]);
        for (int i = 0; i < 120; ++i) h.rt->virtualFrame();
    }
    if (h.c->mailState().currHouse) h.plan = h.c->mailState().currHouse->getComponent<rv::game::HousePlan>();
    return h;
}

// arg: house. Each iteration draws one room of the house (in turn) as the picture step does.
void BM_RoomPictureDraw(benchmark::State& state) {
    House h = enter(static_cast<int>(state.range(0)));
    rv::RenderSystem* r = h.rt ? h.rt->engine().find<rv::RenderSystem>() : nullptr;
    if (!h.plan || !r) {
        state.SkipWithError("the house did not start");
        return;
    }
    rv::Object& holder = h.rt->engine().createObject("BenchCamera", nullptr, false);
    rv::Camera& camera = holder.addComponent<rv::Camera>();
    const int rooms = static_cast<int>(h.plan->rooms.size());
    // The first picture opens the context and uploads the house.
    if (!rv::game::drawRoomPicture(h.rt->engine(), camera, *h.plan, 0, h.c->playerBody())) {
        state.SkipWithError("no GL context");
        return;
    }
    for (int i = 0; i < rooms; ++i) rv::game::drawRoomPicture(h.rt->engine(), camera, *h.plan, i, nullptr);
    int room = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto picture = rv::game::drawRoomPicture(h.rt->engine(), camera, *h.plan, room, h.c->playerBody());
        glFinish();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        benchmark::DoNotOptimize(picture);
        room = (room + 1) % rooms;
    }
}
BENCHMARK(BM_RoomPictureDraw)->ArgName("house")->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond);

// A house's first room picture, for the encoding benchmarks.
std::shared_ptr<rv::Texture2D> aPicture(House& h) {
    rv::Object& holder = h.rt->engine().createObject("BenchCamera", nullptr, false);
    rv::Camera& camera = holder.addComponent<rv::Camera>();
    return h.plan ? rv::game::drawRoomPicture(h.rt->engine(), camera, *h.plan, 1, nullptr) : nullptr;
}

// The frames that encode it: one step of kPictureRowsPerFrame rows (arg 0), or the whole
// picture in one go (arg 1), for the scale of what one frame would pay without the steps.
void BM_RoomPictureEncode(benchmark::State& state) {
    House h = enter(0);
    auto picture = h.rt ? aPicture(h) : nullptr;
    if (!picture) {
        state.SkipWithError("no picture");
        return;
    }
    const int rows = state.range(0) ? picture->height : rv::game::kPictureRowsPerFrame;
    size_t bytes = 0;
    for (auto _ : state) {
        rv::PngStream png(picture);
        png.step(rows);  // the first step: what one frame pays
        state.PauseTiming();
        while (!png.step(rows)) {
        }
        bytes = png.bytes().size();
        state.ResumeTiming();
    }
    state.counters["fileKiB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_RoomPictureEncode)->ArgName("whole")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The same picture through the one-call encoder of the screenshots, for comparison.
void BM_RoomPictureOneCallPng(benchmark::State& state) {
    House h = enter(0);
    auto picture = h.rt ? aPicture(h) : nullptr;
    if (!picture) {
        state.SkipWithError("no picture");
        return;
    }
    size_t bytes = 0;
    for (auto _ : state) bytes = rv::encodePng(*picture).size();
    state.counters["fileKiB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_RoomPictureOneCallPng)->Unit(benchmark::kMillisecond);

// The last frame: the file, through a temporary file and a rename.
void BM_RoomPictureWriteFile(benchmark::State& state) {
    House h = enter(0);
    auto picture = h.rt ? aPicture(h) : nullptr;
    if (!picture) {
        state.SkipWithError("no picture");
        return;
    }
    rv::PngStream png(picture);
    while (!png.step(1000)) {
    }
    const std::string path =
        rv::game::roomPicturePath(rv::game::visitPictureFolder(h.rt->options().dataDir, "Bench", -1), "Room,1m", false);
    for (auto _ : state) benchmark::DoNotOptimize(rv::game::saveRoomPicture(path, png.bytes()));
}
BENCHMARK(BM_RoomPictureWriteFile)->Unit(benchmark::kMillisecond);

// The game's own frame in the same houses at the same size, for the scale of the two above.
void BM_PlayFrameDraw(benchmark::State& state) {
    House h = enter(static_cast<int>(state.range(0)));
    rv::RenderSystem* r = h.rt ? h.rt->engine().find<rv::RenderSystem>() : nullptr;
    if (!h.plan || !r) {
        state.SkipWithError("the house did not start");
        return;
    }
    r->readScreen();
    for (int i = 0; i < 3; ++i) r->drawFrame();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        r->drawFrame();
        glFinish();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    }
}
BENCHMARK(BM_PlayFrameDraw)->ArgName("house")->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
