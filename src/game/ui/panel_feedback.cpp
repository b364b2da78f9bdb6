// What the player hears, feels and reads when pressing things: the click with its vibration,
// the shop's toast and the one-line message that flashes and fades.
#include <algorithm>
#include <string>

#include "game/core/camera_sound.h"
#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/economy/shop_layout.h"
#include "game/economy/shop_state.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"

namespace rv::game {

namespace {

// The shop's toast: child 4 of the shop panel.
Object* shopToast(const rayCastSript& c) {
    return c.shopState().purchasingPanel ? c.shopState().purchasingPanel->child(shop_layout::kToast) : nullptr;
}

// A toast of the screen beside the shop: "ScreenToast" for messages while the shop is closed,
// "NoticeToast" for notes that are no warning.
Object* besideShop(const rayCastSript& c, const char* name) {
    Object* canvas = c.shopState().purchasingPanel ? c.shopState().purchasingPanel->parent() : nullptr;
    if (!canvas) return nullptr;
    for (int i = 0; i < canvas->childCount(); ++i)
        if (canvas->child(i)->name() == name) return canvas->child(i);
    return nullptr;
}

Object* screenToast(const rayCastSript& c) { return besideShop(c, "ScreenToast"); }

// The toast the player can see now: the shop's while it is open.
Object* toastOf(const rayCastSript& c) {
    if (c.shopState().purchasingPanel && c.shopState().purchasingPanel->activeInHierarchy()) return shopToast(c);
    Object* own = screenToast(c);
    return own ? own : shopToast(c);
}

}  // namespace

void rayCastSript::ClickSound() {
    playCameraSound(*this, "Sounds/Click");
    Heptic();
}

void rayCastSript::Heptic() {
    if (engine().get<PrefsStore>().getInt(pref::kVibrate, 0) == 1) engine().get<Services>().haptics().vibrate();
}

void rayCastSript::showToast(const std::string& text, float time) {
    Object* toast = toastOf(*this);
    if (!toast) {
        engine().log().warning("toast \"" + text + "\" has no toast to show in");
        return;
    }
    if (Object* label = toast->child(shop_layout::kToastText))
        if (Text* t = label->getComponentInChildren<Text>(true)) t->text = text;
    toast->setActive(true);
    // A newer toast gets its whole time; the hide still due from an earlier one would cut it short.
    cancelInvoke(opName<&rayCastSript::HideToast>());
    invoke(opName<&rayCastSript::HideToast>(), time);
}

void rayCastSript::showNotice(const std::string& text, float time) {
    Object* note = besideShop(*this, "NoticeToast");
    if (!note) {
        showToast(text, time);
        return;
    }
    if (Text* t = note->getComponentInChildren<Text>(true)) t->text = text;
    note->setActive(true);
    cancelInvoke(opName<&rayCastSript::HideNotice>());
    invoke(opName<&rayCastSript::HideNotice>(), time);
}

void rayCastSript::HideNotice() {
    if (Object* note = besideShop(*this, "NoticeToast")) note->setActive(false);
}

void rayCastSript::HideToast() {
    for (Object* toast : {shopToast(*this), screenToast(*this)})
        if (toast) toast->setActive(false);
}

Routine rayCastSript::PopUpMsg(Ref<Text> textObj) {
    if (!textObj) co_return;
    textObj->color = {1.f, 1.f, 1.f, 1.f};
    co_await wait::seconds(0.5f);
    float a = 1.f;
    textObj->color = {1.f, 1.f, 1.f, a};
    co_await wait::endOfFrame();
    for (;;) {
        a -= engine().time().deltaTime();
        if (a <= -0.1f || !textObj) co_return;
        // The last steps run a little past zero; the colour itself stays a real alpha.
        textObj->color = {1.f, 1.f, 1.f, std::max(a, 0.f)};
        co_await wait::endOfFrame();
    }
}

// Every panel operation a button or a call by name reaches is in the controller's own table.

}  // namespace rv::game
