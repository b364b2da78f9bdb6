#pragma once
// The haptics package: one plain vibration.
namespace rv {

class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void vibrate() = 0;
    virtual int vibrationCount() const = 0;
};

}  // namespace rv
