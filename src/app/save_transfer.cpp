/*
 * Copies the player's progress to or from a file for --export-save and --import-save, without
 * starting a Runtime. The folder is resolved and locked before the store in it is opened, and each
 * failure goes through refuse, which prints the reason and yields status 2.
 */
#include "app/save_transfer.h"

#include <cstdio>
#include <filesystem>

#include "app/data_folder_lock.h"
#include "game/core/game_facts.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs_generations.h"
#include "platform/prefs/prefs_store.h"
#include "platform/services/data_folder.h"

namespace rv::app {

namespace {

int refuse(const std::string& why) {
    std::fprintf(stderr, "renovara: %s\n", why.c_str());
    return 2;
}

}  // namespace

int runSaveTransfer(const Options& o) {
    game::registerGameFacts();
    const DataFolderResult folder = resolveDataFolder(o.dataDir);
    if (!folder.ok()) return refuse(folder.error);
    DataFolderLock lock;
    // The lock object is declared before the store, so it is destroyed after it.
    if (std::string error; !lock.acquire(folder.path, error)) return refuse(error);

    Log log;
    log.setVerbose(o.verbose);
    PrefsStore store;
    const std::string path = (std::filesystem::path(folder.path) / "prefs.sqlite").string();
    store.open(path, log);
    std::string error;
    if (!o.exportSave.empty()) {
        if (!store.exportTo(o.exportSave, error)) return refuse(error);
        std::printf("progress written to %s\n", o.exportSave.c_str());
        return 0;
    }
    PrefsMap values;
    // The file is read and checked before the store is changed, so a bad file leaves the old
    // progress as it was.
    if (!PrefsStore::readImport(o.importSave, values, error)) return refuse(error);
    // Tested ahead of isOpen() so that this case gets its own message.
    if (store.readOnlyNewer())
        return refuse("the progress in " + folder.path + " comes from a newer version of the game; it is not replaced");
    if (!store.isOpen()) return refuse("cannot write the progress in " + folder.path);
    // The flag itself is the player's yes.
    if (!store.replaceWith(values)) return refuse("cannot write the progress in " + folder.path);
    std::printf("progress read from %s; the old progress is kept as %s\n", o.importSave.c_str(),
                generationPath(path, 1).c_str());
    return 0;
}

}  // namespace rv::app
