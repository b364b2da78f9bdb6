// The background loop: 12 bars of C - G - Am - F at 90 bpm (32 s), soft pad, plucked
// arpeggios, bass and a bell melody. Every note's tail wraps to the start, so it loops clean.
#include <cmath>
#include <vector>

#include "generators.h"
#include "noise.h"
#include "synth.h"

namespace ag {

namespace {

constexpr float kBeat = 60.0f / 90.0f;
constexpr int kBars = 12;
constexpr float kLoop = kBars * 4 * kBeat;

struct Chord {
    int root;      // bass note
    int tones[4];  // pad and arpeggio notes, low to high
};

const Chord kChords[4] = {{36, {60, 64, 67, 72}},   // C
                          {43, {59, 62, 67, 71}},   // G
                          {45, {57, 60, 64, 69}},   // Am
                          {41, {57, 60, 65, 69}}};  // F

struct Note {
    int pitch;  // 0 = rest
    float beats;
};

// Three four-bar phrases: a statement, an answer, and the statement again with a new end.
// clang-format off
const std::vector<Note> kMelody[3] = {
    {{76, 1}, {79, 1}, {81, .5f}, {79, .5f}, {76, 1}, {74, 1}, {79, 1}, {71, 1}, {74, 1},
     {72, 1}, {76, 1}, {81, 1.5f}, {79, .5f}, {77, 1}, {76, 1}, {72, 1}, {74, 1}},
    {{79, 1.5f}, {76, .5f}, {72, 1}, {76, 1}, {74, 2}, {71, 1}, {67, 1},
     {69, 1}, {72, 1}, {76, 1}, {74, .5f}, {72, .5f}, {69, 1}, {72, 1}, {74, 2}},
    {{76, 1}, {79, 1}, {81, .5f}, {79, .5f}, {76, 1}, {74, 1}, {79, 1}, {71, 1}, {74, 1},
     {72, 1}, {76, 1}, {81, 1.5f}, {79, .5f}, {81, 1}, {79, 1}, {76, 1}, {74, 1}},
};
// clang-format on

Sound pluck(float freq, float secs, uint32_t seed) {
    // Karplus-Strong: a burst of soft noise circulating in a damped delay line.
    Sound s(secs);
    int n = std::max(2, int(kRate / freq));
    std::vector<float> line(n);
    WhiteNoise noise(seed);
    OnePole soft(2500);
    for (float& v : line) v = soft.lowpass(noise.next());
    size_t k = 0;
    for (size_t i = 0; i < s.samples.size(); ++i) {
        size_t j = (k + 1) % n;
        float out = line[k];
        line[k] = 0.4985f * (line[k] + line[j]);
        k = j;
        s.samples[i] = out;
    }
    return s;
}

Sound padNote(float freq, float hold) {
    Adsr env{0.35f, 0.5f, 0.7f, 0.9f};
    Sound s(env.length(hold));
    Biquad lp(Biquad::LowPass, 1400, 0.7f);
    for (size_t i = 0; i < s.samples.size(); ++i) {
        float t = float(i) / kRate;
        float x = triangle(freq * t) * 0.5f + std::sin(kTau * freq * 1.003f * t) * 0.5f;
        s.samples[i] = lp.process(x) * env.at(t, hold);
    }
    return s;
}

Sound bassNote(float freq, float hold) {
    Adsr env{0.01f, 0.3f, 0.6f, 0.25f};
    Sound s(env.length(hold));
    OnePole lp(500);
    for (size_t i = 0; i < s.samples.size(); ++i) {
        float t = float(i) / kRate;
        float x = std::sin(kTau * freq * t) + 0.3f * triangle(freq * 2 * t);
        s.samples[i] = lp.lowpass(x) * env.at(t, hold);
    }
    return s;
}

Sound bellNote(float freq, float hold) {
    Adsr env{0.015f, 0.25f, 0.55f, 0.5f};
    Sound s(env.length(hold));
    float phase = 0;
    for (size_t i = 0; i < s.samples.size(); ++i) {
        float t = float(i) / kRate;
        float vib = 1 + 0.004f * std::sin(kTau * 5 * t) * smoothstep(0.1f, 0.4f, t);
        phase += freq * vib / kRate;
        float x = std::sin(kTau * phase) + 0.22f * std::sin(kTau * 2 * phase) * std::exp(-t * 3) +
                  0.06f * std::sin(kTau * 3 * phase);
        s.samples[i] = x * env.at(t, hold);
    }
    return s;
}

Sound shaker(uint32_t seed) {
    Sound s(0.08f);
    WhiteNoise n(seed);
    Biquad hp(Biquad::HighPass, 6000, 0.7f);
    for (size_t i = 0; i < s.samples.size(); ++i) {
        float t = float(i) / kRate;
        s.samples[i] = hp.process(n.next()) * std::min(1.0f, t * 300) * std::exp(-t * 60);
    }
    return s;
}

// Circular feedback echo: the loop is its own past, so the echo wraps too.
void echo(Sound& s, float delaySec, float feedback, float mixK) {
    size_t n = s.samples.size(), d = size_t(delaySec * s.rate);
    std::vector<float> dry = s.samples, wet(n, 0.0f), next(n);
    for (int pass = 0; pass < 8; ++pass) {
        for (size_t i = 0; i < n; ++i) next[i] = dry[(i + n - d) % n] + feedback * wet[(i + n - d) % n];
        wet.swap(next);
    }
    // The filter runs over the loop twice so its state at the start is the state at the end.
    OnePole lp(2500);
    for (size_t i = 0; i < n; ++i) lp.lowpass(wet[i]);
    for (size_t i = 0; i < n; ++i) s.samples[i] = dry[i] + lp.lowpass(wet[i]) * mixK;
}

Sound music() {
    Sound mix(kLoop);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& ch = kChords[bar % 4];
        float t0 = bar * 4 * kBeat;
        for (int tone = 0; tone < 3; ++tone)
            mixInto(mix, padNote(midiToHz(ch.tones[tone]), 4 * kBeat - 0.2f), t0, 0.07f, true);
        mixInto(mix, bassNote(midiToHz(ch.root), 1.8f * kBeat), t0, 0.32f, true);
        mixInto(mix, bassNote(midiToHz(ch.root + 12 * (bar % 2 == 1)), 1.6f * kBeat), t0 + 2 * kBeat, 0.26f, true);
        const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 3};
        for (int e = 0; e < 8; ++e) {
            int note = ch.tones[pattern[e]];
            float accent = (e % 2 == 0) ? 1.0f : 0.75f;
            mixInto(mix, pluck(midiToHz(note), 1.2f, 1000 + bar * 8 + e), t0 + e * kBeat / 2, 0.16f * accent, true);
            if (e % 2 == 1) mixInto(mix, shaker(5000 + bar * 8 + e), t0 + e * kBeat / 2, 0.05f, true);
        }
    }
    for (int phrase = 0; phrase < 3; ++phrase) {
        float t = phrase * 16 * kBeat;
        for (const Note& n : kMelody[phrase]) {
            if (n.pitch) mixInto(mix, bellNote(midiToHz(n.pitch), n.beats * kBeat * 0.85f), t, 0.2f, true);
            t += n.beats * kBeat;
        }
    }
    echo(mix, kBeat * 0.75f, 0.35f, 0.3f);
    normalizePeak(mix, -3.0f);
    return mix;
}

}  // namespace

void addMusic(std::vector<Job>& jobs) {
    jobs.push_back([](Output& o) { o.wav("Music/Background", music()); });
}

}  // namespace ag
