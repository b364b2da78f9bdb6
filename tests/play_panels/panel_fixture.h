#pragma once
// Small stand-in panels for the panel tests: plain objects in the real play scene, handed to
// the controller in place of whatever the scene built, so each test sees exactly the layout
// the panel operations rely on (the main menu's children, the shop's toast, the coin counter,
// the reward box ...).
#include <string>
#include <vector>

#include "game/core/look_state.h"
#include "game/core/ray_cast_sript.h"
#include "game/economy/coins_animation.h"
#include "game/economy/integration_daily_rewards.h"
#include "game/economy/shop_state.h"
#include "game/mail/mail_state.h"
#include "game/tasks/task_state.h"
#include "game/ui/panel_state.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"

namespace rv::testing {

class PanelFixture {
public:
    explicit PanelFixture(Engine& engine, game::rayCastSript& c) : engine_(engine), c_(c) {
        root_ = &engine.createObject("PanelTestRoot");
        c.panelState().MainMenu = make("MainMenu", 3);
        c.panelState().BackgroundOverlay = make("BackgroundOverlay");
        c.panelState().pauseScreenPanel = make("pauseScreenPanel");
        c.panelState().settingsPanel = make("settingsPanel", 4);
        c.panelState().tabScreeenPanel = make("tabScreeenPanel", 2);
        c.panelState().ExitConfoPanel = make("ExitConfoPanel");
        c.panelState().RestartPnl = make("RestartPnl");
        c.shopState().purchasingPanel = make("purchasingPanel", 5);
        c.panelState().TaskViewPort = make("TaskViewPort");
        c.panelState().instructionPanel = make("instructionPanel");
        c.shopState().BucketPurchaseConfirmation = make("BucketPurchaseConfirmation");
        c.mailState().openedEmailPanel = make("openedEmailPanel", 4);
        c.mailState().emailpanel = make("emailpanel");
        c.mailState().emailScreen = make("emailScreen");
        c.panelState().exitButton = make("exitButton");
        c.panelState().joyStickPanel = make("joyStickPanel");
        c.taskState().scrollView = make("scrollView", 2);
        c.lookState().toolsPanel = make("toolsPanel");
        c.panelState().touchFieldPanel = make("touchFieldPanel");
        c.lookState().actionCall_textPanel = make("actionCall_textPanel");
        c.panelState().tabButton = make("tabButton", 2);
        c.panelState().roomName = make("roomName", 2);
        Object* counter = make("CoinCounter");
        c.shopState().Cash = &engine.createObject("Cash", counter).addComponent<Text>();
        Object* holder = make("CoinHolder");
        coinIcon = &engine.createObject("CoinIcon", holder);
        coinIcon->transform().setPosition({500.f, 300.f, 0.f});
        c.shopState().coinCash = &engine.createObject("coinCash", holder).addComponent<Text>();
        toastText = &engine.createObject("ToastText", c.shopState().purchasingPanel->child(4)).addComponent<Text>();
        Object* music = make("Music");
        c.panelState().MusicAudio = &music->addComponent<AudioSource>();
        // The scene's own daily gift would answer the package's claims too.
        if (c.shopState().dailyReward)
            if (auto* own = c.shopState().dailyReward->getComponent<game::IntegrationDailyRewards>())
                own->setEnabled(false);
        // The reward box: child 0 the panel; its child 1 holds the lid and its mark, child 2 the coins.
        c.shopState().dailyReward = make("dailyReward", 1);
        Object* box = c.shopState().dailyReward->child(0);
        Object* lidGroup = &engine.createObject("LidGroup", box);
        engine.createObject("Filler", box);
        lidGroup->setSiblingIndex(1);
        engine.createObject("Lid", lidGroup);
        engine.createObject("LidMark", lidGroup).transform().setPosition({0.f, 40.f, 0.f});
        boxCoins = &engine.createObject("BoxCoins", box);
        c.shopState().dailyReward->addComponent<game::IntegrationDailyRewards>();
        c.shopState().watchAdShop = make("watchAdShop", 1);
        c.panelState().actionIndicator = true;
        panels_ = {c.panelState().MainMenu,         c.panelState().BackgroundOverlay,
                   c.panelState().pauseScreenPanel, c.panelState().settingsPanel,
                   c.panelState().tabScreeenPanel,  c.panelState().ExitConfoPanel,
                   c.shopState().purchasingPanel,   c.shopState().BucketPurchaseConfirmation,
                   c.mailState().openedEmailPanel,  c.mailState().emailpanel,
                   c.panelState().RestartPnl};
        playing();
    }

    // Plain play: every panel closed, the HUD up, the look ray on.
    void playing() {
        for (auto& p : panels_) p->setActive(false);
        for (auto& o : c_.playHud()) o->setActive(true);
        // A static flag shared by all controllers, so it has to be set explicitly for each case
        // instead of relying on a fresh session.
        game::rayCastSript::is_Casting = true;
    }
    // The main menu up and nothing else, as before play.
    void atMenu() {
        // Runs first because it closes the other panels, but it also raises the HUD and turns the
        // ray on, so both are reversed afterwards.
        playing();
        for (auto& o : c_.playHud()) o->setActive(false);
        c_.panelState().MainMenu->setActive(true);
        // Screens opened over the menu can hide its children one by one, so activating the menu
        // alone would not bring them back.
        for (int i = 0; i < c_.panelState().MainMenu->childCount(); ++i)
            c_.panelState().MainMenu->child(i)->setActive(true);
        game::rayCastSript::is_Casting = false;
    }

    bool hudShown() const {
        for (auto& o : c_.playHud())
            if (!o->activeSelf()) return false;
        return true;
    }
    // Not the opposite of hudShown(): with the HUD partly up, both give false.
    bool hudHidden() const {
        for (auto& o : c_.playHud())
            if (o->activeSelf()) return false;
        return true;
    }
    bool menuChildrenShown() const {
        // Starts at 1, so the state of child 0 is ignored; with the three children made here, only
        // children 1 and 2 count.
        for (int i = 1; i < c_.panelState().MainMenu->childCount(); ++i)
            if (!c_.panelState().MainMenu->child(i)->activeSelf()) return false;
        return true;
    }

    // n coins with the reward-coin component under `group`, at scale 0 as the scene gives them.
    void addCoins(Object* group, int n) {
        // Numbering restarts at Coin0 on each call, so a second call for the same group adds coins
        // with repeated names; an n of 0 adds none.
        for (int i = 0; i < n; ++i) {
            Object& coin = engine_.createObject("Coin" + std::to_string(i), group);
            coin.transform().setLocalScale(glm::vec3(0.f));
            coin.addComponent<game::CoinsAnimation>();
        }
    }

    Object* coinIcon = nullptr;
    Object* boxCoins = nullptr;
    Text* toastText = nullptr;

private:
    // The children are bare objects named after the panel, such as "MainMenu child 0", and their
    // number matters wherever code reaches them by index.
    Object* make(const std::string& name, int children = 0) {
        Object& o = engine_.createObject(name, root_);
        for (int i = 0; i < children; ++i) engine_.createObject(name + " child " + std::to_string(i), &o);
        return &o;
    }

    Engine& engine_;
    game::rayCastSript& c_;
    Object* root_ = nullptr;
    std::vector<Ref<Object>> panels_;
};

}  // namespace rv::testing
