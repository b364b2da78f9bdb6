#pragma once
// The play controller: the one hub of the play scene. It holds the references to every panel,
// tool, text, audio source and house template, owns the task lists and the inbox, and carries
// nearly every gameplay, panel and shop operation. It sits on the main camera's first child;
// its children 0, 1 and 2 are the held hands, mop and trowel.
//
// The operations are defined next to the feature they belong to:
//   core/       start-up, house loading and frame loop; look ray and prompts; tools
//   tasks/      task store, task list, progress and completion
//   activities/ trash, mopping, windows, plastering, furniture turning, doors
//   economy/    coins and rewards; shop
//   mail/       e-mails and house change
//   ui/         panels, pause, settings, tutorial, rate prompt
//   ads/        ad requests
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/core/ads_calling.h"
#include "game/mail/email.h"
#include "game/player/play_controller_link.h"
#include "platform/core/assets.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/time/routine.h"

namespace rv {
class Text;
class AudioSource;
class MeshRenderer;
}  // namespace rv

namespace rv::game {

class rayCastSript : public ComponentT<rayCastSript, AdsCalling>, public LookFieldListener {
public:
    // ---- settings ------------------------------------------------------------------------
    bool actionIndicator = false;
    bool Sound = false;
    bool Music = false;
    bool Vibrate = false;

    // ---- house and play state ------------------------------------------------------------
    std::vector<Ref<Object>> houses;  // templates; [0] is the own house
    std::string HouseName;
    int OpenedEmail = -1;
    Ref<Object> currHouse;
    bool emailGenerated = false;
    std::vector<Email> emails;
    glm::vec3 OrgPosChar{0.f};
    glm::vec3 fps_Rot{0.f};
    glm::vec3 FPS_Pos{0.f};

    // ---- look ray and prompts ------------------------------------------------------------
    static inline bool is_Casting = false;
    int layerMask = 0;
    float RayCastingDistance = 3.f;
    bool click = false;
    Ref<Object> prevDetecet;
    bool IsCleaning = false;
    Ref<Text> text;
    Ref<Object> actionCall_textPanel;
    Ref<Object> ImgForHint;  // children: 0 hands, 1 mop, 2 trowel

    // ---- tools ---------------------------------------------------------------------------
    Ref<Object> hands, mop, p_trowler;
    Ref<Object> hand_btn, mop_btn, trowler_btn;
    Ref<Object> Bucket_btn;
    bool _p1 = false;
    glm::vec3 MopPos{0.f};
    glm::vec3 PlstPos{0.f};
    glm::vec3 PlstRot{0.f};
    bool p_trowler_OnTool = false;
    Ref<Object> plaster_onTrowler;
    Ref<Object> toolsPanel;

    // ---- tasks ---------------------------------------------------------------------------
    std::vector<std::string> trashBagScript_parents, dirt_parents, dirt_window_parents, plaster_parents;
    std::vector<int> trashBagScript_task, dirt_task, dirt_window_task, plaster_task;
    std::vector<int> trashBagScript_tasksDone, dirt_tasksDone, dirt_window_tasksDone, plaster_tasksDone;
    std::vector<Ref<Object>> tasks;  // task rows in building order
    std::vector<std::string> parentid;  // row keys parallel to tasks
    int taskDone = 0;
    int totalTasks = 0;
    Ref<Object> content;
    Ref<Object> prefabText;
    std::shared_ptr<Sprite> OnTasksComplete;
    Ref<Object> scrollView;
    Ref<Object> TaskCompleteNotify;
    Ref<Object> greetings;
    std::vector<std::shared_ptr<Sprite>> greetingSprites;
    bool canShowGreetings = false;

    // ---- loading screen ------------------------------------------------------------------
    Ref<Object> LoadingScreen;  // child 1 is the loading bar
    Ref<Object> loader;
    Ref<Text> loaderTxtInChildren;
    float loaderFill = 0.f;

    // ---- interstitial timer --------------------------------------------------------------
    float ads_timer = 90.f;

    // ---- panels and screens --------------------------------------------------------------
    Ref<Object> MainMenu, BackgroundOverlay, touchFieldPanel, joyStickPanel, pauseScreenPanel;
    Ref<Object> settingsPanel;  // children 0..3 carry the four settings toggles
    Ref<Object> tabScreeenPanel, tabButton, exitButton, ExitConfoPanel, instructionPanel;
    Ref<Object> TaskViewPort, RestartPnl;
    std::vector<Ref<Object>> topPanel;
    Ref<Object> roomName;  // child 0 room name, child 1 its size
    Ref<Object> ratePanel, tutorialPanel, skip_Tutorial, taskPointer;
    bool isEmailcame = false;
    Ref<Object> prevScreen;
    Ref<Object> active_Object;
    bool isFirstTutorialShown = false;
    bool isJoystickTutorialDone = false;
    bool isTutorialCompleted = false;
    bool isTutorialLoaded = false;
    bool isPointerShown = false;

    // ---- e-mails -------------------------------------------------------------------------
    Ref<Object> openedEmailPanel, emailpanel, emailScreen, emailPrefab;
    std::vector<std::shared_ptr<Sprite>> senderSprites;
    std::vector<std::string> senderNames, subjects, body;

    // ---- coins, shop and bucket ----------------------------------------------------------
    Ref<Text> Cash, coinCash;
    Ref<Object> dailyReward, watchAdShop, purchasingPanel;
    std::vector<std::shared_ptr<Sprite>> purchasingCategorySprites;  // 4 tab images
    std::vector<std::shared_ptr<Sprite>> toolsSelection;             // 0 selected, 1 not
    int bucketPrice = 30;
    Ref<Object> BucketPurchaseConfirmation;
    Ref<Object> plasterBucket;
    Ref<Object> paintCoinsPopup;
    int selectedPurchasingCategory = 0;

    // ---- activities ----------------------------------------------------------------------
    Ref<Object> canvas;  // the play screen's canvas object
    float ScratchCard_percent = 0.f;
    bool stop = false;
    Ref<Object> dirt_Cleaning_PS;  // first child carries the cleaning particles
    Ref<MeshRenderer> targetRenderer;
    float right_Rot = 0.f;
    bool isRotating = false;
    bool isRotRight = false;

    // ---- audio ---------------------------------------------------------------------------
    Ref<AudioSource> MusicAudio, TrashAudio, OpenDoorAudio, CloseDoorAudio;

    // ==== start-up, loading and frame loop (core/ray_cast_sript.cpp) =====================
    void awake() override;
    void start() override;
    void update() override;
    Routine Init(Ref<Object> House);
    void loadingTxtUpdate(float value);
    const std::string& CurrentHouse() const { return HouseName; }

    // ==== look ray and prompts (core/look_ray.cpp) =======================================
    void OnOffHintImg(bool active, int index);
    void RaycasterPoint();
    void ActionIndicator_Toggle();
    bool actionIndication() const { return actionIndicator; }
    bool clicked() const { return click; }
    void setClicked(bool on) { click = on; }
    Text* indicatorText() const;
    void setIndicatorText(const Text& from);
    void ToggleName(Ref<Object> door);

    // ==== tools (core/tools.cpp) =========================================================
    void setHandActive();
    void setMopActive();
    void setTrowlerActive();
    bool isHandActive() const;
    bool isMopActive() const;
    bool isTrowlerActive() const;

    // ==== walking (core/look_ray.cpp) ====================================================
    void ResetPlayerPosition();

    // LookFieldListener
    void setClick(bool on) override { click = on; }
    void FirstTutorialCompleted() override;  // ui/tutorial.cpp

    // ==== tasks (tasks/) =================================================================
    void SaveTrashTasks();
    void SaveDirtTasks();
    void SaveWindowDirtTasks();
    void SavePlasterTasks();
    void LoadTarshTasks();
    void LoadDirtTasks();
    void LoadWindowDirtTasks();
    void LoadPlasterTasks();
    void SaveAllTasks();
    void LoadAllTasks();
    void ClearTasks();
    void Init_Tasks();
    void InitText_trashBagTasks();
    void InitText_dirtTasks();
    void InitText_WindowDirtTasks();
    void InitText_wallPlastingTasks();
    void IncTasks();
    void IsAllTaskCompleted(std::string ParentName);
    void GreetingOnTaskCompletion();
    void PlayGreetingVFX();
    void StopGreetings();

    // ==== activities (activities/) =======================================================
    void ThrowTrash(Ref<Object> bag);
    void DestroyTrash(Ref<Object> TrashObject);
    void CleanDirt(Ref<Object> patch);
    Routine Fade(Ref<Object> patch);
    void CleanWindowDirt(Ref<Object> window);
    Routine CleanWindowOnMove(Ref<Object> window);
    void Func_getPlaster(Ref<Object> _detected);
    void Func_applyPlaster(Ref<Object> wall);
    void MoveBack();
    void MoveDown();
    void MoveToOrg();
    void MoveUp(Ref<Object> wall);
    void Plasted(Ref<Object> wall);
    void getBucket();
    void BuyBucket();
    void HidePaintCoinsPopup();
    void RemoveTexture();
    void RotateRight(bool isRotateRight);
    void Rotation();
    void RotateCompleted();
    void RevertObject();
    void OpenDoor(Ref<Object> door);
    bool CheckDoor(const std::string& name) const;

    // ==== e-mails and houses (mail/) =====================================================
    void GenrateEmail();
    void CreateEmailUI(const Email& email);
    std::string NewLineReplace(std::string InText, const std::string& subToReplace, const std::string& replaceWith);
    void LoadEmails();
    void openEmails();
    void openEmail();
    void ChangeHouse(Ref<Object> _houseObj);
    void MyHouse();

    // ==== coins and rewards (economy/coins.cpp) ==========================================
    int AppAmount() const;          // the stored balance
    void AppAmount(int add);        // assigning ADDS to the balance
    void AddReward();
    void GetReward();
    void CoinsAnimation();
    void DeavtiveRewardBox();
    void rewardedAdsReward();
    void AdsReward(bool a);
    void CoinsAnimationOnWatchAd();

    // ==== shop (economy/shop.cpp) ========================================================
    void ActivateProducts();
    void Shop();
    void SelectedCatagory(int catagory);
    Routine ScrollerNormalisation();
    void SelectedPurchaseable();
    void UnlockItem(int index);

    // ==== panels, pause and settings (ui/panels.cpp) =====================================
    void openPanel(Ref<Object> _panel, bool canAnimate);
    void closePanel(Ref<Object> _panel, const std::vector<Ref<Object>>& objects);
    void pauseResumeButton();
    void settingsBtn();
    void tabBtn();
    void btn_taskList();
    void Exit();
    void YesButton();
    void NoButton();
    void mainMenuButton();
    void ContinueButton();
    void Reset();
    void Restart();
    void RestrtPnlDelay();
    void EscapeResponse();
    void Toggle_Sound();
    void Toggle_Music();
    void Toggle_Heptic();
    void ClickSound();
    void Heptic();
    void showToast(const std::string& text, float time);
    void HideToast();
    Routine PopUpMsg(Ref<Text> textObj);
    // The nine objects of the play HUD that panels hide and resume shows again.
    std::vector<Ref<Object>> playHud() const;

    // ==== tutorial (ui/tutorial.cpp) =====================================================
    void Tutorial();
    void play();
    void TutorialSkipped();
    void SecondTutorialCompleted();
    void TaskViewTutorial();
    void Tutorials();
    void DontShowAgain();
    Routine Tutorial_BG();

    // ==== rate prompt (ui/rate_prompt.cpp) ===============================================
    void OpanRatePanel();
    void Stars();
    void HideRatePanel();
    void HideStars();
    void YesGoingForRate();

    // ==== ads (ads/) =====================================================================
    void ads_Interstational();

    static void describe(TypeBuilder<rayCastSript>& b);
    // Each feature registers its own extra fields and operations.
    static void describe_core(TypeBuilder<rayCastSript>& b);
    static void describe_panels(TypeBuilder<rayCastSript>& b);
    static void describe_tutorial(TypeBuilder<rayCastSript>& b);
    static void describe_tasks(TypeBuilder<rayCastSript>& b);
    static void describe_activities_a(TypeBuilder<rayCastSript>& b);
    static void describe_activities_b(TypeBuilder<rayCastSript>& b);

    // Extra state a feature keeps beyond the fields above (public for inspection).
    // ---- extra state: mail (only the mail work edits this block) ----
    // The e-mail being read in the tablet. Reading one does not change the house visit
    // (OpenedEmail): the visit changes only when the player moves house.
    int readEmail = -1;
    // The house the e-mail being read leads to (null when none is being read).
    Ref<Object> readEmailHouse() const;
    static void describe_mail(TypeBuilder<rayCastSript>& b);
    // ---- end mail ----
    // ---- extra state: core (only the core work edits this block) ----
    // The player body: the controller's grandparent (null outside the rig).
    Object* playerBody() const;
    // Where the body's origin goes for the player to stand on a floor point (spawn points lie
    // on the floor; the body's origin is the middle of its capsule).
    glm::vec3 bodyPositionOnFloor(const glm::vec3& feet) const;
    // One tool button: pick sound and vibration by the stored settings, the picker step, and
    // the waiting tap dropped.
    void toolButton(Ref<Object> tool, Ref<Object> button);
    // ---- end core ----
    // ---- extra state: panels (only the panels work edits this block) ----
    // Writes the balance into Cash and coinCash (after every change of it).
    void showBalance();
    // ---- end panels ----
    // ---- extra state: tutorial (only the tutorial work edits this block) ----
    // ---- end tutorial ----
    // ---- extra state: rate prompt ----
    // The rate prompt asks a player who knows the game: only once the tutorial is over, at
    // most once in a run of the scene, never after rating, and never after "Not now" twice
    // (the preference "RateNotNow" counts those presses).
    bool rateAskedThisRun = false;
    bool mayAskForRating() const;
    void RateNotNow();
    // ---- end rate prompt ----
    // ---- extra state: house cleaned ----
    // A finished house gets its own moment: a little after its job e-mail has arrived, the
    // panel "House cleaned!" shows what the house paid and leads straight to the new e-mail
    // through the tablet and the inbox. Child 1 of the panel holds the coins text.
    Ref<Object> houseCleanedPanel;
    void ShowHouseCleaned();
    void HideHouseCleaned();
    void ReadNewJobEmail();
    // The new-mail pointer rests once the inbox has been opened ("InboxSeen" keeps how many
    // e-mails the player has seen there, so a reload does not start it again for them).
    void restMailPointer();
    // ---- end house cleaned ----
    // ---- extra state: look settings ----
    // The look speed ("LookSpeed", percent, 25 to 300 in steps of 25, 100 when absent) and the
    // up-down inversion ("InvertLook", 1 = inverted) of the settings panel, applied to the
    // walker's look. lookSpeedRow: child 1 the value text, child 2 the stepped bar.
    static constexpr int kLookSpeedSteps = 12;
    Ref<Object> lookSpeedRow, invertLookToggle;
    void SetLookSpeed(float position);
    void SetInvertLook(bool on);
    void ApplyLookSettings();
    // ---- end look settings ----
    // ---- extra state: tasks (only the tasks work edits this block) ----
    // The four kinds of work item; the key letter of each is "t", "d", "w", "p".
    enum class TaskKind { Trash, Dirt, Window, Plaster };
    // The bookkeeping every activity runs once a work item is finished (tasks/task_completion.cpp):
    //   counts the item in its room (the item's parent) and updates that room's row, greeting
    //   when the row is now full; Trash/Dirt/Window: deactivates the item and stores 0 under its
    //   object key; Plaster: stores "isPlasted" + object key = 1 first (the wall's tag and
    //   renderer stay the activity's business); then IncTasks, the kind's Save*Tasks (Plaster
    //   also flushes the store to disk) and IsAllTaskCompleted(room). Sounds, particles and
    //   tool tweens stay with the activity. Callers:
    //     DestroyTrash -> completeTask(TaskKind::Trash, bag)
    //     Fade         -> completeTask(TaskKind::Dirt, patch)
    //     CleanWindowOnMove -> completeTask(TaskKind::Window, window)
    //     Plasted      -> completeTask(TaskKind::Plaster, wall)
    void completeTask(TaskKind kind, Ref<Object> item);
    // The object key of a task object: its name, its parent's, its grandparent's, HouseName,
    // OpenedEmail in decimal, joined without separators. Empty for a null item.
    std::string taskObjectKey(const Object* item) const;
    // The progress bar's fill and the finished marker from taskDone / totalTasks (a house
    // without tasks shows full and finished).
    void refreshTaskProgress();
    // Items already put through completeTask in this visit (a second call for one is ignored,
    // so a bag can never be counted twice); emptied by ClearTasks.
    std::vector<Ref<Object>> finishedItems_;
    // ---- end tasks ----
    // ---- extra state: ads (only the ads work edits this block) ----
    // The "More games" panel with the cross-promotion carousel.
    Ref<Object> moreGamesPanel;
    // Opens the "More games" panel over the main menu, or closes it when it is open.
    void MoreGames();
    static void describe_ads(TypeBuilder<rayCastSript>& b);
    // ---- end ads ----
    // ---- extra state: activities_a (only the activities_a work edits this block) ----
    // ---- end activities_a ----
    // ---- extra state: activities_b (only the activities_b work edits this block) ----
    // ---- end activities_b ----
    // ---- extra state: interruptions (only the interruptions work edits this block) ----
    // The cleaning routine under way (a patch's fade or a window's finish; 0 when none) and the
    // house loader. Leaving a house ends the first; the look ray's break-off never stops the
    // second.
    RoutineId cleaningRoutine_ = 0;
    RoutineId houseLoader_ = 0;
    // The window whose wiping view is open (null when none).
    Ref<Object> wipedWindow_;
    // Where the trowel's move stands: 0 at rest, 1 flying to a bucket, 2 swinging to the wall
    // trowelWall_, 3 stroking a wall already counted.
    int trowelMove_ = 0;
    Ref<Object> trowelWall_;
    // A window wiped clean finishes even when the look ray no longer sees it (the player
    // walked off with the keys while wiping); the frame loop runs it after the look ray.
    void finishWipedWindow();
    // Ends whatever the player was doing in the house being left, before it goes: the mop's
    // cleaning, an open wiping view, a bucket not yet set down, a piece of furniture being
    // moved, the prompt and the restart offer. Reset runs it.
    void leaveHouse();
    // The house loader, started so that nothing but its own end stops it.
    void startHouseLoader(Ref<Object> House);
    // Every house of the series has been finished (each visit made its e-mail, or the last
    // one offered the restart).
    bool allHousesFinished() const;
    // The tablet's start-over button (shown once every house is finished) and its question.
    Ref<Object> startOverButton, startOverQuestion;
    void RestartLater();  // "Later" on the restart offer: closes it
    void StartOver();     // the tablet's "Start over": asks first, or closes the question
    static void describe_interruptions(TypeBuilder<rayCastSript>& b);
    // ---- end interruptions ----

private:
    // core/ray_cast_sript.cpp
    void LoadSettings();
    void ApplySettings();
    // core/look_ray.cpp
    void DetectObjects();
    // core/tools.cpp
    void set_itTrue(Ref<Object> obj, Ref<Object> _btn);
    void deactivateOthers(Ref<Object> _btn);
};

// The one controller of the scene, or null.
rayCastSript* findController(Engine& engine);
// Makes the object the look ray acts on glow (null: nothing glows). core/look_ray.cpp
void showLookTarget(Engine& engine, Object* target);

}  // namespace rv::game
