/*
 * Translates pad buttons and axes to and from their mapping names and shapes raw stick values.
 * Both directions use the same two tables, indexed by enum value, so table order and enum order
 * must stay in step.
 */
#include "platform/input/gamepad.h"

#include <array>
#include <cctype>
#include <cmath>

namespace rv {
namespace {

constexpr std::array<std::string_view, static_cast<size_t>(PadButton::Count)> kButtons = {
    "a",    "b",      "x",      "y",       "back",      "start",     "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright", "leftstick", "rightstick"};
constexpr std::array<std::string_view, static_cast<size_t>(PadAxis::Count)> kAxes = {
    "leftx", "lefty", "rightx", "righty", "triggerleft", "triggerright"};

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

template <class E, class Names>
E fromName(std::string_view name, const Names& names) {
    // The index of the match is the enum value. Unknown equals Count, one past the table, so the
    // name functions turn it back into "unknown".
    for (size_t i = 0; i < names.size(); ++i)
        if (sameLetters(name, names[i])) return static_cast<E>(i);
    return E::Unknown;
}

}  // namespace

std::string_view padButtonName(PadButton b) {
    const auto i = static_cast<size_t>(b);
    return i < kButtons.size() ? kButtons[i] : std::string_view("unknown");
}

std::string_view padAxisName(PadAxis a) {
    const auto i = static_cast<size_t>(a);
    return i < kAxes.size() ? kAxes[i] : std::string_view("unknown");
}

PadButton padButtonFromName(std::string_view name) { return fromName<PadButton>(name, kButtons); }
PadAxis padAxisFromName(std::string_view name) { return fromName<PadAxis>(name, kAxes); }

float padDeadZone(float raw) {
    const float mag = std::fabs(raw);
    if (mag <= kPadDeadZone) return 0.f;
    // Stretches what lies past the zone over 0 to 1: raw 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and
    // raw -1 gives -1. fmin caps input beyond full deflection.
    const float scaled = std::fmin(1.f, (mag - kPadDeadZone) / (1.f - kPadDeadZone));
    return raw < 0 ? -scaled : scaled;
}

}  // namespace rv
