// Moving the progress to another machine from the settings panel: a file in the data folder.
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "game/text/texts.h"
#include "game/ui/save_notice.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/services/services.h"

namespace rv::game {

namespace {

namespace fs = std::filesystem;

constexpr const char* kPrefix = "renovara-progress-";

// The fields run from year to second at fixed width, so sorting names as text also sorts them by
// time: 235959 on one day comes before 000000 on the next. UTC keeps that order between machines
// in different time zones.
std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// The newest progress file in the folder (their names carry the time), or empty.
std::string newestProgressFile(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    // With the error code, a folder that can't be opened gives an empty loop, and so an empty
    // result, instead of an exception.
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        // The picker's "renovara-import.sqlite" lacks the prefix, so it is never taken for an
        // export.
        if (name.rfind(kPrefix, 0) == 0 && e.path().extension() == ".sqlite") found.push_back(e.path().string());
    }
    // Directory order is unspecified. All the paths share one folder, so the comparison comes down
    // to the time stamp.
    std::sort(found.begin(), found.end());
    return found.empty() ? std::string() : found.back();
}

}  // namespace

void SaveNotice::ExportProgress() {
    auto* prefs = engine().find<PrefsStore>();
    auto* services = engine().find<Services>();
    if (!prefs || !services) return;
    const std::string file =
        (fs::path(services->appInfo().dataFolder()) / (std::string(kPrefix) + utcStamp() + ".sqlite")).string();
    std::string error;
    if (prefs->exportTo(file, error)) {
        // A browser has no folder to copy from: the file comes down as a download.
        const std::string name = fs::path(file).filename().string();
        if (services->fileHandoff().offer(file, name)) {
            ShowSaveCard(txf("save.downloaded", name));
            return;
        }
        // No download took place, so the card gives the full path for the player to find the file.
        ShowSaveCard(txf("save.written", file));
    } else {
        engine().log().warning("export: " + error);
        ShowSaveCard(txf("save.write_failed", error));
    }
}

void SaveNotice::ImportProgress() {
    auto* services = engine().find<Services>();
    if (!services) return;
    // A browser lets the player pick the file; it comes back through ImportProgressFrom.
    if (services->fileHandoff().pick((fs::path(services->appInfo().dataFolder()) / "renovara-import.sqlite").string()))
        return;
    const std::string file = newestProgressFile(services->appInfo().dataFolder());
    if (file.empty()) {
        ShowSaveCard(txf("save.no_file", std::string(kPrefix) + "....sqlite", services->appInfo().dataFolder()));
        return;
    }
    ImportProgressFrom(file);
}

void SaveNotice::ImportProgressFrom(std::string path) {
    std::string error;
    // Dropping an earlier import first means YES can't apply a file other than the one asked
    // about.
    pendingImport_.clear();
    if (!PrefsStore::readImport(path, pendingImport_, error)) {
        engine().log().warning("import: " + error);
        ShowSaveCard(txf("save.unusable", error));
        return;
    }
    // The store is still untouched here; the progress read waits in pendingImport_ for YES or NO.
    ask(txf("save.replace_question", path));
}

void SaveNotice::ConfirmImport() {
    auto* prefs = engine().find<PrefsStore>();
    if (!prefs || pendingImport_.empty()) return CloseSaveCard();
    // The checks run left to right, so replaceWith is tried only on an open store that isn't held
    // read-only for a newer save. After a failure the card has only OK, and a new attempt starts
    // with another import.
    if (prefs->readOnlyNewer() || !prefs->isOpen() || !prefs->replaceWith(pendingImport_)) {
        ShowSaveCard(
            txf("save.replace_failed", prefs->saveProblem().empty() ? tx("save.cannot_write") : prefs->saveProblem()));
        return;
    }
    pendingImport_.clear();
    engine().log().info("import: the progress was replaced; the play scene starts again");
    engine().loadScene("SampleScene");
}

void SaveNotice::CancelImport() {
    pendingImport_.clear();
    CloseSaveCard();
}

}  // namespace rv::game
