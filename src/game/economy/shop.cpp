/*
 * Runs the shop: opening its panel, switching its two pages, buying looks and choosing which look
 * each tool wears. ActivateProducts brings the grid and the held tools in line with the store, and
 * SelectedPurchaseable later changes the screen and the store together. Ownership is a
 * comma-separated list of flags, one per grid item, and the chosen look of a tool is stored as a
 * grid index. Both rest on the same order: four looks a tool, so item i belongs to tool i / 4.
 * Prices are read from the text on the item's cover, and the balance goes through AppAmount.
 */
#include <sstream>
#include <string>
#include <vector>

#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/core/tool_bar_layout.h"
#include "game/economy/shop_layout.h"
#include "game/economy/shop_state.h"
#include "game/tasks/task_state.h"
#include "game/ui/panel_state.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/resources.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace rv::game {

namespace {

// One flag per item in grid order, 0 for owned and 1 for locked: items 0, 4 and 8, the first look
// of each tool, start owned.
constexpr const char* kFirstLocks = "0,1,1,1,0,1,1,1,0,1,1,1";

std::vector<std::string> splitLocks(const std::string& s) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, ',')) out.push_back(part);
    return out;
}

// The looks page of the shop is a horizontal scroll view holding the item grid.
Object* itemGrid(const Ref<Object>& panel) {
    if (!panel) return nullptr;
    Object* page = panel->child(shop_layout::kLooksPage);
    return page ? page->child(shop_layout::kItemGrid) : nullptr;
}

void setMarker(Object* item, const std::shared_ptr<Sprite>& sprite) {
    Object* marker = item ? item->child(shop_layout::kItemMarker) : nullptr;
    if (!marker) return;
    if (auto* img = marker->getComponent<Image>()) img->sprite = sprite;
}

// A list shorter than expected gives a null sprite instead of a read past its end.
std::shared_ptr<Sprite> spriteAt(const std::vector<std::shared_ptr<Sprite>>& v, size_t i) {
    return i < v.size() ? v[i] : nullptr;
}

// A price text as the player sees it; anything that is not a whole number is no price.
bool parsePrice(const std::string& text, int& price) {
    try {
        size_t used = 0;
        price = std::stoi(text, &used);
        return used > 0;
    } catch (...) {
        return false;
    }
}

}  // namespace

void rayCastSript::ActivateProducts() {
    PrefsStore& prefs = engine().get<PrefsStore>();
    Log& log = engine().log();
    log.traceWarning("1");
    // The flag keeps this to the first run; writing the starting locks again would lock everything
    // bought since.
    if (prefs.getInt(pref::kIsPriceSet) == 0) {
        prefs.setString(pref::kLocks, kFirstLocks);
        prefs.setInt(pref::kIsPriceSet, 1);
    }
    log.traceWarning("2");
    Object* grid = itemGrid(shopState().purchasingPanel);
    std::vector<std::string> locks = splitLocks(prefs.getString(pref::kLocks));
    log.traceWarning("3");
    for (size_t i = 0; i < locks.size(); ++i) {
        log.traceWarning("4 1");
        Object* item = grid ? grid->child(static_cast<int>(i)) : nullptr;
        log.traceWarning("4 2");
        // A locked item is left as it was built; an owned one loses its cover and shows its
        // marker.
        if (locks[i] == "0" && item) {
            log.traceWarning("4 3");
            if (Object* lock = item->child(shop_layout::kItemLock)) lock->setActive(false);
            if (Object* marker = item->child(shop_layout::kItemMarker)) marker->setActive(true);
            log.traceWarning("4 4");
        }
    }
    log.traceWarning("5");
    if (taskState().greetings) {
        tween::rotateAdd(*taskState().greetings,
                         tween::args("z", -10.f, "time", 0.1f, "easetype", "linear", "looptype", "pingPong"));
    }
    log.traceWarning("6");
    if (auto* res = engine().find<Resources>()) taskState().greetingSprites = res->sprites("Greetings");
    log.traceWarning("7");
    for (int c = 0; c < tool_bar_layout::kHeldToolCount; ++c) {
        // The key is the tool's number as text, and the value is a grid index, not a look number:
        // with 6 stored under 1, s - 4 * c is 2, so the third look of tool 1 is shown.
        int s = prefs.getInt(std::to_string(c), 0);
        Object* tool = object().child(c);
        for (int i = 4 * c; i < 4 * c + 4; ++i) {
            Object* item = grid ? grid->child(i) : nullptr;
            if (i == s) {
                setMarker(item, spriteAt(shopState().toolsSelection, 0));
                if (tool)
                    for (int k = 0; k < tool->childCount(); ++k) tool->child(k)->setActive(k == s - 4 * c);
            } else {
                setMarker(item, spriteAt(shopState().toolsSelection, 1));
            }
        }
    }
    log.traceWarning("8");
}

void rayCastSript::Shop() {
    ClickSound();
    if (shopState().purchasingPanel && shopState().purchasingPanel->activeSelf()) {
        closePanel(shopState().purchasingPanel, {panelState().prevScreen});
        return;
    }
    // The main menu is tried before the pause screen; with neither active the earlier prevScreen
    // stays.
    if (panelState().MainMenu && panelState().MainMenu->activeSelf()) panelState().prevScreen = panelState().MainMenu;
    else if (panelState().pauseScreenPanel && panelState().pauseScreenPanel->activeSelf())
        panelState().prevScreen = panelState().pauseScreenPanel;
    openPanel(shopState().purchasingPanel, true);
}

void rayCastSript::SelectedCatagory(int catagory) {
    // Pressing the open nonzero page again would restart its scroll. 0 passes even when unchanged,
    // because it is also the starting value and a first call must still set up its page.
    if (catagory != 0 && catagory == shopState().selectedPurchasingCategory) return;
    Object* tabs = shopState().purchasingPanel ? shopState().purchasingPanel->child(shop_layout::kTabs) : nullptr;
    // Sprites 0 and 1 are used for tab 0 and sprites 2 and 3 for tab 1, one for each state.
    auto setTab = [&](int tab, size_t sprite) {
        if (!tabs || !tabs->child(tab)) return;
        if (auto* img = tabs->child(tab)->getComponent<Image>())
            img->sprite = spriteAt(shopState().purchasingCategorySprites, sprite);
    };
    ClickSound();
    Object* page0 = shopState().purchasingPanel ? shopState().purchasingPanel->child(shop_layout::kCoinsPage) : nullptr;
    Object* page1 = shopState().purchasingPanel ? shopState().purchasingPanel->child(shop_layout::kLooksPage) : nullptr;
    if (catagory != 0) {
        if (page0) page0->setActive(false);
        if (page1) page1->setActive(true);
        startRoutine(ScrollerNormalisation());
        setTab(0, 1);
        setTab(1, 2);
    } else {
        if (page0) page0->setActive(true);
        if (page1) page1->setActive(false);
        setTab(0, 0);
        setTab(1, 3);
    }
    shopState().selectedPurchasingCategory = catagory;
}

// Travels from 0.7 to -0.1 at 2 per second, so for about 0.4 s; a frame of 0.02 s moves it by
// 0.04. The wait in each turn is what spreads the loop over frames.
Routine rayCastSript::ScrollerNormalisation() {
    float p = 0.7f;
    Object* page1 = shopState().purchasingPanel ? shopState().purchasingPanel->child(shop_layout::kLooksPage) : nullptr;
    ScrollRect* scroll = page1 ? page1->getComponent<ScrollRect>() : nullptr;
    while (p > -0.1f) {
        if (scroll) scroll->setHorizontalNormalizedPosition(p);
        p -= 2.f * engine().time().deltaTime();
        co_await wait::endOfFrame();
    }
}

void rayCastSript::SelectedPurchaseable() {
    auto* events = engine().find<EventSystem>();
    Object* item = events ? events->selectedObject() : nullptr;
    if (!item || !item->parent()) return;
    const int i = item->siblingIndex();
    Object* cover = item->child(shop_layout::kItemLock);
    // A press on a covered item only buys it; wearing the look takes another press.
    if (cover && cover->activeSelf()) {
        Text* priceText = cover->getComponentInChildren<Text>(true);
        int price = 0;
        if (!priceText || !parsePrice(priceText->text, price)) {
            engine().log().error("shop item " + std::to_string(i) + " has no readable price");
            return;
        }
        // A balance equal to the price is enough.
        if (AppAmount() < price) {
            if (Object* toast =
                    shopState().purchasingPanel ? shopState().purchasingPanel->child(shop_layout::kToast) : nullptr)
                toast->setActive(true);
            invoke(opName<&rayCastSript::HideToast>(), 1.f);
            return;
        }
        cover->setActive(false);
        if (Object* marker = item->child(shop_layout::kItemMarker)) marker->setActive(true);
        // Hiding the cover changes only the screen; this stores the ownership, so ActivateProducts
        // hides the cover again next time.
        UnlockItem(i);
        AppAmount(-price);
        showBalance();
        return;
    }
    const int c = i / 4;
    engine().get<PrefsStore>().setInt(std::to_string(c), i);
    Object* grid = item->parent();
    // The tool's four markers are cleared before the chosen one is set, which leaves one look
    // marked per tool.
    for (int k = 4 * c; k < 4 * c + 4; ++k) setMarker(grid->child(k), spriteAt(shopState().toolsSelection, 1));
    setMarker(item, spriteAt(shopState().toolsSelection, 0));
    if (Object* tool = object().child(c)) {
        for (int k = 0; k < tool->childCount(); ++k) tool->child(k)->setActive(false);
        if (Object* look = tool->child(i % 4)) look->setActive(true);
    }
}

// Rewrites the whole list with one flag changed: index 1 turns 0,1,1 into 0,0,1. An index outside
// the list changes nothing, so the list never grows.
void rayCastSript::UnlockItem(int index) {
    PrefsStore& prefs = engine().get<PrefsStore>();
    std::vector<std::string> locks = splitLocks(prefs.getString(pref::kLocks));
    if (index < 0 || index >= static_cast<int>(locks.size())) return;
    locks[static_cast<size_t>(index)].assign(1, '0');
    std::string joined;
    for (size_t k = 0; k < locks.size(); ++k) {
        if (k) joined += ',';
        joined += locks[k];
    }
    prefs.setString(pref::kLocks, joined);
}

}  // namespace rv::game
