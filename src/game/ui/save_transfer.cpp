// Moving the progress to another machine from the settings panel: a file in the data folder.
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "game/ui/save_notice.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/services/services.h"

namespace rv::game {

namespace {

namespace fs = std::filesystem;

constexpr const char* kPrefix = "renovara-progress-";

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
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(kPrefix, 0) == 0 && e.path().extension() == ".sqlite") found.push_back(e.path().string());
    }
    std::sort(found.begin(), found.end());
    return found.empty() ? std::string() : found.back();
}

}  // namespace

void SaveNotice::ExportProgress() {
    PrefsStore& prefs = engine().get<PrefsStore>();
    auto* services = engine().find<Services>();
    if (!services) return;
    const std::string file =
        (fs::path(services->appInfo().dataFolder()) / (std::string(kPrefix) + utcStamp() + ".sqlite")).string();
    std::string error;
    if (prefs.exportTo(file, error)) {
        // A browser has no folder to copy from: the file comes down as a download.
        const std::string name = fs::path(file).filename().string();
        if (services->fileHandoff().offer(file, name)) {
            ShowSaveCard("Your progress was downloaded as " + name +
                         ". Open the game in the other browser and press Import progress there.");
            return;
        }
        ShowSaveCard("Your progress was written to " + file +
                     ". Copy it to the other machine's game folder and "
                     "press Import progress there.");
    } else {
        engine().log().warning("export: " + error);
        ShowSaveCard("Your progress could not be written: " + error);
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
        ShowSaveCard("No progress file was found. Put a file named " + std::string(kPrefix) + "....sqlite in " +
                     services->appInfo().dataFolder() + ", then press Import progress again.");
        return;
    }
    ImportProgressFrom(file);
}

void SaveNotice::ImportProgressFrom(const std::string& path) {
    std::string error;
    pendingImport_.clear();
    if (!PrefsStore::readImport(path, pendingImport_, error)) {
        engine().log().warning("import: " + error);
        ShowSaveCard("This progress cannot be used: " + error);
        return;
    }
    ask("Replace your progress with the one in " + path +
        "? Your progress now is kept as an earlier copy beside the save.");
}

void SaveNotice::ConfirmImport() {
    PrefsStore& prefs = engine().get<PrefsStore>();
    if (pendingImport_.empty()) return CloseSaveCard();
    if (prefs.readOnlyNewer() || !prefs.isOpen() || !prefs.replaceWith(pendingImport_)) {
        ShowSaveCard("The progress could not be replaced: " +
                     (prefs.saveProblem().empty() ? std::string("the save cannot be written") : prefs.saveProblem()));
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
