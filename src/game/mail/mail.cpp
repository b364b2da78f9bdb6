// Job e-mails: made when a house is finished, kept in the store, listed in the tablet's inbox,
// opened; the continue button of an opened e-mail leads to the next house of the series.
#include <string>
#include <vector>

#include "game/core/ray_cast_sript.h"
#include "game/share/design_events.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rv::game {

namespace {

// The text on a completed e-mail's green button: a dark green that reads on it (about 9:1).
constexpr glm::vec4 kOnGreen{0.05f, 0.20f, 0.08f, 1.f};

void setText(Object* o, const std::string& s) {
    if (!o) return;
    if (Text* t = o->getComponentInChildren<Text>(true)) t->text = s;
}

void setSprite(Object* o, const std::shared_ptr<Sprite>& sprite) {
    if (!o) return;
    if (Image* img = o->getComponent<Image>()) img->sprite = sprite;
}

template <class T>
const T* entry(const std::vector<T>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<size_t>(i)] : nullptr;
}

std::vector<std::string> splitSlash(const std::string& s) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t p = s.find('/', start);
        parts.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 1;
    }
    return parts;
}

int indexOf(const std::vector<Ref<Object>>& v, const Object* o) {
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == o) return static_cast<int>(i);
    return -1;
}

}  // namespace

void rayCastSript::GenrateEmail() {
    ads_Interstational();
    sendDesignEvent(engine(), ":Emailsgenerated:GenerateEmail");
    emailGenerated = true;
    PrefsStore& prefs = engine().get<PrefsStore>();
    prefs.setInt("email" + HouseName + std::to_string(OpenedEmail), 1);
    Log& log = engine().log();
    log.traceError(std::to_string(emails.size()));
    const int limit = static_cast<int>(houses.size()) - 1;
    if (static_cast<int>(emails.size()) >= limit) {
        log.traceError("in the if condition  " + std::to_string(emails.size()) + "  email  " +
                  (currHouse ? currHouse->name() : std::string()) + " House name");
        if (RestartPnl) RestartPnl->setActive(true);
        return;
    }
    if (senderNames.empty()) {
        log.error("no letters to send: the inbox has no sender names");
        return;
    }
    const int a = engine().random().range(0, static_cast<int>(senderNames.size()));
    Email email;
    email.spriteIndex = a;
    if (auto* s = entry(senderSprites, a)) email.senderImage = *s;
    email.Sender = senderNames[static_cast<size_t>(a)];
    if (auto* s = entry(subjects, a)) email.subject = *s;
    if (auto* s = entry(body, a)) email.body = *s;
    email.HouseIndex = engine().random().range(0, static_cast<int>(houses.size()));
    emails.push_back(email);
    CreateEmailUI(emails.back());
    const std::string n = std::to_string(emails.size() - 1);
    const Email& made = emails.back();
    prefs.setInt("Email Sprite Index" + n, made.spriteIndex);
    prefs.setInt("Email House Index" + n, made.HouseIndex);
    prefs.setString("Email Body" + n, made.Sender + "/" + made.subject + "/" + made.body);
    log.traceError(" email:   " + std::to_string(emails.size()) + "house:" + std::to_string(houses.size()));
}

void rayCastSript::CreateEmailUI(const Email& email) {
    if (!emailScreen || !emailPrefab) return;
    Object& row = engine().instantiate(*emailPrefab, &*emailScreen, false);
    row.setActive(true);
    if (Object* pic = row.child(0)) setSprite(pic->child(0), email.senderImage);
    setText(row.child(1), "Sender:  " + email.Sender);
    setText(row.child(2), "Subject:  " + email.subject);
    setText(row.child(3), NewLineReplace(email.body, "\n", "  "));
    if (Object* open = row.child(4))
        if (Button* b = open->getComponent<Button>()) b->onClick().addListener(this, "openEmail");
    // The record in the list keeps its line breaks as newlines; rows made from it show them.
    for (Email& e : emails)
        if (&e == &email) e.body = NewLineReplace(e.body, "  ", "\n");

    if (!isPointerShown && !topPanel.empty() && topPanel[0]) {
        isEmailcame = true;
        Object* group = topPanel[0]->child(0);
        Object* pointer = group ? group->child(1) : nullptr;
        Object* target = group ? group->child(2) : nullptr;
        if (pointer && target) {
            pointer->setActive(true);
            tween::moveTo(*pointer, tween::args("position", target->transform().position(), "time", 1.f, "easetype",
                                                "linear", "looptype", "pingPong"));
        }
        isPointerShown = true;
    }
    const int rows = emailScreen->childCount();
    for (int i = 0; i < rows - 1; ++i) {
        Object* button = emailScreen->child(i)->child(4);
        if (!button) continue;
        if (Image* img = button->getComponent<Image>()) img->color = {0.f, 1.f, 0.f, 1.f};
        setText(button->child(0), "COMPLETED");
        // Dark on the bright green, so the word reads.
        if (Object* label = button->child(0))
            if (Text* t = label->getComponent<Text>()) t->color = kOnGreen;
    }
    PrefsStore& prefs = engine().get<PrefsStore>();
    if (prefs.getInt("email_Generate") == 1) {
        if (tabScreeenPanel && tabScreeenPanel->child(1) && tabScreeenPanel->child(1)->child(0))
            tabScreeenPanel->child(1)->child(0)->setActive(true);
        prefs.setInt("email_Generate", 0);
    }
}

std::string rayCastSript::NewLineReplace(std::string InText, const std::string& subToReplace,
                                         const std::string& replaceWith) {
    // A replacement that holds what it replaces would never end.
    if (subToReplace.empty() || replaceWith.find(subToReplace) != std::string::npos) return InText;
    for (size_t p = InText.find(subToReplace); p != std::string::npos; p = InText.find(subToReplace))
        InText.replace(p, subToReplace.size(), replaceWith);
    return InText;
}

void rayCastSript::LoadEmails() {
    PrefsStore& prefs = engine().get<PrefsStore>();
    for (int n = 0; prefs.hasKey("Email Sprite Index" + std::to_string(n)); ++n) {
        const std::string k = std::to_string(n);
        Email email;
        email.spriteIndex = prefs.getInt("Email Sprite Index" + k);
        email.HouseIndex = prefs.getInt("Email House Index" + k);
        if (auto* s = entry(senderSprites, email.spriteIndex)) email.senderImage = *s;
        std::vector<std::string> parts = splitSlash(prefs.getString("Email Body" + k));
        email.Sender = parts[0];
        if (parts.size() > 1) email.subject = parts[1];
        if (parts.size() > 2) email.body = parts[2];
        emails.push_back(email);
        CreateEmailUI(emails.back());
    }
    // Mail the player has already seen in the inbox is no news.
    if (!emails.empty() && prefs.getInt("InboxSeen") >= static_cast<int>(emails.size())) restMailPointer();
}

void rayCastSript::openEmails() {
    ClickSound();
    if (emailpanel && emailpanel->activeSelf()) {
        closePanel(emailpanel, {tabScreeenPanel});
        return;
    }
    Object* icon = tabScreeenPanel ? tabScreeenPanel->child(1) : nullptr;
    if (icon) {
        tween::pause(*icon);
        icon->transform().setLocalScale({1.f, 1.f, 1.f});
    }
    openPanel(emailpanel, true);
    if (icon && icon->child(0)) icon->child(0)->setActive(false);
    restMailPointer();
}

void rayCastSript::openEmail() {
    ClickSound();
    if (openedEmailPanel && openedEmailPanel->activeSelf()) {
        closePanel(openedEmailPanel, {emailpanel});
        return;
    }
    auto* events = engine().find<EventSystem>();
    Object* selected = events ? events->selectedObject() : nullptr;
    if (!selected || !selected->parent()) return;
    const int i = selected->parent()->siblingIndex();
    const Email* email = entry(emails, i);
    if (!email || !openedEmailPanel) return;
    setSprite(openedEmailPanel->child(0), email->senderImage);
    setText(openedEmailPanel->child(1), "Sender:  " + email->Sender);
    setText(openedEmailPanel->child(2), "Subject:  " + email->subject);
    setText(openedEmailPanel->child(3), email->body);
    openPanel(openedEmailPanel, true);
    readEmail = i;
}

Ref<Object> rayCastSript::readEmailHouse() const {
    if (readEmail < 0 || readEmail + 1 >= static_cast<int>(houses.size())) return {};
    return houses[static_cast<size_t>(readEmail) + 1];
}

void rayCastSript::describe_mail(TypeBuilder<rayCastSript>& b) { b.field("readEmail", &rayCastSript::readEmail); }

void rayCastSript::ChangeHouse(Ref<Object> _houseObj) {
    if (!_houseObj) return;
    if (openedEmailPanel) openedEmailPanel->setActive(false);
    SaveAllTasks();  // under the visit being left
    Reset();
    HouseName = _houseObj->name();
    // E-mail k leads to house k + 1, so the visit follows from the house; the own house is -1.
    OpenedEmail = indexOf(houses, _houseObj.get()) - 1;
    readEmail = -1;
    if (LoadingScreen) LoadingScreen->setActive(true);
    startHouseLoader(_houseObj);
}

void rayCastSript::MyHouse() {
    ClickSound();
    if (!houses.empty() && houses[0] && HouseName.find(houses[0]->name()) != std::string::npos) {
        auto* events = engine().find<EventSystem>();
        Object* selected = events ? events->selectedObject() : nullptr;
        Object* note = selected && selected->parent() ? selected->parent()->child(3) : nullptr;
        if (note)
            if (Text* t = note->getComponentInChildren<Text>(true)) startRoutine(PopUpMsg(t));
        return;
    }
    if (houses.empty()) return;
    ChangeHouse(houses[0]);
    TutorialSkipped();
}

}  // namespace rv::game
