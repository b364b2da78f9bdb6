#pragma once
// Finding and creating the data folder: an explicit folder (--data-dir) wins, then
// $XDG_DATA_HOME/<name>, then ~/.local/share/<name>, with the registered folder name.
#include <optional>
#include <string>

namespace rv {

// The environment values the choice depends on; unset variables are empty optionals.
struct DataFolderEnv {
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;

    static DataFolderEnv fromProcess();
};

struct DataFolderResult {
    std::string path;   // absolute; set when ok()
    std::string error;  // what went wrong; the command line turns it into exit status 2

    bool ok() const { return error.empty(); }
};

// Resolves the folder and creates it with its parents.
DataFolderResult resolveDataFolder(const std::string& explicitFolder, const DataFolderEnv& env);
DataFolderResult resolveDataFolder(const std::string& explicitFolder);

}  // namespace rv
