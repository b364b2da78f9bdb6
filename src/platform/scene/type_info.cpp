/*
 * Converts call arguments to the types that operations take, and turns types and values into
 * readable text. A conversion tests the kinds it accepts in turn and ends in mismatch(), which
 * throws an OperationError naming the held and the wanted kind. References to objects or
 * components are reduced to the object they stand for.
 */
#include "platform/scene/type_info.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/scene/object.h"

namespace rv {

std::string demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && out ? out.get() : mangled;
    // Log lines and scenarios name types without their namespaces.
    int depth = 0;
    // Start of the text after the last "::" outside brackets: "rv::Pool<rv::Object>" becomes
    // "Pool<rv::Object>".
    size_t cut = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<' || name[i] == '(') ++depth;
        if (name[i] == '>' || name[i] == ')') --depth;
        if (depth == 0 && name.compare(i, 2, "::") == 0) cut = i + 2;
    }
    return name.substr(cut);
}

std::string describeValue(const Value& v) {
    struct V {
        std::string operator()(std::monostate) const { return "nothing"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return std::to_string(f); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const Ref<Object>& o) const { return o ? o->name() : "null"; }
    };
    return std::visit(V{}, v);
}

const char* valueKindName(const Value& v) {
    // Indexed by the variant's index, so the order must match the alternatives of Value.
    static const char* names[] = {"nothing", "bool", "int", "float", "string", "object"};
    return names[v.index()];
}

namespace detail {

namespace {
[[noreturn]] void mismatch(const Value& v, const char* want) {
    throw OperationError(std::string("argument is ") + valueKindName(v) + ", the operation takes " + want);
}
}  // namespace

bool toBool(const Value& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    // Any int but 0 counts as true; a float is refused.
    if (auto* i = std::get_if<int>(&v)) return *i != 0;
    mismatch(v, "a bool");
}
int toInt(const Value& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    mismatch(v, "an int");
}
float toFloat(const Value& v) {
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    mismatch(v, "a float");
}
std::string toString(const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    mismatch(v, "a string");
}
Ref<Object> toObject(const Value& v) {
    if (auto* o = std::get_if<Ref<Object>>(&v)) return *o;
    // No argument passes as a null reference, where the other conversions throw.
    if (std::holds_alternative<std::monostate>(v)) return {};
    mismatch(v, "an object");
}

Ref<Object> objectOfTarget(Trackable* t) {
    if (!t) return {};
    if (auto* o = dynamic_cast<Object*>(t)) return Ref<Object>(o);
    // A component stands for the object that owns it.
    if (auto* c = dynamic_cast<Component*>(t)) return Ref<Object>(&c->object());
    return {};
}

}  // namespace detail
}  // namespace rv
