#pragma once
// A small synthesiser: oscillators, envelopes, filters and mixing into mono buffers.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ag {

inline constexpr int kRate = 44100;
inline constexpr float kTau = 6.2831853f;

struct Sound {
    int rate = kRate;
    std::vector<float> samples;
    explicit Sound(float seconds = 0, int r = kRate) : rate(r), samples(size_t(std::floor(seconds * r + 0.5f)), 0.0f) {}
    float seconds() const { return float(samples.size()) / rate; }
};

// Oscillators take a phase in cycles (any real number).
float sine(float phase);
float square(float phase, float duty = 0.5f);
float triangle(float phase);
float saw(float phase);

// Attack, decay, sustain level, release; `hold` is how long the key is down.
struct Adsr {
    float a = 0.005f, d = 0.1f, s = 0.7f, r = 0.2f;
    float at(float t, float hold) const;
    float length(float hold) const { return hold + r; }
};

class WhiteNoise {
public:
    explicit WhiteNoise(uint32_t seed) : s_(seed ? seed : 1) {}
    float next();  // -1..1

private:
    uint32_t s_;
};

// Standard biquad sections (cookbook forms); set() may be called per sample for sweeps.
class Biquad {
public:
    enum Kind { LowPass, HighPass, BandPass };
    Biquad(Kind k, float freq, float q, int rate = kRate) : kind_(k), rate_(rate) { set(freq, q); }
    void set(float freq, float q);
    float process(float x);

private:
    Kind kind_;
    int rate_;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class OnePole {
public:
    OnePole(float freq, int rate = kRate);
    float lowpass(float x);

private:
    float k_, y_ = 0;
};

// Adds src into dst starting at `at` seconds; with wrap, spill past the end comes in
// at the start (so loops join without a seam).
void mixInto(Sound& dst, const Sound& src, float at, float gain, bool wrap = false);
void normalizePeak(Sound& s, float dbfs = -3.0f);
// Short fades so a clip never starts or ends on a step.
void fadeEdges(Sound& s, float inSec = 0.002f, float outSec = 0.01f);
float peak(const Sound& s);

// Renders f(t) for every sample of a clip `secs` long; f keeps its own oscillator state.
Sound render(float secs, const std::function<float(float)>& f);
// A sound effect's last touch: soft edges, the peak at -3 dBFS.
void finish(Sound& s);

// 16-bit PCM mono WAV.
bool writeWav(const std::string& path, const Sound& s);

// MIDI note number (69 = A4) to Hz.
float midiToHz(int note);

}  // namespace ag
