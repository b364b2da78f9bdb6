#pragma once
// Everything the platform offers game code besides the scene: application facts, files,
// local time, links, quitting and the package stand-ins, handed over as one object.
#include <memory>
#include <string>

#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/services/ads.h"
#include "platform/services/analytics.h"
#include "platform/services/app_info.h"
#include "platform/services/app_installed_query.h"
#include "platform/services/daily_reward.h"
#include "platform/services/file_handoff.h"
#include "platform/services/files.h"
#include "platform/services/haptics.h"
#include "platform/services/local_time.h"
#include "platform/services/quit_request.h"
#include "platform/services/share_sheet.h"
#include "platform/services/url_opener.h"

namespace rv {

class Services {
public:
    // dataFolder: already resolved and created (resolveDataFolder). headless: links are
    // recorded but never handed to the system, and no vibration device is touched.
    Services(Log& log, std::string dataFolder, MainThreadQueue& mainThread, bool headless);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    bool headless() const { return headless_; }
    Log& log() { return log_; }
    MainThreadQueue& mainThread() { return mainThread_; }

    AppInfo& appInfo() { return appInfo_; }
    Files& files() { return files_; }
    LocalTime& localTime() { return localTime_; }
    UrlOpener& urls() { return urls_; }
    QuitRequest& quit() { return quit_; }
    FileHandoff& fileHandoff() { return fileHandoff_; }

    Ads& ads() { return *ads_; }
    Analytics& analytics() { return *analytics_; }
    ShareSheet& shareSheet() { return *shareSheet_; }
    Haptics& haptics() { return *haptics_; }
    // The package's single instance.
    DailyReward& dailyReward() { return *dailyReward_; }
    AppInstalledQuery& appInstalled() { return *appInstalled_; }

private:
    Log& log_;
    MainThreadQueue& mainThread_;
    bool headless_;
    AppInfo appInfo_;
    Files files_;
    LocalTime localTime_;
    UrlOpener urls_;
    QuitRequest quit_;
    FileHandoff fileHandoff_;
    std::unique_ptr<Ads> ads_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<ShareSheet> shareSheet_;
    std::unique_ptr<Haptics> haptics_;
    std::unique_ptr<DailyReward> dailyReward_;
    std::unique_ptr<AppInstalledQuery> appInstalled_;
};

}  // namespace rv
