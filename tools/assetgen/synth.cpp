/*
 * Builds mono float clips and saves them as 16-bit WAV. Oscillators, envelopes, noise and filters
 * yield one value per call, render() gathers such values into a Sound, and mixInto() layers clips
 * together. Filters and noise carry state between calls, so samples must be asked for in time
 * order. Levels may pass 1 while mixing; normalizePeak() rescales them, and writeWav() clips what
 * still exceeds the range.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace ag {

namespace {

void put16(std::ofstream& o, uint16_t v) {
    char b[2] = {char(v & 255), char(v >> 8)};
    o.write(b, 2);
}
void put32(std::ofstream& o, uint32_t v) {
    char b[4] = {char(v & 255), char((v >> 8) & 255), char((v >> 16) & 255), char(v >> 24)};
    o.write(b, 4);
}
}  // namespace

float midiToHz(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

float sine(float p) { return std::sin(kTau * p); }

// Subtracting the floor keeps negative phases in 0..1 too: -0.25 becomes 0.75, which gives -1 at
// duty 0.5.
float square(float p, float duty) { return (p - std::floor(p)) < duty ? 1.0f : -1.0f; }

float triangle(float p) {
    float f = p - std::floor(p);
    return 4.0f * std::fabs(f - 0.5f) - 1.0f;
}

float saw(float p) { return 2.0f * (p - std::floor(p)) - 1.0f; }

// Release starts from the level reached at `hold`, so a key let go mid-attack or mid-decay doesn't
// jump. With the defaults and hold 0.055, decay is half done and release starts at 0.85; halfway
// through release a quarter of that is left. Zero a, d or r skips its stage without dividing by
// zero.
float Adsr::at(float t, float hold) const {
    if (t < 0) return 0;
    auto held = [&](float u) {
        if (u < a) return a > 0 ? u / a : 1.0f;
        u -= a;
        if (u < d) return 1.0f + (s - 1.0f) * (u / d);
        return s;
    };
    if (t < hold) return held(t);
    float v = held(hold);
    float u = t - hold;
    return u >= r ? 0.0f : v * (1.0f - u / r) * (1.0f - u / r);
}

// Xorshift would stay at zero forever from a zero state, hence the constructor's replacement seed.
// The low 24 bits map to -1 up to just under 1.
float WhiteNoise::next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return float(s_ & 0xFFFFFF) / float(0x800000) - 1.0f;
}

void Biquad::set(float freq, float q) {
    // Keeps the cutoff below half the sample rate, where the formulas break down; at 44100 the
    // ceiling is 19845 Hz.
    freq = std::clamp(freq, 10.0f, rate_ * 0.45f);
    float w = kTau * freq / rate_, cs = std::cos(w), al = std::sin(w) / (2 * q);
    float a0 = 1 + al;
    switch (kind_) {
        case LowPass:
            b0_ = (1 - cs) / 2;
            b1_ = 1 - cs;
            b2_ = (1 - cs) / 2;
            break;
        case HighPass:
            b0_ = (1 + cs) / 2;
            b1_ = -(1 + cs);
            b2_ = (1 + cs) / 2;
            break;
        case BandPass:
            b0_ = al;
            b1_ = 0;
            b2_ = -al;
            break;
    }
    a1_ = -2 * cs;
    a2_ = 1 - al;
    // process() assumes a leading coefficient of 1. The sample history is left alone, so a sweep
    // continues without a restart.
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ /= a0;
    a2_ /= a0;
}

float Biquad::process(float x) {
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

OnePole::OnePole(float freq, int rate) : k_(1.0f - std::exp(-kTau * freq / rate)) {}

float OnePole::lowpass(float x) { return y_ += k_ * (x - y_); }

void mixInto(Sound& dst, const Sound& src, float at, float gain, bool wrap) {
    if (dst.samples.empty()) return;
    long start = std::lround(at * dst.rate);
    long n = long(dst.samples.size());
    for (size_t i = 0; i < src.samples.size(); ++i) {
        long j = start + long(i);
        // The second modulo handles negative starts: with n = 100, j = -3 lands on 97.
        if (wrap) j = ((j % n) + n) % n;
        if (j < 0 || j >= n) continue;
        dst.samples[size_t(j)] += src.samples[i] * gain;
    }
}

float peak(const Sound& s) {
    float p = 0;
    for (float v : s.samples) p = std::max(p, std::fabs(v));
    return p;
}

void normalizePeak(Sound& s, float dbfs) {
    float p = peak(s);
    if (p <= 0) return;
    float k = std::pow(10.0f, dbfs / 20.0f) / p;
    for (float& v : s.samples) v *= k;
}

Sound render(float secs, const std::function<float(float)>& f) {
    Sound s(secs);
    for (size_t i = 0; i < s.samples.size(); ++i) s.samples[i] = f(float(i) / s.rate);
    return s;
}

// Fading comes first because it can lower the peak that normalising then measures.
void finish(Sound& s) {
    fadeEdges(s);
    normalizePeak(s, -3.0f);
}

void fadeEdges(Sound& s, float inSec, float outSec) {
    size_t n = s.samples.size();
    size_t fi = std::min(n, size_t(inSec * s.rate)), fo = std::min(n, size_t(outSec * s.rate));
    for (size_t i = 0; i < fi; ++i) s.samples[i] *= float(i) / fi;
    for (size_t i = 0; i < fo; ++i) s.samples[n - 1 - i] *= float(i) / fo;
}

bool writeWav(const std::string& path, const Sound& s) {
    std::ofstream o(path, std::ios::binary);
    if (!o) return false;
    uint32_t bytes = uint32_t(s.samples.size() * 2);
    o.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 is 36.
    put32(o, 36 + bytes);
    o.write("WAVEfmt ", 8);
    put32(o, 16);
    put16(o, 1);  // PCM
    put16(o, 1);  // mono
    put32(o, uint32_t(s.rate));
    put32(o, uint32_t(s.rate * 2));
    put16(o, 2);
    put16(o, 16);
    o.write("data", 4);
    put32(o, bytes);
    std::vector<char> buf(bytes);
    for (size_t i = 0; i < s.samples.size(); ++i) {
        int v = int(std::lround(std::clamp(s.samples[i], -1.0f, 1.0f) * 32767.0f));
        buf[i * 2] = char(v & 255);
        buf[i * 2 + 1] = char((v >> 8) & 255);
    }
    o.write(buf.data(), bytes);
    return bool(o);
}

}  // namespace ag
