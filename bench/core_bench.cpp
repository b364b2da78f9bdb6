// Cost of the engine core: a frame of a large scene, and instantiating a large template.
#include <benchmark/benchmark.h>

#include "platform/scene/engine.h"

namespace {

struct Idle : rv::ComponentT<Idle> {
    rv::Ref<rv::Object> link;
};
// A component with an empty per-frame moment still gets called every frame.
struct Ticking : rv::ComponentT<Ticking> {
    int n = 0;
    void update() override { benchmark::DoNotOptimize(++n); }
};

template <class C>
void buildScene(rv::Engine& e, int objects) {
    rv::Object* room = nullptr;
    for (int i = 0; i < objects; ++i) {
        // (Names built with += : g++ 12 warns falsely on "literal" + std::string.)
        std::string roomName = "room", name = "o";
        roomName += std::to_string(i);
        name += std::to_string(i);
        if (i % 50 == 0) room = &e.createObject(roomName);
        rv::Object& o = e.createObject(name, room);
        o.addComponent<C>();
        o.addComponent<Idle>();
    }
}

void BM_FrameIdleScene(benchmark::State& s) {
    rv::Engine e;
    buildScene<Idle>(e, 5000);  // 10,000 components doing nothing
    e.tick(1.f / 60);
    for (auto _ : s) e.tick(1.f / 60);
}
BENCHMARK(BM_FrameIdleScene)->Unit(benchmark::kMicrosecond);

void BM_FrameTickingScene(benchmark::State& s) {
    rv::Engine e;
    buildScene<Ticking>(e, 5000);  // 5,000 empty per-frame calls + 5,000 idle
    e.tick(1.f / 60);
    for (auto _ : s) e.tick(1.f / 60);
}
BENCHMARK(BM_FrameTickingScene)->Unit(benchmark::kMicrosecond);

void BM_Instantiate500(benchmark::State& s) {
    rv::Engine e;
    e.log().setEcho(false);
    rv::Object& tmpl = e.createObject("House", nullptr, false);
    rv::Object* room = nullptr;
    for (int i = 0; i < 499; ++i) {
        if (i % 25 == 0) room = &e.createObject("Room", &tmpl);
        rv::Object& o = e.createObject("item", room);
        o.addComponent<Idle>().link = room;
    }
    for (auto _ : s) {
        rv::Object& copy = e.instantiate(tmpl);
        copy.setActive(true);
        s.PauseTiming();
        e.destroy(copy);
        e.tick(0.f);
        s.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate500)->Unit(benchmark::kMicrosecond);

}  // namespace
