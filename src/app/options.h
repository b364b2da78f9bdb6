#pragma once
// The command line of `renovara`.
#include <optional>
#include <string>
#include <vector>

namespace rv::app {

// The desktop ads service: house ads (cards of the maker's own games) or requests recorded only.
enum class AdsMode { Default, House, None };

struct Options {
    bool headless = false;
    bool drawOffscreen = false;  // headless only: draw every frame off screen (benchmarks)
    std::string dataDir;         // empty: the default folder
    std::optional<unsigned> seed;
    int width = 1280, height = 720;
    int fps = 60;
    std::string script;
    bool demo = false;
    std::string screenshotDir;  // empty: the data folder
    std::string logFile;
    AdsMode ads = AdsMode::Default;  // Default: house ads in a window, none headless
    bool verbose = false;            // trace and info lines on the terminal too
    std::string locale = "en";       // the table of texts (see game/text/texts.h)
    std::string exportSave;          // write the progress to this file and exit
    std::string importSave;          // make this file the progress (after checking it) and exit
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
