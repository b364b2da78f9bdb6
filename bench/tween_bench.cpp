// Cost of one frame of the tween facility with 1,000 tweens running on 1,000 objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/scene/engine.h"
#include "platform/tween/tween.h"

namespace {

using rv::tween::args;

// A mix like a busy play scene: moves (some on one axis, some under a parent), turns and
// scales; looped so that none ends during the measurement.
void startTweens(rv::Engine& e, rv::Tween& t, int n) {
    rv::Object* room = nullptr;
    for (int i = 0; i < n; ++i) {
        std::string name = "o";
        name += std::to_string(i);
        if (i % 50 == 0) room = &e.createObject("room");
        rv::Object& o = e.createObject(name, i % 2 ? room : nullptr);
        const float f = static_cast<float>(i);
        switch (i % 4) {
            case 0:
                t.moveTo(o, args("position", glm::vec3(f, 1, 2), "time", 1.5f, "easetype", "spring", "looptype",
                                 "pingPong"));
                break;
            case 1:
                t.moveTo(o, args("y", f, "time", 0.8f, "islocal", true, "easetype", "linear", "looptype", "loop"));
                break;
            case 2:
                t.rotateTo(o, args("y", 90, "time", 2.f, "easetype", "easeInOutQuad", "looptype", "pingPong"));
                break;
            case 3:
                t.scaleTo(
                    o, args("scale", glm::vec3(2.f), "time", 0.5f, "easetype", "easeOutBack", "looptype", "pingPong"));
                break;
        }
    }
}

void BM_TweenStep1000(benchmark::State& s) {
    rv::Engine e;
    auto tweens = rv::Tween::install(e);
    startTweens(e, *tweens, 1000);
    e.tick(1.f / 60);
    for (auto _ : s) tweens->frameTweens(e);
    s.counters["tweens"] = tweens->count();
}
BENCHMARK(BM_TweenStep1000)->Unit(benchmark::kMicrosecond);

void BM_TweenFrame1000(benchmark::State& s) {
    rv::Engine e;
    auto tweens = rv::Tween::install(e);
    startTweens(e, *tweens, 1000);
    e.tick(1.f / 60);
    for (auto _ : s) e.tick(1.f / 60);
    s.counters["tweens"] = tweens->count();
}
BENCHMARK(BM_TweenFrame1000)->Unit(benchmark::kMicrosecond);

}  // namespace
