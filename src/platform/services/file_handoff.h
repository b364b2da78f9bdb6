#pragma once
// Hands a file of the game to the player, and takes one from them, where the platform has a
// way of its own: a browser downloads the file, and opens its file picker for one to read. On
// the desktop nothing is handed over (the file stays in the data folder, where the game names
// it) and nothing is picked (the game reads the file it finds there).
#include <string>

namespace rv {

class Log;

class FileHandoff {
public:
    explicit FileHandoff(Log& log, bool enabled) : log_(log), enabled_(enabled) {}

    // True when the platform offered the file at `path` to the player as `name`.
    bool offer(const std::string& path, const std::string& name);
    // True when a file picker opened; what the player picks is written to `into` and then
    // handed to the page's import entry point (renovara_import_save).
    bool pick(const std::string& into);

private:
    [[maybe_unused]] Log& log_;  // read by the browser's side only
    bool enabled_;
};

}  // namespace rv
