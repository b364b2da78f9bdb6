#pragma once
// The play controller: the one hub of the play scene. It holds the references to every panel,
// tool, text, audio source and house template, owns the task lists and the inbox, and carries
// nearly every gameplay, panel and shop operation. It sits on the main camera's first child;
// its children 0, 1 and 2 are the held hands, mop and trowel.
//
// Its state is held in parts, one per feature, each declared in the feature's own header
// (tasks/task_state.h, economy/shop_state.h ...), so that a change to one feature's state
// rebuilds only what uses that feature. Scenarios and buttons still see every field and
// operation under its plain name: each feature registers its own (describe*).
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

#include <glm/fwd.hpp>

#include "game/core/ads_calling.h"
#include "game/core/part.h"
#include "game/player/play_controller_link.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/time/routine.h"

namespace rv {
class Text;
}

namespace rv::game {

struct Email;
struct TaskState;
struct LookState;
struct ActivityState;
struct PanelState;
struct TutorialState;
struct MailState;
struct ShopState;
struct AdState;

class rayCastSript : public ComponentT<rayCastSript, AdsCalling>, public LookFieldListener {
public:
    rayCastSript();
    rayCastSript(const rayCastSript& other);
    rayCastSript& operator=(const rayCastSript&) = delete;
    ~rayCastSript() override;

    // The look ray runs (off while a panel, a carried bucket or a moved piece holds the view).
    static inline bool is_Casting = false;

    // ---- the state, by the feature that owns it (each part's header is in its folder) ---
    TaskState& taskState() { return *taskState_; }
    const TaskState& taskState() const { return *taskState_; }
    LookState& lookState() { return *lookState_; }
    const LookState& lookState() const { return *lookState_; }
    ActivityState& activityState() { return *activityState_; }
    const ActivityState& activityState() const { return *activityState_; }
    PanelState& panelState() { return *panelState_; }
    const PanelState& panelState() const { return *panelState_; }
    TutorialState& tutorialState() { return *tutorialState_; }
    const TutorialState& tutorialState() const { return *tutorialState_; }
    MailState& mailState() { return *mailState_; }
    const MailState& mailState() const { return *mailState_; }
    ShopState& shopState() { return *shopState_; }
    const ShopState& shopState() const { return *shopState_; }
    AdState& adState() { return *adState_; }
    const AdState& adState() const { return *adState_; }

    // ==== start-up, loading and frame loop (core/ray_cast_sript.cpp) =====================
    void awake() override;
    void start() override;
    void update() override;
    Routine Init(Ref<Object> House);
    void loadingTxtUpdate(float value);
    const std::string& CurrentHouse() const;

    // ==== look ray and prompts (core/look_ray.cpp) =======================================
    void OnOffHintImg(bool active, int index);
    void RaycasterPoint();
    void ActionIndicator_Toggle();
    bool actionIndication() const;
    bool clicked() const;
    void setClicked(bool on);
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
    // One tool button: pick sound and vibration by the stored settings, the picker step, and
    // the waiting tap dropped.
    void toolButton(Ref<Object> tool, Ref<Object> button);

    // ==== walking (core/look_ray.cpp) ====================================================
    void ResetPlayerPosition();

    // LookFieldListener
    void setClick(bool on) override;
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
    void IsAllTaskCompleted(const std::string& ParentName);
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
    // The wiping view's close button and the back key: back to play, the window as it was.
    void CloseWipeView();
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
    // The tablet's awards screen, opened or closed (feel/achievement_panel.cpp).
    void openAchievements();
    void ChangeHouse(Ref<Object> _houseObj);
    void MyHouse();
    // The house the e-mail being read leads to (null when none is being read).
    Ref<Object> readEmailHouse() const;
    // Where e-mail k's job (house k + 1; -1 is the own house) stands (mail/job_progress.cpp).
    struct JobProgress {
        bool finished = false;
        int done = 0, total = 0;  // tasks, as stored (or as they stand for the house in play)
    };
    JobProgress jobProgress(int email) const;
    // The newest job taken and not finished while the own house is done, else -1.
    int jobInProgress() const;
    // Each inbox row shows where its job stands: "COMPLETED", or the tasks done so far.
    void showJobProgress();

    // ==== coins and rewards (economy/coins.cpp) ==========================================
    int AppAmount() const;    // the stored balance
    void AppAmount(int add);  // assigning ADDS to the balance
    void AddReward();
    // A daily gift's coin has landed: the counter moves on by the coin paid at the opening.
    void GiftCoinLanded();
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
    // The browser's back gesture: the back key, except that plain play asks before leaving.
    void PageBack();
    void Toggle_Sound();
    void Toggle_Music();
    void Toggle_Heptic();
    void ClickSound();
    void Heptic();
    void showToast(const std::string& text, float time);
    void HideToast();
    // A note that is no warning (where a picture went), at the top of the screen.
    void showNotice(const std::string& text, float time);
    void HideNotice();
    Routine PopUpMsg(Ref<Text> textObj);
    // The nine objects of the play HUD that panels hide and resume shows again.
    std::vector<Ref<Object>> playHud() const;
    // Writes the balance into Cash and coinCash (after every change of it; ui/panel_feedback.cpp).
    void showBalance();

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
    bool mayAskForRating() const;
    void RateNotNow();

    // ==== ads (ads/) =====================================================================
    void ads_Interstational();
    // Opens the "More games" panel over the main menu, or closes it when it is open (ads/more_games.cpp).
    void MoreGames();

    // ==== player body (core/ray_cast_sript.cpp) ==========================================
    // The player body: the controller's grandparent (null outside the rig).
    Object* playerBody() const;
    // Where the body's origin goes for the player to stand on a floor point (spawn points lie
    // on the floor; the body's origin is the middle of its capsule).
    glm::vec3 bodyPositionOnFloor(const glm::vec3& feet) const;

    // ==== house cleaned (ui/house_cleaned.cpp) ===========================================
    void ShowHouseCleaned();
    void HideHouseCleaned();
    void ReadNewJobEmail();
    // The new-mail pointer rests once the inbox has been opened ("InboxSeen" keeps how many
    // e-mails the player has seen there, so a reload does not start it again for them).
    void restMailPointer();

    // ==== look settings (ui/look_settings.cpp) ===========================================
    // The look speed ("LookSpeed", percent, 25 to 300 in steps of 25, 100 when absent) and the
    // up-down inversion ("InvertLook", 1 = inverted) of the settings panel, applied to the
    // walker's look.
    static constexpr int kLookSpeedSteps = 12;
    void SetLookSpeed(float position);
    void SetInvertLook(bool on);
    void ApplyLookSettings();

    // ==== task completion (tasks/task_completion.cpp) ====================================
    // The four kinds of work item; the key letter of each is "t", "d", "w", "p".
    enum class TaskKind { Trash, Dirt, Window, Plaster };
    // The bookkeeping every activity runs once a work item is finished:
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

    // ==== leaving a house (core/leaving_house.cpp, activities/windows.cpp, ui/restart_offer.cpp)
    // A window wiped clean finishes even when the look ray no longer sees it (the player
    // walked off with the keys while wiping); the frame loop runs it after the look ray.
    void finishWipedWindow();
    // Ends whatever the player was doing in the house being left, before it goes: the mop's
    // cleaning, an open wiping view, a bucket not yet set down, a piece of furniture being
    // moved, the prompt and the restart offer. Reset runs it. The look ray's break-off never
    // stops the house loader.
    void leaveHouse();
    // The house loader, started so that nothing but its own end stops it.
    void startHouseLoader(Ref<Object> House);
    // Every house of the series has been finished (each visit made its e-mail, or the last
    // one offered the restart).
    bool allHousesFinished() const;

    // ==== restart offer (ui/restart_offer.cpp) ===========================================
    void RestartLater();  // "Later" on the restart offer: closes it
    void ShowAllDone();   // the restart offer, over the play screen with its HUD put away
    void StartOver();     // the tablet's "Start over": asks first, or closes the question

    // Every field readable by name and every operation callable by name (buttons, tweens,
    // scenarios): each feature registers its own in its own file.
    static void describe(TypeBuilder<rayCastSript>& b);

private:
    // EscapeResponse and PageBack: the back key, asking before leaving plain play or not.
    void backKey(bool askBeforeLeaving);
    static void describeLook(TypeBuilder<rayCastSript>& b);        // core/look_describe.cpp
    static void describeTasks(TypeBuilder<rayCastSript>& b);       // tasks/task_describe.cpp
    static void describeActivities(TypeBuilder<rayCastSript>& b);  // activities/activity_describe.cpp
    static void describePanels(TypeBuilder<rayCastSript>& b);      // ui/panel_describe.cpp
    static void describeTutorial(TypeBuilder<rayCastSript>& b);    // ui/tutorial_describe.cpp
    static void describeMail(TypeBuilder<rayCastSript>& b);        // mail/mail_describe.cpp
    static void describeShop(TypeBuilder<rayCastSript>& b);        // economy/shop_describe.cpp
    static void describeAds(TypeBuilder<rayCastSript>& b);         // ads/ad_describe.cpp
    static void describeFeel(TypeBuilder<rayCastSript>& b);        // feel/feel_describe.cpp

    Part<TaskState> taskState_;
    Part<LookState> lookState_;
    Part<ActivityState> activityState_;
    Part<PanelState> panelState_;
    Part<TutorialState> tutorialState_;
    Part<MailState> mailState_;
    Part<ShopState> shopState_;
    Part<AdState> adState_;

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
