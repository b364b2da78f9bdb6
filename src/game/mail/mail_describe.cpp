/*
 * Ties names to the mail members of rayCastSript, so that a field can be looked up or an operation
 * called by its string. Stored values are reached in two steps, from the component to its
 * mailState and from there to the MailState member. Two values are computed by getters instead,
 * and the operations are member functions of the component itself.
 */
#include "game/core/ray_cast_sript.h"
#include "game/mail/mail_state.h"

namespace rv::game {

// The houses, the visit, the inbox and the "House cleaned!" panel: fields by name, operations by name.
void rayCastSript::describeMail(TypeBuilder<rayCastSript>& b) {
    // The string is the lookup name and is independent of the C++ identifier: renaming the member
    // leaves the string as it was, and whoever looks it up by name depends on the string.
    b.field("houses", &rayCastSript::mailState, &MailState::houses);
    b.field("HouseName", &rayCastSript::mailState, &MailState::HouseName);
    b.field("OpenedEmail", &rayCastSript::mailState, &MailState::OpenedEmail);
    b.field("currHouse", &rayCastSript::mailState, &MailState::currHouse);
    b.field("emailGenerated", &rayCastSript::mailState, &MailState::emailGenerated);
    b.field("emails", &rayCastSript::mailState, &MailState::emails);
    b.field("isEmailcame", &rayCastSript::mailState, &MailState::isEmailcame);
    b.field("houseCleanedPanel", &rayCastSript::mailState, &MailState::houseCleanedPanel);
    b.field("openedEmailPanel", &rayCastSript::mailState, &MailState::openedEmailPanel);
    b.field("emailpanel", &rayCastSript::mailState, &MailState::emailpanel);
    b.field("emailScreen", &rayCastSript::mailState, &MailState::emailScreen);
    b.field("emailPrefab", &rayCastSript::mailState, &MailState::emailPrefab);
    b.field("senderSprites", &rayCastSript::mailState, &MailState::senderSprites);
    b.field("senderNames", &rayCastSript::mailState, &MailState::senderNames);
    b.field("subjects", &rayCastSript::mailState, &MailState::subjects);
    b.field("body", &rayCastSript::mailState, &MailState::body);
    b.field("readEmail", &rayCastSript::mailState, &MailState::readEmail);
    // Worked out by calling CurrentHouse() on each read, so it has no member in MailState;
    // currHouse above is a separate, stored reference.
    b.field("CurrentHouse", std::function<FieldValue(const rayCastSript&)>(
                                [](const rayCastSript& c) { return FieldValue(c.CurrentHouse()); }));
    b.field("allHousesFinished", std::function<FieldValue(const rayCastSript&)>(
                                     [](const rayCastSript& c) { return FieldValue(c.allHousesFinished()); }));
    b.op("GenrateEmail", &rayCastSript::GenrateEmail);
    b.op("LoadEmails", &rayCastSript::LoadEmails);
    b.op("openEmails", &rayCastSript::openEmails);
    b.op("openEmail", &rayCastSript::openEmail);
    b.op("MyHouse", &rayCastSript::MyHouse);
    b.op("ShowHouseCleaned", &rayCastSript::ShowHouseCleaned);
    b.op("HideHouseCleaned", &rayCastSript::HideHouseCleaned);
    b.op("ReadNewJobEmail", &rayCastSript::ReadNewJobEmail);
    b.op("ChangeHouse", &rayCastSript::ChangeHouse);
}

}  // namespace rv::game
