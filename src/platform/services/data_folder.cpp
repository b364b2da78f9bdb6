#include "platform/services/data_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/app_facts.h"

namespace rv {
namespace fs = std::filesystem;

namespace {

std::optional<std::string> envValue(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

// Base-directory rules: an empty or relative XDG_DATA_HOME is to be ignored.
bool usable(const std::optional<std::string>& v) { return v && !v->empty() && fs::path(*v).is_absolute(); }

}  // namespace

DataFolderEnv DataFolderEnv::fromProcess() { return DataFolderEnv{envValue("XDG_DATA_HOME"), envValue("HOME")}; }

DataFolderResult resolveDataFolder(const std::string& explicitFolder, const DataFolderEnv& env) {
    fs::path folder;
    if (!explicitFolder.empty()) folder = explicitFolder;
    else if (usable(env.xdgDataHome)) folder = fs::path(*env.xdgDataHome) / appFacts().folderName;
    else if (env.home && !env.home->empty()) folder = fs::path(*env.home) / ".local" / "share" / appFacts().folderName;
    else return {"", "no data folder: neither XDG_DATA_HOME nor HOME is set (use --data-dir)"};

    std::error_code ec;
    fs::path absolute = fs::absolute(folder, ec);
    if (!ec) folder = absolute.lexically_normal();
    // "dir/" and "dir" are the same folder; keep the name without the trailing slash.
    if (!folder.has_filename() && folder.has_parent_path()) folder = folder.parent_path();

    fs::create_directories(folder, ec);
    if (ec) return {"", "cannot create data folder " + folder.string() + ": " + ec.message()};
    if (!fs::is_directory(folder, ec)) return {"", "data folder " + folder.string() + " is not a folder"};
    // A folder that cannot be written still starts the game: the store says that progress
    // will not be saved.
    if (::access(folder.c_str(), R_OK | X_OK) != 0) return {"", "data folder " + folder.string() + " cannot be read"};
    return {folder.string(), ""};
}

DataFolderResult resolveDataFolder(const std::string& explicitFolder) {
    return resolveDataFolder(explicitFolder, DataFolderEnv::fromProcess());
}

}  // namespace rv
