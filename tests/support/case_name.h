#pragma once
// Names for the cases of a parameterised test that read in a test list and stay the same from
// build to build: the case's index (so they are unique) and its own words, with everything but
// letters and digits turned into "_" ("_empty" for a case without any).
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace rv::testing {

inline std::string caseName(std::size_t index, std::string_view words) {
    std::string out = std::to_string(index);
    bool gap = true;
    for (char ch : words) {
        if (out.size() >= 48) break;
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            if (gap) out += '_';
            out += ch;
            gap = false;
        } else {
            gap = true;
        }
    }
    if (out.find('_') == std::string::npos) out += "_empty";
    return out;
}

}  // namespace rv::testing
