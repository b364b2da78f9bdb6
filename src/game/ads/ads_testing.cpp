/*
 * Copies the positions of six child objects into a line once, at start, so points that move later
 * leave the line as it was.
 */
#include "game/ads/ads_testing.h"

#include <vector>

#include "platform/render/line_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace rv::game {

void AdsTesting::start() {
    if (!graphPoints || !graphLine) throw NullReferenceError("AdsTesting has no line or no points");
    std::vector<glm::vec3> points;
    // All six points are read before the line is touched; a missing child throws with the line
    // unchanged.
    for (int i = 0; i < 6; ++i) {
        Object* p = graphPoints->child(i);
        if (!p) throw NullReferenceError("AdsTesting's points have no child " + std::to_string(i));
        points.push_back(p->transform().position());
    }
    // The count comes first so that indices 0 to 5 exist.
    graphLine->setPositionCount(6);
    for (int i = 0; i < 6; ++i) graphLine->setPosition(i, points[static_cast<size_t>(i)]);
}

void AdsTesting::describe(TypeBuilder<AdsTesting>& b) {
    b.field("graphLine", &AdsTesting::graphLine).field("graphPoints", &AdsTesting::graphPoints);
    b.op("GoogleInterstitialAds", &AdsTesting::GoogleInterstitialAds).op("GoogleVideoAd", &AdsTesting::GoogleVideoAd);
}

}  // namespace rv::game
