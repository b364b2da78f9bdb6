#pragma once
// Class-wide values of the game, kept across scene loads for the whole run.
#include <string>

#include "platform/core/ref.h"

namespace rv {
class Object;
}

namespace rv::game {

class GlobalValues {
public:
    GlobalValues() = delete;

    // Ad-unit ids (the ads package reads its own settings; nothing in the game reads these).
    static inline std::string bannerID1 = "ca-app-pub-8830561742290517/3820571943";
    static inline std::string interstitialID = "ca-app-pub-8830561742290517/6217493025";
    static inline std::string videoID = "ca-app-pub-8830561742290517/1965104772";
    static inline std::string rewardedInterstitialID = "ca-app-pub-8830561742290517/7391832604";
    static inline std::string nativeID = "ca-app-pub-3940256099942544/2247696110";
    static inline std::string appOpenAd = "ca-app-pub-8830561742290517/5081967326";
    static inline bool adsActive = false;

    // Set by a full restart, read and cleared by the play controller's first frame.
    static inline bool isGameRestart = false;

    // The furniture copy being placed and the piece it stands for.
    static inline Ref<Object> cloneobject;
    static inline Ref<Object> originalObject;
};

}  // namespace rv::game
