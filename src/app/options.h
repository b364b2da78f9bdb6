#pragma once
// The command line of `renovara`.
#include <optional>
#include <string>
#include <vector>

namespace rv::app {

struct Options {
    bool headless = false;
    bool drawOffscreen = false;  // headless only: draw every frame off screen (benchmarks)
    std::string dataDir;        // empty: the default folder
    std::optional<unsigned> seed;
    int width = 1280, height = 720;
    int fps = 60;
    std::string script;
    bool demo = false;
    std::string screenshotDir;  // empty: the data folder
    std::string logFile;
    bool version = false;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // non-empty: a usage error (exit status 2)
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string helpText();

}  // namespace rv::app
