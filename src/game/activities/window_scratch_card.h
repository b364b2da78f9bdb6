#pragma once
// The dirt layer of a window's wiping view: the engine's scratch surface, erased only while
// the player drags the cleaner widget, which follows the pointer and snaps back on release.
#include <climits>

#include <glm/vec3.hpp>

#include "platform/core/ref.h"
#include "platform/ui/scratch_card.h"

namespace rv::game {

class WindowScratchCard : public ComponentT<WindowScratchCard, ScratchCard> {
public:
    static constexpr int kAnyPointer = INT_MIN;

    Ref<Object> cleaner;     // the widget that follows the pointer
    bool isCleaner = false;  // erasing allowed: a drag on the cleaner is under way
    // The pointer that pressed the cleaner; the other fingers neither erase nor move it.
    int cleanerPointer = kAnyPointer;

    // Ends a drag on the cleaner as a release would: the cleaner back where it started.
    void letGo();

    static void describe(TypeBuilder<WindowScratchCard>& b);

protected:
    void onScratchBegin(int pointerId, glm::vec2 screenPosition) override;
    void onScratchMove(int pointerId, glm::vec2 screenPosition) override;
    void onScratchEnd(int pointerId, glm::vec2 screenPosition) override;
    bool canScratch() const override { return ScratchCard::canScratch() && isCleaner; }

private:
    bool isCleanerPointer(int pointerId) const { return cleanerPointer == kAnyPointer || cleanerPointer == pointerId; }

    glm::vec3 cleanerHome_{0.f};                   // where the cleaner stood when the press began
    static constexpr double kWipeSoundGap = 0.45;  // seconds, the length of the swish
    double lastWipeSound_ = -1e9;
};

}  // namespace rv::game
