// Surface textures, 512 x 512 and seamless where they cover floors, walls and furniture.
#include <cmath>

#include "art.h"
#include "generators.h"
#include "noise.h"
#include "texture.h"

namespace ag {

namespace {

constexpr float kTau = 6.2831853f;

// Positive k mixes towards white and negative k towards a dark brown, so 0.12 is 12% white and
// -0.55 is 55% brown.
Color tone(Color c, float k) { return k >= 0 ? mix(c, pal::white, k) : mix(c, hex(0x2A1A10), -k); }

Canvas floorWood() {
    const Color base = hex(0xD9A066);
    return shader(512, 512, [&](float u, float v, int x, int y) {
        int row = y / 64, ly = y % 64;
        // Shifts each row by its own amount so plank ends don't line up. The modulo wraps planks
        // round the tile edge: with offset 100, x = 450 gives xs = 38, in plank 0.
        int offset = int(hash01(row, 0, 11) * 256);
        int xs = (x + offset) % 512, plank = xs / 256, lx = xs % 256;
        float t = hash01(row, plank, 12) - 0.5f;
        // Shifting u per plank breaks the grain at each joint. The noise repeats in u, so the
        // shift leaves no seam.
        float grain = tileFbm(u + hash01(row, plank, 13), v, 2, 48, 4, 20 + plank);
        // 48 whole waves over the height, six per 64 px row, so top and bottom meet. A fractional
        // count would show a seam.
        float lines = 0.5f + 0.5f * std::sin((v * 8 * 6 + grain * 2.5f) * kTau);
        Color c = tone(base, t * 0.22f + grain * 0.06f - lines * 0.06f);
        // The dark gap is tested first and replaces the wood colour, while the lit and shaded
        // plank edges only adjust it.
        if (ly < 3 || lx < 2) c = tone(base, -0.55f);
        else if (ly < 6) c = tone(c, 0.12f);
        else if (ly > 59) c = tone(c, -0.12f);
        return c;
    });
}

Canvas floorTiles() {
    const Color a = hex(0xF4EDE1), b = hex(0xCFE3E4), grout = hex(0xB9AFA2);
    return shader(512, 512, [&](float u, float v, int x, int y) {
        // Four tiles each way; an even number keeps the checker pattern alternating across the
        // seam.
        int tx = x / 128, ty = y / 128, lx = x % 128, ly = y % 128;
        float n = tileFbm(u, v, 8, 4, 30) * 0.025f;
        // Three pixels on each side of a tile make a 6 px joint where two tiles meet.
        if (lx < 3 || ly < 3 || lx > 124 || ly > 124) return tone(grout, n);
        Color c = ((tx + ty) % 2) ? b : a;
        float edge = std::min({lx - 3, ly - 3, 124 - lx, 124 - ly}) / 10.0f;
        float bevel = (lx < 10 || ly < 10) ? 0.08f : ((lx > 117 || ly > 117) ? -0.06f : 0.0f);
        float gloss = std::max(0.0f, 1 - std::fabs(float(lx + ly - 70)) / 40.0f) * 0.06f;
        return tone(c, n + (edge < 1 ? bevel : 0) + gloss + (hash01(tx, ty, 31) - 0.5f) * 0.04f);
    });
}

Canvas floorCarpet() {
    const Color base = hex(0x6FA8B0);
    return shader(512, 512, [&](float u, float v, int x, int y) {
        float n = tileFbm(u, v, 16, 4, 40);
        float fibre = hash01(x, y, 41) - 0.5f;
        // A quiet diamond lattice woven into the pile.
        float d =
            std::fabs(std::fmod(u * 8 + v * 8, 1.0f) - 0.5f) + std::fabs(std::fmod(u * 8 - v * 8 + 8, 1.0f) - 0.5f);
        // d is small only where both diagonal folds are near their middle, so the lattice is made
        // of staggered spots about 4 px either way from each point. The +8 in the second fold
        // keeps fmod's input from going negative, as its result takes the input's sign.
        float lattice = d < 0.12f ? 0.06f : 0.0f;
        return tone(base, n * 0.08f + fibre * 0.08f + lattice);
    });
}

Canvas wallPaint(Color base, bool stripes) {
    return shader(512, 512, [=](float u, float v, int x, int y) {
        float n = tileFbm(u, v, 4, 4, 50) * 0.02f + (hash01(x, y, 51) - 0.5f) * 0.015f;
        float roller = tileFbm(u, v, 32, 4, 2, 52) * 0.015f;
        // Eight 64 px stripes, an even number, so light and plain still alternate where tiles
        // meet.
        float s = stripes ? ((x / 64) % 2 ? 0.05f : 0.0f) : 0.0f;
        return tone(base, n + roller + s);
    });
}

Canvas plaster() {
    const Color base = hex(0xEFE6D8);
    return shader(512, 512, [&](float u, float v, int x, int y) {
        // Trowel sweeps: faint arcs around a few centres, wrapped so the tile stays seamless.
        float sweep = 0;
        for (int k = 0; k < 6; ++k) {
            // Hashing k alone gives every pixel the same centres and radii. The radius stays
            // within 0.5, the furthest wrapDelta reaches along one axis.
            float cx = hash01(k, 1, 60), cy = hash01(k, 2, 60), r = 0.25f + hash01(k, 3, 60) * 0.25f;
            float dx = wrapDelta(u, cx), dy = wrapDelta(v, cy);
            float d = std::sqrt(dx * dx + dy * dy);
            // Each sweep is a soft ring around its centre, fading over about 1/40 of the tile, or
            // 13 px.
            sweep += static_cast<float>(std::exp(-std::pow((d - r) * 40, 2)) * 0.025f);
        }
        float n = tileFbm(u, v, 8, 4, 61) * 0.025f + (hash01(x, y, 62) - 0.5f) * 0.012f;
        return tone(base, n + sweep);
    });
}

Canvas fabric() {
    const Color base = hex(0x4FB3A9);
    return shader(512, 512, [&](float u, float v, int x, int y) {
        int cx = x / 4, cy = y / 4;
        // 4 px cells alternate between the two thread directions. Each thread is shaded as a sine
        // across its width, dark at both sides and bright in the middle.
        bool warp = (cx + cy) % 2 == 0;
        float lx = (x % 4) / 3.0f, ly = (y % 4) / 3.0f;
        float thread = warp ? std::sin(ly * 3.14159f) : std::sin(lx * 3.14159f);
        float heather = tileFbm(u, v, 16, 3, 70) * 0.06f + (hash01(x, y, 71) - 0.5f) * 0.05f;
        return tone(base, (thread - 0.6f) * 0.16f + heather + (warp ? 0.03f : -0.03f));
    });
}

Canvas furnitureWood() {
    const Color base = hex(0xB5774A);
    return shader(512, 512, [&](float u, float v, int, int) {
        float warp = tileFbm(u, v, 2, 8, 4, 80);
        // Twelve whole rings over v keep the tile seamless; the warp that bends them repeats as
        // well.
        float rings = 0.5f + 0.5f * std::sin((v * 12 + warp * 1.8f) * kTau);
        float fine = tileFbm(u, v, 4, 64, 3, 81);
        return tone(base, rings * -0.12f + fine * 0.06f + warp * 0.05f);
    });
}

Canvas trashBag() {
    const Color base = hex(0x2A303C);
    // Lit as a bumpy height field: soft lumps plus sharp creases, with a glossy highlight.
    auto height = [](float u, float v) { return tileFbm(u, v, 3, 4, 90) + 0.35f * std::fabs(tileFbm(u, v, 6, 3, 91)); };
    // One pixel step for the slope samples. Samples that fall outside 0 to 1 are fine because the
    // height noise repeats.
    const float e = 1.0f / 512;
    const float lx = -0.45f, ly = -0.55f, lz = 0.7f;
    float ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    // The half vector between the light and a viewer looking straight on: the unit light direction
    // plus (0, 0, 1), normalised below.
    float hx = lx / ll, hy = ly / ll, hz = lz / ll + 1;
    float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    hx /= hl, hy /= hl, hz /= hl;
    return shader(512, 512, [=](float u, float v, int, int) {
        // Central differences give the slope, and 36 sets how deep the bumps look. The normal is
        // then (-dx, -dy, 1) scaled to unit length.
        float dx = (height(u + e, v) - height(u - e, v)) * 36, dy = (height(u, v + e) - height(u, v - e)) * 36;
        float nl = std::sqrt(dx * dx + dy * dy + 1);
        float nx = -dx / nl, ny = -dy / nl, nz = 1 / nl;
        // The light vector isn't unit length here, hence the division by ll; the half vector
        // already is.
        float diffuse = std::max(0.0f, (nx * lx + ny * ly + nz * lz) / ll);
        float spec = static_cast<float>(std::pow(std::max(0.0f, nx * hx + ny * hy + nz * hz), 28));
        Color c = tone(base, (diffuse - 0.7f) * 0.5f);
        return mix(c, hex(0xC9D8F0), std::min(0.8f, spec * 0.9f));
    });
}

Canvas ceiling() {
    const Color base = hex(0xF8F5F0);
    return shader(512, 512, [&](float u, float v, int x, int y) {
        float stipple = (hash01(x, y, 100) - 0.5f) * 0.04f + tileFbm(u, v, 32, 2, 101) * 0.02f;
        return tone(base, stipple + tileFbm(u, v, 4, 3, 102) * 0.012f);
    });
}

Canvas wallTiles() {
    const Color white = hex(0xFBFAF7), accent = hex(0x9FDCD6), grout = hex(0xC9CCCB);
    return shader(512, 512, [&](float u, float v, int x, int y) {
        int tx = x / 64, ty = y / 64, lx = x % 64, ly = y % 64;
        if (lx < 2 || ly < 2 || lx > 61 || ly > 61) return tone(grout, tileFbm(u, v, 16, 2, 110) * 0.03f);
        // The hash takes the tile's indices, not the pixel's, so a whole tile gets one colour;
        // about one in seven is an accent.
        Color c = hash01(tx, ty, 111) < 0.14f ? accent : white;
        float shine = std::max(0.0f, 1 - std::fabs(float(lx - ly + 10)) / 8.0f) * 0.12f;
        float bevel = (lx < 5 || ly < 5) ? 0.05f : ((lx > 58 || ly > 58) ? -0.07f : 0.0f);
        return tone(c, shine + bevel + (hash01(tx, ty, 112) - 0.5f) * 0.03f);
    });
}

Canvas grass() {
    const Color base = hex(0x62BE63);
    return shader(512, 512, [&](float u, float v, int x, int y) {
        float clumps = tileFbm(u, v, 4, 4, 120);
        float blades = tileFbm(u, v, 64, 16, 3, 121);
        float speck = hash01(x, y, 122);
        Color c = tone(base, clumps * 0.12f + blades * 0.1f);
        // The two ends of one hash value choose the flower colours, so a pixel can never be both.
        if (speck > 0.995f) c = hex(0xFFF1A8);
        else if (speck < 0.004f) c = hex(0xFFFFFF);
        return c;
    });
}

Canvas sky() {
    return shader(1024, 512, [&](float u, float v, int, int) {
        Color c = mix(hex(0x4FA8E8), hex(0xDFF4FF), std::pow(v, 1.4f));
        // Only half of the noise's vertical period is used, so the sky joins left to right but not
        // top to bottom.
        float n = tileFbm(u, v * 0.5f, 8, 4, 5, 130) + 0.25f;
        float band = static_cast<float>(std::exp(-std::pow((v - 0.55f) * 4, 2)));
        // The band is strongest at v = 0.55, which keeps clouds to the middle of the picture and
        // clears them above and below.
        float cloud = smoothstep(0.15f, 0.6f, n * band);
        return mix(c, pal::white, cloud * 0.9f);
    });
}

// Old plaster over brick: stains, peeled patches, cracks and a few holes. Opaque.
Canvas wallDamaged() {
    const Color plasterC = hex(0xE2D6C2), stain = hex(0xB59F7E), under = hex(0xA9977F);
    Canvas c = shader(512, 512, [&](float u, float v, int x, int y) {
        float n = tileFbm(u, v, 4, 5, 140);
        float grime = smoothstep(0.1f, 0.7f, tileFbm(u, v, 3, 4, 141) + (v - 0.5f) * 0.5f);
        float peel = tileFbm(u, v, 3, 5, 142);
        Color c0 = mix(tone(plasterC, n * 0.05f + (hash01(x, y, 143) - 0.5f) * 0.03f), stain, grime * 0.45f);
        // Thresholds run from high to low because each one returns: brick above 0.42, a shadow
        // down to 0.36, then a light lip down to 0.33.
        if (peel > 0.42f) {
            // Bare brick where the plaster fell away, with mortar lines.
            int by = y / 32, bx = (x + (by % 2) * 32) / 64;
            // Odd rows shift by 32 px, half a brick, to stagger the upright joints.
            int ly = y % 32, lx = (x + (by % 2) * 32) % 64;
            Color brick = tone(hex(0xC0674A), (hash01(bx, by, 144) - 0.5f) * 0.2f + n * 0.08f);
            Color b = (ly < 3 || lx < 3) ? hex(0xB8AD9C) : brick;
            float rim = smoothstep(0.42f, 0.47f, peel);
            return mix(tone(under, -0.25f), b, rim);
        }
        if (peel > 0.36f) return tone(c0, -0.2f * smoothstep(0.36f, 0.42f, peel));
        if (peel > 0.33f) return tone(c0, 0.12f);
        return c0;
    });
    // Draws straight onto c and returns the path so a caller can branch from it. A path of fewer
    // than two points draws nothing.
    auto drawCrack = [&](V2 from, float heading, int steps, float w, uint32_t seed) {
        auto path = crackPath(from, heading, steps, 7, seed);
        if (path.size() < 2) return path;
        Shape crack = polyline(path, w);
        // The pale offset copy goes first, so the dark crack covers all but a thin lit edge.
        c.fill(translate(crack, 1.5f, 1.5f), withAlpha(pal::white, 0.35f));
        c.fill(crack, hex(0x4A3A2C));
        return path;
    };
    // Pixel centres shared by the cracks and the pits. Cracks are drawn first so the pits cover
    // their starting points.
    const V2 holes[3] = {{300, 170}, {190, 300}, {380, 420}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) {
            // Each hole sends out three cracks of up to 10, 15 and 20 steps, each thinner than the
            // last, with seeds 151 to 159 used once each.
            auto path = drawCrack(holes[i], hash01(i, k, 150) * kTau, 10 + k * 5, 3.0f - k * 0.5f, 151 + i * 3 + k);
            // The first crack also gets a thinner side branch from its midpoint, if it has more
            // than four points.
            if (k == 0 && path.size() > 4) drawCrack(path[path.size() / 2], hash01(i, 9, 152) * kTau, 6, 1.8f, 170 + i);
        }
    drawCrack({110, 110}, 0.6f, 24, 2.6f, 180);
    drawCrack({430, 250}, 2.0f, 20, 2.4f, 181);
    // Holes: ragged dark pits with a lit lower lip.
    for (int i = 0; i < 3; ++i) {
        float r = 22 + i * 7.0f;
        V2 h = holes[i];
        // A signed distance, negative inside the pit. The box reaches 1.6 r, beyond the 1.28 r at
        // which noise of 1 would put the edge.
        Shape pit{[=](float x, float y) {
                      float dx = x - h.x, dy = y - h.y;
                      float a = std::atan2(dy, dx);
                      // Sampling noise around a circle makes the outline close smoothly where
                      // atan2 jumps from pi to -pi.
                      float rr = r * (1 + 0.28f * fbm(std::cos(a) * 1.5f + i * 3, std::sin(a) * 1.5f, 3, 170 + i));
                      return std::sqrt(dx * dx + dy * dy) - rr;
                  },
                  Box{h.x - r * 1.6f, h.y - r * 1.6f, h.x + r * 1.6f, h.y + r * 1.6f}};
        // Painted from the widest rim inwards, each layer covering the middle of the one before.
        c.fill(grow(pit, 7), withAlpha(hex(0x8C7B66), 0.9f));
        c.fill(grow(pit, 3), hex(0x6E5D4C));
        c.fill(pit, radial({h.x - r * 0.2f, h.y - r * 0.3f}, r * 1.3f, hex(0x1E1712), hex(0x4A3B2E)));
        // The rectangle starts 0.2 r below the centre, so only the lower part of the ring is lit.
        c.fill(intersect(ring(pit, 3), rect(h.x - r * 2, h.y + r * 0.2f, r * 4, r * 2)),
               withAlpha(hex(0xF2E8D8), 0.6f));
    }
    return c;
}

}  // namespace

// Only queues work; each picture is drawn when its job runs. Some output names differ from the
// functions: furnitureWood is written as Wood and wallTiles as Tiles.
void addSurfaces(std::vector<Job>& jobs) {
    jobs.push_back([](Output& o) { o.png("Textures/FloorWood", floorWood()); });
    jobs.push_back([](Output& o) { o.png("Textures/FloorTiles", floorTiles()); });
    jobs.push_back([](Output& o) { o.png("Textures/FloorCarpet", floorCarpet()); });
    jobs.push_back([](Output& o) {
        o.png("Textures/WallPaint", wallPaint(hex(0xF6EAD6), false));
        o.png("Textures/WallPaint2", wallPaint(hex(0xCDEBE6), true));
    });
    jobs.push_back([](Output& o) { o.png("Textures/WallDamaged", wallDamaged()); });
    jobs.push_back([](Output& o) { o.png("Textures/Plaster", plaster()); });
    jobs.push_back([](Output& o) { o.png("Textures/Fabric", fabric()); });
    jobs.push_back([](Output& o) { o.png("Textures/Wood", furnitureWood()); });
    jobs.push_back([](Output& o) { o.png("Textures/TrashBag", trashBag()); });
    jobs.push_back([](Output& o) { o.png("Textures/Ceiling", ceiling()); });
    jobs.push_back([](Output& o) { o.png("Textures/Tiles", wallTiles()); });
    jobs.push_back([](Output& o) { o.png("Textures/Grass", grass()); });
    jobs.push_back([](Output& o) { o.png("Textures/Sky", sky()); });
}

}  // namespace ag
