/*
 * Turns a share of elapsed time into a share of distance, with one formula per curve, and
 * translates between the names of curves or loops and their enum values. ease() answers for times
 * at or beyond either end itself; between them it hands over to curve(), which picks the formula
 * and calls the bounce and elastic helpers for those families. One table serves the lookups by
 * name and by value, and the name comparison ignores letter case. Nothing here keeps state, so
 * calls may come in any order.
 */
#include "platform/tween/easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace rv::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

float outBounce(float t) {
    if (t < 1.f / 2.75f) return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float inElastic(float t, float period) {
    // A quarter period of shift puts the sine at -1 when the shifted t is 0, so the negated
    // product ends on 1. At the start a remainder of up to 2^-10 is left.
    const float s = period / 4.f;
    t -= 1.f;
    return -(std::pow(2.f, 10.f * t) * std::sin((t - s) * (2.f * kPi) / period));
}

float outElastic(float t, float period) {
    // The same shift makes the sine -1 at t = 0, and the added 1 brings the start to 0.
    const float s = period / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * (2.f * kPi) / period) + 1.f;
}

// The inner curves; the ends are pinned by ease() so every curve lands exactly.
float curve(Ease e, float t) {
    switch (e) {
        case Ease::Linear: return t;
        case Ease::Spring: {
            const float u = 1.f - t;
            // The sine swings faster as t grows while the power of u fades it out. At t = 0.5 the
            // result is already about 1.05; at t = 1 both u terms vanish and leave 1.
            return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(u, 2.2f) + t) * (1.f + 1.2f * u);
        }
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.f);
        case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : -2.f * t * t + 4.f * t - 1.f;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.f;
            return u * u * u + 1.f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.f * t * t * t;
            // The second half runs u from -1 to 0. At t = 0.5 both branches give 0.5, so the
            // halves join without a jump.
            const float u = 2.f * t - 2.f;
            return 0.5f * u * u * u + 1.f;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1.f;
            // An even power of the negative u is positive, so it is subtracted from 1, where the
            // cubic and quintic curves add theirs.
            return 1.f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.f * t * t * t * t;
            const float u = 2.f * t - 2.f;
            return 1.f - 0.5f * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1.f;
            return u * u * u * u * u + 1.f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.f * t * t * t * t * t;
            const float u = 2.f * t - 2.f;
            return 0.5f * u * u * u * u * u + 1.f;
        }
        case Ease::InSine: return 1.f - std::cos(t * kPi / 2.f);
        case Ease::OutSine: return std::sin(t * kPi / 2.f);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.f);
        // The formula gives 2^-10 at t = 0, not 0, so it depends on ease() for an exact start.
        case Ease::InExpo: return std::pow(2.f, 10.f * (t - 1.f));
        case Ease::OutExpo: return 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.f, 20.f * t - 10.f) : 1.f - 0.5f * std::pow(2.f, -20.f * t + 10.f);
        case Ease::InCirc: return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc: {
            const float u = t - 1.f;
            return std::sqrt(1.f - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.f - std::sqrt(1.f - 4.f * t * t));
            const float u = 2.f * t - 2.f;
            return 0.5f * (std::sqrt(1.f - u * u) + 1.f);
        }
        // The in-bounce is the out-bounce with time and height both reversed: at t = 0.5,
        // outBounce gives 0.765625 and this gives 0.234375.
        case Ease::InBounce: return 1.f - outBounce(1.f - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.f - outBounce(1.f - 2.f * t)) : 0.5f * outBounce(2.f * t - 1.f) + 0.5f;
        // With this kBack the curve dips to about -0.1 near t = 0.42 before it climbs.
        case Ease::InBack: return t * t * ((kBack + 1.f) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1.f;
            return u * u * ((kBack + 1.f) * u + kBack) + 1.f;
        }
        case Ease::InOutBack: {
            // Each half covers only half the height, so the larger constant keeps the dip at about
            // a tenth of the whole way.
            const float s = kBack * 1.525f;
            float u = 2.f * t;
            if (u < 1.f) return 0.5f * (u * u * ((s + 1.f) * u - s));
            u -= 2.f;
            return 0.5f * (u * u * ((s + 1.f) * u + s) + 2.f);
        }
        case Ease::InElastic: return inElastic(t, 0.3f);
        case Ease::OutElastic: return outElastic(t, 0.3f);
        case Ease::InOutElastic:
            return t < 0.5f ? 0.5f * inElastic(2.f * t, 0.45f) : 0.5f * (outElastic(2.f * t - 1.f, 0.45f) + 1.f);
    }
    // Reached only by a value outside the enumerators, which then acts as linear.
    return t;
}

// clang-format off
constexpr std::array<std::pair<std::string_view, Ease>, 32> kEaseNames{{
    {"linear", Ease::Linear},         {"spring", Ease::Spring},
    {"easeInQuad", Ease::InQuad},     {"easeOutQuad", Ease::OutQuad},       {"easeInOutQuad", Ease::InOutQuad},
    {"easeInCubic", Ease::InCubic},   {"easeOutCubic", Ease::OutCubic},     {"easeInOutCubic", Ease::InOutCubic},
    {"easeInQuart", Ease::InQuart},   {"easeOutQuart", Ease::OutQuart},     {"easeInOutQuart", Ease::InOutQuart},
    {"easeInQuint", Ease::InQuint},   {"easeOutQuint", Ease::OutQuint},     {"easeInOutQuint", Ease::InOutQuint},
    {"easeInSine", Ease::InSine},     {"easeOutSine", Ease::OutSine},       {"easeInOutSine", Ease::InOutSine},
    {"easeInExpo", Ease::InExpo},     {"easeOutExpo", Ease::OutExpo},       {"easeInOutExpo", Ease::InOutExpo},
    {"easeInCirc", Ease::InCirc},     {"easeOutCirc", Ease::OutCirc},       {"easeInOutCirc", Ease::InOutCirc},
    {"easeInBounce", Ease::InBounce}, {"easeOutBounce", Ease::OutBounce},   {"easeInOutBounce", Ease::InOutBounce},
    {"easeInBack", Ease::InBack},     {"easeOutBack", Ease::OutBack},       {"easeInOutBack", Ease::InOutBack},
    {"easeInElastic", Ease::InElastic}, {"easeOutElastic", Ease::OutElastic}, {"easeInOutElastic", Ease::InOutElastic},
}};
// clang-format on

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool equalsNoCase(std::string_view a, std::string_view b) {
    // Folding never changes the length, so unequal sizes settle it early. Only A to Z are folded;
    // other bytes must match exactly.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

float ease(Ease e, float t) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    return curve(e, t);
}

std::optional<Ease> easeByName(std::string_view name) {
    // The whole name must match: "EASEINQUAD" is found, "inQuad" is not.
    for (const auto& [n, e] : kEaseNames)
        if (equalsNoCase(n, name)) return e;
    return std::nullopt;
}

std::string_view easeName(Ease e) {
    for (const auto& [n, v] : kEaseNames)
        if (v == e) return n;
    // The fallback agrees with curve(), which treats an unlisted value as linear.
    return "linear";
}

std::optional<LoopType> loopTypeByName(std::string_view name) {
    if (equalsNoCase(name, "none")) return LoopType::None;
    if (equalsNoCase(name, "loop")) return LoopType::Loop;
    if (equalsNoCase(name, "pingPong")) return LoopType::PingPong;
    // An unknown name stays distinct from "none", so the caller can report it.
    return std::nullopt;
}

}  // namespace rv::tween
