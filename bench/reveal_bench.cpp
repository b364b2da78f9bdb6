// The cost of a room picture, set against the frame budget (16.7 ms at 60 frames a second):
// the frame that draws it (the room from its doorway, off screen, read back) and the frame
// that writes it (PNG into the data folder), in each house, next to the game's own frame.
#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/runtime.h"
#include "bench_play.h"
#include "game/mail/mail_state.h"
#include "game/reveal/house_plan.h"
#include "game/reveal/room_pictures.h"
#include "game/ui/panel_state.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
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
    h.c = bench::enterOwnHouse(*h.rt, 90);
    if (!h.c) return h;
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

// The writing frame: PNG encoding and the file, through a temporary file and a rename.
void BM_RoomPictureWrite(benchmark::State& state) {
    House h = enter(0);
    rv::RenderSystem* r = h.rt ? h.rt->engine().find<rv::RenderSystem>() : nullptr;
    if (!h.plan || !r) {
        state.SkipWithError("the house did not start");
        return;
    }
    rv::Object& holder = h.rt->engine().createObject("BenchCamera", nullptr, false);
    rv::Camera& camera = holder.addComponent<rv::Camera>();
    auto picture = rv::game::drawRoomPicture(h.rt->engine(), camera, *h.plan, 1, nullptr);
    if (!picture) {
        state.SkipWithError("no GL context");
        return;
    }
    const std::string path =
        rv::game::roomPicturePath(rv::game::visitPictureFolder(h.rt->options().dataDir, "Bench", -1), "Room,1m", false);
    for (auto _ : state) benchmark::DoNotOptimize(rv::game::saveRoomPicture(path, *picture));
}
BENCHMARK(BM_RoomPictureWrite)->Unit(benchmark::kMillisecond);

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
