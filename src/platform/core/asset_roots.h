#pragma once
// Where the program's art, sound and data files are. A built program can be moved or
// installed: it looks beside its executable first (<exe folder>/assets, then
// <exe folder>/../share/<folder name>/assets), and only a program run from its own build tree
// (or one whose executable cannot be told, such as a page) also looks in the build tree's
// folders given at build time.
#include <filesystem>
#include <vector>

namespace rv {

// The folder of the running executable; empty when it cannot be told.
std::filesystem::path executableFolder();

// The folders to look in, in order, each existing. `exeFolder` and `buildTree` are the
// executable's folder and the build folder; `builtIn` the build tree's asset folders.
std::vector<std::filesystem::path> assetRoots(const std::filesystem::path& exeFolder,
                                              const std::filesystem::path& buildTree,
                                              const std::vector<std::filesystem::path>& builtIn);
// The same for this program.
std::vector<std::filesystem::path> assetRoots();

}  // namespace rv
