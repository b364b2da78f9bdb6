#pragma once
// On a dirty window: follows the erase progress of its wiping view's dirt layer, shows it on
// the fill bar and as a percentage, and wipes the rest off at once from 90 % on.
#include <string>

#include "game/activities/window_scratch_card.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv {
class Image;
class Text;
}  // namespace rv

namespace rv::game {

class ScratchCardManager : public ComponentT<ScratchCardManager> {
public:
    static constexpr float kDoneAt = 0.9f;

    Ref<WindowScratchCard> card;  // the dirt layer of this window's wiping view
    float prog = 0.f;             // the last progress reported, 0 to 1
    Ref<Image> fillBar;
    Ref<Text> ProgTxt;

    // The surface's progress listener.
    void OnProgress(float p);

    // "89%": the progress as a whole percentage, halves to the even neighbour.
    static std::string percentText(float p);

    static void describe(TypeBuilder<ScratchCardManager>& b);
};

}  // namespace rv::game
