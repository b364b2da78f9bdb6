// The three tools: glove (hands), mop and trowel, in the shop colourways, and the hints.
#include <cmath>
#include <string>

#include "art.h"
#include "generators.h"

namespace ag {

namespace {

// Each tool reads the three colours in its own way. The glove uses them for body, cuff roll and
// sparkles, the mop for handle, strands and band, the trowel for handle, blade tint and plaster.
struct Colourway {
    Color main, accent, extra;
};

// Four looks per tool, sold in the shop; index 0 is the one the game starts with.
const Colourway kGloves[4] = {{pal::yellow, pal::teal, pal::white},
                              {pal::teal, pal::coral, pal::white},
                              {pal::coral, pal::yellow, pal::white},
                              {pal::purple, pal::green, pal::white}};
// Row 0 is also the mop in the hint picture, so changing it alters Tools/Mop0, Tools/Mop and
// Hints/Mop.
const Colourway kMops[4] = {{pal::teal, pal::cream, pal::coral},
                            {pal::coral, hex(0xBFE7FF), pal::yellow},
                            {pal::yellow, hex(0xFFD1E3), pal::teal},
                            {pal::purple, hex(0xD4F5DA), pal::green}};
const Colourway kTrowels[4] = {{pal::wood, hex(0xDDE4EE), pal::cream},
                               {pal::coral, hex(0xDDE4EE), pal::cream},
                               {pal::teal, hex(0xF3E3B3), pal::cream},
                               {pal::navySoft, hex(0xE9D5FF), pal::cream}};

// One shared pivot lets the glove's pieces be laid out upright and then tilted as if they were a
// single body.
Shape around(const Shape& s, float deg) { return rotate(s, 128, 140, deg); }

void glove(Canvas& c, const Colourway& cw) {
    const float r = -10;
    Shape palm = around(roundRect(78, 96, 102, 104, 44), r);
    std::vector<Shape> fingers = {around(line({96, 124}, {96, 58}, 27), r), around(line({120, 120}, {120, 40}, 28), r),
                                  around(line({144, 120}, {144, 44}, 28), r),
                                  around(line({166, 128}, {166, 66}, 25), r)};
    // Palm and fingers are united so that no outline runs between them. The thumb stays a separate
    // part, which keeps its edge visible across the palm.
    Shape hand = unite({palm, fingers[0], fingers[1], fingers[2], fingers[3]});
    Shape thumb = around(line({86, 168}, {48, 124}, 31), r);
    Shape cuff = around(roundRect(84, 186, 90, 52, 14), r);
    Shape roll = around(roundRect(76, 180, 106, 24, 12), r);
    groundShadow(c, 132, 244, 70, 8);
    cartoon(c, {part(cuff, shade(cw.main, -0.1f)), part(roll, cw.accent, -0.2f), part(hand, cw.main, -0.16f),
                part(thumb, cw.main, -0.14f)});
    for (int i = 0; i < 4; ++i) {
        // Each glint lies 6 left of its finger's axis and 8 below the finger line's upper end.
        // This gives x 90, 114, 138, 160 and tops 66, 48, 52, 74, so changes to the finger lines
        // belong here too.
        float x = 90.0f + i * 24 - (i == 3 ? 2 : 0), top = (i == 1) ? 48 : (i == 2 ? 52 : (i == 0 ? 66 : 74));
        c.fill(around(line({x, top + 4}, {x, top + 26}, 7), r), withAlpha(pal::white, 0.6f));
    }
    c.fill(around(line({98, 150}, {112, 128}, 8), r), withAlpha(pal::white, 0.4f));
    sparkle(c, 212, 52, 20, cw.extra);
    sparkle(c, 44, 72, 12, cw.extra);
}

// Handle, grip and band turn about centre by lean degrees, while the strand tips stay put on the
// floor. That is why the hint can pass 22 instead of 29 without lifting the mop.
void mop(Canvas& c, const Colourway& cw, float lean = 29) {
    // Built in its leaning pose: the strands splay on the floor, not along the handle.
    V2 centre{116, 160};
    auto at = [&](const Shape& s) { return rotate(s, centre.x, centre.y, lean); };
    V2 top = rotatedPoint({116, 14}, centre, lean);
    Shape handle = line(top, centre, 18);
    // The grip starts at the same end as the handle and covers its first 28 pixels with a wider
    // line, 25 against 18.
    Shape grip = line(top, rotatedPoint({116, 42}, centre, lean), 25);
    Shape band = at(roundRect(82, 146, 68, 28, 9));
    std::vector<Part> strands;
    for (int i = 0; i < 7; ++i) {
        // The roots are spread from 90 to 141.6, inside the band's 82 to 150, and turn with it.
        V2 from = rotatedPoint({90.0f + i * 8.6f, 170}, centre, lean);
        // The tips are not rotated. They run from x 40 to 184, with the middle one lowest at y 234
        // and the outer two at 225.
        V2 to{40.0f + i * 24.0f, 234.0f - std::fabs(i - 3.0f) * 3};
        // Pushing the control point 6 left and 6 down from the midpoint makes the strand sag
        // instead of running straight.
        V2 mid{(from.x + to.x) / 2 - 6, (from.y + to.y) / 2 + 6};
        Color col = (i % 2) ? shade(cw.accent, -0.08f) : cw.accent;
        strands.push_back(part(curve(from, mid, to, 17), col, 0, 2.5f));
    }
    groundShadow(c, 124, 240, 92, 8);
    std::vector<Part> parts = {part(handle, cw.main, 0), part(grip, shade(cw.main, -0.25f), 0)};
    // The strands go between handle and band in the list, because the band has to cover their
    // roots.
    parts.insert(parts.end(), strands.begin(), strands.end());
    parts.push_back(part(band, cw.extra, -0.2f));
    cartoon(c, parts);
    c.fill(line(rotatedPoint({111, 50}, centre, lean), rotatedPoint({111, 134}, centre, lean), 5),
           withAlpha(pal::white, 0.5f));
    for (auto [x, y, s] : {std::tuple{36.0f, 170.0f, 0.9f}, {226.0f, 196.0f, 0.8f}, {58.0f, 118.0f, 0.6f}}) {
        Shape drop = unite(circle(x, y, 11 * s),
                           polygon({{x - 9.5f * s, y - 5 * s}, {x, y - 26 * s}, {x + 9.5f * s, y - 5 * s}}));
        c.outlined(drop, pal::sky, pal::navy, 4);
        c.fill(circle(x - 3 * s, y - 2 * s, 3.5f * s), withAlpha(pal::white, 0.8f));
    }
}

// The order in at() matters: turn, then scale about the same point, then shift. The shift is
// therefore not scaled, so the hint's 40 moves the tool by a full 40 even at scale 0.82.
void trowel(Canvas& c, const Colourway& cw, float deg = -14, V2 shift = {0, 0}, float scale = 1) {
    auto at = [&](const Shape& s) {
        return translate(scaleAbout(rotate(s, 128, 150, deg), 128, 150, scale), shift.x, shift.y);
    };
    Shape blade = at(roundRect(30, 150, 196, 44, 12));
    Shape post = at(roundRect(118, 110, 20, 44, 6));
    Shape handle = at(line({78, 98}, {178, 98}, 38));
    Shape blob =
        at(unite({circle(64, 146, 18), circle(88, 140, 14), circle(48, 152, 12), roundRect(40, 140, 64, 14, 6)}));
    // The scale also tells the uses apart. A trowel at full size stands alone and gets a shadow
    // and a sparkle; the smaller one in the hint gets neither.
    if (scale == 1) groundShadow(c, 128, 226, 96, 10);
    // The gradient's points are canvas coordinates and do not pass through at(), so the light
    // stays vertical however the blade is turned.
    Paint steel = linear({0, 150}, hex(0xF4F7FB), {0, 200}, shade(cw.accent, -0.2f));
    cartoon(c, {part(post, pal::greyDeep, -0.2f),
                {blade, steel, shade(cw.accent, -0.3f), 3.5f},
                part(handle, cw.main, -0.2f),
                part(blob, cw.extra, -0.12f)});
    c.fill(at(line({52, 162}, {204, 162}, 5)), withAlpha(pal::white, 0.85f));
    c.fill(at(line({96, 90}, {156, 90}, 7)), withAlpha(pal::white, 0.45f));
    if (scale == 1) sparkle(c, 210, 60, 18);
}

// The window sponge: a yellow foam block with its pores and a green scouring pad on top.
void sponge(Canvas& c) {
    // Foam begins at y 70 and the pad ends at 84, so the two overlap by 14 and no gap opens
    // between them.
    Shape foam = roundRect(16, 70, 224, 112, 30);
    Shape pad = roundRect(22, 44, 212, 40, 16);
    cartoon(c, {part(foam, pal::yellow, -0.16f), part(pad, pal::green, -0.2f)});
    for (auto [x, y, r] : {std::tuple{54.0f, 120.0f, 9.0f},
                           {92.0f, 148.0f, 7.0f},
                           {130.0f, 112.0f, 10.0f},
                           {172.0f, 144.0f, 8.0f},
                           {206.0f, 116.0f, 7.0f},
                           {72.0f, 162.0f, 5.0f},
                           {150.0f, 162.0f, 5.0f},
                           {112.0f, 132.0f, 4.0f},
                           {190.0f, 160.0f, 4.0f}})
        c.fill(circle(x, y, r), withAlpha(shade(pal::yellow, -0.3f), 0.85f));
    c.fill(line({40, 96}, {214, 96}, 6), withAlpha(pal::white, 0.5f));
    c.fill(line({36, 58}, {218, 58}, 5), withAlpha(pal::white, 0.35f));
}

// Draws two rings round at with a wedge cut out below, which leaves room for the finger. The wedge
// reaches 120 down, past the outer radius of 52, so it opens both rings.
void tapRings(Canvas& c, V2 at) {
    for (auto [r, a] : {std::pair{30.0f, 1.0f}, {52.0f, 0.7f}}) {
        Shape arcs = subtract(ring(circle(at.x, at.y, r), 8),
                              polygon({{at.x, at.y}, {at.x - 90, at.y + 120}, {at.x + 90, at.y + 120}}));
        c.fill(grow(arcs, 4), withAlpha(pal::navy, a));
        c.fill(arcs, withAlpha(pal::yellow, a));
    }
}

}  // namespace

void addToolArt(std::vector<Job>& jobs) {
    for (int i = 0; i < 4; ++i) {
        // i is captured by value because the job runs after this loop has moved on; a reference
        // would dangle.
        jobs.push_back([i](Output& o) {
            Canvas g(256, 256), m(256, 256), t(256, 256);
            glove(g, kGloves[i]);
            mop(m, kMops[i]);
            trowel(t, kTrowels[i]);
            o.png("Tools/Hands" + std::to_string(i), g);
            o.png("Tools/Mop" + std::to_string(i), m);
            o.png("Tools/Trowel" + std::to_string(i), t);
            // The starting look is written a second time under the plain names, from the same
            // canvases, so both files show the same picture.
            if (i == 0) {
                o.png("Tools/Hands", g);
                o.png("Tools/Mop", m);
                o.png("Tools/Trowel", t);
            }
        });
    }
    jobs.push_back([](Output& o) {
        Canvas s(256, 200);
        sponge(s);
        o.png("Tools/Sponge", s);
    });
    jobs.push_back([](Output& o) {
        Canvas h(256, 256);
        // The rings go first so that the hand lies over them.
        tapRings(h, {112, 58});
        pointingHand(h, {112, 62}, 190, -8);
        o.png("Hints/Hands", h);

        Canvas m(256, 256);
        mop(m, kMops[0], 22);
        // Soap bubbles rising off the strands say "scrubbing".
        for (auto [x, y, r] : {std::tuple{214.0f, 150.0f, 16.0f},
                               {236.0f, 112.0f, 10.0f},
                               {196.0f, 108.0f, 8.0f},
                               {222.0f, 78.0f, 6.0f}}) {
            m.fill(grow(circle(x, y, r), 3.5f), pal::navy);
            m.fill(circle(x, y, r), radial({x - r * 0.3f, y - r * 0.3f}, r * 1.2f, hex(0xFFFFFF), hex(0xBFE7FF)));
            m.fill(circle(x - r * 0.35f, y - r * 0.35f, r * 0.3f), pal::white);
        }
        o.png("Hints/Mop", m);

        Canvas t(256, 256);
        // A fresh swathe of plaster left behind the blade, thick at the trowel, thin at the tail.
        std::vector<V2> lower = bezierPoints({12, 246}, {80, 232}, {168, 186}, 16);
        std::vector<V2> swathe;
        for (size_t i = 0; i < lower.size(); ++i) {
            // k runs from 0 at the tail to 1 at the trowel. The division needs at least two points
            // in lower.
            float k = float(i) / (lower.size() - 1);
            // The upper edge is the lower one raised by 10 at the tail and about 40 at the trowel,
            // with a ripple of up to 3 pixels so that it looks hand-spread.
            swathe.push_back({lower[i].x - 10 * k, lower[i].y - 10 - 30 * k - 3 * std::sin(k * 17)});
        }
        // Going back along the lower edge closes the outline without crossing it. The test comes
        // before the decrement, so the unsigned index still reaches 0 and the loop ends there.
        for (size_t i = lower.size(); i-- > 0;) swathe.push_back(lower[i]);
        Shape smear = roundPolygon(swathe, 3);
        t.fill(grow(smear, 5), pal::navy);
        t.fill(smear, linear({0, 170}, pal::white, {0, 246}, pal::creamDeep));
        for (int i = 0; i < 3; ++i)
            t.fill(curve({26.0f + i * 40, 232.0f - i * 16}, {42.0f + i * 40, 224.0f - i * 17},
                         {58.0f + i * 40, 222.0f - i * 19}, 3),
                   withAlpha(pal::wood, 0.4f));
        // Drawn after the plaster so that the blade covers its thick end.
        trowel(t, kTrowels[0], -28, {40, -46}, 0.82f);
        sparkle(t, 226, 190, 16);
        o.png("Hints/Trowel", t);
    });
}

}  // namespace ag
