// Sounds of the work's feel: a bag landing on the pile, the wet squelch of a mop, the fizz of
// suds on glass, the slap of plaster on a wall, and the fanfare of an award.
#include <cmath>
#include <functional>

#include "color.h"
#include "generators.h"
#include "noise.h"
#include "synth.h"

namespace ag {

namespace {

// A soft heavy bag on other bags: a low thud and the plastic's rustle after it.
Sound bagLand() {
    WhiteNoise n(901), r(902);
    OnePole lp(180);
    Biquad rustle(Biquad::BandPass, 3200, 0.8f);
    float phase = 0;
    Sound s = render(0.5f, [&](float t) {
        phase += (55 + 70 * std::exp(-t * 25)) / kRate;
        const float thud =
            (std::sin(kTau * phase) + lp.lowpass(n.next()) * 2.f) * std::exp(-t * 14) * std::min(1.0f, t * 600);
        const float crinkle = rustle.process(r.next()) * std::exp(-std::fabs(t - 0.08f) * 18) * 0.6f;
        return thud + crinkle;
    });
    finish(s);
    return s;
}

// Water pressed out of a mop head: a wet, bubbling squelch.
Sound squelch() {
    WhiteNoise n(911);
    Biquad bp(Biquad::BandPass, 500, 2.f);
    Rng rng(912);
    Sound s = render(0.45f, [&](float t) {
        bp.set(380 + 900 * std::sin(3.14159f * std::min(1.f, t / 0.45f)), 2.f);
        return bp.process(n.next()) * smoothstep(0.f, 0.05f, t) * std::exp(-t * 6);
    });
    for (int i = 0; i < 9; ++i) {
        const float f = rng.range(500, 1100), at = rng.range(0.02f, 0.32f);
        float phase = 0;
        Sound drop = render(0.05f, [&](float t) {
            phase += f * (1 + t * 14) / kRate;
            return std::sin(kTau * phase) * std::exp(-t * 70);
        });
        mixInto(s, drop, at, 0.25f);
    }
    finish(s);
    return s;
}

// Suds on glass: many tiny pops in a soft hiss.
Sound suds() {
    WhiteNoise n(921);
    Biquad hp(Biquad::HighPass, 5000, 0.7f);
    Rng rng(922);
    Sound s = render(0.6f, [&](float t) { return hp.process(n.next()) * 0.15f * smoothstep(0.6f, 0.f, t); });
    for (int i = 0; i < 22; ++i) {
        const float f = rng.range(1800, 4200), at = rng.range(0.f, 0.52f);
        Sound pop = render(0.025f, [=](float t) { return std::sin(kTau * f * t) * std::exp(-t * 220); });
        mixInto(s, pop, at, rng.range(0.15f, 0.35f));
    }
    finish(s);
    return s;
}

// Wet plaster slapped on and drawn along: a soft low slap and a short smear.
Sound smear() {
    WhiteNoise n(931), g(932);
    OnePole lp(320);
    Biquad bp(Biquad::BandPass, 900, 0.9f);
    Sound s = render(0.55f, [&](float t) {
        const float slap = lp.lowpass(n.next()) * 3.f * std::exp(-t * 30) * std::min(1.0f, t * 800);
        const float k = t / 0.55f;
        const float drag = bp.process(g.next()) * smoothstep(0.05f, 0.2f, k) * smoothstep(1.f, 0.5f, k) * 0.7f;
        return slap + drag;
    });
    finish(s);
    return s;
}

// An award: a bright rising arpeggio with a shimmer.
Sound fanfare() {
    Sound s(1.1f);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const float f = midiToHz(notes[i]);
        Sound tone = render(0.7f, [=](float t) {
            return (std::sin(kTau * f * t) + 0.35f * triangle(f * 2 * t)) * std::exp(-t * (i == 3 ? 3.f : 7.f)) *
                   std::min(1.0f, t * 400);
        });
        mixInto(s, tone, i * 0.08f, i == 3 ? 0.9f : 0.6f);
    }
    Rng rng(941);
    for (int i = 0; i < 8; ++i) {
        const float f = midiToHz(96 + rng.below(7));
        Sound tw = render(0.2f, [=](float t) { return std::sin(kTau * f * t) * std::exp(-t * 20); });
        mixInto(s, tw, 0.3f + i * 0.06f, 0.12f);
    }
    finish(s);
    return s;
}

}  // namespace

void addFeelSounds(std::vector<Job>& jobs) {
    jobs.push_back([](Output& o) {
        o.wav("Sounds/BagLand", bagLand());
        o.wav("Sounds/Squelch", squelch());
        o.wav("Sounds/Suds", suds());
        o.wav("Sounds/Smear", smear());
        o.wav("Sounds/Achievement", fanfare());
    });
}

}  // namespace ag
