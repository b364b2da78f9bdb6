#pragma once
// One preference value: a 32-bit int, a float or a string, and how it reads in a listing.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace rv {

enum class PrefType { Int, Float, String };

using PrefValue = std::variant<std::int32_t, float, std::string>;

// Sorted by key (byte order), which is also the order SQLite keeps the table in.
using PrefsMap = std::map<std::string, PrefValue, std::less<>>;

PrefType prefTypeOf(const PrefValue& value);

// "int", "float", "string": the names used in the file's type column and in listings.
const char* prefTypeName(PrefType type);

// The value alone: ints in decimal, floats in the shortest text that reads back to the
// same float ("nan", "inf", "-inf" for the special ones), strings as they are.
std::string formatPrefValue(const PrefValue& value);

}  // namespace rv
