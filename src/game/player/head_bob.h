#pragma once
// The camera's movements while walking: a bob that follows the step cycle, and a short dip
// when the walker lands.
#include <glm/vec3.hpp>

#include "game/player/key_curve.h"
#include "platform/time/routine.h"

namespace rv {
class Transform;
class Clock;
}  // namespace rv

namespace rv::game {

// Sways the camera sideways and up and down along a curve as the walker moves.
struct CurveControlledBob {
    float HorizontalBobRange = 0.33f;
    float VerticalBobRange = 0.33f;
    KeyCurve Bobcurve{{0.f, 0.f}, {0.5f, 1.f}, {1.f, 0.f}, {1.5f, -1.f}, {2.f, 0.f}};
    float VerticaltoHorizontalRatio = 1.f;

    float m_CyclePositionX = 0.f;
    float m_CyclePositionY = 0.f;
    float m_BobBaseInterval = 0.f;
    glm::vec3 m_OriginalCameraPosition{0.f};
    float m_Time = 0.f;  // cycle length: the curve's last key time

    void Setup(const Transform& camera, float bobBaseInterval);
    // The camera's local position for this step, at this speed.
    glm::vec3 DoHeadBob(float speed, float deltaTime);
};

// The landing dip: an offset that goes from 0 to BobAmount and back over twice BobDuration.
struct LerpControlledBob {
    float BobDuration = 0.f;
    float BobAmount = 0.f;
    float m_Offset = 0.f;

    float Offset() const { return m_Offset; }
    // A timed routine stepping once per physics step; `clock` gives the step time. The record
    // must outlive it (it belongs to the component that runs it).
    Routine DoBobCycle(const Clock& clock);
};

}  // namespace rv::game
