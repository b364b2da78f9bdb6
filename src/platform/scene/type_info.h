#pragma once
// Per component type: its name, its operations by name and its readable fields by name.
// A component type fills these in a static `describe(TypeBuilder<T>&)`.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/core/ensure.h"
#include "platform/core/value.h"

namespace rv {

class Component;

// What a field read gives: plain values, a vector, a list of strings or ints, a count (for
// lists of anything else) or an object reference.
struct FieldCount {
    int n = 0;
};
using FieldValue = std::variant<std::monostate, bool, int, float, std::string, glm::vec3, std::vector<std::string>,
                                std::vector<int>, FieldCount, Ref<Object>>;

struct Operation {
    enum class Arg { None, Bool, Int, Float, String, Object };
    Arg arg = Arg::None;
    std::function<void(Component&, const Value&)> call;
    // Whether this operation calls the member function at `fn` (of type `type`).
    std::function<bool(std::type_index type, const void* fn)> calls;
};

class OperationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TypeInfo {
    std::string name;
    std::map<std::string, Operation, std::less<>> operations;
    std::map<std::string, std::function<FieldValue(const Component&)>, std::less<>> fields;
    std::vector<std::string> fieldOrder;
    // For the registered fields that hold references: the field's name ("name[i]" for an item of
    // a list) when the reference at that address is this component's, else empty.
    std::vector<std::function<std::string(const Component&, const RefBase*)>> refFields;

    // The registered field the reference sits in, or empty.
    std::string refFieldName(const Component& c, const RefBase* ref) const {
        for (const auto& f : refFields)
            if (std::string n = f(c, ref); !n.empty()) return n;
        return {};
    }

    const Operation* findOperation(std::string_view n) const {
        auto it = operations.find(n);
        return it == operations.end() ? nullptr : &it->second;
    }
    // The name the member function at `fn` is registered under; empty when it is not.
    std::string operationCalling(std::type_index type, const void* fn) const {
        for (const auto& [opName, op] : operations)
            if (op.calls && op.calls(type, fn)) return opName;
        return {};
    }
};

std::string demangle(const char* mangled);

namespace detail {
template <class A>
constexpr Operation::Arg argKind() {
    if constexpr (std::is_same_v<A, bool>) return Operation::Arg::Bool;
    else if constexpr (std::is_same_v<A, int>) return Operation::Arg::Int;
    else if constexpr (std::is_same_v<A, float>) return Operation::Arg::Float;
    else if constexpr (std::is_same_v<A, std::string>) return Operation::Arg::String;
    else return Operation::Arg::Object;
}
// Converts a call argument to the type an operation takes; throws OperationError when it can't.
bool toBool(const Value& v);
int toInt(const Value& v);
float toFloat(const Value& v);
std::string toString(const Value& v);
Ref<Object> toObject(const Value& v);

template <class A>
std::decay_t<A> convertArg(const Value& v) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) return toBool(v);
    else if constexpr (std::is_same_v<D, int>) return toInt(v);
    else if constexpr (std::is_same_v<D, float>) return toFloat(v);
    else if constexpr (std::is_same_v<D, std::string>) return toString(v);
    else if constexpr (std::is_same_v<D, Ref<Object>>) return toObject(v);
    else if constexpr (std::is_same_v<D, Object*>) return toObject(v).get();
    else static_assert(sizeof(D) == 0, "operation argument must be bool, int, float, string or object");
}

// The object a reference to an object or component stands for (null when gone).
Ref<Object> objectOfTarget(Trackable* t);

template <class X>
struct IsRef : std::false_type {};
template <class X>
struct IsRef<Ref<X>> : std::true_type {};

template <class F>
std::function<bool(std::type_index, const void*)> callsMember(F fn) {
    return [fn](std::type_index type, const void* other) {
        return type == std::type_index(typeid(F)) && *static_cast<const F*>(other) == fn;
    };
}

template <class C, class... A>
C memberClass(void (C::*)(A...));

// Fields that are a reference or a list of references.
template <class F>
constexpr bool holdsRefs() {
    if constexpr (std::is_base_of_v<RefBase, F>) return true;
    else if constexpr (requires(const F& v) { std::begin(v); }) {
        using E = std::remove_cvref_t<decltype(*std::begin(std::declval<const F&>()))>;
        return std::is_base_of_v<RefBase, E>;
    } else return false;
}

template <class F>
std::string locateRef(const F& v, const RefBase* ref, const std::string& name) {
    if constexpr (std::is_base_of_v<RefBase, F>) {
        return static_cast<const RefBase*>(&v) == ref ? name : std::string();
    } else {
        int i = 0;
        for (const auto& e : v) {
            if (static_cast<const RefBase*>(&e) == ref) return name + "[" + std::to_string(i) + "]";
            ++i;
        }
        return {};
    }
}

template <class F>
FieldValue readField(const F& v) {
    if constexpr (std::is_same_v<F, bool> || std::is_same_v<F, int> || std::is_same_v<F, float> ||
                  std::is_same_v<F, std::string> || std::is_same_v<F, glm::vec3> ||
                  std::is_same_v<F, std::vector<std::string>> || std::is_same_v<F, std::vector<int>>)
        return v;
    else if constexpr (std::is_same_v<F, double>) return static_cast<float>(v);
    else if constexpr (std::is_enum_v<F>) return static_cast<int>(v);
    else if constexpr (IsRef<F>::value) return objectOfTarget(v.target());
    else if constexpr (requires { std::size(v); }) return FieldCount{static_cast<int>(std::size(v))};
    else return std::monostate{};
}
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& op(const std::string& name, void (C::*fn)()) {
        info_.operations[name] = {Operation::Arg::None,
                                  [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); },
                                  detail::callsMember(fn)};
        return *this;
    }
    template <class C, class A>
    requires std::is_base_of_v<C, T> TypeBuilder& op(const std::string& name, void (C::*fn)(A)) {
        info_.operations[name] = {
            detail::argKind<std::decay_t<A>>(),
            [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(detail::convertArg<A>(v)); },
            detail::callsMember(fn)};
        return *this;
    }
    // A member field readable by name (for inspection in scenarios and tests).
    template <class C, class F>
    requires std::is_base_of_v<C, T> TypeBuilder& field(const std::string& name, F C::*member) {
        addField(name, [member](const Component& c) { return detail::readField(static_cast<const T&>(c).*member); });
        if constexpr (detail::holdsRefs<F>())
            info_.refFields.push_back([member, name](const Component& c, const RefBase* r) {
                return detail::locateRef(static_cast<const T&>(c).*member, r, name);
            });
        return *this;
    }
    // A field of a part the component holds, reached through the part's accessor and read under
    // its plain name as if the component held it itself.
    template <class C, class P, class F>
    requires std::is_base_of_v<C, T> TypeBuilder& field(const std::string& name, const P& (C::*part)() const,
                                                        F P::*member) {
        addField(name, [part, member](const Component& c) {
            return detail::readField((static_cast<const T&>(c).*part)().*member);
        });
        if constexpr (detail::holdsRefs<F>())
            info_.refFields.push_back([part, member, name](const Component& c, const RefBase* r) {
                return detail::locateRef((static_cast<const T&>(c).*part)().*member, r, name);
            });
        return *this;
    }
    // A class-wide field.
    template <class F>
    TypeBuilder& field(const std::string& name, F* global) {
        addField(name, [global](const Component&) { return detail::readField(*global); });
        if constexpr (detail::holdsRefs<F>())
            info_.refFields.push_back(
                [global, name](const Component&, const RefBase* r) { return detail::locateRef(*global, r, name); });
        return *this;
    }
    TypeBuilder& field(const std::string& name, std::function<FieldValue(const T&)> getter) {
        addField(name, [getter](const Component& c) { return getter(static_cast<const T&>(c)); });
        return *this;
    }

private:
    void addField(const std::string& name, std::function<FieldValue(const Component&)> fn) {
        if (!info_.fields.count(name)) info_.fieldOrder.push_back(name);
        info_.fields[name] = std::move(fn);
    }
    TypeInfo& info_;
};

template <class T>
const TypeInfo& typeInfoOf() {
    static const TypeInfo info = [] {
        TypeInfo i;
        i.name = demangle(typeid(T).name());
        if constexpr (requires(TypeBuilder<T> & b) { T::describe(b); }) {
            TypeBuilder<T> b(i);
            T::describe(b);
        }
        return i;
    }();
    return info;
}

// The name an operation was registered under, found by its member function, for the calls that
// go by name (delayed calls, a tween's completion): written this way a call cannot name an
// operation that does not exist. When the function was never registered the line says where
// and the name is empty (the call by name then logs that there is no such operation).
template <auto Fn, class T = decltype(detail::memberClass(Fn))>
const std::string& opName(const SourceLocation& where = SourceLocation::current()) {
    static const std::string name = [] {
        static constexpr auto fn = Fn;
        return typeInfoOf<T>().operationCalling(std::type_index(typeid(fn)), &fn);
    }();
    if (name.empty()) [[unlikely]]
        reportFailure("operation not registered", typeInfoOf<T>().name, where);
    return name;
}

}  // namespace rv
