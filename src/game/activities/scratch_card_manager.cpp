/*
 * Passes each progress report on to the bar, the stored value and the text, and has the card erase
 * the remainder once the threshold is reached.
 */
#include "game/activities/scratch_card_manager.h"

#include <cfenv>
#include <cmath>

#include "game/text/texts.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rv::game {

std::string ScratchCardManager::percentText(float p) {
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // lrint follows the current rounding mode, hence the switch around it: 0.125 gives 12.5 and
    // then 12, 0.375 gives 37.5 and then 38.
    const long whole = std::lrint(static_cast<double>(p) * 100.0);
    std::fesetround(saved);
    return txf("common.percent", whole);
}

void ScratchCardManager::OnProgress(float p) {
    if (fillBar) fillBar->setFillAmount(p);
    // The window code waits for exactly 1 here, so 0.95 does not finish a window.
    prog = p;
    if (ProgTxt) ProgTxt->text = percentText(p);
    // The surface reports the erase of the rest right after this call returns.
    if (p >= kDoneAt && card) card->eraseAll();
}

void ScratchCardManager::describe(TypeBuilder<ScratchCardManager>& b) {
    b.op("OnProgress", &ScratchCardManager::OnProgress);
    b.field("prog", &ScratchCardManager::prog);
    b.field("card", &ScratchCardManager::card);
    b.field("fillBar", &ScratchCardManager::fillBar);
    b.field("ProgTxt", &ScratchCardManager::ProgTxt);
}

}  // namespace rv::game
