#pragma once
// A part of the controller's state held by value behind a pointer, so that the controller's
// header needs only the part's name: copying the controller copies the part. The part's type
// must be complete wherever a Part<T> is made, copied or destroyed (the controller does that
// in one file).
#include <memory>

namespace rv::game {

template <class T>
class Part {
public:
    Part() : p_(std::make_unique<T>()) {}
    Part(const Part& other) : p_(std::make_unique<T>(*other.p_)) {}
    Part& operator=(const Part& other) {
        *p_ = *other.p_;
        return *this;
    }
    ~Part() = default;

    T& operator*() { return *p_; }
    const T& operator*() const { return *p_; }

private:
    std::unique_ptr<T> p_;
};

}  // namespace rv::game
