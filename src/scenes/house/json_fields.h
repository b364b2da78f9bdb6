#pragma once
// Reading one JSON object of a house file field by field. Every field taken is remembered;
// whatever is left over when the object is finished is refused as unknown, so a misspelt key
// is an error instead of a silent default.
#include <set>
#include <stdexcept>
#include <string>

#include <glm/fwd.hpp>
#include <nlohmann/json.hpp>

namespace rv::house {

using Json = nlohmann::json;

// What is wrong and where: "room \"Kitchen,12m\": furniture 3 (\"fridge\"): size must be ...".
// Only the reader throws it; parseHouse turns it into the load's error text.
class HouseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& where, const std::string& what);
// "outer: inner", leaving out empty parts.
std::string joinWhere(const std::string& outer, const std::string& inner);

class Fields {
public:
    Fields(const Json& value, std::string where);

    const std::string& where() const { return where_; }
    // Once the object's name is known, messages name it instead of its position.
    void setWhere(std::string where) { where_ = std::move(where); }
    [[noreturn]] void fail(const std::string& what) const;

    bool has(const char* key) const { return obj_.contains(key); }
    const Json* take(const char* key);     // null when absent
    const Json& require(const char* key);  // missing field is an error

    std::string text(const char* key);  // a non-empty string
    std::string text(const char* key, const std::string& fallback);
    float number(const char* key);
    float number(const char* key, float fallback);
    float positive(const char* key);
    float positive(const char* key, float fallback);
    float nonNegative(const char* key);
    bool flag(const char* key, bool fallback);
    glm::vec2 point(const char* key);             // two numbers
    glm::vec2 size2(const char* key);             // two positive numbers
    glm::vec3 size3(const char* key);             // three positive numbers
    glm::vec4 colour(const char* key);            // "#RRGGBB" or "#RRGGBBAA"
    const Json& list(const char* key, int most);  // an array of at most `most`; empty when absent

    // Refuses the first field that nobody took.
    void finish() const;

private:
    const Json& obj_;
    std::string where_;
    std::set<std::string> taken_;
};

}  // namespace rv::house
