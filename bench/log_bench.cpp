// The log over a long game: the cost of a trace line written every physics step while a piece
// is carried (quiet terminal, counted), and what stays in memory after a million lines.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/log.h"

namespace {

void BM_LogTraceLinePerStep(benchmark::State& state) {
    rv::Log log;
    log.setEchoSink([](const std::string&) {});
    long long i = 0;
    for (auto _ : state) {
        // Carried pieces touch a few neighbours; the line names one with its index.
        log.traceError("Hit : Chair" + std::to_string(i % 4) + std::to_string(i % 2));
        ++i;
    }
    state.counters["distinct_lines"] = static_cast<double>(log.distinctLines());
}
BENCHMARK(BM_LogTraceLinePerStep);

// A window run counts a bounded number of distinct lines: a million lines of coins paid and
// frames of all kinds keep the table at its limit.
void BM_LogMillionVaryingLinesBounded(benchmark::State& state) {
    for (auto _ : state) {
        rv::Log log;
        log.setEcho(false);
        log.setCountLimit(4096);
        for (int i = 0; i < 1000000; ++i) log.info("coins paid " + std::to_string(i));
        state.counters["distinct_lines"] = static_cast<double>(log.distinctLines());
    }
}
BENCHMARK(BM_LogMillionVaryingLinesBounded)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
