#pragma once
// The services folder's types declared (the application services),
// for headers that name them only by pointer or reference.

namespace rv {

class AdFillPolicy;
enum class AdKind;
class AdPresenter;
struct AdRequest;
class Ads;
class Analytics;
class AppInfo;
class AppInstalledQuery;
enum class AppState;
enum class BannerPosition;
enum class BannerSize;
struct DailyPrize;
class DailyReward;
struct DataFolderEnv;
struct DataFolderResult;
struct DateTime;
class DesktopAds;
class DesktopAnalytics;
class DesktopAppInstalledQuery;
class DesktopDailyReward;
class DesktopHaptics;
class DesktopShareSheet;
class FileHandoff;
class Files;
class Haptics;
class LocalTime;
template <class... Args>
class Notifier;
class QuitRequest;
class Services;
struct ShareRequest;
class ShareSheet;
class UrlOpener;

}  // namespace rv
