// The frame a walking player sees: every house walked along a fixed path through its rooms at
// the game's walking speed, doors open, the view turning as a player's does, every frame run in
// full (simulation, UI, drawing, the shadow map whenever it is due) and timed to the finished
// picture, off screen. The path is walked once, the first time anything along it is drawn, so
// a shader compiled late shows as a slow frame. Then the player stands still at points along
// the same path and those frames are timed: the walking frame's cost beside the still one's.
//
// Counters: "walkMs" the median walking frame, "stillMs" the median still frame at the path's
// points, "walkRatio" their ratio, "worstMs" the slowest walking frame and "worstRatio" it over
// the median, "cpuMs" the median walking frame's processor time over every thread, "stillCpuMs"
// the still one's, "cpuWalkRatio" their ratio and "cpuWorstRatio" the slowest walking frame's
// over the median, "p95Ms", "shadowRedraws" the shadow map's drawings
// per walking frame, "shadowSpreadShare" the share of them spread over frames (a step of the
// square), "shadowPartialShare" the share drawn again only where casters moved, "shadowFrameMs" ("shadowCpuMs") the
// median of the frames that finished one, "frames" and "metres" of the path. Arguments: house, screen width.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "bench_play.h"
#include "game/core/look_state.h"
#include "game/core/ray_cast_sript.h"
#include "game/player/first_person_controller.h"
#include "platform/render/gl.h"
#include "platform/render/render_system.h"
#include "scenes/build/house_builder.h"
#include "scenes/house/house_data.h"
#include "scenes/house/house_geometry.h"

namespace {

using Clock = std::chrono::steady_clock;
using rv::house::HouseData;

// Room to room through the doors and doorways, depth first from the starting room and back
// the same way: points on the floor plan (x, z).
void tour(const HouseData& h, int room, std::vector<bool>& seen, std::vector<glm::vec2>& path) {
    seen[static_cast<size_t>(room)] = true;
    const rv::house::Room& r = h.rooms[static_cast<size_t>(room)];
    const glm::vec2 centre(r.floor.x + r.floor.width * 0.5f, r.floor.z + r.floor.depth * 0.5f);
    for (const rv::house::Opening& o : r.openings) {
        if (o.otherRoom < 0 || seen[static_cast<size_t>(o.otherRoom)] || o.kind == rv::house::OpeningKind::Window)
            continue;
        const rv::house::WallLine line = rv::house::wallLine(r, o.place.side);
        const rv::house::Span span = rv::house::worldSpan(r, o.place);
        const float mid = (span.from + span.to) * 0.5f, in = rv::house::inward(o.place.side) * 0.8f;
        const glm::vec2 door = line.alongX ? glm::vec2(mid, line.at) : glm::vec2(line.at, mid);
        const glm::vec2 step = line.alongX ? glm::vec2(0, in) : glm::vec2(in, 0);
        path.push_back(centre);
        path.push_back(door + step);
        path.push_back(door - step);
        tour(h, o.otherRoom, seen, path);
        path.push_back(door - step);
        path.push_back(door + step);
    }
    path.push_back(centre);
}

struct Pose {
    glm::vec2 at;
    float yaw, pitch;
};

// The path walked at `speed` in frames of `dt`: the body turns towards where it goes at most
// 120 degrees a second, and the view sweeps to the sides and up and down as a player's does.
std::vector<Pose> walk(const std::vector<glm::vec2>& points, glm::vec2 start, float startYaw, float speed, float dt,
                       float& metres) {
    std::vector<Pose> out;
    glm::vec2 at = start;
    float heading = startYaw, t = 0;
    metres = 0;
    for (const glm::vec2& target : points) {
        for (;;) {
            const glm::vec2 d = target - at;
            const float left = glm::length(d);
            if (left < 1e-3f) break;
            const float stepLen = std::min(left, speed * dt);
            at += d / left * stepLen;
            metres += stepLen;
            float want = glm::degrees(std::atan2(d.x, d.y));
            float turn = std::remainder(want - heading, 360.f);
            heading += std::clamp(turn, -120.f * dt, 120.f * dt);
            t += dt;
            out.push_back({at, heading + 25.f * std::sin(t * 0.9f), 8.f * std::sin(t * 0.6f)});
            if (stepLen >= left) break;
        }
    }
    return out;
}

// Processor time of the whole process (the rasteriser's threads too), in seconds.
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_WalkHouse(benchmark::State& state) {
    const int house = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1)), height = width * 9 / 16;
    auto houses = rv::house::loadAllHouses(rv::house::defaultHouseFolder());
    auto rt = bench::startDrawnHouse(house, width, height);
    if (!rt || !houses.ok() || house >= static_cast<int>(houses.houses.size())) {
        state.SkipWithError("the game did not start");
        return;
    }
    const HouseData& h = houses.houses[static_cast<size_t>(house)];
    rv::Engine& e = rt->engine();
    auto* c = rv::game::findController(e);
    auto* fpc = e.findObjectOfType<rv::game::FirstPersonController>();
    rv::RenderSystem& r = rt->render();
    if (!bench::openDrawing(r) || !c || !fpc || h.startRoomIndex < 0) {
        state.SkipWithError("no player or no GL context");
        return;
    }
    // Every door open, as the game opens them on a tap.
    std::vector<rv::Object*> doors;
    e.visit([&](rv::Object& o) {
        if (o.name() == rv::scenes::kDoorName && o.activeInHierarchy()) doors.push_back(&o);
        return true;
    });
    for (rv::Object* d : doors) {
        c->lookState().click = true;
        c->OpenDoor(rv::Ref<rv::Object>(d));
    }
    for (int i = 0; i < 60; ++i) rt->virtualFrame();
    r.drawFrame();
    glFinish();

    std::vector<bool> seen(h.rooms.size(), false);
    std::vector<glm::vec2> points;
    tour(h, h.startRoomIndex, seen, points);
    const float dt = 1.f / static_cast<float>(rt->options().fps);
    float metres = 0;
    const std::vector<Pose> path = walk(points, h.spawn.position, h.spawn.yaw, fpc->m_WalkSpeed, dt, metres);
    rv::Object& body = fpc->object();
    const float y = body.transform().position().y;
    auto place = [&](const Pose& p) {
        body.transform().setPosition({p.at.x, y, p.at.y});
        fpc->m_MouseLook.m_CharacterTargetRot = glm::angleAxis(glm::radians(p.yaw), glm::vec3(0, 1, 0));
        fpc->m_MouseLook.m_CameraTargetRot = glm::angleAxis(glm::radians(-p.pitch), glm::vec3(1, 0, 0));
    };
    double cpu = 0;
    auto frame = [&] {
        const double c0 = cpuSeconds();
        const auto t0 = Clock::now();
        rt->virtualFrame();
        r.drawFrame();
        glFinish();
        cpu = cpuSeconds() - c0;
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };

    std::vector<double> walking, walkingCpu, shadowFrames, shadowCpu, still, stillCpu;
    long redraws = 0, spreads = 0, partials = 0;
    for (auto _ : state) {
        walking.clear();
        walkingCpu.clear();
        shadowFrames.clear();
        shadowCpu.clear();
        still.clear();
        stillCpu.clear();
        const long before = r.shadowMapRenders(), spreadsBefore = r.shadowMapSpreads(),
                   partialsBefore = r.shadowMapPartials();
        for (const Pose& p : path) {
            place(p);
            const long maps = r.shadowMapRenders();
            walking.push_back(frame());
            walkingCpu.push_back(cpu);
            if (r.shadowMapRenders() != maps) shadowFrames.push_back(walking.back()), shadowCpu.push_back(cpu);
        }
        redraws = r.shadowMapRenders() - before;
        spreads = r.shadowMapSpreads() - spreadsBefore;
        partials = r.shadowMapPartials() - partialsBefore;
        // Standing at points along the path: the shadow map settles in the first frames.
        const size_t every = std::max<size_t>(1, path.size() / 16);
        for (size_t i = 0; i < path.size(); i += every) {
            place(path[i]);
            for (int k = 0; k < 3; ++k) frame();
            std::vector<double> here, hereCpu;
            for (int k = 0; k < 3; ++k) {
                here.push_back(frame());
                hereCpu.push_back(cpu);
            }
            still.push_back(median(here));
            stillCpu.push_back(median(hereCpu));
        }
        state.SetIterationTime(median(walking));
    }
    const double walkMs = median(walking) * 1e3, stillMs = median(still) * 1e3;
    std::vector<double> sorted = walking;
    std::sort(sorted.begin(), sorted.end());
    const double worst = sorted.empty() ? 0 : sorted.back() * 1e3;
    state.counters["walkMs"] = walkMs;
    state.counters["stillMs"] = stillMs;
    state.counters["walkRatio"] = stillMs > 0 ? walkMs / stillMs : 0;
    state.counters["worstMs"] = worst;
    state.counters["worstRatio"] = walkMs > 0 ? worst / walkMs : 0;
    state.counters["p95Ms"] = sorted.empty() ? 0 : sorted[sorted.size() * 95 / 100] * 1e3;
    state.counters["shadowRedraws"] = walking.empty() ? 0 : static_cast<double>(redraws) / walking.size();
    state.counters["shadowSpreadShare"] = redraws > 0 ? static_cast<double>(spreads) / redraws : 0;
    state.counters["shadowPartialShare"] = redraws > 0 ? static_cast<double>(partials) / redraws : 0;
    state.counters["shadowFrameMs"] = median(shadowFrames) * 1e3;
    // The same in processor time over every thread: what a busy machine stretches far less.
    const double cpuMedian = median(walkingCpu);
    state.counters["cpuMs"] = cpuMedian * 1e3;
    state.counters["stillCpuMs"] = median(stillCpu) * 1e3;
    state.counters["cpuWalkRatio"] = median(stillCpu) > 0 ? cpuMedian / median(stillCpu) : 0;
    state.counters["shadowCpuMs"] = median(shadowCpu) * 1e3;
    state.counters["cpuWorstRatio"] =
        cpuMedian > 0 ? *std::max_element(walkingCpu.begin(), walkingCpu.end()) / cpuMedian : 0;
    state.counters["frames"] = static_cast<double>(walking.size());
    state.counters["metres"] = metres;
}
BENCHMARK(BM_WalkHouse)
    ->ArgNames({"house", "width"})
    ->ArgsProduct({{0, 1, 2, 3}, {1280, 1920}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
