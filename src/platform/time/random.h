#pragma once
// The one seedable random generator of the program.
#include <cstdint>
#include <random>

namespace rv {

class Random {
public:
    explicit Random(std::uint32_t seed = 12345) : gen_(seed) {}
    void seed(std::uint32_t s) { gen_.seed(s); }
    // [min, max): the upper bound is excluded; max <= min gives min.
    int range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(gen_);
    }
    // [min, max]: both bounds included.
    float range(float min, float max) {
        if (max <= min) return min;
        const float u = static_cast<float>(gen_() - gen_.min()) / static_cast<float>(gen_.max() - gen_.min());
        return min + (max - min) * u;
    }
    float value() { return range(0.f, 1.f); }

private:
    std::mt19937 gen_;
};

}  // namespace rv
