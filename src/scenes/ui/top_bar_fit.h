#pragma once
// The HUD's top row grows with the player's text size. Its texts sit in boxes that a sprite's
// groove and the row's neighbours fix, so they cannot grow inside them: instead the task bar,
// the room label and the coin counter are drawn larger as a whole, and the room label moves to
// a second row under the middle of the screen, where the wider task bar leaves it room.
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv::scenes {

class TopBarFit : public ComponentT<TopBarFit> {
public:
    Ref<Object> taskBar, taskList, roomLabel, coinCounter;

    void update() override { fit(); }

    // The sizes for a text scale: the task bar's (its texts keep their 100 % size inside it),
    // and the room label's and the coin counter's (their texts grow inside them too).
    static float taskBarScale(float textScale) { return textScale; }
    static float plateScale(float textScale) { return 1.f + 0.4f * (textScale - 1.f); }

    static void describe(TypeBuilder<TopBarFit>& b);

private:
    void fit();
    float fitted_ = 0.f;  // the text scale the row was last fitted to
};

}  // namespace rv::scenes
