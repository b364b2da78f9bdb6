#pragma once
// Every key the game reads or writes in the preferences store. The spellings are the stored
// data of every saved game: a key is never renamed, only added. A key written as a prefix is
// followed by what the comment says (a house visit is the house's name and its e-mail number).
namespace rv::game::pref {

// The wallet and the shop.
inline constexpr const char* kAmount = "Amount";                  // coins
inline constexpr const char* kSetAmount = "setAmount";            // 1 once the first coins were given
inline constexpr const char* kLocks = "Locks";                    // the shop's lock flags, "0" owned, comma-separated
inline constexpr const char* kIsPriceSet = "isPriceSet";          // 1 once the first locks were stored
inline constexpr const char* kIsToolSelected = "IsToolSelected";  // 1 once the first looks were chosen
// The chosen look of each tool, under its tool number.
inline constexpr const char* kToolLook[] = {"0", "1", "2"};

// Settings.
inline constexpr const char* kActionIndicator = "ActionIndicator";
inline constexpr const char* kSound = "Sound";
inline constexpr const char* kMusic = "Music";
inline constexpr const char* kVibrate = "Vibrate";
inline constexpr const char* kIsMusicOn = "isMusicOn";  // 1 once the sound settings had their defaults
inline constexpr const char* kLookSpeed = "LookSpeed";
inline constexpr const char* kInvertLook = "InvertLook";
inline constexpr const char* kRenderScale = "RenderScale";
inline constexpr const char* kReduceMotion = "ReduceMotion";
inline constexpr const char* kTextScale = "TextScale";

// Progress of the player.
inline constexpr const char* kTutorial = "Tutorial";  // 0 not done, 1 done, 2 skipped
inline constexpr const char* kWindowHint = "windowToturial";
inline constexpr const char* kRated = "Rated";
inline constexpr const char* kRateNotNow = "RateNotNow";
inline constexpr const char* kRoomPictures = "RoomPictures";
inline constexpr const char* kNewPlayerSeconds = "NewPlayerSeconds";

// Daily gifts.
inline constexpr const char* kRewardTotal = "MY_REWARD_KEY";
inline constexpr const char* kDailyGiftDay = "DailyGiftDay";
inline constexpr const char* kDailyGiftStreak = "DailyGiftStreak";

// Mail and houses.
inline constexpr const char* kEmailGenerate = "email_Generate";
inline constexpr const char* kInboxSeen = "InboxSeen";
inline constexpr const char* kEmailPrefix = "email";  // + house visit: 1 once its job was mailed
inline constexpr const char* kEmailSpriteIndexPrefix = "Email Sprite Index";  // + mail number
inline constexpr const char* kEmailHouseIndexPrefix = "Email House Index";    // + mail number
inline constexpr const char* kEmailBodyPrefix = "Email Body";                 // + mail number

// Tasks.
inline constexpr const char* kTotalTaskDonePrefix = "TotalTaskDone";  // + house visit
inline constexpr const char* kTotalTasksPrefix = "TotalTasks";        // + house visit
// A task list: house name + task kind letter + one of these + e-mail number.
inline constexpr const char* kTaskRoomsInfix = "_parents";
inline constexpr const char* kTaskListInfix = "_tasks";
inline constexpr const char* kTasksDoneInfix = "_TD";
inline constexpr const char* kBucketSpotsPrefix = "BucketSpots";     // + house visit: where its buckets stand
inline constexpr const char* kIsPlastedPrefix = "isPlasted";         // + task object key
inline constexpr const char* kCategory = "catagory";                 // the name of the item set up last
inline constexpr const char* kMouldIndexSuffix = "mould_index";      // after an item's name
inline constexpr const char* kDryWallIndexSuffix = "dryWall_index";  // after an item's name

// House ads.
inline constexpr const char* kLatestAds = "LatestAds1";
inline constexpr const char* kAdsIndexPrefix = "AdsIndex";  // + slot

// Awards: every key starting with this is kept through START OVER.
inline constexpr const char* kAchievementPrefix = "Ach";
inline constexpr const char* kAchThrown = "AchThrown";
inline constexpr const char* kAchMopped = "AchMopped";
inline constexpr const char* kAchWiped = "AchWiped";
inline constexpr const char* kAchPlastered = "AchPlastered";
inline constexpr const char* kAchMoved = "AchMoved";
inline constexpr const char* kAchHouses = "AchHouses";
inline constexpr const char* kAchThriftyHouses = "AchThriftyHouses";
inline constexpr const char* kAchHouseList = "AchHouseList";          // the houses counted, each followed by "/"
inline constexpr const char* kAchEarnedPrefix = "AchEarned";          // + award id
inline constexpr const char* kBucketsBoughtPrefix = "BucketsBought";  // + house visit

}  // namespace rv::game::pref
