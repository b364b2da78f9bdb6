// The play scene's HUD and panels as the controller's operations rely on them: every
// reference set, the child indices the operations address, the buttons bound to operations
// the controller has, and a HUD whose controls do not cover each other at phone sizes.
#include <functional>
#include <string>
#include <vector>

#include "game/activities/activity_state.h"
#include "game/core/look_state.h"
#include "game/core/ray_cast_sript.h"
#include "game/economy/shop_state.h"
#include "game/mail/mail_state.h"
#include "game/tasks/task_state.h"
#include "game/ui/panel_state.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_system.h"
#include "scenes/ui/hud_pointer_relay.h"
#include "support/play_session.h"

namespace rv {
namespace {

using game::rayCastSript;

// Follows child indices from an object; null when a step is missing.
Object* at(Object* o, std::initializer_list<int> path) {
    // Once a step gives null, the remaining steps keep it null, so callers can chain long paths
    // and test the end result alone. For example {0, 3} means the fourth child of the first child.
    for (int i : path) o = o ? o->child(i) : nullptr;
    return o;
}

// Accepts null so that it can wrap at() directly: a broken path and a missing component both come
// out as null.
template <class T>
T* comp(Object* o) {
    return o ? o->getComponent<T>() : nullptr;
}

// Finds a Text on the object or below it, for places where the operations need some text but not
// at a fixed index.
Text* textIn(Object* o) { return o ? o->getComponentInChildren<Text>(true) : nullptr; }

// One expectation about the scene. The label is what a failure prints, so it should say which
// reference and which child are meant.
struct Contract {
    const char* what;
    std::function<bool(rayCastSript&)> holds;
};

// Builds a fresh play session for each test, so a panel opened in one test cannot affect another.
class HudTest : public ::testing::Test {
protected:
    testing::PlaySession s;
    rayCastSript& c() { return *s.controller(); }
};

// Operations reach children by index, so reordering a panel in the scene breaks them without a
// compile error. This table pins those indices. Within a contract the null test stands before the
// use, because && stops at the first false; keep that order when adding one.
TEST_F(HudTest, ReferencesHaveTheChildrenTheOperationsAddress) {
    const Contract contracts[] = {
        {"canvas is the HUD canvas",
         [](rayCastSript& c) { return comp<Canvas>(c.activityState().canvas.get()) != nullptr; }},
        {"loading bar is child 1 with a scroll bar and a text",
         [](rayCastSript& c) {
             Object* bar = at(c.panelState().LoadingScreen.get(), {1});
             return comp<Scrollbar>(bar) && textIn(bar);
         }},
        {"prompt text sits in the prompt panel",
         [](rayCastSript& c) {
             // Compares object addresses: the text the controller writes to has to be the very
             // object at child 0 of the panel, not another text that looks the same.
             return c.lookState().text &&
                    &c.lookState().text->object() == at(c.lookState().actionCall_textPanel.get(), {0});
         }},
        {"three hint images",
         [](rayCastSript& c) {
             return c.lookState().ImgForHint && c.lookState().ImgForHint->childCount() == 3 &&
                    !c.lookState().ImgForHint->activeSelf();
         }},
        {"progress fill is child 0 of child 0, finished marker child 3",
         [](rayCastSript& c) {
             // The fill image must be of the Filled type, since progress is shown by filling part
             // of the image. The marker at {0, 3} is a sibling of that fill.
             Image* f = comp<Image>(at(c.taskState().scrollView.get(), {0, 0}));
             return f && f->type == Image::Type::Filled && at(c.taskState().scrollView.get(), {0, 3}) != nullptr;
         }},
        {"task viewport is child 1 of the task list and holds the content",
         [](rayCastSript& c) {
             // The viewport is reachable both by index and by reference, and both ways must lead
             // to the same object. The content that receives the rows must hang directly under it.
             return at(c.taskState().scrollView.get(), {1}) == c.panelState().TaskViewPort.get() &&
                    c.taskState().content && c.taskState().content->parent() == c.panelState().TaskViewPort.get();
         }},
        {"row template: inactive image with exactly two texts",
         [](rayCastSript& c) {
             // The template stays inactive and outside the content, otherwise it would turn up
             // among the task rows itself. The child count is exact, and both children must carry
             // their Text directly.
             Object* r = c.taskState().prefabText.get();
             return r && !r->activeSelf() && comp<Image>(r) && r->childCount() == 2 && comp<Text>(r->child(0)) &&
                    comp<Text>(r->child(1)) && r->parent() != c.taskState().content.get();
         }},
        {"finished row sprite", [](rayCastSript& c) { return c.taskState().OnTasksComplete != nullptr; }},
        {"room banner has a text",
         [](rayCastSript& c) { return textIn(c.taskState().TaskCompleteNotify.get()) != nullptr; }},
        {"greeting image rests at scale 0",
         [](rayCastSript& c) {
             // The scale is compared exactly, so a greeting resting at a tiny leftover size fails
             // as well.
             return comp<Image>(c.taskState().greetings.get()) &&
                    c.taskState().greetings->transform().localScale() == glm::vec3(0.f);
         }},
        {"tool bar child 1 is the hands button, bucket button inside",
         [](rayCastSript& c) {
             // Index 1 has to be the hands button because folding the tool bar leaves just that
             // child active. The bucket button must be a direct child of the bar.
             return at(c.lookState().toolsPanel.get(), {1}) == c.lookState().hand_btn.get() && c.lookState().mop_btn &&
                    c.lookState().trowler_btn && c.lookState().Bucket_btn &&
                    c.lookState().Bucket_btn->parent() == c.lookState().toolsPanel.get();
         }},
        {"bucket question's first text is the question",
         [](rayCastSript& c) {
             // Searches for a phrase and not the whole sentence, so the rest of the question may
             // be reworded freely.
             Text* t = textIn(c.shopState().BucketPurchaseConfirmation.get());
             return t && t->text.find("plaster bucket") != std::string::npos;
         }},
        {"coins popup",
         [](rayCastSript& c) { return c.shopState().paintCoinsPopup && !c.shopState().paintCoinsPopup->activeSelf(); }},
        {"coinCash's parent has the coin icon first",
         [](rayCastSript& c) {
             // Starts at the coinCash text, goes up to its parent and takes child 0. The null test
             // on coinCash has to come first because its object is dereferenced to find the
             // parent.
             Image* coin =
                 c.shopState().coinCash ? comp<Image>(at(c.shopState().coinCash->object().parent(), {0})) : nullptr;
             return coin && coin->sprite && coin->spriteName() == "UI/Coin";
         }},
        {"Cash sits in the coin counter",
         [](rayCastSript& c) {
             // Cash and coinCash must be two different texts; sharing one would make an update of
             // either overwrite the other.
             return c.shopState().Cash && c.shopState().Cash->object().parent() &&
                    c.shopState().Cash != c.shopState().coinCash;
         }},
        {"tablet button's child 1 is its marker",
         [](rayCastSript& c) { return at(c.panelState().tabButton.get(), {1}); }},
        {"settings children 0..3 are toggles",
         [](rayCastSript& c) {
             for (int i = 0; i < 4; ++i)
                 if (!comp<Toggle>(at(c.panelState().settingsPanel.get(), {i}))) return false;
             return true;
         }},
        {"tablet: mail icon is child 1 with the badge as its child 0, message text child 3",
         [](rayCastSript& c) {
             Object* icon = at(c.panelState().tabScreeenPanel.get(), {1});
             // Checks the icon's binding along with its place, and that the unread badge exists
             // but rests hidden.
             Button* b = comp<Button>(icon);
             return b && b->onClick().callsOperation("openEmails") && at(icon, {0}) && !at(icon, {0})->activeSelf() &&
                    comp<Text>(at(c.panelState().tabScreeenPanel.get(), {3}));
         }},
        {"inbox row template",
         [](rayCastSript& c) {
             // The template needs five children: 0 with the picture one level down, 1 to 3 with
             // texts, and 4 as the open button with its own image and caption. It must live
             // outside the inbox list, which the next contract expects to be empty.
             Object* r = c.mailState().emailPrefab.get();
             Object* open = at(r, {4});
             return r && !r->activeSelf() && comp<Image>(at(r, {0, 0})) && textIn(at(r, {1})) && textIn(at(r, {2})) &&
                    textIn(at(r, {3})) && comp<Button>(open) && comp<Image>(open) && comp<Text>(at(open, {0})) &&
                    r->parent() != c.mailState().emailScreen.get();
         }},
        {"inbox list starts empty",
         [](rayCastSript& c) { return c.mailState().emailScreen && c.mailState().emailScreen->childCount() == 0; }},
        {"opened e-mail: picture, sender, subject, body",
         [](rayCastSript& c) {
             // Children 0 to 2 must carry their component directly, while the body's Text may sit
             // deeper inside child 3, hence textIn for that one.
             Object* p = c.mailState().openedEmailPanel.get();
             return comp<Image>(at(p, {0})) && comp<Text>(at(p, {1})) && comp<Text>(at(p, {2})) && textIn(at(p, {3}));
         }},
        {"top panel: pinned group with pointer and bounce point",
         [](rayCastSript& c) {
             // The size is tested before either entry is indexed. Pointer and bounce point are
             // children 1 and 2 of the first child of topPanel[0], and the pointer rests hidden.
             if (c.panelState().topPanel.size() != 2 || !c.panelState().topPanel[1]) return false;
             Object* pointer = at(c.panelState().topPanel[0].get(), {0, 1});
             return pointer && !pointer->activeSelf() && comp<Image>(pointer) &&
                    at(c.panelState().topPanel[0].get(), {0, 2});
         }},
        {"room label: name and size texts",
         [](rayCastSript& c) {
             return comp<Text>(at(c.panelState().roomName.get(), {0})) &&
                    comp<Text>(at(c.panelState().roomName.get(), {1}));
         }},
        {"overlay is a dim full-screen image",
         [](rayCastSript& c) {
             // An alpha above 0.3 keeps the dimming visible, and an anchorMax of (1, 1) ties the
             // upper right corner to that of the parent.
             Image* i = comp<Image>(c.panelState().BackgroundOverlay.get());
             return i && i->color.a > 0.3f &&
                    c.panelState().BackgroundOverlay->getComponent<RectTransform>()->anchorMax() == glm::vec2(1.f);
         }},
        {"letters: six or more, parallel, without slashes",
         [](rayCastSript& c) {
             // The four lists are read with one index, so entry i of each belongs to the same
             // letter. Unequal lengths would pair a sender with the wrong text or run past the
             // end, so the sizes are compared before the loop indexes them.
             size_t n = c.mailState().senderNames.size();
             if (n < 6 || c.mailState().subjects.size() != n || c.mailState().body.size() != n ||
                 c.mailState().senderSprites.size() != n)
                 return false;
             for (size_t i = 0; i < n; ++i)
                 for (const std::string* t :
                      {&c.mailState().senderNames[i], &c.mailState().subjects[i], &c.mailState().body[i]})
                     if (t->empty() || t->find('/') != std::string::npos) return false;
             return true;
         }},
        {"audio sources with clips",
         [](rayCastSript& c) {
             // The music source must also be set to loop, or the music would stop after one pass
             // of its clip.
             return c.panelState().MusicAudio && c.panelState().MusicAudio->loop && c.activityState().TrashAudio &&
                    c.activityState().OpenDoorAudio && c.activityState().CloseDoorAudio;
         }},
    };
    // EXPECT lets the table run to its end, so a single run reports all the broken contracts by
    // label.
    for (const Contract& k : contracts) EXPECT_TRUE(k.holds(c())) << k.what;
}

// Lists references that must be out of sight before play starts. The check uses activeInHierarchy,
// so a panel also counts as hidden when one of its parents is inactive.
TEST_F(HudTest, HudAndPanelsWaitHiddenBehindTheMainMenu) {
    std::vector<Ref<Object>> hidden = {c().panelState().exitButton,
                                       c().panelState().joyStickPanel,
                                       c().taskState().scrollView,
                                       c().lookState().toolsPanel,
                                       c().panelState().touchFieldPanel,
                                       c().panelState().tabButton,
                                       c().panelState().roomName,
                                       c().panelState().pauseScreenPanel,
                                       c().panelState().settingsPanel,
                                       c().panelState().tabScreeenPanel,
                                       c().mailState().emailpanel,
                                       c().mailState().openedEmailPanel,
                                       c().panelState().ExitConfoPanel,
                                       c().panelState().RestartPnl,
                                       c().panelState().LoadingScreen,
                                       c().panelState().instructionPanel,
                                       c().shopState().BucketPurchaseConfirmation,
                                       c().panelState().BackgroundOverlay,
                                       c().panelState().TaskViewPort};
    // The coin counter has no reference of its own and is reached through the text it contains.
    hidden.push_back(c().shopState().Cash->object().parent());
    for (const Ref<Object>& o : hidden) {
        // An unset reference ends the test here, before the next line would dereference it.
        ASSERT_TRUE(o);
        EXPECT_FALSE(o->activeInHierarchy()) << o->name();
    }
}

// Every click, change and press listener in the play UI calls an operation its target has.
TEST_F(HudTest, EveryButtonCallsAnOperationItsTargetHas) {
    // Counts the listeners seen. If the walk found nothing, the checks inside it would never run
    // and the test would pass empty; the lower bound after the loop prevents that.
    int bound = 0;
    auto check = [&](const UiEvent& ev, const Object& o) {
        for (const OperationListener& l : ev.listeners()) {
            // ASSERT inside a lambda returns from the lambda alone: the listeners left on this
            // event are skipped, but the walk over the other objects goes on.
            ASSERT_TRUE(l.target) << o.name();
            // Listeners store the operation as a string, so renaming a controller method still
            // compiles. Looking the name up in the target's type information is what catches it.
            EXPECT_NE(l.target->typeInfo().findOperation(l.operation), nullptr) << o.name() << " -> " << l.operation;
            ++bound;
        }
    };
    for (Object* root : {c().activityState().canvas.get(), c().panelState().BackgroundOverlay->parent()}) {
        ASSERT_NE(root, nullptr);
        // A std::function because the lambda calls itself for the children. It does not ask
        // whether an object is active, which matters since the HUD and its panels are hidden at
        // this point.
        std::function<void(Object&)> walk = [&](Object& o) {
            for (Button* b : o.getComponents<Button>()) check(b->onClick(), o);
            for (Toggle* t : o.getComponents<Toggle>()) check(t->onValueChanged(), o);
            // Relays keep their operations as two plain names and not as a UiEvent, so check()
            // cannot take them and they are looked up here. They do not add to the count.
            for (scenes::PointerRelay* r : o.getComponents<scenes::PointerRelay>()) {
                ASSERT_TRUE(r->target);
                for (const std::string* op : {&r->downOperation, &r->upOperation})
                    EXPECT_NE(r->target->typeInfo().findOperation(*op), nullptr) << o.name() << " -> " << *op;
            }
            for (int i = 0; i < o.childCount(); ++i) walk(*o.child(i));
        };
        walk(*root);
    }
    EXPECT_GT(bound, 20);

    // The bindings the game's features name, by the object that carries them.
    const std::pair<Object*, const char*> named[] = {{c().lookState().hand_btn.get(), "setHandActive"},
                                                     {c().lookState().mop_btn.get(), "setMopActive"},
                                                     {c().lookState().trowler_btn.get(), "setTrowlerActive"},
                                                     {c().lookState().Bucket_btn.get(), "getBucket"},
                                                     {c().panelState().exitButton.get(), "Exit"},
                                                     {c().panelState().tabButton.get(), "tabBtn"},
                                                     {at(c().taskState().scrollView.get(), {0}), "btn_taskList"}};
    // The walk above proves that bindings can be resolved, not that they are the right ones. This
    // loop ties particular buttons to the operations expected of them.
    for (auto [o, op] : named) {
        ASSERT_NE(o, nullptr) << op;
        Button* b = o->getComponent<Button>();
        EXPECT_TRUE(b && b->onClick().callsOperation(op)) << o->name() << " -> " << op;
    }
    // The order is the order of the children in the settings panel: child 2, for example, must
    // call Toggle_Music. Swapping two toggles in the scene would make them switch each other's
    // setting.
    const char* toggles[] = {"ActionIndicator_Toggle", "Toggle_Sound", "Toggle_Music", "Toggle_Heptic"};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(comp<Toggle>(c().panelState().settingsPanel->child(i))->onValueChanged().callsOperation(toggles[i]))
            << i;
}

// The turn buttons turn while held: down starts a turn to their side, up ends it.
// A finished row shows a check drawn at the right end of its picture; the row's count keeps
// clear of it (borders are drawn one picture pixel per canvas unit).
TEST_F(HudTest, AFinishedRowsCountStaysClearOfItsCheck) {
    // Measures the check in the sprite's own pixels instead of relying on a fixed width, so new
    // artwork is tested against the row layout as well. The pixels must be loaded for this.
    const Sprite* done = c().taskState().OnTasksComplete.get();
    ASSERT_TRUE(done && done->texture && !done->texture->pixels.empty());
    const Texture2D& t = *done->texture;
    ASSERT_LE(t.height, 96) << "the check would be squashed in the 84-unit rows";
    // The check: the dark and saturated pixels in the right border, left of the rim.
    int leftmost = t.width;
    // Scans the right border, leaving out the outer 8 columns and the 12 rows at top and bottom so
    // that the rim is not taken for the check.
    for (int x = t.width - done->borderRight; x < t.width - 8; ++x)
        for (int y = 12; y < t.height - 12; ++y) {
            const std::uint8_t* p = t.at(x, y);
            // A pixel counts when it is more than half opaque and its first or third channel is
            // below 120. A strong green such as (40, 180, 60) passes, a pale (240, 230, 210) does
            // not.
            if (p[3] > 128 && (p[0] < 120 || p[2] < 120)) leftmost = std::min(leftmost, x);
        }
    // leftmost starts at the texture width, so an unchanged value means that no pixel matched and
    // the distance below would be a meaningless 0.
    ASSERT_LT(leftmost, t.width) << "no check found";
    // Distance from the right edge to the start of the check: with a width of 200 and a leftmost
    // of 160 it is 40, and the count must then end at -44 or further left, 4 units being the gap.
    const float checkFromRight = static_cast<float>(t.width - leftmost);
    const Object* count = c().taskState().prefabText->child(1);
    const auto* rt = count->getComponent<RectTransform>();
    // With the anchor on the row's right edge, offsetMax().x is measured from that edge and is
    // negative inside the row. Any other anchor would make the comparison below meaningless.
    ASSERT_EQ(rt->anchorMin().x, 1.f);
    EXPECT_LE(rt->offsetMax().x, -checkFromRight - 4.f) << "the count runs under the check";
}

// The offer after the last house puts the play screen away like any panel: nothing of the
// HUD (the action prompt, the tool bar, the joystick) shows beside it.
TEST_F(HudTest, TheAllDoneCardPutsThePlayScreenAway) {
    // After 0.6 s the card must be both active and grown to full size, which covers the wait
    // before it opens as well as its pop-in.
    c().RestrtPnlDelay();
    s.seconds(0.6f);
    EXPECT_TRUE(c().panelState().RestartPnl->activeSelf());
    EXPECT_EQ(c().panelState().RestartPnl->transform().localScale().x, 1.f);
    // playHud() may contain unset references. Those count as hidden, and the message guards
    // against null in the same way.
    for (const Ref<Object>& o : c().playHud()) EXPECT_FALSE(o && o->activeSelf()) << (o ? o->name() : "?");
}

// Both buttons send the same operation on press, and the bool argument picks the side: false for
// child 1, true for child 2. Releasing either one calls RotateCompleted.
TEST_F(HudTest, TurnButtonsRelayPressAndRelease) {
    struct Case {
        int child;
        bool right;
    };
    for (Case k : {Case{1, false}, Case{2, true}}) {
        auto* relay = comp<scenes::PointerRelay>(at(c().panelState().instructionPanel.get(), {k.child}));
        ASSERT_NE(relay, nullptr) << k.child;
        EXPECT_EQ(relay->downOperation, "RotateRight");
        // std::get throws when the argument holds another type, so a relay set up with a number
        // instead of a bool fails here too.
        EXPECT_EQ(std::get<bool>(relay->downArgument), k.right);
        EXPECT_EQ(relay->upOperation, "RotateCompleted");
    }
    // Reverting is a single action, so child 3 is an ordinary button with a click and needs no
    // relay.
    EXPECT_TRUE(
        comp<Button>(at(c().panelState().instructionPanel.get(), {3}))->onClick().callsOperation("RevertObject"));
}

// At every screen shape from 4:3 to 21:9, with the picker unfolded and every HUD control up, no two controls of
// the top bar, the middle and the bottom cover each other, and all lie on the screen.
class HudOverlapTest : public ::testing::TestWithParam<glm::ivec2> {};

// Turns on all the controls together, compares their screen rectangles pair by pair and holds each
// against the window. The session is local because the window shape comes from the test parameter.
TEST_P(HudOverlapTest, ControlsDoNotCoverEachOther) {
    testing::PlaySession s;
    rayCastSript& c = *s.controller();
    const glm::ivec2 size = GetParam();
    // The shape is set before the controls are switched on, and the two frames after that let the
    // layout settle. Rectangles read earlier could still belong to the old window.
    s.engine().get<UiSystem>().setScreenSize(size.x, size.y);
    // The tool buttons and the hint are listed next to their panels because each has its own
    // active flag; switching on the bar alone would leave the folded buttons hidden.
    for (Object* o :
         {c.panelState().exitButton.get(), c.panelState().joyStickPanel.get(), c.taskState().scrollView.get(),
          c.lookState().toolsPanel.get(), c.panelState().tabButton.get(), c.panelState().roomName.get(),
          c.shopState().Cash->object().parent(), c.lookState().actionCall_textPanel.get(), c.lookState().hand_btn.get(),
          c.lookState().mop_btn.get(), c.lookState().trowler_btn.get(), c.lookState().Bucket_btn.get(),
          c.lookState().ImgForHint.get(), c.panelState().TaskViewPort.get()})
        o->setActive(true);
    s.frames(2);

    struct Item {
        std::string name;
        Rect r;
    };
    std::vector<Item> items;
    // A missing object is reported by name and left out, as ASSERT just leaves the lambda; the
    // remaining items are still compared.
    auto add = [&](const std::string& n, Object* o) {
        ASSERT_NE(o, nullptr) << n;
        items.push_back({n, o->getComponent<RectTransform>()->screenRect()});
    };
    // The list takes the visible parts of a group and not the group itself. Pause, task bar and
    // task list are all children of scrollView, whose own rectangle would overlap them.
    add("pause", at(c.taskState().scrollView.get(), {2}));
    add("task bar", at(c.taskState().scrollView.get(), {0}));
    add("task list", c.panelState().TaskViewPort.get());
    add("room", c.panelState().roomName.get());
    add("coins", c.shopState().Cash->object().parent());
    add("tablet", c.panelState().tabButton.get());
    add("exit", c.panelState().exitButton.get());
    add("prompt", c.lookState().actionCall_textPanel.get());
    add("hint", c.lookState().ImgForHint.get());
    // Found by name under the canvas, so renaming the object in the scene shows up here as a
    // missing item.
    add("crosshair", c.activityState().canvas->findChild("Crosshair"));
    // Takes the joystick's child 0 and not the panel that holds it.
    add("joystick", at(c.panelState().joyStickPanel.get(), {0}));
    add("hands", c.lookState().hand_btn.get());
    add("mop", c.lookState().mop_btn.get());
    add("trowel", c.lookState().trowler_btn.get());
    add("bucket", c.lookState().Bucket_btn.get());

    const Rect screen{{0.f, 0.f}, glm::vec2(size)};
    for (size_t i = 0; i < items.size(); ++i) {
        const Rect& a = items[i].r;
        // A collapsed control would overlap nothing and pass unnoticed, so a width above one pixel
        // is required first.
        EXPECT_GT(a.size.x, 1.f) << items[i].name;
        // The bounds are inclusive: a control may sit flush with the edge of the screen.
        EXPECT_TRUE(a.min.x >= screen.min.x && a.min.y >= screen.min.y && a.max().x <= screen.max().x &&
                    a.max().y <= screen.max().y)
            << items[i].name << " leaves the screen";
        // Starting at i + 1 compares each pair once and never an item with itself; the 15 items
        // give 105 pairs.
        for (size_t j = i + 1; j < items.size(); ++j) {
            const Rect& b = items[j].r;
            // Two rectangles cover each other when they overlap on both axes. The comparisons are
            // strict, so neighbours that merely touch are allowed: if one ends at x = 100 and the
            // next begins there, 100 < 100 is false.
            const bool cover = a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
            EXPECT_FALSE(cover) << items[i].name << " covers " << items[j].name;
        }
    }
}

// The shapes run from 4:3 (1024x768, 2048x1536) through 16:9 to 20:9 and the widest, 2560x1080.
// Two sizes of one ratio also show whether the layout scales with resolution.
INSTANTIATE_TEST_SUITE_P(Shapes, HudOverlapTest,
                         ::testing::Values(glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1920, 1080),
                                           glm::ivec2(2048, 1536), glm::ivec2(2400, 1080), glm::ivec2(2560, 1080)),
                         [](const auto& test) {
                             // Joins the sides with an x, as in 1024x768, because gtest accepts
                             // just letters, digits and underscores in these names.
                             return std::to_string(test.param.x) + "x" + std::to_string(test.param.y);
                         });

}  // namespace
}  // namespace rv
