/*
 * Keeps the player informed about saves in two ways: a line that follows the store's current save
 * problem on each update, and a card for single messages and yes/no questions. Start-up messages
 * and the import dialogue share that one card, so a later message replaces the text and buttons of
 * an earlier one.
 */
#include "game/ui/save_notice.h"

#include <utility>

#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace rv::game {

void SaveNotice::start() {
    if (auto* prefs = engine().find<PrefsStore>()) {
        const std::string message = prefs->takeStartupCard();
        if (!message.empty()) ShowSaveCard(message);
    }
}

void SaveNotice::update() {
    const auto* prefs = engine().find<PrefsStore>();
    // Without a store the problem is compared with itself, so the line stays as it is.
    const std::string& problem = prefs ? prefs->saveProblem() : shown_;
    // Leaving before shown_ is stored keeps a problem pending until there is a line to show it on.
    if (problem == shown_ || !line) return;
    shown_ = problem;
    if (auto* text = line->getComponentInChildren<Text>(true)) text->text = problem;
    line->setActive(!problem.empty());
}

bool SaveNotice::cardOpen() const { return card && card->activeSelf(); }

void SaveNotice::CloseSaveCard() {
    if (card) card->setActive(false);
}

void SaveNotice::ShowSaveCard(std::string message) {
    if (cardText) cardText->text = std::move(message);
    if (okButton) okButton->setActive(true);
    if (yesButton) yesButton->setActive(false);
    if (noButton) noButton->setActive(false);
    if (card) card->setActive(true);
}

// ShowSaveCard has to run first, since it turns OK on and YES and NO off; the three are then
// flipped.
void SaveNotice::ask(const std::string& question) {
    ShowSaveCard(question);
    if (okButton) okButton->setActive(false);
    if (yesButton) yesButton->setActive(true);
    if (noButton) noButton->setActive(true);
}

void SaveNotice::describe(TypeBuilder<SaveNotice>& b) {
    b.op("CloseSaveCard", &SaveNotice::CloseSaveCard);
    b.op("ShowSaveCard", &SaveNotice::ShowSaveCard);
    b.op("ExportProgress", &SaveNotice::ExportProgress);
    b.op("ImportProgress", &SaveNotice::ImportProgress);
    b.op("ImportProgressFrom", &SaveNotice::ImportProgressFrom);
    b.op("ConfirmImport", &SaveNotice::ConfirmImport);
    b.op("CancelImport", &SaveNotice::CancelImport);
}

}  // namespace rv::game
