#pragma once
// A debug view of the ad buttons: on its first frame it draws a line through six points.
// It lives on a hidden debug panel, with the two ad requests of its base to bind buttons to.
#include "game/core/ads_calling.h"
#include "platform/core/ref.h"

namespace rv {
class LineRenderer;
}

namespace rv::game {

class AdsTesting : public ComponentT<AdsTesting, AdsCalling> {
public:
    Ref<LineRenderer> graphLine;
    Ref<Object> graphPoints;  // children 0 to 5 are the points

    void start() override;

    static void describe(TypeBuilder<AdsTesting>& b);
};

}  // namespace rv::game
