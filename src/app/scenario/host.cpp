/*
 * Spells out targets for messages and converts object properties to and from their scenario names.
 */
#include "app/scenario/host.h"

#include <array>

namespace rv::app {

std::string Target::written() const {
    std::string q = ScenarioValue(text).quoted();
    switch (kind) {
        case TargetKind::Name: return q;
        case TargetKind::Tag: return "tag:" + q;
        // Left unquoted, as parseTarget() reads a type as a plain name.
        case TargetKind::Type: return "type:" + text;
    }
    return q;
}

namespace {
// clang-format off
constexpr std::array<const char*, 18> propertyNames = {
    "name", "active", "activeInHierarchy", "tag", "layer", "text", "childCount", "siblingIndex",
    "x", "y", "z", "scale", "eulerY", "alpha", "sprite", "fill", "enabled", "textSize",
};
// clang-format on
}  // namespace

// The enum value is the index, so the table must keep the order of ObjectProperty: name is 0,
// textSize is 17.
const char* objectPropertyName(ObjectProperty p) { return propertyNames[static_cast<size_t>(p)]; }

std::optional<ObjectProperty> objectPropertyFromName(std::string_view name) {
    for (size_t i = 0; i < propertyNames.size(); ++i)
        if (name == propertyNames[i]) return static_cast<ObjectProperty>(i);
    return std::nullopt;
}

}  // namespace rv::app
