// The menus of the play scene as the controller's operations address them: the child
// indices they rely on, the components they find there, and buttons that call operations
// their targets really have.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/core/look_state.h"
#include "game/economy/coins_animation.h"
#include "game/economy/shop_state.h"
#include "game/ui/main_manu.h"
#include "game/ui/panel_state.h"
#include "game/ui/tutorial_anim.h"
#include "game/ui/tutorial_state.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "support/play_session.h"

namespace rv {
namespace {

using Ctl = game::PlayParts;

// Follows child indices down from o: {0, 3, 2} is the third child of the fourth child of the first
// child. An empty path gives o itself, and once a step gives null the rest stays null, so callers
// need only check the end.
Object* at(Object* o, const std::vector<int>& path) {
    for (int i : path) o = o ? o->child(i) : nullptr;
    return o;
}

// The roots the menus build; every button under them is checked.
std::vector<Object*> menuRoots(const Ctl& c) {
    // An entry is null when its reference was never set, so the caller checks each root before
    // searching under it.
    return {c.panelState().MainMenu.get(),         c.tutorialState().tutorialPanel.get(),
            c.tutorialState().skip_Tutorial.get(), c.tutorialState().taskPointer.get(),
            c.tutorialState().ratePanel.get(),     c.shopState().purchasingPanel.get()};
}

// One row of the table below. The root is a function because the table only says where to start;
// the object is fetched from the controller's parts when the row is checked.
struct Path {
    const char* what;
    std::function<Object*(const Ctl&)> root;
    std::vector<int> path;
};

TEST(PlayMenus, EveryAddressedChildIsThere) {
    testing::PlaySession s;
    // The other tests here dereference parts() at once; this one checks that the scene has them at
    // all.
    const auto c = s.parts();
    ASSERT_TRUE(c.has_value());
    auto mainMenu = [](const Ctl& x) { return x.panelState().MainMenu.get(); };
    auto intro = [](const Ctl& x) { return x.tutorialState().tutorialPanel.get(); };
    auto overlay = [](const Ctl& x) { return x.tutorialState().skip_Tutorial.get(); };
    auto rate = [](const Ctl& x) { return x.tutorialState().ratePanel.get(); };
    auto shop = [](const Ctl& x) { return x.shopState().purchasingPanel.get(); };
    auto box = [](const Ctl& x) { return x.shopState().dailyReward.get(); };
    auto ad = [](const Ctl& x) { return x.shopState().watchAdShop.get(); };
    const Path cases[] = {
        {"menu backdrop", mainMenu, {0}},
        {"menu pinned balance", mainMenu, {3}},
        {"menu balance's place", mainMenu, {4}},
        {"intro backdrop", intro, {0}},
        {"intro marker 0", intro, {0, 0}},
        {"intro piece 1", intro, {0, 1}},
        {"intro marker 2", intro, {0, 2}},
        {"intro piece 3", intro, {0, 3}},
        {"intro text", intro, {0, 3, 0}},
        {"intro pop-in piece", intro, {0, 3, 2}},
        {"look hint", overlay, {1}},
        {"joystick hint", overlay, {2}},
        {"task-view hint", overlay, {3}},
        {"task pointer", [](const Ctl& x) { return x.tutorialState().taskPointer.get(); }, {}},
        {"star 0", rate, {0, 0, 0}},
        {"star 4", rate, {0, 0, 4}},
        {"shop header", shop, {0}},
        {"tab 0", shop, {1, 0}},
        {"tab 1", shop, {1, 1}},
        {"page 0", shop, {2}},
        {"item grid", shop, {3, 0}},
        {"toast text", shop, {4, 0}},
        {"box lid", box, {0, 1, 0}},
        {"box lid's target", box, {0, 1, 1}},
        {"box coin", box, {0, 2, 0}},
        {"watch-ad coin", ad, {0, 0}},
        {"coin target",
         [](const Ctl& x) { return x.shopState().coinCash ? x.shopState().coinCash->object().parent() : nullptr; },
         {0}},
    };
    for (const Path& p : cases) {
        SCOPED_TRACE(p.what);
        Object* root = p.root(*c);
        // A missing root ends the test, while a missing child is only noted, so one run lists all
        // the wrong paths under the roots that exist.
        ASSERT_NE(root, nullptr);
        EXPECT_NE(at(root, p.path), nullptr);
    }
}

TEST(PlayMenus, AddressedChildrenCarryWhatTheOperationsUse) {
    testing::PlaySession s;
    const Ctl c = *s.parts();

    auto* mm = c.panelState().MainMenu->getComponent<game::MainManu>();
    ASSERT_NE(mm, nullptr);
    // Both lists are addressed by index: entry 0 is the piece that is shown and entry 1 the place
    // where it comes to rest, so a shorter list would break the entrance.
    ASSERT_EQ(mm->title.size(), 3u);
    ASSERT_EQ(mm->lowerBar.size(), 3u);
    for (auto* list : {&mm->title, &mm->lowerBar})
        for (const Ref<Object>& r : *list) EXPECT_TRUE(r);
    // The title's resting place and the third entry must lie apart, or there would be no distance
    // between them to move over.
    EXPECT_NE(mm->title[1]->transform().position(), mm->title[2]->transform().position());

    // The intro stays up but unseen and untouchable until its routine fades it in.
    auto* backdrop = at(c.tutorialState().tutorialPanel.get(), {0})->getComponent<Image>();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->color.a, 0.f);
    // Being transparent does not by itself let touches through, so the flag is checked apart from
    // the colour.
    EXPECT_FALSE(backdrop->raycastTarget);
    EXPECT_NE(at(c.tutorialState().tutorialPanel.get(), {0, 3, 0})->getComponent<Text>(), nullptr);
    // Present but scaled to nothing, so that it can pop in later without being created or switched
    // on.
    EXPECT_EQ(at(c.tutorialState().tutorialPanel.get(), {0, 3, 2})->transform().localScale().x, 0.f);
    // The search includes inactive objects, as the eyes may sit under a hidden piece. Two children
    // are expected, with the second off at the start.
    auto* eyes = c.tutorialState().tutorialPanel->getComponentInChildren<game::EyeBlinking>(true);
    ASSERT_NE(eyes, nullptr);
    EXPECT_EQ(eyes->object().childCount(), 2);
    EXPECT_FALSE(eyes->object().child(1)->activeSelf());

    EXPECT_FALSE(c.tutorialState().skip_Tutorial->activeSelf());
    // The joystick hint is off on its own, so switching the overlay on does not bring it up along
    // with the rest.
    EXPECT_FALSE(c.tutorialState().skip_Tutorial->child(2)->activeSelf());
    auto* gesture = c.tutorialState().skip_Tutorial->child(1)->getComponentInChildren<game::TutorialAnim>(true);
    ASSERT_NE(gesture, nullptr);
    // A gesture needs at least two pictures to show any movement.
    EXPECT_GE(gesture->gestureSprites.size(), 2u);
    EXPECT_NE(c.tutorialState().taskPointer->getComponent<Image>(), nullptr);

    // The panel and its five stars are hidden by scale and not by being inactive, so whatever
    // shows them has to grow them from 0.
    EXPECT_EQ(c.tutorialState().ratePanel->transform().localScale().x, 0.f);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(at(c.tutorialState().ratePanel.get(), {0, 0, i})->transform().localScale().x, 0.f) << i;

    for (int i = 0; i < 2; ++i)
        EXPECT_NE(at(c.shopState().purchasingPanel.get(), {1, i})->getComponent<Image>(), nullptr);
    auto* scroll = c.shopState().purchasingPanel->child(3)->getComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->horizontal);
    // The list must scroll the very grid that the operations reach as child 0 of page 3; with
    // another content the items would stay put under the finger.
    EXPECT_EQ(scroll->content.get(), at(c.shopState().purchasingPanel.get(), {3, 0})->getComponent<RectTransform>());
    // The toast is off until there is something to say.
    EXPECT_FALSE(c.shopState().purchasingPanel->child(4)->activeSelf());
    EXPECT_NE(at(c.shopState().purchasingPanel.get(), {4, 0})->getComponent<Text>(), nullptr);
    ASSERT_EQ(c.shopState().purchasingCategorySprites.size(), 4u);
    ASSERT_EQ(c.shopState().toolsSelection.size(), 2u);
    for (auto& sp : c.shopState().purchasingCategorySprites) EXPECT_TRUE(sp);
    for (auto& sp : c.shopState().toolsSelection) EXPECT_TRUE(sp);

    // Every reward coin can fly and waits at scale 0 for its pop.
    for (Object* coins : {at(c.shopState().dailyReward.get(), {0, 2}), at(c.shopState().watchAdShop.get(), {0})}) {
        // Without this a group that lost its coins would pass, as the loop would have nothing to
        // check.
        ASSERT_GT(coins->childCount(), 0);
        for (int i = 0; i < coins->childCount(); ++i) {
            EXPECT_NE(coins->child(i)->getComponent<game::CoinsAnimation>(), nullptr) << coins->name() << i;
            EXPECT_EQ(coins->child(i)->transform().localScale().x, 0.f);
        }
    }
}

// Climbs to the nearest root canvas, the one whose order counts here; nested canvases on the way
// are passed over. With no root canvas, or a null object, the result is -1000, far below the usual
// orders, so a menu outside a canvas does not pass as lying over the HUD.
int canvasOrder(const Object* o) {
    for (; o; o = o->parent())
        if (auto* cv = o->getComponent<Canvas>(); cv && cv->isRootCanvas()) return cv->sortingOrder;
    return -1000;
}

// The menus draw over the HUD, the HUD's panels (settings, exit, loading) open over the main
// menu and the tutorial, and the shop opens over the panels' dim layer.
TEST(PlayMenus, MenusLieBetweenTheHudAndThePanels) {
    testing::PlaySession s;
    const Ctl c = *s.parts();
    // One panel stands for each layer. The comparisons below are strict: were the HUD at 0 and the
    // panels at 10, a menu would have to lie from 1 to 9, since equal orders leave it open which
    // is drawn on top.
    const int hud = canvasOrder(c.lookState().toolsPanel.get()),
              panels = canvasOrder(c.panelState().settingsPanel.get());
    for (Object* o : {c.panelState().MainMenu.get(), c.tutorialState().tutorialPanel.get(),
                      c.tutorialState().skip_Tutorial.get(), c.tutorialState().ratePanel.get()}) {
        EXPECT_GT(canvasOrder(o), hud) << o->name();
        EXPECT_LT(canvasOrder(o), panels) << o->name();
    }
    EXPECT_GT(canvasOrder(c.shopState().purchasingPanel.get()), canvasOrder(c.panelState().BackgroundOverlay.get()));
}

// What a listener's argument must be for the operation to take it.
bool argumentFits(Operation::Arg kind, const Value& v) {
    // Only the kind of value is compared, not its content: an object argument fits even when its
    // reference is empty. An operation without an argument takes only the empty value, and a whole
    // number is also accepted where a float is wanted.
    switch (kind) {
        case Operation::Arg::None: return std::holds_alternative<std::monostate>(v);
        case Operation::Arg::Int: return std::holds_alternative<int>(v);
        case Operation::Arg::Bool: return std::holds_alternative<bool>(v);
        case Operation::Arg::Float: return std::holds_alternative<float>(v) || std::holds_alternative<int>(v);
        case Operation::Arg::String: return std::holds_alternative<std::string>(v);
        case Operation::Arg::Object: return std::holds_alternative<Ref<Object>>(v);
    }
    return false;
}

TEST(PlayMenus, EveryButtonCallsAnOperationItsTargetHas) {
    testing::PlaySession s;
    const Ctl c = *s.parts();
    // A multiset, because the checks at the end ask how often an operation is bound, not just
    // whether it is.
    std::multiset<std::string> bound;
    // An ASSERT in here leaves only this call: the other listeners of the same button are skipped,
    // but the remaining buttons are still checked.
    auto check = [&](const UiEvent& e, const Object& owner) {
        EXPECT_GT(e.listeners().size(), 0u) << owner.name() << " does nothing";
        for (const OperationListener& l : e.listeners()) {
            SCOPED_TRACE(owner.name() + " -> " + l.operation);
            ASSERT_TRUE(l.target);
            // Listeners name their operation by a string, so a misspelt or renamed one still
            // compiles and shows up only in this lookup.
            const Operation* op = l.target->typeInfo().findOperation(l.operation);
            ASSERT_NE(op, nullptr);
            EXPECT_TRUE(argumentFits(op->arg, l.argument));
            // Reached only for operations that the target really has, so the counts below leave
            // out names that lead nowhere.
            bound.insert(l.operation);
        }
    };
    for (Object* root : menuRoots(c)) {
        ASSERT_NE(root, nullptr);
        // Inactive objects are included, since much of the menus, such as the tutorial overlay, is
        // switched off when the scene starts.
        for (Button* b : root->getComponentsInChildren<Button>(true)) check(b->onClick(), b->object());
        for (Toggle* t : root->getComponentsInChildren<Toggle>(true)) check(t->onValueChanged(), t->object());
    }
    // At least one button or toggle must lead to each of these; several may.
    for (const char* op :
         {"Tutorial", "Shop", "settingsBtn", "LikeUs", "Exit", "GetReward", "rewardedAdsReward", "play",
          "TutorialSkipped", "DontShowAgain", "TaskViewTutorial", "YesGoingForRate", "HideRatePanel"})
        EXPECT_GE(bound.count(op), 1u) << op;
    // Exact counts: one listener for each of the two shop tabs, and below it one for each of the
    // twelve items. A doubled listener would fail here just as a missing one would.
    EXPECT_EQ(bound.count("SelectedCatagory"), 2u);
    EXPECT_EQ(bound.count("SelectedPurchaseable"), 12u);
}

}  // namespace
}  // namespace rv
