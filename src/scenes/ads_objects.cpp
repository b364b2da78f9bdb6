// The ads start and the ads object's template; the ads debug view out of sight.
#include "game/ads/ads.h"
#include "game/ads/ads_testing.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "scenes/ui/promo_share_ui.h"

namespace rv::scenes {

void buildAdsObjects(Engine& engine) {
    // The template stays inactive; the copy made from it is the object named "Ads".
    Object& templ = engine.createObject("AdsObject", nullptr, false);
    templ.addComponent<game::AdManager>();
    templ.addComponent<game::AdsMessages>();
    engine.createObject("AdsStart").addComponent<game::Ads>().myAds = &templ;

    // A debug view of the ad requests: its line is never drawn.
    Object& debug = engine.createObject("AdsDebug");
    auto& testing = debug.addComponent<game::AdsTesting>();
    Object& points = engine.createObject("GraphPoints", &debug);
    for (int i = 0; i < 6; ++i)
        engine.createObject("Point" + std::to_string(i), &points)
            .transform()
            .setLocalPosition({static_cast<float>(i) * 0.2f, static_cast<float>(i % 2) * 0.2f, 0.f});
    Object& line = engine.createObject("GraphLine", &debug);
    auto& renderer = line.addComponent<LineRenderer>();
    renderer.setEnabled(false);
    testing.graphLine = &renderer;
    testing.graphPoints = &points;
}

}  // namespace rv::scenes
