/*
 * Tells which type a preference value holds and turns it into text, both from the alternative
 * stored in the variant.
 */
#include "platform/prefs/prefs_value.h"

#include <cmath>

#include "platform/core/compat.h"

namespace rv {

PrefType prefTypeOf(const PrefValue& value) {
    // The numbers are positions in PrefValue's list of types, so reordering that list means
    // changing these cases too.
    switch (value.index()) {
        case 0: return PrefType::Int;
        case 1: return PrefType::Float;
        default: return PrefType::String;
    }
}

const char* prefTypeName(PrefType type) {
    switch (type) {
        case PrefType::Int: return "int";
        case PrefType::Float: return "float";
        case PrefType::String: return "string";
    }
    return "string";
}

std::string formatPrefValue(const PrefValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) {
        // NaN and the infinities are settled first, so floatToText gets finite numbers only.
        if (std::isnan(*f)) return "nan";
        if (std::isinf(*f)) return *f < 0 ? "-inf" : "inf";
        return floatToText(*f);
    }
    return std::get<std::string>(value);
}

}  // namespace rv
