/*
 * Computes camera offsets for walking and landing without moving the camera itself: DoHeadBob
 * returns a position, and DoBobCycle updates m_Offset for the caller to read.
 */
#include "game/player/head_bob.h"

#include <glm/common.hpp>

#include "platform/scene/transform.h"
#include "platform/time/clock.h"

namespace rv::game {

void CurveControlledBob::Setup(const Transform& camera, float bobBaseInterval) {
    m_BobBaseInterval = bobBaseInterval;
    m_OriginalCameraPosition = camera.localPosition();
    m_Time = Bobcurve.lastTime();
}

// Samples the curve before advancing, so the first call returns the rest position's x and y; z is
// always 0.
glm::vec3 CurveControlledBob::DoHeadBob(float speed, float deltaTime) {
    const float x = m_OriginalCameraPosition.x + Bobcurve.Evaluate(m_CyclePositionX) * HorizontalBobRange;
    const float y = m_OriginalCameraPosition.y + Bobcurve.Evaluate(m_CyclePositionY) * VerticalBobRange;
    // Speed 10, a step of 0.02 s and an interval of 5 advance the cycle by 0.04.
    const float advance = m_BobBaseInterval > 0.f ? speed * deltaTime / m_BobBaseInterval : 0.f;
    m_CyclePositionX += advance;
    m_CyclePositionY += advance * VerticaltoHorizontalRatio;
    // Subtracting keeps the remainder, so the sway runs on smoothly: 2.03 becomes 0.03.
    if (m_CyclePositionX > m_Time) m_CyclePositionX -= m_Time;
    if (m_CyclePositionY > m_Time) m_CyclePositionY -= m_Time;
    return {x, y, 0.f};
}

Routine LerpControlledBob::DoBobCycle(const Clock& clock) {
    float t = 0.f;
    while (t < BobDuration) {
        m_Offset = glm::mix(0.f, BobAmount, t / BobDuration);
        t += clock.deltaTime();
        co_await wait::physicsStep();
    }
    t = 0.f;
    while (t < BobDuration) {
        m_Offset = glm::mix(BobAmount, 0.f, t / BobDuration);
        t += clock.deltaTime();
        co_await wait::physicsStep();
    }
    m_Offset = 0.f;
}

}  // namespace rv::game
