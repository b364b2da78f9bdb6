// Runs a fuzz target's entry point over files and folders of inputs, without the fuzzer, so
// the seeds and every input that once crashed are checked on each build:
//   replay_fuzz KIND INPUT...
// Every target is built in, each entry point under the name rv_fuzz_KIND.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#define RV_FUZZ_KIND(kind) extern "C" int rv_fuzz_##kind(const std::uint8_t* data, std::size_t size);
#include "fuzz_kinds.inc"
#undef RV_FUZZ_KIND

namespace {

using EntryPoint = int (*)(const std::uint8_t*, std::size_t);

struct Target {
    std::string_view kind;
    EntryPoint run;
};

constexpr Target kTargets[] = {
#define RV_FUZZ_KIND(kind) {#kind, rv_fuzz_##kind},
#include "fuzz_kinds.inc"
#undef RV_FUZZ_KIND
};

EntryPoint entryPoint(std::string_view kind) {
    for (const Target& t : kTargets)
        if (t.kind == kind) return t.run;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const EntryPoint run = argc > 1 ? entryPoint(argv[1]) : nullptr;
    if (!run) {
        std::fprintf(stderr, "usage: %s KIND INPUT... (KIND:", argv[0]);
        for (const Target& t : kTargets) std::fprintf(stderr, " %.*s", int(t.kind.size()), t.kind.data());
        std::fprintf(stderr, ")\n");
        return 2;
    }
    int inputs = 0;
    auto runFile = [&](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++inputs;
    };
    for (int i = 2; i < argc; ++i) {
        const fs::path p(argv[i]);
        if (fs::is_directory(p)) {
            for (const auto& e : fs::recursive_directory_iterator(p))
                if (e.is_regular_file() && e.path().filename() != ".keep") runFile(e.path());
        } else if (fs::exists(p)) {
            runFile(p);
        } else {
            std::fprintf(stderr, "%s: no such input\n", argv[i]);
            return 2;
        }
    }
    std::printf("%d inputs ran clean\n", inputs);
    return 0;
}
