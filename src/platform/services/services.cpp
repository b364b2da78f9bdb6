/*
 * Assembles the service set, filling the ads, analytics, sharing, haptics, reward and
 * installed-app slots with desktop implementations; links, file handoff, sharing and haptics
 * receive the headless flag inverted.
 */
#include "platform/services/services.h"

#include <utility>

#include "platform/services/desktop_ads.h"
#include "platform/services/desktop_analytics.h"
#include "platform/services/desktop_app_installed_query.h"
#include "platform/services/desktop_daily_reward.h"
#include "platform/services/desktop_haptics.h"
#include "platform/services/desktop_share_sheet.h"

namespace rv {

// Members initialise in the header's declaration order. Analytics reads the folder back from
// appInfo_, since dataFolder has been moved from by then, and takes localTime_, so both must stay
// declared ahead of it.
Services::Services(Log& log, std::string dataFolder, MainThreadQueue& mainThread, bool headless)
    : log_(log),
      mainThread_(mainThread),
      headless_(headless),
      appInfo_(std::move(dataFolder)),
      files_(&log),
      urls_(log, !headless),
      fileHandoff_(log, !headless),
      ads_(std::make_unique<DesktopAds>(log, mainThread)),
      analytics_(std::make_unique<DesktopAnalytics>(log, appInfo_.dataFolder(), localTime_)),
      shareSheet_(std::make_unique<DesktopShareSheet>(log, !headless)),
      haptics_(std::make_unique<DesktopHaptics>(log, !headless)),
      dailyReward_(std::make_unique<DesktopDailyReward>(log)),
      appInstalled_(std::make_unique<DesktopAppInstalledQuery>()) {}

Services::~Services() = default;

}  // namespace rv
