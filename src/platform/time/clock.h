#pragma once
// Game time and real time of the running program.
//
// Times since start are doubles: a float stops advancing by a 60 Hz frame after 2^19 s (about
// six days of play) and loses frames long before. The fixed clock counts whole steps, so it
// never drifts from the game clock however long the game runs.
#include <cstdint>

namespace rv {

class Clock {
public:
    static constexpr float kFixedDelta = 0.02f;
    static constexpr float kMaxDelta = 1.f / 3.f;
    // A frame runs at most this many physics steps (a frame of kMaxDelta needs 17); a backlog
    // beyond it is dropped rather than chased, so a stall cannot spiral.
    static constexpr int kMaxFixedSteps = 20;

    double time() const { return inFixedStep_ ? fixedTime() : time_; }
    float deltaTime() const { return inFixedStep_ ? kFixedDelta : delta_; }
    float fixedDeltaTime() const { return kFixedDelta; }
    double fixedTime() const { return static_cast<double>(fixedSteps_) * kFixedDelta; }
    float unscaledDeltaTime() const { return realDelta_; }
    double realtimeSinceStartup() const { return realTime_; }
    long frameCount() const { return frames_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Engine use.
    void beginFrame(float dt, float realDt) {
        if (!(dt > 0)) dt = 0;  // NaN counts as no time
        delta_ = dt > kMaxDelta ? kMaxDelta : dt;
        time_ += delta_;
        realDelta_ = realDt > 0 ? realDt : 0;
        realTime_ += realDelta_;
        ++frames_;
        stepsThisFrame_ = 0;
    }
    // True while another physics step is due; advances the fixed clock.
    bool nextFixedStep() {
        if (static_cast<double>(fixedSteps_ + 1) * kFixedDelta > time_ + 1e-5) return false;
        if (stepsThisFrame_ >= kMaxFixedSteps) {
            // Give up the backlog: the fixed clock joins the game clock.
            fixedSteps_ = static_cast<std::int64_t>((time_ + 1e-5) / static_cast<double>(kFixedDelta));
            return false;
        }
        ++fixedSteps_;
        ++stepsThisFrame_;
        return true;
    }
    void setInFixedStep(bool v) { inFixedStep_ = v; }
    // Puts both clocks at `seconds` (the fixed clock on the last step due), as if the game had
    // run that long: long-run checks start there instead of playing it out.
    void setElapsed(double seconds) {
        time_ = realTime_ = seconds > 0 ? seconds : 0;
        fixedSteps_ = static_cast<std::int64_t>((time_ + 1e-5) / static_cast<double>(kFixedDelta));
    }

private:
    double time_ = 0, realTime_ = 0;
    std::int64_t fixedSteps_ = 0;
    float delta_ = 0, realDelta_ = 0;
    long frames_ = 0;
    int stepsThisFrame_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace rv
