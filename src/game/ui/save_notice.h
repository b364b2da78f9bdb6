#pragma once
// What the player must know about the saves: a lasting line while progress is not being
// saved (a full disk, a read-only folder, a lock), gone once a save works again; and the one
// card about this start (a damaged save restored, a save of a newer version kept as it is).
#include <string>

#include "platform/scene/component.h"

namespace rv {
class Text;
}

namespace rv::game {

class SaveNotice : public ComponentT<SaveNotice> {
public:
    Object* line = nullptr;  // shown while saving fails; its Text (in it or a child) says why
    Object* card = nullptr;  // the start's card; its Text child `cardText` holds the message
    Text* cardText = nullptr;

    void start() override;
    void update() override;
    // The card's OK button.
    void CloseSaveCard();
    // Shows `message` on the card (also used for what an export or import did).
    void ShowSaveCard(std::string message);

    static void describe(TypeBuilder<SaveNotice>& b);

private:
    std::string shown_;
};

}  // namespace rv::game
