#pragma once
// Marks a full-screen card that may come up under a finger meant for what was there before
// (an ad, a reward, a question): for its first half second on the screen the event system
// drops every press that lands on it, press and release, and a press that began before it
// came up never reaches it either (the press belongs to what it went down on). The card counts
// as coming up when it becomes active and when it grows from nothing (a card shown by scale).
#include "platform/scene/component.h"

namespace rv {

class PressGuard : public ComponentT<PressGuard> {
public:
    static constexpr double kQuietSeconds = 0.5;

    void onEnable() override;
    void update() override;

    // Presses on the card are dropped at this real time.
    bool quiet(double now) const { return now - shownAt_ < kQuietSeconds; }
    double shownAt() const { return shownAt_; }

    // The nearest active guard over `hit` (itself or a parent) that drops a press now.
    static bool drops(Object* hit, double now);
    // Whether any card is coming up now: a press by key or pad, which has no place on the
    // screen, waits for it whatever it would press.
    static bool anyComingUp(const Engine& engine, double now);

    static void describe(TypeBuilder<PressGuard>& b);

private:
    bool grown() const;

    double shownAt_ = -1e9;
    bool wasGrown_ = false;
};

}  // namespace rv
