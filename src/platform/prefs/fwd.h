#pragma once
// The prefs folder's types declared (the preferences store),
// for headers that name them only by pointer or reference.

namespace rv {

class PrefsFile;
struct PrefsOpenResult;
enum class PrefsOpenStatus;
class PrefsStore;
enum class PrefType;
struct StoreSnapshot;

}  // namespace rv
