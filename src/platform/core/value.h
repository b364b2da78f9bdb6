#pragma once
// The one argument of a call by name: nothing, a bool, an int, a float, a string or an object.
#include <string>
#include <variant>

#include "platform/core/ref.h"

namespace rv {

class Object;

using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

std::string describeValue(const Value& v);
const char* valueKindName(const Value& v);

}  // namespace rv
