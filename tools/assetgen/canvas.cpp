/*
 * Draws antialiased shapes in software and writes them out as PNG. A shape gives a signed distance
 * at any point, a Paint gives a colour there, and fill turns the two into blended pixels. Blurred
 * or widened forms go through a Mask, a positioned grid of coverage that fillMask paints onto the
 * canvas. Pixels are held as floats with colour already multiplied by alpha, and each draw goes
 * over what is there, so call order decides what is on top. The stb_image_write implementation is
 * compiled here and must not be defined in a second source file.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace ag {

namespace {
// Turns signed distance, negative inside, into coverage over a ramp one pixel wide: -0.5 gives 1,
// 0 gives 0.5 and 0.5 gives 0.
float cover(float d) { return clamp01(0.5f - d); }

void clipBox(const Box& b, int w, int h, int& x0, int& y0, int& x1, int& y1) {
    x0 = std::max(0, int(std::floor(b.x0)) - 1);
    y0 = std::max(0, int(std::floor(b.y0)) - 1);
    x1 = std::min(w, int(std::ceil(b.x1)) + 2);
    y1 = std::min(h, int(std::ceil(b.y1)) + 2);
}

// Three box passes approximate a Gaussian closely enough for soft shadows.
void boxBlurLine(float* data, int n, int stride, int r, std::vector<float>& tmp) {
    if (r <= 0 || n <= 1) return;
    // The line is copied first because results overwrite data while the window still needs the old
    // values. The caller's tmp is reused to avoid an allocation per line.
    tmp.resize(n);
    for (int i = 0; i < n; ++i) tmp[i] = data[size_t(i) * stride];
    float sum = 0;
    // Positions beyond either end count as zero, so coverage fades out towards the border.
    for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < n) ? tmp[i] : 0.0f;
    float inv = 1.0f / float(2 * r + 1);
    for (int i = 0; i < n; ++i) {
        data[size_t(i) * stride] = sum * inv;
        // The sum slides along instead of being rebuilt, so the cost doesn't depend on r. With r =
        // 2 and i = 5 the window is 3 to 7; the next one adds 8 and drops 3.
        int add = i + r + 1, sub = i - r;
        sum += (add < n ? tmp[add] : 0.0f) - (sub >= 0 ? tmp[sub] : 0.0f);
    }
}
}  // namespace

Paint solid(Color c) {
    return [c](float, float) { return c; };
}

Paint linear(V2 a, Color ca, V2 b, Color cb) {
    float dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    return [=](float x, float y) {
        // Projects the point onto the line from a to b and clamps beyond both ends. From (0, 60)
        // to (0, 196), y 128 gives 68 / 136 = 0.5 whatever x is. If the two points coincide, the
        // result is ca everywhere.
        float t = l2 > 0 ? clamp01(((x - a.x) * dx + (y - a.y) * dy) / l2) : 0.0f;
        return mix(ca, cb, t);
    };
}

// r must be above zero, since the distance is divided by it; beyond r the colour stays at outer.
Paint radial(V2 c, float r, Color inner, Color outer) {
    return [=](float x, float y) {
        float t = clamp01(std::sqrt((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y)) / r);
        return mix(inner, outer, t);
    };
}

// Sizes are raised to at least 1, so the buffer is never empty. w_ and h_ have to be declared
// before v_ in the class, because members are initialised in that order and v_ takes its size from
// them.
Mask::Mask(int ox, int oy, int w, int h)
    : ox_(ox), oy_(oy), w_(std::max(w, 1)), h_(std::max(h, 1)), v_(size_t(w_) * h_, 0.0f) {}

// The margin must allow for any blur that follows, as blur works within the existing grid.
Mask Mask::ofShape(const Shape& s, float margin) {
    Box b = s.bounds.grown(margin + 2);
    int x0 = int(std::floor(b.x0)), y0 = int(std::floor(b.y0));
    Mask m(x0, y0, int(std::ceil(b.x1)) - x0, int(std::ceil(b.y1)) - y0);
    m.addShape(s);
    return m;
}

// Takes canvas coordinates and returns 0 outside the grid, so callers may ask about any pixel.
float Mask::at(int x, int y) const {
    int lx = x - ox_, ly = y - oy_;
    if (lx < 0 || ly < 0 || lx >= w_ || ly >= h_) return 0;
    return v_[size_t(ly) * w_ + lx];
}

void Mask::addShape(const Shape& s, float strength) {
    for (int ly = 0; ly < h_; ++ly)
        for (int lx = 0; lx < w_; ++lx) {
            float c = cover(s(ox_ + lx + 0.5f, oy_ + ly + 0.5f)) * strength;
            float& v = v_[size_t(ly) * w_ + lx];
            // Taking the larger value rather than the sum keeps overlapping shapes from building
            // up past full strength.
            v = std::max(v, c);
        }
}

void Mask::blur(float radius) {
    // The box radius is smaller than the requested one because three passes add up: 10 gives 5. It
    // is at least 1, so even a radius of 0 softens slightly.
    int r = std::max(1, int(radius / 1.7f));
    std::vector<float> tmp;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h_; ++y) boxBlurLine(&v_[size_t(y) * w_], w_, 1, r, tmp);
        for (int x = 0; x < w_; ++x) boxBlurLine(&v_[x], h_, w_, r, tmp);
    }
}

namespace {
// Squared distance transform of one line (Felzenszwalb and Huttenlocher), in place.
void edt1d(std::vector<double>& f, std::vector<double>& d, std::vector<int>& v, std::vector<double>& z) {
    // Each entry f[p] is a parabola with its low point at p, and the result at q is the lowest
    // parabola there. v lists the parabolas that are lowest somewhere, and v[k] rules from z[k] to
    // z[k + 1]. The line needs at least one entry.
    int n = int(f.size());
    d.resize(n);
    v.resize(n);
    z.resize(n + 1);
    int k = 0;
    v[0] = 0;
    // The huge negative start can't be undercut by a crossing, so the loop below never removes the
    // first parabola.
    z[0] = -1e30;
    z[1] = 1e30;
    for (int q = 1; q < n; ++q) {
        double s;
        while (true) {
            int p = v[k];
            // Where parabolas p and q cross: for p = 0 and q = 4, both with f = 0, that is 16 / 8
            // = 2. If the crossing is at or before the start of p's range, p is nowhere the lowest
            // and is dropped.
            s = ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * (q - p));
            if (s > z[k]) break;
            --k;
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = 1e30;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        double dq = q - v[k];
        d[q] = dq * dq + f[v[k]];
    }
    // Copied back only at the end, because the loop above still reads the old f.
    f = d;
}
}  // namespace

Mask Mask::dilated(float radius) const {
    // Distance from every pixel to the nearest covered one, then a soft edge at `radius`.
    int r = int(std::ceil(radius)) + 2;
    // The result is larger by r on every side, so the widened shape and its soft edge fit.
    Mask out(ox_ - r, oy_ - r, w_ + 2 * r, h_ + 2 * r);
    int W = out.w_, H = out.h_;
    std::vector<double> g(size_t(W) * H);
    // Pixels at least half covered start at 0. The others get a large finite value rather than
    // infinity, because edt1d subtracts entries and infinities would produce NaN.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) g[size_t(y) * W + x] = at(out.ox_ + x, out.oy_ + y) >= 0.5f ? 0.0 : 1e12;
    std::vector<double> line, d, z;
    std::vector<int> v;
    // Squared distances add up per axis, so a pass over columns followed by one over rows gives
    // the true straight-line distance.
    for (int x = 0; x < W; ++x) {
        line.resize(H);
        for (int y = 0; y < H; ++y) line[y] = g[size_t(y) * W + x];
        edt1d(line, d, v, z);
        for (int y = 0; y < H; ++y) g[size_t(y) * W + x] = line[y];
    }
    for (int y = 0; y < H; ++y) {
        line.assign(g.begin() + std::ptrdiff_t(y) * W, g.begin() + std::ptrdiff_t(y + 1) * W);
        edt1d(line, d, v, z);
        for (int x = 0; x < W; ++x) {
            // For a radius of 8, coverage is 1 at distance 7.5, one half at 8 and 0 at 8.5. Taking
            // the maximum with the source keeps its own coverage from being reduced.
            float c = clamp01(radius + 0.5f - float(std::sqrt(line[x])));
            out.v_[size_t(y) * W + x] = std::max(c, at(out.ox_ + x, out.oy_ + y));
        }
    }
    return out;
}

Mask Mask::shifted(int dx, int dy) const {
    Mask m = *this;
    m.ox_ += dx;
    m.oy_ += dy;
    return m;
}

Canvas::Canvas(int w, int h, Color fill) : w_(w), h_(h), px_(size_t(w) * h * 4) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) set(x, y, fill);
}

// Divides the alpha back out; nearly transparent pixels return clear black to avoid dividing by
// zero. Unlike blend, get and set don't check bounds, so x and y must lie on the canvas.
Color Canvas::get(int x, int y) const {
    const float* p = &px_[(size_t(y) * w_ + x) * 4];
    if (p[3] <= 1e-6f) return {0, 0, 0, 0};
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

void Canvas::set(int x, int y, Color c) {
    float* p = &px_[(size_t(y) * w_ + x) * 4];
    p[0] = c.r * c.a;
    p[1] = c.g * c.a;
    p[2] = c.b * c.a;
    p[3] = c.a;
}

// Source-over on premultiplied values. A colour of alpha 0.5 at coverage 0.5 adds a quarter of
// itself and keeps three quarters of what was there, so an opaque pixel stays opaque. Points off
// the canvas are ignored.
void Canvas::blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    float a = c.a * coverage;
    if (a <= 0) return;
    float* p = &px_[(size_t(y) * w_ + x) * 4];
    float k = 1 - a;
    p[0] = c.r * a + p[0] * k;
    p[1] = c.g * a + p[1] * k;
    p[2] = c.b * a + p[2] * k;
    p[3] = a + p[3] * k;
}

void Canvas::fill(const Shape& s, const Paint& paint) {
    int x0, y0, x1, y1;
    clipBox(s.bounds, w_, h_, x0, y0, x1, y1);
    // One distance at the centre of an 8 x 8 block says whether the whole block is
    // inside or outside, so big shapes cost a fraction of a lookup per pixel.
    constexpr int kBlock = 8;
    // About 9.5 px. Half a block's diagonal is 5.7 px; the factor 1.5 allows for shape functions
    // that change faster than one per pixel, and the extra 1 covers the soft edge. Lowering it
    // could leave square holes or hard steps along outlines.
    constexpr float kSafe = kBlock * 0.7072f * 1.5f + 1.0f;
    for (int by = y0; by < y1; by += kBlock)
        for (int bx = x0; bx < x1; bx += kBlock) {
            int ex = std::min(bx + kBlock, x1), ey = std::min(by + kBlock, y1);
            float d = s((bx + ex) * 0.5f, (by + ey) * 0.5f);
            if (d > kSafe) continue;
            bool inside = d < -kSafe;
            for (int y = by; y < ey; ++y)
                for (int x = bx; x < ex; ++x) {
                    float fx = x + 0.5f, fy = y + 0.5f;
                    float c = inside ? 1.0f : cover(s(fx, fy));
                    if (c > 0) blend(x, y, paint(fx, fy), c);
                }
        }
}

void Canvas::fillMask(const Mask& m, const Paint& paint, float opacity) {
    int x0 = std::max(0, m.ox()), y0 = std::max(0, m.oy());
    int x1 = std::min(w_, m.ox() + m.width()), y1 = std::min(h_, m.oy() + m.height());
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float c = m.at(x, y) * opacity;
            if (c > 0) blend(x, y, paint(x + 0.5f, y + 0.5f), c);
        }
}

void Canvas::paintAll(const Paint& paint) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) blend(x, y, paint(x + 0.5f, y + 0.5f), 1);
}

// The rim colour fills the whole enlarged shape and not just a band, so the outline lies entirely
// outside s, and a translucent paint would let the rim show through.
void Canvas::outlined(const Shape& s, const Paint& p, Color rim, float w) {
    fill(grow(s, w), rim);
    fill(s, p);
}

// Call this before drawing the shape, because the shadow also lies under it. With blurR 10 the
// mask has 17 px to spare for a 15 px spread.
void Canvas::shadow(const Shape& s, float dx, float dy, float blurR, Color c) {
    Mask m = Mask::ofShape(translate(s, dx, dy), blurR * 1.5f);
    m.blur(blurR);
    fillMask(m, c);
}

// Shades what the moved copy leaves uncovered: a dy of 8 gives a band along the top edge, a
// negative dy one along the bottom.
void Canvas::innerShade(const Shape& s, float dx, float dy, Color c) { fill(subtract(s, translate(s, dx, dy)), c); }

// src may hang over any edge, since blend drops pixels that fall outside.
void Canvas::draw(const Canvas& src, int dx, int dy, float opacity) {
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x) {
            Color c = src.get(x, y);
            blend(x + dx, y + dy, c, opacity);
        }
}

Canvas Canvas::mirrored() const {
    Canvas out(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) out.set(w_ - 1 - x, y, get(x, y));
    return out;
}

std::vector<unsigned char> Canvas::rgba8() const {
    std::vector<unsigned char> out(size_t(w_) * h_ * 4);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            Color c = get(x, y);
            unsigned char* o = &out[(size_t(y) * w_ + x) * 4];
            // PNG stores colour not multiplied by alpha, which is what get returns. Clamping first
            // keeps values above 1 from wrapping round in a byte.
            o[0] = (unsigned char)std::lround(clamp01(c.r) * 255);
            o[1] = (unsigned char)std::lround(clamp01(c.g) * 255);
            o[2] = (unsigned char)std::lround(clamp01(c.b) * 255);
            o[3] = (unsigned char)std::lround(clamp01(c.a) * 255);
        }
    return out;
}

bool Canvas::savePng(const std::string& path) const {
    std::vector<unsigned char> data = rgba8();
    bool opaque = true;
    // Checks the rounded bytes, so an alpha within rounding of 1 counts as opaque, and stops at
    // the first pixel that isn't. Either way the result is false if the write fails.
    for (size_t i = 3; i < data.size() && opaque; i += 4) opaque = data[i] == 255;
    if (!opaque) return stbi_write_png(path.c_str(), w_, h_, 4, data.data(), w_ * 4) != 0;
    // Opaque pictures (backdrops, most textures) go out as RGB: a quarter less to deflate.
    std::vector<unsigned char> rgb(size_t(w_) * h_ * 3);
    for (size_t i = 0, j = 0; i < data.size(); i += 4, j += 3) {
        rgb[j] = data[i];
        rgb[j + 1] = data[i + 1];
        rgb[j + 2] = data[i + 2];
    }
    return stbi_write_png(path.c_str(), w_, h_, 3, rgb.data(), w_ * 3) != 0;
}

}  // namespace ag
