#pragma once
// What the player must know about the saves: a lasting line while progress is not being
// saved (a full disk, a read-only folder, a lock), gone once a save works again; and the one
// card about this start (a damaged save restored, a save of a newer version kept as it is).
#include <string>

#include "platform/prefs/prefs_value.h"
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
    Object* okButton = nullptr;   // shown with a message
    Object* yesButton = nullptr;  // shown with a question (an import), with `noButton`
    Object* noButton = nullptr;

    void start() override;
    void update() override;
    // The card's OK button.
    void CloseSaveCard();
    bool cardOpen() const;
    // Shows `message` on the card (also used for what an export or import did).
    void ShowSaveCard(std::string message);

    // The settings panel's buttons (save_transfer.cpp). Export writes the progress to a file
    // in the data folder and names it; import reads the newest such file there (one brought
    // from another machine), checks it as a damaged store is checked and asks before it
    // replaces the progress. ImportProgressFrom is the entry for a file picked elsewhere (the
    // page's file picker writes the file, then calls it).
    void ExportProgress();
    void ImportProgress();
    void ImportProgressFrom(const std::string& path);
    void ConfirmImport();  // YES: the progress is replaced and the play scene starts again
    void CancelImport();

    static void describe(TypeBuilder<SaveNotice>& b);

private:
    void ask(const std::string& question);
    std::string shown_;
    PrefsMap pendingImport_;
};

}  // namespace rv::game
