/*
 * Reads typed values out of one JSON object and refuses it with a HouseError at the first thing
 * wrong. The readers go through take, directly or by require, which records the key in taken_;
 * finish then compares that record with the object, so it belongs after the last read. Single
 * numbers, points and sizes pass through sane, which keeps them finite and within kMaxCoordinate.
 * where_ goes in front of each message, so nested objects are given their full path.
 */
#include "scenes/house/json_fields.h"

#include <cmath>

#include "scenes/house/house_rules.h"

namespace rv::house {
namespace {

std::string quoted(const char* key) { return std::string("\"") + key + "\""; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A number the rest of the loader can do sums with: finite as a float and of a sane size.
bool sane(const Json& v) {
    if (!v.is_number()) return false;
    // The size is judged after narrowing to float, as that is the value the callers keep.
    const float f = v.get<float>();
    return std::isfinite(f) && std::fabs(f) <= kMaxCoordinate;
}

std::string range() { return std::to_string(static_cast<int>(kMaxCoordinate)); }

}  // namespace

void fail(const std::string& where, const std::string& what) { throw HouseError(joinWhere(where, what)); }

std::string joinWhere(const std::string& outer, const std::string& inner) {
    if (outer.empty()) return inner;
    if (inner.empty()) return outer;
    return outer + ": " + inner;
}

// Keeps a reference to value, not a copy, so the parsed document must outlive the reader. Refusing
// other types here lets take search by key.
Fields::Fields(const Json& value, std::string where) : obj_(value), where_(std::move(where)) {
    if (!obj_.is_object()) fail("must be an object {...}");
}

void Fields::fail(const std::string& what) const { house::fail(where_, what); }

const Json* Fields::take(const char* key) {
    auto it = obj_.find(key);
    if (it == obj_.end()) return nullptr;
    taken_.insert(key);
    return &*it;
}

const Json& Fields::require(const char* key) {
    const Json* v = take(key);
    if (!v) fail("missing field " + quoted(key));
    return *v;
}

std::string Fields::text(const char* key) {
    const Json& v = require(key);
    if (!v.is_string() || v.get_ref<const std::string&>().empty()) fail(std::string(key) + " must be a non-empty text");
    return v.get<std::string>();
}

// The fallback serves only an absent key; a present one with an empty or wrong value is still
// refused, null included.
std::string Fields::text(const char* key, const std::string& fallback) { return has(key) ? text(key) : fallback; }

float Fields::number(const char* key) {
    const Json& v = require(key);
    if (!v.is_number()) fail(std::string(key) + " must be a number");
    if (!sane(v)) fail(std::string(key) + " must be a number from -" + range() + " to " + range());
    return v.get<float>();
}

float Fields::number(const char* key, float fallback) { return has(key) ? number(key) : fallback; }

float Fields::positive(const char* key) {
    const Json& v = require(key);
    // sane comes first because it also tests the type; get<float> on a text would throw the
    // library's own exception instead.
    if (!sane(v) || !(v.get<float>() > 0)) fail(std::string(key) + " must be a positive number up to " + range());
    return v.get<float>();
}

float Fields::positive(const char* key, float fallback) { return has(key) ? positive(key) : fallback; }

float Fields::nonNegative(const char* key) {
    const Json& v = require(key);
    if (!sane(v) || !(v.get<float>() >= 0)) fail(std::string(key) + " must be a number from 0 to " + range());
    return v.get<float>();
}

bool Fields::flag(const char* key, bool fallback) {
    const Json* v = take(key);
    if (!v) return fallback;
    if (!v->is_boolean()) fail(std::string(key) + " must be true or false");
    return v->get<bool>();
}

glm::vec2 Fields::point(const char* key) {
    const Json& v = require(key);
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        fail(std::string(key) + " must be two numbers [x, z]");
    if (!sane(v[0]) || !sane(v[1])) fail(std::string(key) + " must be two numbers from -" + range() + " to " + range());
    return {v[0].get<float>(), v[1].get<float>()};
}

glm::vec2 Fields::size2(const char* key) {
    const Json& v = require(key);
    bool ok = v.is_array() && v.size() == 2;
    // ok in the condition ends the loop at the first bad element and keeps a value of the wrong
    // form from being indexed.
    for (size_t i = 0; ok && i < 2; ++i) ok = sane(v[i]) && v[i].get<float>() > 0;
    if (!ok) fail(std::string(key) + " must be two positive numbers up to " + range());
    return {v[0].get<float>(), v[1].get<float>()};
}

glm::vec3 Fields::size3(const char* key) {
    const Json& v = require(key);
    bool ok = v.is_array() && v.size() == 3;
    for (size_t i = 0; ok && i < 3; ++i) ok = sane(v[i]) && v[i].get<float>() > 0;
    if (!ok) fail(std::string(key) + " must be three positive numbers up to " + range());
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

glm::vec4 Fields::colour(const char* key) {
    const Json& v = require(key);
    const std::string s = v.is_string() ? v.get<std::string>() : std::string();
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
    for (size_t i = 1; ok && i < s.size(); ++i) ok = hexDigit(s[i]) >= 0;
    if (!ok) fail(std::string(key) + " must be a colour like \"#A0B1C2\" or \"#A0B1C2FF\"");
    // Alpha stays 1 unless given. For #A0B1C2 the loop runs for i 0 to 2, and A0 becomes 160 /
    // 255, about 0.63; nine characters give a fourth turn that sets alpha.
    glm::vec4 c{1.f};
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i)
        c[static_cast<int>(i)] = static_cast<float>(hexDigit(s[1 + i * 2]) * 16 + hexDigit(s[2 + i * 2])) / 255.f;
    return c;
}

const Json& Fields::list(const char* key, int most) {
    // Static, so the reference returned for an absent key stays valid after the call.
    static const Json empty = Json::array();
    const Json* v = take(key);
    if (!v) return empty;
    if (!v->is_array()) fail(std::string(key) + " must be a list [...]");
    if (v->size() > static_cast<size_t>(most)) fail(std::string(key) + " must list at most " + std::to_string(most));
    return *v;
}

// Only take marks a key as known; one merely tested with has still counts as unknown. The first
// one found throws, so a message names a single key.
void Fields::finish() const {
    for (auto it = obj_.begin(); it != obj_.end(); ++it)
        if (!taken_.count(it.key())) fail("unknown field \"" + it.key() + "\"");
}

}  // namespace rv::house
