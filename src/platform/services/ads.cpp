/*
 * Translates ad kinds to and from their scenario names and counts the recorded show requests of
 * one kind.
 */
#include "platform/services/ads.h"

#include <algorithm>

namespace rv {

namespace {
// A kind must be listed here for adKindFromName to find it.
constexpr AdKind kAllKinds[] = {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::RewardedInterstitial,
                                AdKind::AppOpen};
}

const char* adKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return "banner";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded";
        case AdKind::RewardedInterstitial: return "rewardedInterstitial";
        case AdKind::AppOpen: return "appOpen";
    }
    // Reached just by a value outside the enum.
    return "banner";
}

std::optional<AdKind> adKindFromName(std::string_view name) {
    // Compares with adKindName's own output, so both directions agree; the match is exact, and
    // "Banner" gives nullopt.
    for (AdKind k : kAllKinds)
        if (name == adKindName(k)) return k;
    return std::nullopt;
}

const char* appStateName(AppState state) { return state == AppState::Background ? "Background" : "Foreground"; }

int Ads::requestCount(AdKind kind) const {
    const auto& all = requests();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [kind](const AdRequest& r) { return r.kind == kind; }));
}

}  // namespace rv
