#pragma once
// The real play scene for the ads, carousel and share tests. The class-wide flags live for
// the whole program, so each session starts them as a fresh run of the game would.
#include <functional>

#include "game/ads/custom_ads.h"
#include "game/core/global_values.h"
#include "platform/services/services.h"
#include "support/play_session.h"

namespace rv::testing {

inline void freshRun() {
    game::GlobalValues::adsActive = false;
    game::CustomAds::ads_intialised = false;
    game::CustomAds::currentAdIndex = 0;
}

class AdsSession {
public:
    // A folderTag keeps the data folder of an earlier session with the same tag.
    explicit AdsSession(const std::function<void(app::Options&)>& configure = {},
                        const std::function<void(PrefsStore&)>& prepare = {}, const std::string& folderTag = "")
        : s((freshRun(), 1), prepare, folderTag, configure) {
        // The splash is skipped: the play scene is up; its first frames start the ads.
        s.frames(3);
    }

    PlaySession s;
    Services& services() { return s.engine().get<Services>(); }
    int ads(AdKind k) { return services().ads().requestCount(k); }
    int logCount(const char* text) { return s.engine().log().count(text); }
};

}  // namespace rv::testing
