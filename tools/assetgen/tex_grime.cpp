// The things the player cleans: mould and dirt decals, dust, the grime over a window, and glass.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "generators.h"
#include "noise.h"
#include "texture.h"

namespace ag {

namespace {

// Keeps a decal fully clear at the picture's border.
float borderFade(float u, float v) {
    // m grows from 0 at the centre to 1 at the border in square contours. On a 512 px picture the
    // fade starts about 36 px from the edge and ends about 5 px from it.
    float m = std::max(std::fabs(u - 0.5f), std::fabs(v - 0.5f)) * 2;
    return smoothstep(0.98f, 0.86f, m);
}

// `variant` picks a row of `shapes`, so it must be 0 to 2. Each variant takes seeds `seed` to
// `seed + 2`, and the step of 10 keeps them from overlapping.
Canvas mould(int variant) {
    int seed = 200 + variant * 10;
    struct Blob {
        float x, y, rx, ry;
    };
    const Blob shapes[3][3] = {
        {{0, 0, 0.62f, 0.6f}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {{-0.1f, 0.05f, 0.78f, 0.42f}, {0.3f, -0.2f, 0.32f, 0.3f}, {0, 0, 0, 0}},
        {{-0.3f, -0.25f, 0.38f, 0.36f}, {0.28f, -0.1f, 0.34f, 0.32f}, {-0.05f, 0.35f, 0.4f, 0.3f}}};
    return shader(512, 512, [=](float u, float v, int x, int y) {
        float px = (u - 0.5f) * 2, py = (v - 0.5f) * 2;
        float r = 9;
        // r becomes the distance to the nearest ellipse, scaled so that 1 lies on its outline.
        // Unused slots have a zero radius and must be skipped before the division.
        for (const Blob& b : shapes[variant]) {
            if (b.rx <= 0) continue;
            float dx = (px - b.x) / b.rx, dy = (py - b.y) / b.ry;
            r = std::min(r, std::sqrt(dx * dx + dy * dy));
        }
        float n = fbm(x / 70.0f, y / 70.0f, 5, seed);
        // Positive inside the patch and zero on its outline, with noise making the outline ragged:
        // n = 0.2 adds 0.09, so the edge moves out to r = 1.09.
        float body = 1 - r + n * 0.45f;
        float core = smoothstep(0.0f, 0.12f, body);
        // Satellite spots spread beyond the main patch.
        float spots = fbm(x / 11.0f, y / 11.0f, 2, seed + 1);
        // The second factor lets spots reach out to body = -0.45, well past the outline, and thins
        // them on the way.
        float spotA = smoothstep(0.42f, 0.55f, spots) * smoothstep(-0.45f, -0.05f, body);
        float fuzz = fbm(x / 18.0f, y / 18.0f, 3, seed + 2);
        // Growth rings: soft bands a shade lighter, as colonies spread outwards.
        float colony = 0.5f + 0.5f * std::sin(r * 20 + n * 6);
        Color dark = hex(0x0E170A), mid = hex(0x26401D), light = hex(0x45642C);
        Color c = mix(dark, mid, smoothstep(0.5f, 0.0f, body) * 0.75f + fuzz * 0.25f);
        c = mix(c, light, smoothstep(0.7f, 1.0f, colony) * smoothstep(0.05f, 0.3f, body) * 0.35f);
        // Taking the larger value keeps spots inside the patch from adding to its opacity.
        float a = std::max(core * (0.9f + 0.1f * fuzz), spotA * 0.9f);
        return withAlpha(c, clamp01(a) * borderFade(u, v));
    });
}

// A higher variant turns the smear further and makes it shorter and wider: the half-length goes
// 0.85, 0.77, 0.69 and the half-width 0.4, 0.48, 0.56.
Canvas dirt(int variant) {
    int seed = 300 + variant * 10;
    float angle = 0.3f + variant * 1.1f, cs = std::cos(angle), sn = std::sin(angle);
    float lenK = 0.85f - variant * 0.08f, widK = 0.4f + variant * 0.08f;
    return shader(512, 512, [=](float u, float v, int x, int y) {
        float px = (u - 0.5f) * 2, py = (v - 0.5f) * 2;
        // Rotates into the smear's own axes, qx along it and qy across it.
        float qx = px * cs + py * sn, qy = -px * sn + py * cs;
        // Warped, stretched noise reads as a wiped-about smear rather than stripes.
        float warp = fbm(x / 110.0f, y / 110.0f, 3, seed + 3) * 1.6f;
        // Noise runs 5.5 units across for 1.6 along, so streaks come out over three times longer
        // than wide.
        float streak = fbm(qx * 1.6f + warp + 10, qy * 5.5f + warp * 0.5f, 4, seed);
        float edge = fbm(x / 60.0f, y / 60.0f, 4, seed + 1) * 0.35f;
        float env = 1 - std::sqrt((qx / lenK) * (qx / lenK) + (qy / widK) * (qy / widK)) + edge;
        float a = smoothstep(0.0f, 0.3f, env) * (0.6f + 0.35f * smoothstep(-0.4f, 0.5f, streak));
        float splat = fbm(x / 9.0f, y / 9.0f, 2, seed + 2);
        a = std::max(a, smoothstep(0.5f, 0.6f, splat) * smoothstep(-0.35f, 0.0f, env) * 0.8f);
        Color c = mix(hex(0x3F2814), hex(0x7E5A34), smoothstep(-0.5f, 0.6f, streak));
        return withAlpha(c, clamp01(a) * borderFade(u, v));
    });
}

// Grime over the whole pane; wiping it off shows the glass beneath. Old wipes left arcs
// of thicker dirt, and rain left streaks running down.
Canvas windowDirt() {
    struct Arc {
        float x, y, r, from, to;
    };
    Arc arcs[7];
    Rng rng(404);
    for (Arc& a : arcs) {
        a = {rng.range(0.15f, 0.85f), rng.range(0.15f, 0.85f), rng.range(0.12f, 0.3f), rng.range(-3.14f, 3.14f), 0};
        // `to` can pass pi, which the angle test in the shader has to allow for.
        a.to = a.from + rng.range(1.5f, 3.5f);
    }
    return shader(512, 512, [=](float u, float v, int x, int y) {
        float n = tileFbm(u, v, 4, 5, 400);
        float fine = tileFbm(u, v, 32, 2, 405);
        // 40 periods across against 2 down stretch the noise into vertical streaks.
        float drips = tileFbm(u, v, 40, 2, 3, 401);
        float dripMask = smoothstep(0.25f, 0.7f, drips) * smoothstep(0.1f, 0.9f, v);
        float smear = 0;
        for (const Arc& a : arcs) {
            float dx = u - a.x, dy = v - a.y;
            // atan2 stays within -pi to pi, so whole turns are added until the angle is not below
            // `from`. With from = 2, to = 4 and ang = -3, the angle becomes 3.28 and `along` 0.64.
            float ang = std::atan2(dy, dx);
            while (ang < a.from) ang += 6.2831853f;
            float along = (ang - a.from) / (a.to - a.from);
            if (along > 1) continue;
            float d = std::sqrt(dx * dx + dy * dy) - a.r;
            float width = 0.035f * (1 - along * 0.6f);
            // A bell curve across the stroke, faded in over the first fifth of the arc and out
            // over the last two fifths. Crossing arcs take the stronger value and don't add up.
            smear = std::max(smear, std::exp(-d * d / (width * width)) * smoothstep(0.0f, 0.2f, along) *
                                        smoothstep(1.0f, 0.6f, along) * (0.6f + 0.4f * n));
        }
        Color c = mix(hex(0x76674F), hex(0xA4947A), smoothstep(-0.6f, 0.6f, n + fine * 0.3f));
        c = mix(c, hex(0x4F4231), std::max(dripMask * 0.55f, smear * 0.7f));
        float a = 0.82f + n * 0.08f + fine * 0.04f + dripMask * 0.12f + smear * 0.18f;
        if (hash01(x, y, 403) > 0.998f) a = 0.97f;
        return withAlpha(c, std::clamp(a, 0.58f, 0.97f));
    });
}

// A film of dust that tiles across a furniture top: a grey-beige haze, thicker in drifts,
// with specks and lint, and the odd clearer track where something was pushed through it.
Canvas dust() {
    return shader(256, 256, [](float u, float v, int x, int y) {
        float drift = tileFbm(u, v, 3, 4, 500);
        float grain = tileFbm(u, v, 24, 2, 501);
        // Finger-wide tracks where something was drawn through the dust.
        float track = tileFbm(u, v, 2, 1, 3, 502);
        // Tracks follow the lines where the noise crosses zero: full clearing within 0.01 of zero,
        // none beyond 0.045.
        float clear = smoothstep(0.045f, 0.01f, std::fabs(track)) * 0.55f;
        Color c = mix(hex(0xA9A69E), hex(0xD6D3CB), smoothstep(-0.5f, 0.6f, drift + grain * 0.35f));
        float a = 0.62f + drift * 0.2f + grain * 0.1f - clear;
        float speck = hash01(x, y, 503);
        // One hash value decides both kinds of speck, so the higher threshold must be tested
        // first.
        if (speck > 0.994f) {
            c = hex(0x5E5A52);
            a = 0.9f;
        } else if (speck > 0.986f) {
            c = hex(0xEEECE6);
            a = 0.8f;
        }
        return withAlpha(c, std::clamp(a, 0.12f, 0.88f));
    });
}

Canvas glass() {
    return shader(512, 512, [](float u, float v, int, int) {
        // u + v is constant along a diagonal, which slants both highlights: a broad one at 0.75
        // and a thin one at 1.0.
        float d = u + v;
        float band = static_cast<float>(std::exp(-std::pow((d - 0.75f) / 0.09f, 2)) * 0.45f +
                                        std::exp(-std::pow((d - 1.0f) / 0.025f, 2)) * 0.4f);
        float rim = smoothstep(0.85f, 1.0f, std::max(std::fabs(u - 0.5f), std::fabs(v - 0.5f)) * 2) * 0.15f;
        Color c = mix(hex(0xBFE6FA), hex(0xE4F6FF), v);
        c = mix(c, pal::white, clamp01(band * 1.5f));
        return withAlpha(c, clamp01(0.28f + band + rim));
    });
}

}  // namespace

void addGrime(std::vector<Job>& jobs) {
    for (int i = 0; i < 3; ++i) {
        // The job runs after this loop step is over, so i is captured by value. The loop bound
        // must match the rows in mould's `shapes`.
        jobs.push_back([i](Output& o) {
            o.png("Textures/Mould" + std::to_string(i), mould(i));
            o.png("Textures/Dirt" + std::to_string(i), dirt(i));
        });
    }
    jobs.push_back([](Output& o) { o.png("Textures/WindowDirt", windowDirt()); });
    jobs.push_back([](Output& o) { o.png("Textures/Glass", glass()); });
    jobs.push_back([](Output& o) { o.png("Textures/Dust", dust()); });
}

}  // namespace ag
