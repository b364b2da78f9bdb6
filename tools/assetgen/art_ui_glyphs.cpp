// Glyphs for round buttons: white shapes with the navy rim, so they read on any button colour.
#include <cmath>

#include "art.h"
#include "generators.h"

namespace ag {

namespace {

// Shared by glyph() and by the two shapes that cast their shadow themselves, the open door leaf
// and the task board.
const Color kShadow = withAlpha(pal::navy, 0.3f);

// The order makes the look: shadow, then the grown navy copy as a rim, then the face, then the
// shading. That shading is a pale grey whatever the fill, so a coloured glyph needs a further
// pass.
void glyph(Canvas& c, const Shape& s, Color fill = pal::white) {
    c.shadow(s, 0, 7, 6, kShadow);
    c.fill(grow(s, pal::outline + 1), pal::navy);
    c.fill(s, fill);
    c.innerShade(s, -5, -7, hex(0xDCE3EC));
}

Canvas pause() {
    Canvas c(256, 256);
    glyph(c, unite(roundRect(70, 52, 44, 152, 14), roundRect(142, 52, 44, 152, 14)));
    return c;
}

Canvas settings() {
    Canvas c(256, 256);
    // Each tooth starts 102 from the centre and runs in to 42, well inside the disc's radius of
    // 72, so the union has no gaps. Eight teeth at 45 degrees close the circle.
    std::vector<Shape> teeth = {circle(128, 128, 72)};
    for (int i = 0; i < 8; ++i) teeth.push_back(rotate(roundRect(110, 26, 36, 60, 8), 128, 128, i * 45.0f));
    // The hole is cut from the finished union, so that the disc cannot fill it again.
    Shape gear = subtract(unite(teeth), circle(128, 128, 30));
    glyph(c, gear);
    c.fill(ring(circle(128, 128, 30), 6), pal::navy);
    return c;
}

Canvas shop() {
    Canvas c(256, 256);
    Shape handle = ring(roundRect(88, 38, 80, 100, 40), 14);
    Shape bag = roundPolygon({{48, 96}, {208, 96}, {220, 228}, {36, 228}}, 16);
    // The loop is cut at y 110 and the bag starts at 96, so the bag drawn next hides the cut ends.
    glyph(c, intersect(handle, rect(0, 0, 256, 110)));
    glyph(c, bag, pal::yellow);
    // Shades the bag again in deep yellow, over the pale grey that glyph() has just put on it.
    c.innerShade(bag, -5, -7, pal::yellowDeep);
    c.fill(circle(96, 128, 8), pal::navy);
    c.fill(circle(160, 128, 8), pal::navy);
    Shape s = star(128, 176, 30, 14, 5);
    c.fill(s, pal::white);
    return c;
}

Canvas closeX() {
    Canvas c(256, 256);
    glyph(c, unite(line({64, 64}, {192, 192}, 46), line({192, 64}, {64, 192}, 46)));
    return c;
}

// Leaving the game: a door standing open in its frame, an arrow walking out of it.
Canvas exitDoor() {
    Canvas c(256, 256);
    Shape frame = ring(roundRect(46, 34, 120, 190, 12), 18);
    glyph(c, frame);
    Shape leaf = roundPolygon({{64, 52}, {126, 70}, {126, 238}, {64, 206}}, 8);
    // Repeats the steps of glyph() by hand so that the shading can be deep yellow from the start.
    c.shadow(leaf, 0, 7, 6, kShadow);
    c.fill(grow(leaf, pal::outline + 1), pal::navy);
    c.fill(leaf, pal::yellow);
    c.innerShade(leaf, -5, -7, pal::yellowDeep);
    c.fill(circle(112, 146, 8), pal::navy);
    Shape arrow = roundPolygon({{132, 112}, {178, 112}, {178, 84}, {230, 128}, {178, 172}, {178, 144}, {132, 144}}, 6);
    // The arrow comes last because it starts at x 132, within the frame, and has to pass over it.
    glyph(c, arrow);
    return c;
}

Canvas back() {
    Canvas c(256, 256);
    Shape a = roundPolygon({{30, 128}, {118, 44}, {118, 94}, {218, 94}, {218, 162}, {118, 162}, {118, 212}}, 10);
    glyph(c, a);
    return c;
}

Canvas taskList() {
    Canvas c(256, 256);
    Shape board = roundRect(46, 34, 164, 202, 20);
    c.shadow(board, 0, 7, 6, kShadow);
    cartoon(c, {part(board, pal::wood, -0.15f), part(roundRect(62, 54, 132, 166, 10), pal::white, -0.05f),
                part(roundRect(92, 20, 72, 38, 12), pal::greyDeep, -0.2f)});
    for (int i = 0; i < 3; ++i) {
        // Rows sit at y 90, 134 and 178. The first two are ticked; the third has an empty box and
        // a shorter bar, 50 against 66, so the list looks half done.
        float y = 90 + i * 44.0f;
        Shape box = roundRect(76, y - 14, 28, 28, 7);
        c.outlined(box, i < 2 ? pal::green : pal::white, pal::navy, 3.5f);
        if (i < 2) c.fill(polyline({{82, y}, {88, y + 7}, {99, y - 7}}, 5), pal::white);
        c.fill(roundRect(114, y - 6, i == 2 ? 50 : 66, 12, 6), pal::navySoft);
    }
    return c;
}

Canvas share() {
    Canvas c(256, 256);
    V2 a{70, 128}, b{180, 62}, d{180, 194};
    Shape links = unite(line(a, b, 22), line(a, d, 22));
    Shape dots = unite({circle(a.x, a.y, 38), circle(b.x, b.y, 38), circle(d.x, d.y, 38)});
    // Links and dots are joined before the call; drawn one by one, each would get a rim of its own
    // and the lines would look cut off at the dots.
    glyph(c, unite(links, dots));
    return c;
}

}  // namespace

// The glyphs are split over two jobs, and within a job they are drawn and written in turn.
void addUiGlyphs(std::vector<Job>& jobs) {
    jobs.push_back([](Output& o) {
        o.png("UI/Pause", pause());
        o.png("UI/Settings", settings());
        o.png("UI/Shop", shop());
        o.png("UI/Close", closeX());
        o.png("UI/ExitDoor", exitDoor());
    });
    jobs.push_back([](Output& o) {
        o.png("UI/Back", back());
        o.png("UI/TaskList", taskList());
        o.png("UI/Share", share());
    });
}

}  // namespace ag
