#pragma once
// Game time and real time of the running program.
namespace rv {

class Clock {
public:
    static constexpr float kFixedDelta = 0.02f;
    static constexpr float kMaxDelta = 1.f / 3.f;

    float time() const { return inFixedStep_ ? fixedTime_ : time_; }
    float deltaTime() const { return inFixedStep_ ? kFixedDelta : delta_; }
    float fixedDeltaTime() const { return kFixedDelta; }
    float fixedTime() const { return fixedTime_; }
    float unscaledDeltaTime() const { return realDelta_; }
    float realtimeSinceStartup() const { return realTime_; }
    long frameCount() const { return frames_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Engine use.
    void beginFrame(float dt, float realDt) {
        if (dt < 0) dt = 0;
        delta_ = dt > kMaxDelta ? kMaxDelta : dt;
        time_ += delta_;
        realDelta_ = realDt < 0 ? 0 : realDt;
        realTime_ += realDelta_;
        ++frames_;
    }
    // True while another physics step is due; advances the fixed clock.
    bool nextFixedStep() {
        if (fixedTime_ + kFixedDelta > time_ + 1e-5f) return false;
        fixedTime_ += kFixedDelta;
        return true;
    }
    void setInFixedStep(bool v) { inFixedStep_ = v; }

private:
    float time_ = 0, delta_ = 0, fixedTime_ = 0, realDelta_ = 0, realTime_ = 0;
    long frames_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace rv
