// Every panel at every screen shape from 4:3 to 21:9, at the smallest and the largest text
// size, in English and in the pseudo-locale (every text a third longer): its buttons, toggles
// and texts lie on the screen, none covers another, and every text fits its own box (no glyphs
// run out of it).
#include <functional>
#include <string>
#include <vector>

#include "game/core/pref_keys.h"
#include "game/economy/shop_state.h"
#include "game/mail/mail_state.h"
#include "game/reveal/house_map.h"
#include "game/reveal/room_progress.h"
#include "game/reveal/room_reveal.h"
#include "game/tasks/task_state.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "platform/services/services.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "support/play_session.h"

namespace rv {
namespace {

using game::rayCastSript;

// Opens views of the play UI at a range of screen sizes and checks where their rectangles end up.
// allCases pairs the entries of kViews with those of kShapes, and a case gets a PlaySession of its
// own: it sets the size, runs the common opening scenario, then the view's before hook, then its
// steps. The test next walks the object trees that roots returns, gathers the visible rectangles
// in items, and compares them with the screen and with one another.
struct Shape {
    int width, height;
};
// Portrait lays out in a landscape band across the middle.
const Shape kShapes[] = {{1024, 768}, {1280, 720}, {1920, 1080}, {2048, 1536}, {2400, 1080}, {2560, 1080}, {720, 1280}};

struct View {
    const char* name;
    const char* steps;  // scenario text that opens it, from a game started in the own house
    // A function rather than a stored pointer, because the objects belong to a session that does
    // not exist yet when kViews is built.
    std::function<std::vector<Object*>(rayCastSript&, Engine&)> roots;
    std::function<void(rayCastSript&)> before = {};  // run before the steps
};

// The first active object of that name.
Object* named(Engine& e, const std::string& name) {
    // Once this is set, later visits return at the first check, so the first match stands. It
    // remains null when no active object has the name, and the test turns that into a failure.
    Object* found = nullptr;
    e.visit([&](Object& o) {
        if (found || !o.activeInHierarchy()) return false;
        if (o.name() == name) found = &o;
        return !found;
    });
    return found;
}

// The room the player stands in, finished (its before and after card follows).
void finishRoomInView(rayCastSript& c) {
    Object* house = c.mailState().currHouse.get();
    const std::string room = game::RoomReveal::of(c.engine())->currentRoom;
    for (int i = 0; house && i < house->childCount(); ++i)
        if (house->child(i)->name() == room)
            for (Object* item : game::openItems(c, *house->child(i))) {
                if (game::itemKind(*item) == 3) c.Plasted(item);
                else
                    c.completeTask(game::itemKind(*item) == 0   ? rayCastSript::TaskKind::Trash
                                   : game::itemKind(*item) == 1 ? rayCastSript::TaskKind::Dirt
                                                                : rayCastSript::TaskKind::Window,
                                   item);
            }
}

const View kViews[] = {
    // The play HUD's top row and the tool button: they grow with the text size as a whole.
    {"Hud", "wait 0.5\n",
     [](rayCastSript& c, Engine& e) {
         Object* list = c.taskState().scrollView.get();
         return std::vector<Object*>{
             list ? list->child(0) : nullptr, named(e, "PauseButton"),
             c.panelState().roomName.get(),   c.shopState().Cash ? c.shopState().Cash->object().parent() : nullptr,
             named(e, "tabButton"),           named(e, "exitButton")};
     }},
    {"Menu", "call mainMenuButton\nwait 1.5\n",
     [](rayCastSript& c, Engine&) { return std::vector<Object*>{c.panelState().MainMenu.get()}; }},
    {"Pause", "call pauseResumeButton\nwait 1\n",
     [](rayCastSript& c, Engine&) { return std::vector<Object*>{c.panelState().pauseScreenPanel.get()}; }},
    {"Settings", "call pauseResumeButton\nwait 0.6\ncall settingsBtn\nwait 1\n",
     [](rayCastSript& c, Engine&) { return std::vector<Object*>{c.panelState().settingsPanel.get()}; }},
    {"Tablet", "call tabBtn\nwait 1\n",
     [](rayCastSript& c, Engine&) { return std::vector<Object*>{c.panelState().tabScreeenPanel.get()}; }},
    {"Inbox", "call tabBtn\nwait 1\ncall openEmails\nwait 1\n",
     [](rayCastSript& c, Engine&) { return std::vector<Object*>{c.mailState().emailpanel.get()}; }},
    {"Awards", "call tabBtn\nwait 1\ncall openAchievements\nwait 1\n",
     [](rayCastSript& c, Engine&) { return std::vector<Object*>{c.panelState().achievementsPanel.get()}; }},
    {"Shop", "call pauseResumeButton\nwait 0.6\ncall Shop\nwait 1\n",
     [](rayCastSript& c, Engine&) { return std::vector<Object*>{c.shopState().purchasingPanel.get()}; }},
    {"ShopSecondTab", "call pauseResumeButton\nwait 0.6\ncall Shop\nwait 1\ncall SelectedCatagory 1\nwait 0.5\n",
     [](rayCastSript& c, Engine&) { return std::vector<Object*>{c.shopState().purchasingPanel.get()}; }},
    {"Exit", "call Exit\nwait 1\n",
     [](rayCastSript& c, Engine&) { return std::vector<Object*>{c.panelState().ExitConfoPanel.get()}; }},
    {"HouseCleaned", "wait 2.5\n",
     [](rayCastSript& c, Engine&) { return std::vector<Object*>{c.mailState().houseCleanedPanel.get()}; },
     [](rayCastSript& c) {
         while (c.taskState().taskDone < c.taskState().totalTasks) c.IncTasks();
     }},
    {"RoomReveal", "wait 2.5\n",
     [](rayCastSript&, Engine& e) { return std::vector<Object*>{game::RoomReveal::of(e)->card.get()}; },
     [](rayCastSript& c) { finishRoomInView(c); }},
    {"HouseMap", "press OpenHouseMap\nwait 1\n",
     [](rayCastSript&, Engine& e) { return std::vector<Object*>{e.findObjectOfType<game::HouseMap>()->panel.get()}; }},
    {"HouseMapFromTablet", "call tabBtn\nwait 1\npress OpenMapFromTablet\nwait 1\n",
     [](rayCastSript&, Engine& e) { return std::vector<Object*>{e.findObjectOfType<game::HouseMap>()->panel.get()}; }},
    {"TutorialIntro", "call mainMenuButton\nwait 1.5\npref delete \"Tutorial\"\ncall Tutorial\nwait 4\n",
     [](rayCastSript&, Engine& e) { return std::vector<Object*>{named(e, "Message")}; }},
    {"Wiping", "approach tag:\"dirtWindow\" 1.3\nframes 3\ntap center\nwait 0.6\n",
     // The pane's frame, the fill bar, the percentage and the close button (the sponge rests on
     // the pane on purpose).
     [](rayCastSript&, Engine& e) {
         return std::vector<Object*>{named(e, "Frame"), named(e, "Progress"), named(e, "ProgTxt"),
                                     named(e, "CloseWipeView")};
     }},
};

// The "Text size" setting's smallest and largest choices, in percent.
const int kTextScales[] = {100, 150};

// The English table and the pseudo-locale, whose longer texts stand for a translation's.
const char* const kLocales[] = {"en", "pseudo"};

struct Case {
    Shape shape;
    const View* view;
    int textScale;
    const char* locale;
};

std::vector<Case> allCases() {
    std::vector<Case> out;
    for (const char* locale : kLocales)
        for (int scale : kTextScales)
            for (const View& v : kViews)
                for (Shape s : kShapes) out.push_back({s, &v, scale, locale});
    return out;
}

// Narrows r by the RectMask ancestors and returns true when nothing is left to see. A rectangle
// spanning x 0 to 100 under a mask spanning 60 to 200 comes out as 60 to 100. The search starts at
// the parent, so a mask on the object itself does not cut it.
bool clipped(const Object& o, const Rect& r, Rect& visible) {
    visible = r;
    for (const Object* p = o.parent(); p; p = p->parent()) {
        if (!p->getComponent<RectMask>()) continue;
        const Rect m = p->getComponent<RectTransform>()->screenRect();
        const glm::vec2 lo = glm::max(visible.min, m.min), hi = glm::min(visible.max(), m.max());
        // Merely touching the mask's edge leaves zero width or height and counts as hidden.
        if (hi.x <= lo.x || hi.y <= lo.y) return true;
        visible = {lo, hi - lo};
    }
    return false;
}

class PanelShapes : public ::testing::TestWithParam<Case> {};

TEST_P(PanelShapes, NothingCoversAnythingElseAndAllIsOnScreen) {
    const Case k = GetParam();
    testing::PlaySession s(
        1,
        [&](PrefsStore& p) {
            p.setInt(game::pref::kTutorial, 1);
            p.setInt(game::pref::kRated, 1);
            p.setInt(game::pref::kTextScale, k.textScale);
        },
        "", [&](app::Options& o) { o.locale = k.locale; });
    ASSERT_FLOAT_EQ(s.engine().get<UiSystem>().textScale(), static_cast<float>(k.textScale) / 100.f);
    ASSERT_EQ(game::localeName(), k.locale);
    rayCastSript& c = *s.controller();
    // The screen as the window would report it: to the UI and to the scenario's "center".
    s.engine().get<UiSystem>().setScreenSize(k.shape.width, k.shape.height);
    s.engine().get<Services>().appInfo().setScreenSize(k.shape.width, k.shape.height);
    ASSERT_EQ(s.run("call Tutorial\nwait 1.5\n").status, 0) << s.lastOutput();
    if (k.view->before) k.view->before(c);
    ASSERT_EQ(s.run(k.view->steps).status, 0) << s.lastOutput();
    s.frames(2);

    struct Item {
        Object* object;
        Rect r;
    };
    std::vector<Item> items;
    std::vector<const Text*> texts;
    std::function<void(Object&, bool, bool)> walk = [&](Object& o, bool inControl, bool root) {
        if (!o.activeInHierarchy()) return;
        auto* rt = o.getComponent<RectTransform>();
        const bool control = o.getComponent<Selectable>() != nullptr;
        const Text* text = o.getComponent<Text>();
        if (rt && text && text->enabled() && !text->text.empty()) texts.push_back(text);
        // The panel itself must be on the screen too.
        if (rt && (root || control || (text && !inControl && !text->text.empty()))) {
            Rect visible;
            if (!clipped(o, rt->screenRect(), visible)) items.push_back({&o, visible});
        }
        for (int i = 0; i < o.childCount(); ++i) walk(*o.child(i), inControl || control, false);
    };
    for (Object* root : k.view->roots(c, s.engine())) {
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(root->activeInHierarchy()) << root->name();
        walk(*root, false, true);
    }
    ASSERT_GT(items.size(), 1u);

    const float slack = 1.f;  // pixels of rounding
    const Rect screen{{0.f, 0.f}, glm::vec2(k.shape.width, k.shape.height)};
    for (size_t i = 0; i < items.size(); ++i) {
        const Rect& a = items[i].r;
        EXPECT_TRUE(a.min.x >= screen.min.x - slack && a.min.y >= screen.min.y - slack &&
                    a.max().x <= screen.max().x + slack && a.max().y <= screen.max().y + slack)
            << items[i].object->name() << " leaves the screen";
        for (size_t j = i + 1; j < items.size(); ++j) {
            if (items[i].object->isChildOf(*items[j].object) || items[j].object->isChildOf(*items[i].object)) continue;
            const Rect& b = items[j].r;
            const bool cover = a.min.x + slack < b.max().x && b.min.x + slack < a.max().x &&
                               a.min.y + slack < b.max().y && b.min.y + slack < a.max().y;
            EXPECT_FALSE(cover) << items[i].object->name() << " covers " << items[j].object->name();
        }
    }
    // Each text's lines inside its own rect (local units, so the canvas scale does not matter).
    for (const Text* t : texts) {
        const glm::vec2 box = t->rectTransform()->rect().size;
        const TextLayout& lay = t->computedLayout();
        const std::string path =
            t->object().parent() ? t->object().parent()->name() + "/" + t->object().name() : t->object().name();
        EXPECT_TRUE(lay.size.x <= box.x + slack && lay.size.y <= box.y + slack)
            << path << " \"" << t->text << "\" runs out of its box: " << lay.size.x << " x " << lay.size.y << " in "
            << box.x << " x " << box.y << " at size " << lay.fontSize;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PanelShapes, ::testing::ValuesIn(allCases()), [](const auto& test) {
    return std::string(test.param.view->name) + "_" + std::to_string(test.param.shape.width) + "x" +
           std::to_string(test.param.shape.height) + "_text" + std::to_string(test.param.textScale) +
           (std::string(test.param.locale) == "en" ? "" : std::string("_") + test.param.locale);
});

}  // namespace
}  // namespace rv
