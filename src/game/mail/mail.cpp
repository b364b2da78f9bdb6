// Job e-mails: made when a house is finished, kept in the store, listed in the tablet's inbox,
// opened; the continue button of an opened e-mail leads to the next house of the series.
#include <string>
#include <vector>

#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/mail/email.h"
#include "game/mail/mail_state.h"
#include "game/mail/tablet_layout.h"
#include "game/share/design_events.h"
#include "game/tasks/task_state.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "game/ui/top_bar_layout.h"
#include "game/ui/tutorial_state.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rv::game {

namespace {

// Writes to the first Text found on the object or below it. A missing object or label is skipped,
// so callers can pass the result of child() unchecked.
void setText(Object* o, const std::string& s) {
    if (!o) return;
    if (Text* t = o->getComponentInChildren<Text>(true)) t->text = s;
}

void setSprite(Object* o, const std::shared_ptr<Sprite>& sprite) {
    if (!o) return;
    if (Image* img = o->getComponent<Image>()) img->sprite = sprite;
}

// Bounds-checked lookup that returns null outside the list, negative indices included. The pointer
// is into the vector, so it must not be kept across a push_back.
template <class T>
const T* entry(const std::vector<T>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<size_t>(i)] : nullptr;
}

// There is always at least one part, which LoadEmails relies on when it reads parts[0]. "a/b/c"
// gives three parts, "a//c" gives three with an empty middle, and text without a slash comes back
// whole.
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

// Compares by identity, not by name, and gives -1 when the object is not in the list.
int indexOf(const std::vector<Ref<Object>>& v, const Object* o) {
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == o) return static_cast<int>(i);
    return -1;
}

}  // namespace

// Marks the visit in play as finished, then either adds one random letter to the inbox or, when
// every house has had its letter, moves on to the all-done offer. A new letter goes into the list
// first, then gets its row, then is stored.
void rayCastSript::GenrateEmail() {
    ads_Interstational();
    sendDesignEvent(engine(), ":Emailsgenerated:GenerateEmail");
    mailState().emailGenerated = true;
    PrefsStore& prefs = engine().get<PrefsStore>();
    // The key is the house name followed by the e-mail number, the same one jobProgress reads. A
    // house "Villa" reached through e-mail 2 is stored under "Villa2", and the own house ends in
    // "-1".
    prefs.setInt(pref::kEmailPrefix + mailState().HouseName + std::to_string(mailState().OpenedEmail), 1);
    Log& log = engine().log();
    log.traceError(std::to_string(mailState().emails.size()));
    // House 0 is the player's own and needs no letter, so 5 houses allow 4 e-mails.
    const int limit = static_cast<int>(mailState().houses.size()) - 1;
    if (static_cast<int>(mailState().emails.size()) >= limit) {
        log.traceError("in the if condition  " + std::to_string(mailState().emails.size()) + "  email  " +
                       (mailState().currHouse ? mailState().currHouse->name() : std::string()) + " House name");
        // A house finished to the last task has its "House cleaned!" card first (the frame
        // loop shows it); the offer follows when the card is closed.
        if (taskState().totalTasks > 0 && taskState().taskDone == taskState().totalTasks &&
            mailState().houseCleanedPanel)
            mailState().allDoneAfterCard = true;
        else ShowAllDone();
        return;
    }
    // The visit has already been stored as finished here; only the new letter is left out.
    if (mailState().senderNames.empty()) {
        log.error("no letters to send: the inbox has no sender names");
        return;
    }
    // One index picks the sender, picture, subject and body, so the four lists must be in the same
    // order. Where a list is shorter, that field keeps its default.
    const int a = engine().random().range(0, static_cast<int>(mailState().senderNames.size()));
    Email email;
    email.spriteIndex = a;
    if (auto* s = entry(mailState().senderSprites, a)) email.senderImage = *s;
    email.Sender = mailState().senderNames[static_cast<size_t>(a)];
    if (auto* s = entry(mailState().subjects, a)) email.subject = *s;
    if (auto* s = entry(mailState().body, a)) email.body = *s;
    // This number is stored with the letter, but the house a letter leads to follows from its
    // place in the inbox; see readEmailHouse.
    email.HouseIndex = engine().random().range(0, static_cast<int>(mailState().houses.size()));
    mailState().emails.push_back(email);
    // Pass the element in the list, not the local copy: CreateEmailUI finds the record by address
    // to put line breaks into its body.
    CreateEmailUI(mailState().emails.back());
    // Numbers count from 0 without gaps, because LoadEmails and jobInProgress stop at the first
    // missing one.
    const std::string n = std::to_string(mailState().emails.size() - 1);
    const Email& made = mailState().emails.back();
    prefs.setInt(pref::kEmailSpriteIndexPrefix + n, made.spriteIndex);
    prefs.setInt(pref::kEmailHouseIndexPrefix + n, made.HouseIndex);
    // The body is read after CreateEmailUI, so it is stored with real newlines. LoadEmails splits
    // this text at slashes and keeps three parts, so the texts themselves must not contain any.
    prefs.setString(pref::kEmailBodyPrefix + n, made.Sender + "/" + made.subject + "/" + made.body);
    log.traceError(" email:   " + std::to_string(mailState().emails.size()) +
                   "house:" + std::to_string(mailState().houses.size()));
}

// Adds the inbox row for a letter that is already the last element of the list. Rows and letters
// must stay in the same order, since openEmail and showJobProgress go from one to the other by
// index alone.
void rayCastSript::CreateEmailUI(const Email& email) {
    // Without the list or the row template nothing below happens, including the line breaks in the
    // record and the badge.
    if (!mailState().emailScreen || !mailState().emailPrefab) return;
    Object& row = engine().instantiate(*mailState().emailPrefab, &*mailState().emailScreen, false);
    row.setActive(true);
    if (Object* pic = row.child(tablet_layout::kRowPicture))
        setSprite(pic->child(tablet_layout::kFrameSender), email.senderImage);
    setText(row.child(tablet_layout::kRowSender), txf("mail.sender_line", email.Sender));
    setText(row.child(tablet_layout::kRowSubject), txf("mail.subject_line", email.subject));
    // The preview shows newlines as double spaces, the reverse of what is done to the record
    // below.
    setText(row.child(tablet_layout::kRowPreview), NewLineReplace(email.body, "\n", "  "));
    if (Object* open = row.child(tablet_layout::kRowOpen))
        if (Button* b = open->getComponent<Button>()) b->onClick().addListener(this, "openEmail");
    // The record in the list keeps its line breaks as newlines; rows made from it show them.
    for (Email& e : mailState().emails)
        if (&e == &email) e.body = NewLineReplace(e.body, "  ", "\n");

    // The pointer is raised once: isPointerShown is set even when its objects are not found, so
    // later letters skip this block.
    if (!tutorialState().isPointerShown && !panelState().topPanel.empty() && panelState().topPanel[0]) {
        mailState().isEmailcame = true;
        Object* group = panelState().topPanel[0]->child(top_bar_layout::kPinGroup);
        Object* pointer = group ? group->child(top_bar_layout::kGroupPointer) : nullptr;
        Object* target = group ? group->child(top_bar_layout::kGroupBounce) : nullptr;
        if (pointer && target) {
            pointer->setActive(true);
            tween::moveTo(*pointer, tween::args("position", target->transform().position(), "time", 1.f, "easetype",
                                                "linear", "looptype", "pingPong"));
        }
        tutorialState().isPointerShown = true;
    }
    // Refreshes every row, not just the new one, because the row that was newest until now may
    // turn to completed.
    showJobProgress();
    PrefsStore& prefs = engine().get<PrefsStore>();
    // A one-time flag: the first row made while it is 1 lights the badge and clears it, so further
    // rows leave the badge alone.
    if (prefs.getInt(pref::kEmailGenerate) == 1) {
        Object* app =
            panelState().tabScreeenPanel ? panelState().tabScreeenPanel->child(tablet_layout::kMailApp) : nullptr;
        if (Object* badge = app ? app->child(tablet_layout::kMailBadge) : nullptr) badge->setActive(true);
        prefs.setInt(pref::kEmailGenerate, 0);
    }
}

std::string rayCastSript::NewLineReplace(std::string InText, const std::string& subToReplace,
                                         const std::string& replaceWith) {
    // A replacement that holds what it replaces would never end.
    if (subToReplace.empty() || replaceWith.find(subToReplace) != std::string::npos) return InText;
    // Each search starts again from the beginning, so a match formed by an earlier replacement is
    // replaced too: "ab" to "b" turns "aab" into "ab" and then "b". With double spaces to
    // newlines, three spaces become a newline and one space.
    for (size_t p = InText.find(subToReplace); p != std::string::npos; p = InText.find(subToReplace))
        InText.replace(p, subToReplace.size(), replaceWith);
    return InText;
}

// Rebuilds the inbox and its rows from the store. It appends without clearing, so the list and the
// rows must be empty beforehand or each letter appears twice. Making the rows can raise the
// pointer even for old mail, which is why the seen count is checked at the end.
void rayCastSript::LoadEmails() {
    PrefsStore& prefs = engine().get<PrefsStore>();
    for (int n = 0; prefs.hasKey(pref::kEmailSpriteIndexPrefix + std::to_string(n)); ++n) {
        const std::string k = std::to_string(n);
        Email email;
        email.spriteIndex = prefs.getInt(pref::kEmailSpriteIndexPrefix + k);
        email.HouseIndex = prefs.getInt(pref::kEmailHouseIndexPrefix + k);
        if (auto* s = entry(mailState().senderSprites, email.spriteIndex)) email.senderImage = *s;
        std::vector<std::string> parts = splitSlash(prefs.getString(pref::kEmailBodyPrefix + k));
        email.Sender = parts[0];
        // A stored text with fewer than three parts leaves the remaining fields empty.
        if (parts.size() > 1) email.subject = parts[1];
        if (parts.size() > 2) email.body = parts[2];
        // Added before its row is made, for the same reason as in GenrateEmail: the row code looks
        // for the record inside the list.
        mailState().emails.push_back(email);
        CreateEmailUI(mailState().emails.back());
    }
    // Mail the player has already seen in the inbox is no news.
    if (!mailState().emails.empty() && prefs.getInt(pref::kInboxSeen) >= static_cast<int>(mailState().emails.size()))
        restMailPointer();
}

// Works as a toggle: with the inbox already open, the same button closes it and returns to the
// tablet screen.
void rayCastSript::openEmails() {
    ClickSound();
    if (mailState().emailpanel && mailState().emailpanel->activeSelf()) {
        closePanel(mailState().emailpanel, {panelState().tabScreeenPanel});
        return;
    }
    Object* icon =
        panelState().tabScreeenPanel ? panelState().tabScreeenPanel->child(tablet_layout::kMailApp) : nullptr;
    if (icon) {
        tween::pause(*icon);
        // A tween paused midway would leave the icon at whatever scale it had reached, so it is
        // put back to full size.
        icon->transform().setLocalScale({1.f, 1.f, 1.f});
    }
    // Brings the rows up to date before the panel appears, since tasks may have been done after
    // the last letter came.
    showJobProgress();
    openPanel(mailState().emailpanel, true);
    if (Object* badge = icon ? icon->child(tablet_layout::kMailBadge) : nullptr) badge->setActive(false);
    restMailPointer();
}

// Shows the letter whose row button was pressed, or closes the one already open. All rows share
// this listener and it gets no argument, so the row is found through the event system's selected
// object.
void rayCastSript::openEmail() {
    ClickSound();
    if (mailState().openedEmailPanel && mailState().openedEmailPanel->activeSelf()) {
        closePanel(mailState().openedEmailPanel, {mailState().emailpanel});
        return;
    }
    auto* events = engine().find<EventSystem>();
    Object* selected = events ? events->selectedObject() : nullptr;
    if (!selected || !selected->parent()) return;
    // The selected object is the button and its parent is the row; the third row has sibling index
    // 2 and opens emails[2]. An index outside the list ends the call below with nothing shown.
    const int i = selected->parent()->siblingIndex();
    const Email* email = entry(mailState().emails, i);
    if (!email || !mailState().openedEmailPanel) return;
    setSprite(mailState().openedEmailPanel->child(tablet_layout::kLetterPicture), email->senderImage);
    setText(mailState().openedEmailPanel->child(tablet_layout::kLetterSender), txf("mail.sender_line", email->Sender));
    setText(mailState().openedEmailPanel->child(tablet_layout::kLetterSubject),
            txf("mail.subject_line", email->subject));
    setText(mailState().openedEmailPanel->child(tablet_layout::kLetterBody), email->body);
    openPanel(mailState().openedEmailPanel, true);
    // Remembered only once the letter is really on screen; readEmailHouse turns it into the house
    // to go to.
    mailState().readEmail = i;
}

const std::string& rayCastSript::CurrentHouse() const { return mailState().HouseName; }

// Letter 2 leads to houses[3], as houses[0] is the player's own. The result is empty when no
// letter has been read or when no house follows, so with 5 houses the last usable letter is 3.
Ref<Object> rayCastSript::readEmailHouse() const {
    if (mailState().readEmail < 0 || mailState().readEmail + 1 >= static_cast<int>(mailState().houses.size()))
        return {};
    return mailState().houses[static_cast<size_t>(mailState().readEmail) + 1];
}

// Leaves the current visit and starts loading another house. HouseName and OpenedEmail together
// name the visit in the store, so they may change only after the tasks are saved.
void rayCastSript::ChangeHouse(Ref<Object> _houseObj) {
    if (!_houseObj) return;
    if (mailState().openedEmailPanel) mailState().openedEmailPanel->setActive(false);
    SaveAllTasks();  // under the visit being left
    Reset();
    mailState().HouseName = _houseObj->name();
    // E-mail k leads to house k + 1, so the visit follows from the house; the own house is -1.
    mailState().OpenedEmail = indexOf(mailState().houses, _houseObj.get()) - 1;
    // The letter has been acted on, so readEmailHouse gives nothing until another one is opened.
    mailState().readEmail = -1;
    if (panelState().LoadingScreen) panelState().LoadingScreen->setActive(true);
    startHouseLoader(_houseObj);
}

// Takes the player to the first house in the list, or shows a short note if they are there
// already. The test asks only that HouseName contain that house's name, so a longer name that
// includes it also counts as home.
void rayCastSript::MyHouse() {
    ClickSound();
    if (!mailState().houses.empty() && mailState().houses[0] &&
        mailState().HouseName.find(mailState().houses[0]->name()) != std::string::npos) {
        auto* events = engine().find<EventSystem>();
        Object* selected = events ? events->selectedObject() : nullptr;
        // The note is looked up beside the pressed button, under the same parent.
        Object* note =
            selected && selected->parent() ? selected->parent()->child(tablet_layout::kAtHomeMessage) : nullptr;
        if (note)
            if (Text* t = note->getComponentInChildren<Text>(true)) startRoutine(PopUpMsg(t));
        // Returns even when no note was found, so pressing the button at home never reloads the
        // house.
        return;
    }
    // The test above also fails for an empty list, so it has to be ruled out before houses[0] is
    // read.
    if (mailState().houses.empty()) return;
    ChangeHouse(mailState().houses[0]);
    TutorialSkipped();
}

}  // namespace rv::game
