// The three tools: glove (hands), mop and trowel, in the shop colourways, and the hints.
#include <cmath>
#include <string>

#include "art.h"
#include "generators.h"

namespace ag {

namespace {

struct Colourway {
  Color main, accent, extra;
};

// Four looks per tool, sold in the shop; index 0 is the one the game starts with.
const Colourway kGloves[4] = {{pal::yellow, pal::teal, pal::white},
                              {pal::teal, pal::coral, pal::white},
                              {pal::coral, pal::yellow, pal::white},
                              {pal::purple, pal::green, pal::white}};
const Colourway kMops[4] = {{pal::teal, pal::cream, pal::coral},
                            {pal::coral, hex(0xBFE7FF), pal::yellow},
                            {pal::yellow, hex(0xFFD1E3), pal::teal},
                            {pal::purple, hex(0xD4F5DA), pal::green}};
const Colourway kTrowels[4] = {{pal::wood, hex(0xDDE4EE), pal::cream},
                               {pal::coral, hex(0xDDE4EE), pal::cream},
                               {pal::teal, hex(0xF3E3B3), pal::cream},
                               {pal::navySoft, hex(0xE9D5FF), pal::cream}};

Shape around(const Shape& s, float deg) { return rotate(s, 128, 140, deg); }

void glove(Canvas& c, const Colourway& cw) {
  const float r = -10;
  Shape palm = around(roundRect(78, 96, 102, 104, 44), r);
  std::vector<Shape> fingers = {around(line({96, 124}, {96, 58}, 27), r), around(line({120, 120}, {120, 40}, 28), r),
                                around(line({144, 120}, {144, 44}, 28), r), around(line({166, 128}, {166, 66}, 25), r)};
  Shape hand = unite({palm, fingers[0], fingers[1], fingers[2], fingers[3]});
  Shape thumb = around(line({86, 168}, {48, 124}, 31), r);
  Shape cuff = around(roundRect(84, 186, 90, 52, 14), r);
  Shape roll = around(roundRect(76, 180, 106, 24, 12), r);
  groundShadow(c, 132, 244, 70, 8);
  cartoon(c, {part(cuff, shade(cw.main, -0.1f)), part(roll, cw.accent, -0.2f), part(hand, cw.main, -0.16f),
              part(thumb, cw.main, -0.14f)});
  for (int i = 0; i < 4; ++i) {
    float x = 90.0f + i * 24 - (i == 3 ? 2 : 0), top = (i == 1) ? 48 : (i == 2 ? 52 : (i == 0 ? 66 : 74));
    c.fill(around(line({x, top + 4}, {x, top + 26}, 7), r), withAlpha(pal::white, 0.6f));
  }
  c.fill(around(line({98, 150}, {112, 128}, 8), r), withAlpha(pal::white, 0.4f));
  sparkle(c, 212, 52, 20, cw.extra);
  sparkle(c, 44, 72, 12, cw.extra);
}

void mop(Canvas& c, const Colourway& cw, float deg = 24) {
  auto at = [&](const Shape& s) { return rotate(s, 128, 190, deg); };
  Shape handle = at(line({128, 14}, {128, 164}, 18));
  Shape grip = at(line({128, 14}, {128, 42}, 25));
  Shape band = at(roundRect(94, 150, 68, 28, 9));
  std::vector<Part> strands;
  for (int i = 0; i < 7; ++i) {
    float x0 = 104 + i * 8.0f, x1 = 64 + i * 21.0f;
    Color col = (i % 2) ? shade(cw.accent, -0.08f) : cw.accent;
    strands.push_back(part(at(curve({x0, 172}, {(x0 + x1) / 2 + (i - 3) * 3.0f, 214}, {x1, 240}, 17)), col, 0, 2.5f));
  }
  groundShadow(c, 140, 246, 80, 8);
  std::vector<Part> parts = {part(handle, cw.main, 0), part(grip, shade(cw.main, -0.25f), 0)};
  parts.insert(parts.end(), strands.begin(), strands.end());
  parts.push_back(part(band, cw.extra, -0.2f));
  cartoon(c, parts);
  c.fill(at(line({123, 48}, {123, 140}, 5)), withAlpha(pal::white, 0.5f));
  for (auto [x, y, s] : {std::tuple{44.0f, 196.0f, 1.0f}, {218.0f, 212.0f, 0.8f}, {56.0f, 150.0f, 0.6f}}) {
    Shape drop = unite(circle(x, y, 11 * s), polygon({{x - 9.5f * s, y - 5 * s}, {x, y - 26 * s}, {x + 9.5f * s, y - 5 * s}}));
    c.outlined(drop, pal::sky, pal::navy, 4);
    c.fill(circle(x - 3 * s, y - 2 * s, 3.5f * s), withAlpha(pal::white, 0.8f));
  }
}

void trowel(Canvas& c, const Colourway& cw, float deg = -14) {
  auto at = [&](const Shape& s) { return rotate(s, 128, 150, deg); };
  Shape blade = at(roundRect(30, 150, 196, 44, 12));
  Shape post = at(roundRect(118, 110, 20, 44, 6));
  Shape handle = at(line({78, 98}, {178, 98}, 38));
  Shape blob = at(unite({circle(64, 146, 18), circle(88, 140, 14), circle(48, 152, 12), roundRect(40, 140, 64, 14, 6)}));
  groundShadow(c, 128, 226, 96, 10);
  Paint steel = linear({0, 150}, hex(0xF4F7FB), {0, 200}, shade(cw.accent, -0.2f));
  cartoon(c, {part(post, pal::greyDeep, -0.2f), {blade, steel, shade(cw.accent, -0.3f), 3.5f},
              part(handle, cw.main, -0.2f), part(blob, cw.extra, -0.12f)});
  c.fill(at(line({52, 162}, {204, 162}, 5)), withAlpha(pal::white, 0.85f));
  c.fill(at(line({96, 90}, {156, 90}, 7)), withAlpha(pal::white, 0.45f));
  sparkle(c, 210, 60, 18);
}

void tapRings(Canvas& c, V2 at) {
  for (auto [r, a] : {std::pair{30.0f, 1.0f}, {52.0f, 0.7f}}) {
    Shape arcs = subtract(ring(circle(at.x, at.y, r), 8), polygon({{at.x, at.y}, {at.x - 90, at.y + 120}, {at.x + 90, at.y + 120}}));
    c.fill(grow(arcs, 4), withAlpha(pal::navy, a));
    c.fill(arcs, withAlpha(pal::yellow, a));
  }
}

}  // namespace

void addToolArt(std::vector<Job>& jobs) {
  for (int i = 0; i < 4; ++i) {
    jobs.push_back([i](Output& o) {
      Canvas g(256, 256), m(256, 256), t(256, 256);
      glove(g, kGloves[i]);
      mop(m, kMops[i]);
      trowel(t, kTrowels[i]);
      o.png("Tools/Hands" + std::to_string(i), g);
      o.png("Tools/Mop" + std::to_string(i), m);
      o.png("Tools/Trowel" + std::to_string(i), t);
      if (i == 0) {
        o.png("Tools/Hands", g);
        o.png("Tools/Mop", m);
        o.png("Tools/Trowel", t);
      }
    });
  }
  jobs.push_back([](Output& o) {
    Canvas h(256, 256);
    tapRings(h, {112, 58});
    pointingHand(h, {112, 62}, 190, -8);
    o.png("Hints/Hands", h);

    Canvas m(256, 256);
    for (int i = 0; i < 3; ++i) {
      Shape swish = curve({30.0f + i * 8, 120.0f + i * 30}, {10.0f + i * 8, 160.0f + i * 30}, {40.0f + i * 8, 200.0f + i * 24}, 8);
      m.fill(grow(swish, 4), pal::navy);
      m.fill(swish, pal::teal);
    }
    mop(m, kMops[0], 18);
    o.png("Hints/Mop", m);

    Canvas t(256, 256);
    Shape streak = curve({24, 222}, {128, 190}, {236, 214}, 26);
    t.fill(grow(streak, 5), pal::navy);
    t.fill(streak, pal::cream);
    t.fill(curve({40, 214}, {128, 186}, {220, 206}, 6), pal::white);
    trowel(t, kTrowels[0], -24);
    o.png("Hints/Trowel", t);
  });
}

}  // namespace ag
