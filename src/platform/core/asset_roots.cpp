/*
 * Builds the ordered list of existing asset folders from the executable's place and the folders
 * compiled in. The overload without arguments gathers those inputs and passes them to the other,
 * which does the choosing.
 */
#include "platform/core/asset_roots.h"

#include <algorithm>
#include <system_error>

#include "platform/core/app_facts.h"

namespace rv {
namespace fs = std::filesystem;

namespace {

bool isFolder(const fs::path& p) {
    // The error_code form makes an unreadable path count as no folder instead of throwing.
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

bool sameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return isFolder(a) && isFolder(b) && fs::equivalent(a, b, ec);
}

}  // namespace

fs::path executableFolder() {
#if defined(__EMSCRIPTEN__)
    return {};
#else
    std::error_code ec;
    // On Linux this link names the running binary; a failed read gives an empty path.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path{} : exe.parent_path();
#endif
}

std::vector<fs::path> assetRoots(const fs::path& exeFolder, const fs::path& buildTree,
                                 const std::vector<fs::path>& builtIn) {
    std::vector<fs::path> roots;
    auto add = [&](const fs::path& p) {
        if (!isFolder(p)) return;
        // Compares folders on disk, not spellings, so one reached by two paths or a link is listed
        // once, at its earlier place.
        if (std::any_of(roots.begin(), roots.end(), [&](const fs::path& r) { return sameFolder(r, p); })) return;
        roots.push_back(p);
    };
    if (!exeFolder.empty()) {
        add(exeFolder / "assets");
        // From /usr/bin with folder name "game" this gives /usr/share/game/assets.
        add((exeFolder / ".." / "share" / appFacts().folderName / "assets").lexically_normal());
    }
    // A moved or installed program never reads the build tree it came from.
    if (exeFolder.empty() || sameFolder(exeFolder, buildTree))
        for (const fs::path& p : builtIn) add(p);
    return roots;
}

std::vector<fs::path> assetRoots() {
    std::vector<fs::path> builtIn;
#ifdef RENOVARA_GEN_ASSETS
    builtIn.emplace_back(RENOVARA_GEN_ASSETS);
#endif
#ifdef RENOVARA_SRC_ASSETS
    builtIn.emplace_back(RENOVARA_SRC_ASSETS);
#endif
    // Stays empty when no build folder is compiled in; an empty path matches no folder, so a known
    // executable folder then excludes the built-in ones.
    fs::path buildTree;
#ifdef RENOVARA_BUILD_DIR
    buildTree = RENOVARA_BUILD_DIR;
#endif
    return assetRoots(executableFolder(), buildTree, builtIn);
}

}  // namespace rv
