// Sound effects: short, soft-edged, peak-normalised to -3 dBFS.
#include <cmath>
#include <functional>

#include "generators.h"
#include "noise.h"
#include "synth.h"

namespace ag {

namespace {

// A thump: a sine falling in pitch plus a little low noise.
Sound thump(float secs, float f0, float f1, float decay, uint32_t seed) {
    WhiteNoise n(seed);
    OnePole lp(260);
    float phase = 0;
    // The generator, filter and phase are copied into the lambda, and mutable lets those copies
    // move on from sample to sample.
    return render(secs, [=](float t) mutable {
        // The gap between f0 and f1 shrinks by e^(-30t): for 100 to 40 Hz, about 43 Hz is reached
        // after 0.1 s.
        float f = f1 + (f0 - f1) * std::exp(-t * 30);
        // Phase is summed in cycles because the pitch moves; sin(f * t) with a changing f would
        // bend the pitch wrongly.
        phase += f / kRate;
        // The 2.5 ms ramp starts the sound from zero, so the sine and noise do not begin with a
        // click.
        float env = std::exp(-t * decay) * std::min(1.0f, t * 400);
        return (std::sin(kTau * phase) * 0.9f + lp.lowpass(n.next()) * 1.2f) * env;
    });
}

// A latch or tap: a very short bright burst.
Sound tick(float freq, float decay, uint32_t seed) {
    WhiteNoise n(seed);
    Biquad bp(Biquad::BandPass, freq, 1.5f);
    return render(0.06f, [=](float t) mutable {
        float env = std::exp(-t * decay);
        return (bp.process(n.next()) * 1.5f + std::sin(kTau * freq * 0.45f * t) * 0.4f) * env;
    });
}

Sound click() {
    Sound s = render(0.08f, [](float t) {
        float env = std::exp(-t * 70) * std::min(1.0f, t * 2000);
        return (std::sin(kTau * 1400 * t) + 0.3f * std::sin(kTau * 2800 * t)) * env;
    });
    mixInto(s, tick(3000, 300, 1), 0, 0.3f);
    // Comes after the last mix, so that it works on the whole sum and not on one layer.
    finish(s);
    return s;
}

Sound pick() {
    float phase = 0;
    Sound s = render(0.2f, [&](float t) {
        // Slides from 520 to 900 Hz in the first 60 ms, then holds there while the envelope fades.
        float f = 520 + 380 * std::min(1.0f, t / 0.06f);
        phase += f / kRate;
        float env = std::min(1.0f, t * 300) * std::exp(-t * 16);
        return (std::sin(kTau * phase) + 0.25f * triangle(phase * 2)) * env;
    });
    finish(s);
    return s;
}

Sound bell(float freq, float secs, float decay) {
    return render(secs, [=](float t) {
        float env = std::min(1.0f, t * 500) * std::exp(-t * decay);
        // The overtones carry a decay of their own on top of the shared one, so the tone grows
        // purer as it rings.
        return (std::sin(kTau * freq * t) + 0.3f * std::sin(kTau * freq * 2 * t) * std::exp(-t * 4) +
                0.08f * std::sin(kTau * freq * 3 * t) * std::exp(-t * 8)) *
               env;
    });
}

Sound win() {
    Sound s(1.4f);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        mixInto(s, bell(midiToHz(notes[i]), 1.2f, i == 3 ? 2.6f : 5.0f), i * 0.09f, i == 3 ? 0.9f : 0.7f);
    // The three lower notes come back as a quiet chord one 0.09 s step after the top note.
    for (int n : {72, 76, 79}) mixInto(s, bell(midiToHz(n), 1.0f, 3.0f), 0.36f, 0.35f);
    Rng rng(7);
    for (int i = 0; i < 6; ++i) mixInto(s, bell(midiToHz(96 + rng.below(8)), 0.25f, 18), 0.3f + i * 0.08f, 0.12f);
    finish(s);
    return s;
}

Sound trash() {
    WhiteNoise n(11);
    Biquad bp(Biquad::BandPass, 2600, 0.8f);
    Rng rng(12);
    // Crackles: a chain of small bursts with random spacing.
    std::vector<float> bursts;
    // Start times are drawn before rendering, since every sample must see the same list. Gaps of
    // 15 to 50 ms give 8 to 26 bursts.
    for (float t = 0.0f; t < 0.38f; t += rng.range(0.015f, 0.05f)) bursts.push_back(t);
    Sound s = render(0.75f, [&](float t) {
        float env = 0;
        for (float b : bursts)
            if (t >= b) env += std::exp(-(t - b) * 90);
        // With its edges reversed, smoothstep falls: full until 0.3 s, silent from 0.42 s. The
        // thump mixed in at 0.38 s overlaps that tail.
        env *= smoothstep(0.42f, 0.3f, t) * 0.25f;
        return bp.process(n.next()) * env;
    });
    mixInto(s, thump(0.35f, 120, 45, 12, 13), 0.38f, 0.8f);
    finish(s);
    return s;
}

Sound creak(float secs, float f0, float f1, uint32_t seed) {
    float phase = 0;
    Biquad bp(Biquad::BandPass, 900, 3);
    Biquad lp(Biquad::LowPass, 2500, 0.7f);
    Rng rng(seed);
    float wobble = rng.range(0, 6);
    return render(secs, [=](float t) mutable {
        float k = t / secs;
        // A straight glide with a 12 Hz wobble seven times a second: from 150 to 230 Hz, the
        // middle lies at 190, give or take 12.
        float f = f0 + (f1 - f0) * k + 12 * std::sin(kTau * 7 * t + wobble);
        phase += f / kRate;
        // The fades are shares of the length, 15 % in and 30 % out, so short and long creaks keep
        // the same outline.
        float env = smoothstep(0.0f, 0.15f, k) * smoothstep(1.0f, 0.7f, k);
        return lp.process(bp.process(saw(phase))) * env;
    });
}

Sound doorOpen() {
    Sound s(0.95f);
    mixInto(s, tick(2200, 160, 21), 0, 0.7f);
    mixInto(s, creak(0.8f, 150, 230, 22), 0.1f, 1.0f);
    finish(s);
    return s;
}

Sound doorClose() {
    Sound s(0.65f);
    mixInto(s, creak(0.22f, 210, 160, 31), 0, 0.7f);
    // Starts 20 ms before the creak ends, so no gap opens between the swing and the slam; the
    // latch follows 40 ms later.
    mixInto(s, thump(0.4f, 95, 50, 11, 32), 0.2f, 1.0f);
    mixInto(s, tick(1800, 200, 33), 0.24f, 0.45f);
    finish(s);
    return s;
}

Sound land() {
    Sound s = thump(0.35f, 100, 40, 14, 41);
    WhiteNoise n(42);
    Biquad bp(Biquad::BandPass, 900, 0.7f);
    Sound cloth = render(0.12f, [&](float t) { return bp.process(n.next()) * std::exp(-t * 40) * 0.3f; });
    mixInto(s, cloth, 0, 1);
    finish(s);
    return s;
}

Sound coin() {
    Sound s(0.65f);
    mixInto(s, bell(988, 0.2f, 20), 0, 0.7f);
    mixInto(s, bell(1319, 0.6f, 6), 0.07f, 0.9f);
    finish(s);
    return s;
}

Sound wipe() {
    float phase = 0;
    Sound s = render(0.45f, [&](float t) {
        // Two squeaks, the second a little higher.
        float a = std::max(0.0f, std::sin(kTau * 0.5f * t / 0.18f)) * (t < 0.18f);
        // Half a sine turn, zero at both ends, so the squeak swells and fades without a click.
        float b = t > 0.22f && t < 0.42f ? std::sin(kTau * 0.5f * (t - 0.22f) / 0.2f) : 0.0f;
        // The pitch formula switches at 0.2 s, inside the silence between 0.18 and 0.22 s, so its
        // jump is not heard.
        float f = (t < 0.2f ? 1650 + 500 * t / 0.18f : 1800 + 600 * (t - 0.22f) / 0.2f) + 120 * std::sin(kTau * 28 * t);
        phase += f / kRate;
        return (std::sin(kTau * phase) + 0.15f * std::sin(kTau * phase * 2)) * (a + b * 0.85f);
    });
    finish(s);
    return s;
}

Sound mopSwish() {
    WhiteNoise n(61);
    Biquad bp(Biquad::BandPass, 800, 1.2f);
    OnePole lp(400);
    Sound s = render(0.7f, [&](float t) {
        float k = t / 0.7f;
        // Half a sine turn takes the band from 600 Hz up to 2000 at mid-stroke and back.
        bp.set(600 + 1400 * std::sin(3.14159f * k), 1.2f);
        float env = smoothstep(0.0f, 0.25f, k) * smoothstep(1.0f, 0.55f, k);
        float x = n.next();
        return (bp.process(x) * 0.8f + lp.lowpass(x) * 0.6f) * env;
    });
    Rng rng(62);
    for (int i = 0; i < 7; ++i) {
        float f = rng.range(350, 750), at = rng.range(0.1f, 0.55f);
        float rise = rng.range(1.3f, 1.8f);
        float phase = 0;
        Sound drop = render(0.06f, [&](float t) {
            // Each drop climbs from f to f * rise over its 60 ms: 500 Hz with a rise of 1.5 ends
            // at 750.
            phase += f * (1 + (rise - 1) * t / 0.06f) / kRate;
            return std::sin(kTau * phase) * std::exp(-t * 60);
        });
        mixInto(s, drop, at, 0.12f);
    }
    finish(s);
    return s;
}

Sound plasterScrape() {
    WhiteNoise n(71), grain(72);
    Biquad lp(Biquad::LowPass, 1300, 0.7f);
    Biquad bp(Biquad::BandPass, 520, 0.9f);
    OnePole g(35);
    Sound s = render(0.6f, [&](float t) {
        float k = t / 0.6f;
        float env = smoothstep(0.0f, 0.2f, k) * smoothstep(1.0f, 0.6f, k);
        // Slowly wandering noise serves as a gain for the grit; fabs keeps it from dropping below
        // 0.6, so the scrape never cuts out mid-stroke.
        float rough = 0.6f + 0.8f * std::fabs(g.lowpass(grain.next()) * 6);
        float x = n.next();
        return (lp.process(x) * 0.7f + bp.process(x) * 0.8f) * env * rough;
    });
    finish(s);
    return s;
}

}  // namespace

// Nothing is rendered here: the sounds are made when a job is run with its Output. The jobs
// capture nothing, so they do not depend on each other's order.
void addSounds(std::vector<Job>& jobs) {
    jobs.push_back([](Output& o) {
        o.wav("Sounds/Click", click());
        o.wav("Sounds/Pick", pick());
        o.wav("Sounds/Win Sound", win());
        o.wav("Sounds/Coin", coin());
        o.wav("Sounds/Wipe", wipe());
    });
    jobs.push_back([](Output& o) {
        o.wav("Sounds/Trash", trash());
        o.wav("Sounds/DoorOpen", doorOpen());
        o.wav("Sounds/DoorClose", doorClose());
        o.wav("Sounds/Land", land());
        o.wav("Sounds/Mop", mopSwish());
        o.wav("Sounds/Plaster", plasterScrape());
    });
}

}  // namespace ag
