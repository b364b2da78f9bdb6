// The moment a house is done: "House cleaned!" with the coins it paid, and a way straight to
// the job e-mail that has just arrived. It goes through the tablet and the inbox as a player's
// taps would, so the e-mail steps stay as they are.
#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/mail/house_cleaned_layout.h"
#include "game/mail/mail_state.h"
#include "game/mail/tablet_layout.h"
#include "game/reveal/room_reveal.h"
#include "game/tasks/task_state.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "game/ui/top_bar_layout.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rv::game {
namespace {
constexpr int kCoinsPerTask = 10;

Text* textAt(Object* panel, int i) {
    Object* o = panel ? panel->child(i) : nullptr;
    return o ? o->getComponent<Text>() : nullptr;
}
}  // namespace

void rayCastSript::ShowHouseCleaned() {
    Object* panel = mailState().houseCleanedPanel.get();
    // Gone back to the menu, or moved on, in the meantime: nothing to celebrate here.
    if (!panel || panel->activeSelf() || taskState().taskDone != taskState().totalTasks || mailState().emails.empty() ||
        (panelState().MainMenu && panelState().MainMenu->activeSelf())) {
        // The offer is not lost: the tablet's "START OVER" stands in for it.
        mailState().allDoneAfterCard = false;
        return;
    }
    // The room's before and after first; the card brings this one up when it goes.
    RoomReveal* reveal = RoomReveal::of(engine());
    if (reveal && reveal->holdHouseCleaned()) return;
    if (reveal) reveal->fillHouseStrip();
    using namespace house_cleaned_layout;
    const bool last = mailState().allDoneAfterCard;
    if (Text* t = textAt(panel, kCoins)) t->text = txf("common.plus_coins", kCoinsPerTask * taskState().totalTasks);
    if (Text* t = textAt(panel, kLine)) t->text = tx(last ? kSeriesDone : kJobWaiting);
    // No new job after the last house: the card closes onto the restart offer.
    if (Object* read = panel->child(kReadJob)) read->setActive(!last);
    if (Object* close = panel->child(kClose)) {
        if (Text* t = close->getComponentInChildren<Text>(true)) t->text = tx(last ? kGoOn : kLater);
        if (auto* rt = close->getComponent<RectTransform>())
            rt->setAnchoredPosition({last ? 0.f : kCloseBesideX, rt->anchoredPosition().y});
    }
    openPanel(mailState().houseCleanedPanel, true);
}

void rayCastSript::HideHouseCleaned() {
    if (!mailState().houseCleanedPanel || !mailState().houseCleanedPanel->activeSelf()) return;
    // After the last house the card gives way to the restart offer, the HUD still put away.
    if (mailState().allDoneAfterCard) {
        mailState().houseCleanedPanel->setActive(false);
        ShowAllDone();
        return;
    }
    closePanel(mailState().houseCleanedPanel, playHud());
}

void rayCastSript::ReadNewJobEmail() {
    if (mailState().houseCleanedPanel) mailState().houseCleanedPanel->setActive(false);
    // The tablet button's own marker goes, as when the player taps it.
    if (Object* marker =
            panelState().tabButton ? panelState().tabButton->child(top_bar_layout::kTabMailMarker) : nullptr)
        marker->setActive(false);
    if (auto* events = engine().find<EventSystem>()) events->setSelectedObject(nullptr);
    if (!panelState().tabScreeenPanel || !panelState().tabScreeenPanel->activeSelf()) tabBtn();
    if (!mailState().emailpanel || !mailState().emailpanel->activeSelf()) openEmails();
    // The newest row's open button, as if pressed.
    Object* row = mailState().emailScreen && mailState().emailScreen->childCount() > 0
                      ? mailState().emailScreen->child(mailState().emailScreen->childCount() - 1)
                      : nullptr;
    Object* open = row ? row->child(tablet_layout::kRowOpen) : nullptr;
    auto* events = engine().find<EventSystem>();
    if (!open || !events) return;
    events->setSelectedObject(open);
    openEmail();
}

void rayCastSript::restMailPointer() {
    if (!panelState().topPanel.empty() && panelState().topPanel[0])
        if (Object* group = panelState().topPanel[0]->child(top_bar_layout::kPinGroup))
            if (Object* pointer = group->child(top_bar_layout::kGroupPointer)) {
                tween::pause(*pointer);
                pointer->setActive(false);
            }
    engine().get<PrefsStore>().setInt(pref::kInboxSeen, static_cast<int>(mailState().emails.size()));
}

}  // namespace rv::game
