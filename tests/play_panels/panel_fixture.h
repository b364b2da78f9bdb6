#pragma once
// Small stand-in panels for the panel tests: plain objects in the real play scene, handed to
// the controller in place of whatever the scene built, so each test sees exactly the layout
// the panel operations rely on (the main menu's children, the shop's toast, the coin counter,
// the reward box ...).
#include <string>
#include <vector>

#include "game/core/ray_cast_sript.h"
#include "game/economy/coins_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"

namespace rv::testing {

class PanelFixture {
public:
    explicit PanelFixture(Engine& engine, game::rayCastSript& c) : engine_(engine), c_(c) {
        root_ = &engine.createObject("PanelTestRoot");
        c.MainMenu = make("MainMenu", 3);
        c.BackgroundOverlay = make("BackgroundOverlay");
        c.pauseScreenPanel = make("pauseScreenPanel");
        c.settingsPanel = make("settingsPanel", 4);
        c.tabScreeenPanel = make("tabScreeenPanel", 2);
        c.ExitConfoPanel = make("ExitConfoPanel");
        c.RestartPnl = make("RestartPnl");
        c.purchasingPanel = make("purchasingPanel", 5);
        c.TaskViewPort = make("TaskViewPort");
        c.instructionPanel = make("instructionPanel");
        c.BucketPurchaseConfirmation = make("BucketPurchaseConfirmation");
        c.openedEmailPanel = make("openedEmailPanel", 4);
        c.emailpanel = make("emailpanel");
        c.emailScreen = make("emailScreen");
        c.exitButton = make("exitButton");
        c.joyStickPanel = make("joyStickPanel");
        c.scrollView = make("scrollView", 2);
        c.toolsPanel = make("toolsPanel");
        c.touchFieldPanel = make("touchFieldPanel");
        c.actionCall_textPanel = make("actionCall_textPanel");
        c.tabButton = make("tabButton", 2);
        c.roomName = make("roomName", 2);
        Object* counter = make("CoinCounter");
        c.Cash = &engine.createObject("Cash", counter).addComponent<Text>();
        Object* holder = make("CoinHolder");
        coinIcon = &engine.createObject("CoinIcon", holder);
        coinIcon->transform().setPosition({500.f, 300.f, 0.f});
        c.coinCash = &engine.createObject("coinCash", holder).addComponent<Text>();
        toastText = &engine.createObject("ToastText", c.purchasingPanel->child(4)).addComponent<Text>();
        Object* music = make("Music");
        c.MusicAudio = &music->addComponent<AudioSource>();
        // The reward box: child 0 the panel; its child 1 holds the lid and its mark, child 2 the coins.
        c.dailyReward = make("dailyReward", 1);
        Object* box = c.dailyReward->child(0);
        Object* lidGroup = &engine.createObject("LidGroup", box);
        engine.createObject("Filler", box);
        lidGroup->setSiblingIndex(1);
        engine.createObject("Lid", lidGroup);
        engine.createObject("LidMark", lidGroup).transform().setPosition({0.f, 40.f, 0.f});
        boxCoins = &engine.createObject("BoxCoins", box);
        c.watchAdShop = make("watchAdShop", 1);
        c.actionIndicator = true;
        panels_ = {c.MainMenu,        c.BackgroundOverlay, c.pauseScreenPanel,  c.settingsPanel,
                   c.tabScreeenPanel, c.ExitConfoPanel,    c.purchasingPanel,   c.BucketPurchaseConfirmation,
                   c.openedEmailPanel, c.emailpanel,       c.RestartPnl};
        playing();
    }

    // Plain play: every panel closed, the HUD up, the look ray on.
    void playing() {
        for (auto& p : panels_) p->setActive(false);
        for (auto& o : c_.playHud()) o->setActive(true);
        game::rayCastSript::is_Casting = true;
    }
    // The main menu up and nothing else, as before play.
    void atMenu() {
        playing();
        for (auto& o : c_.playHud()) o->setActive(false);
        c_.MainMenu->setActive(true);
        for (int i = 0; i < c_.MainMenu->childCount(); ++i) c_.MainMenu->child(i)->setActive(true);
        game::rayCastSript::is_Casting = false;
    }

    bool hudShown() const {
        for (auto& o : c_.playHud())
            if (!o->activeSelf()) return false;
        return true;
    }
    bool hudHidden() const {
        for (auto& o : c_.playHud())
            if (o->activeSelf()) return false;
        return true;
    }
    bool menuChildrenShown() const {
        for (int i = 1; i < c_.MainMenu->childCount(); ++i)
            if (!c_.MainMenu->child(i)->activeSelf()) return false;
        return true;
    }

    // n coins with the reward-coin component under `group`, at scale 0 as the scene gives them.
    void addCoins(Object* group, int n) {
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
