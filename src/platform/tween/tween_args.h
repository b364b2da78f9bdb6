#pragma once
// The named arguments of a tween request, written the way the game's code reads:
//   tween::args("time", 1.0f, "easetype", "spring", "oncomplete", "DestroyTrash",
//               "oncompletetarget", controller, "oncompleteparams", bag)
// Names are matched without regard to letter case when the request is read; when a name is
// given twice the later value counts.
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/ref.h"
#include "platform/scene/object.h"
#include "platform/tween/easing.h"

namespace rv::tween {

using ArgValue = std::variant<std::monostate, bool, int, float, std::string, glm::vec3, Ref<Object>, Ease, LoopType>;

struct Arg {
    std::string name;
    ArgValue value;
};

// Turns what a call site naturally writes into an argument value: any number, text, a vector,
// an object (by reference, pointer or Ref), an ease or a loop kind.
template <class V>
ArgValue toArgValue(V&& v) {
    using D = std::remove_cvref_t<V>;
    if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, Ease> || std::is_same_v<D, LoopType> ||
                  std::is_same_v<D, glm::vec3> || std::is_same_v<D, Ref<Object>> || std::is_same_v<D, ArgValue>)
        return ArgValue(std::forward<V>(v));
    else if constexpr (std::is_integral_v<D>) return static_cast<int>(v);
    else if constexpr (std::is_floating_point_v<D>) return static_cast<float>(v);
    else if constexpr (std::is_convertible_v<const D&, std::string_view>) return std::string(std::string_view(v));
    else if constexpr (std::is_same_v<D, Object>)
        return Ref<Object>(const_cast<Object&>(static_cast<const Object&>(v)));
    else if constexpr (std::is_same_v<D, Object*> || std::is_same_v<D, const Object*>)
        return Ref<Object>(const_cast<Object*>(v));
    else if constexpr (std::is_same_v<D, std::nullptr_t>) return Ref<Object>();
    else static_assert(sizeof(D) == 0, "a tween argument is a number, bool, text, glm::vec3, object, Ease or LoopType");
}

class Args {
public:
    Args() = default;

    Args& add(std::string name, ArgValue value) {
        items_.push_back({std::move(name), std::move(value)});
        return *this;
    }
    template <class V>
    // (`name` is moved on; the check misreads the template.)
    Args& set(std::string name, V&& value) {  // NOLINT(performance-unnecessary-value-param)
        return add(std::move(name), toArgValue(std::forward<V>(value)));
    }

    // The last value given under the name, whatever its letter case; null when absent.
    const ArgValue* find(std::string_view name) const {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it)
            if (equalsNoCase(it->name, name)) return &it->value;
        return nullptr;
    }

    const std::vector<Arg>& items() const { return items_; }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void reserve(size_t n) { items_.reserve(n); }

private:
    std::vector<Arg> items_;
};

namespace detail {
inline void addPairs(Args&) {}
template <class N, class V, class... Rest>
void addPairs(Args& a, N&& name, V&& value, Rest&&... rest) {
    static_assert(std::is_convertible_v<N, std::string_view>, "tween::args takes name, value pairs");
    a.set(std::string(std::string_view(name)), std::forward<V>(value));
    addPairs(a, std::forward<Rest>(rest)...);
}
}  // namespace detail

template <class... P>
Args args(P&&... pairs) {
    static_assert(sizeof...(P) % 2 == 0, "tween::args takes name, value pairs");
    Args a;
    a.reserve(sizeof...(P) / 2);
    detail::addPairs(a, std::forward<P>(pairs)...);
    return a;
}

}  // namespace rv::tween
