/*
 * Keeps one table of 32 names for the whole program, indexed by layer number, and answers lookups
 * in both directions from it. An empty string marks a number without a name.
 */
#include "platform/scene/layers.h"

#include <array>

namespace rv {
namespace {
std::array<std::string, Layers::Count>& names() {
    static std::array<std::string, Layers::Count> table = [] {
        std::array<std::string, Layers::Count> t;
        t[Layers::Default] = "Default";
        t[Layers::TransparentFX] = "TransparentFX";
        t[Layers::IgnoreRaycast] = "Ignore Raycast";
        t[Layers::Water] = "Water";
        t[Layers::UI] = "UI";
        return t;
    }();
    return table;
}
}  // namespace

bool Layers::define(std::string_view name, int layer) {
    if (name.empty() || layer < 0 || layer >= Count) return false;
    auto& t = names();
    // A name belongs to one number at most: giving "Water" to 8 first empties slot 4.
    for (auto& n : t)
        if (n == name) n.clear();
    t[static_cast<size_t>(layer)] = std::string(name);
    return true;
}

int Layers::toNumber(std::string_view name) {
    // Without this check an empty name would match the first unnamed slot, such as 3.
    if (name.empty()) return -1;
    const auto& t = names();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Layers::toName(int layer) {
    if (layer < 0 || layer >= Count) return {};
    return names()[static_cast<size_t>(layer)];
}

int Layers::mask(std::initializer_list<std::string_view> names) {
    int m = 0;
    for (auto n : names) {
        int l = toNumber(n);
        // Unknown names add no bit: "Water" and "UI" give 16 | 32 = 48.
        if (l >= 0) m |= 1 << l;
    }
    return m;
}

}  // namespace rv
