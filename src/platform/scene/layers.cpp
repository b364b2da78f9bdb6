#include "platform/scene/layers.h"

#include <array>
#include <utility>

namespace rv {
namespace {
constexpr std::array<std::pair<std::string_view, int>, 11> kLayers{{
    {"Default", Layers::Default},
    {"TransparentFX", Layers::TransparentFX},
    {"Ignore Raycast", Layers::IgnoreRaycast},
    {"Water", Layers::Water},
    {"UI", Layers::UI},
    {"Objects", Layers::Objects},
    {"Bucket", Layers::Bucket},
    {"Player", Layers::Player},
    {"Walls", Layers::Walls},
    {"Floor", Layers::Floor},
    {"Furniture", Layers::Furniture},
}};
}  // namespace

int Layers::toNumber(std::string_view name) {
    for (auto& [n, v] : kLayers)
        if (n == name) return v;
    return -1;
}

std::string Layers::toName(int layer) {
    for (auto& [n, v] : kLayers)
        if (v == layer) return std::string(n);
    return {};
}

int Layers::mask(std::initializer_list<std::string_view> names) {
    int m = 0;
    for (auto n : names) {
        int l = toNumber(n);
        if (l >= 0) m |= 1 << l;
    }
    return m;
}

}  // namespace rv
