#pragma once
// RGBA picture (premultiplied floats inside, straight 8-bit PNG outside) and alpha masks.
#include <functional>
#include <string>
#include <vector>

#include "color.h"
#include "shape.h"

namespace ag {

using Paint = std::function<Color(float, float)>;

Paint solid(Color c);
Paint linear(V2 a, Color ca, V2 b, Color cb);
Paint radial(V2 centre, float r, Color inner, Color outer);

// Coverage values in 0..1 over a window of the picture (origin ox, oy).
class Mask {
public:
    Mask(int ox, int oy, int w, int h);
    static Mask ofShape(const Shape& s, float margin = 0);
    int ox() const { return ox_; }
    int oy() const { return oy_; }
    int width() const { return w_; }
    int height() const { return h_; }
    float at(int x, int y) const;  // picture coordinates; 0 outside the window
    float& cell(int lx, int ly) { return v_[size_t(ly) * w_ + lx]; }
    void addShape(const Shape& s, float strength = 1);
    void blur(float radius);
    Mask dilated(float radius) const;
    Mask shifted(int dx, int dy) const;

private:
    int ox_, oy_, w_, h_;
    std::vector<float> v_;
};

class Canvas {
public:
    Canvas(int w, int h, Color fill = {0, 0, 0, 0});
    int width() const { return w_; }
    int height() const { return h_; }

    Color get(int x, int y) const;  // straight alpha
    void set(int x, int y, Color c);
    // Paint over one pixel with the given coverage (source-over).
    void blend(int x, int y, Color c, float coverage);

    void fill(const Shape& s, const Paint& p);
    void fill(const Shape& s, Color c) { fill(s, solid(c)); }
    void fillMask(const Mask& m, const Paint& p, float opacity = 1);
    void fillMask(const Mask& m, Color c, float opacity = 1) { fillMask(m, solid(c), opacity); }
    // Every pixel, as a function of the pixel centre (for textures and backdrops).
    void paintAll(const Paint& p);
    void stroke(const Shape& s, float width, Color c) { fill(ring(s, width), c); }
    // Cartoon look: a dark rim of width w outside the shape, then the fill.
    void outlined(const Shape& s, const Paint& p, Color rim, float w);
    void outlined(const Shape& s, Color c, Color rim, float w) { outlined(s, solid(c), rim, w); }
    void shadow(const Shape& s, float dx, float dy, float blur, Color c);
    // A soft darker band on one side inside the shape, the way flat art suggests volume.
    void innerShade(const Shape& s, float dx, float dy, Color c);
    void draw(const Canvas& src, int dx, int dy, float opacity = 1);
    Canvas mirrored() const;  // left-right

    std::vector<unsigned char> rgba8() const;
    bool savePng(const std::string& path) const;

private:
    int w_, h_;
    std::vector<float> px_;  // premultiplied r, g, b, a
};

}  // namespace ag
