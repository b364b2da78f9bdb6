#pragma once
// What the play controller keeps of the houses and the inbox: the house templates and the
// current visit, the e-mails and their panels, the "House cleaned!" panel and the loader.
#include <memory>
#include <string>
#include <vector>

#include "game/mail/email.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace rv {
class Object;
struct Sprite;
}  // namespace rv

namespace rv::game {

struct MailState {
    std::vector<Ref<Object>> houses;  // templates; [0] is the own house
    std::string HouseName;
    int OpenedEmail = -1;
    Ref<Object> currHouse;
    bool emailGenerated = false;
    std::vector<Email> emails;
    bool isEmailcame = false;

    Ref<Object> openedEmailPanel, emailpanel, emailScreen, emailPrefab;
    std::vector<std::shared_ptr<Sprite>> senderSprites;
    std::vector<std::string> senderNames, subjects, body;
    // The e-mail being read in the tablet. Reading one does not change the house visit
    // (OpenedEmail): the visit changes only when the player moves house.
    int readEmail = -1;

    // A finished house gets its own moment: a little after its job e-mail has arrived, the
    // panel "House cleaned!" shows what the house paid and leads straight to the new e-mail
    // through the tablet and the inbox. Child 1 of the panel holds the coins text.
    Ref<Object> houseCleanedPanel;
    // The last house of the series is done: its "House cleaned!" card comes first, and the
    // restart offer ("ALL DONE!") when the card is closed.
    bool allDoneAfterCard = false;

    // The house loader (0 when none runs); nothing but its own end stops it.
    RoutineId houseLoader_ = 0;
};

}  // namespace rv::game
