#pragma once
// The maker's other games, in the fixed order of the cross-promotion: store package id and
// the name on its promo picture ("Promos/" + index + "Ad").
#include <array>
#include <string_view>

namespace rv::game {

struct PromoGame {
    std::string_view packageId;
    std::string_view name;
};

inline constexpr int kPromoGameCount = 38;
extern const std::array<PromoGame, kPromoGameCount> kPromoGames;

}  // namespace rv::game
