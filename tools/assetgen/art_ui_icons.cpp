// Small UI pictures: coin, lock, stars, tablet, mail, badges, joystick, eyes, bucket, gift.
#include <cmath>

#include "art.h"
#include "generators.h"

namespace ag {

namespace {

constexpr float kPi = 3.14159265f;
// Each icon's own translucent drop shadow is painted before the artwork, so later opaque fills
// cover all of it except the soft part that shows beyond the edge.
const Color kShadow = withAlpha(pal::navy, 0.25f);

Canvas coin() {
    Canvas c(256, 256);
    // The face sits 4 px above the rim's centre, so the rim shows 12 px at the top and 20 px at
    // the bottom, which gives the coin thickness.
    Shape rim = circle(128, 124, 104), face = circle(128, 120, 88);
    c.shadow(rim, 0, 8, 10, kShadow);
    c.outlined(rim, pal::yellowDeep, pal::navy, pal::outline);
    c.fill(face, radial({100, 90}, 130, hex(0xFFE07A), pal::yellow));
    c.stroke(circle(128, 120, 70), 6, pal::yellowDeep);
    Shape s = star(128, 122, 44, 20, 5);
    // The same star is filled twice; the darker copy, 4 px lower, has to go first so that only its
    // lower edge stays visible.
    c.fill(translate(s, 0, 4), pal::yellowDeep);
    c.fill(s, hex(0xFFE9A3));
    gloss(c, face, 0.4f);
    sparkle(c, 200, 48, 22);
    return c;
}

Canvas lock() {
    Canvas c(256, 256);
    // The cut-out reaches y 204 while the outer shape ends at 188, so the bottom is open and two
    // legs 26 px wide remain. The legs end well inside the body, which starts at y 108.
    Shape shackle = subtract(roundRect(70, 28, 116, 160, 58), roundRect(96, 54, 64, 150, 32));
    Shape body = roundRect(48, 108, 160, 124, 28);
    c.shadow(body, 0, 8, 10, kShadow);
    cartoon(c, {part(shackle, pal::grey, -0.2f), part(body, pal::yellow, -0.15f)});
    // The keyhole is a round hole joined to a slot that widens from 16 px at the top to 28 px at
    // the bottom.
    Shape hole = unite(circle(128, 158, 17), roundPolygon({{120, 160}, {136, 160}, {142, 204}, {114, 204}}, 4));
    c.fill(hole, pal::navy);
    gloss(c, body, 0.4f);
    return c;
}

// Walks ten vertices 36 degrees apart, alternating outer and inner radius. It starts at -90
// degrees, which points up because y grows downwards. For starPoints(128, 138, 112, 54), vertex 0
// is (128, 26) and vertex 1, at -54 degrees on the inner radius, is about (159.7, 94.3).
std::vector<V2> starPoints(float cx, float cy, float outer, float inner) {
    std::vector<V2> v;
    for (int i = 0; i < 10; ++i) {
        float a = (-90 + i * 36.0f) * kPi / 180.0f;
        float r = (i % 2 == 0) ? outer : inner;
        v.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return v;
}

// Both states use one outline, so swapping the filled picture for the empty one doesn't move the
// star. The centre is at y 138 because a five-pointed star reaches less far down than up: before
// rounding it spans about 26 to 229, which is centred in 256.
Canvas starIcon(bool filled) {
    Canvas c(256, 256);
    Shape s = roundPolygon(starPoints(128, 138, 112, 54), 12);
    c.shadow(s, 0, 8, 10, kShadow);
    if (filled) {
        cartoon(c, {{s, radial({110, 100}, 140, hex(0xFFE07A), pal::yellow), pal::yellowDeep, 0}}, pal::outline, -8,
                -10);
        gloss(c, s, 0.45f);
    } else {
        cartoon(c, {{s, solid(hex(0xDCE2EA)), hex(0xC3CBD7), 0}}, pal::outline, -8, -10);
    }
    return c;
}

Canvas tablet() {
    Canvas c(256, 256);
    Shape body = roundRect(26, 44, 204, 168, 28);
    c.shadow(body, 0, 8, 10, kShadow);
    c.outlined(body, pal::navySoft, pal::navy, pal::outline);
    Shape screen = roundRect(44, 60, 168, 136, 14);
    // The gradient's end points are the top and bottom of the screen (60 and 60 + 136 = 196), so
    // they must change along with the rectangle.
    c.fill(screen, linear({0, 60}, hex(0x7EE0D6), {0, 196}, pal::teal));
    const Color tiles[4] = {pal::yellow, pal::coral, pal::cream, pal::green};
    for (int i = 0; i < 4; ++i) {
        const int column = i % 2, row = i / 2;
        // Columns start at x 62 and 132, rows at y 74 and 132. With tiles of 58 x 46 that leaves
        // 12 px between neighbours in both directions.
        float x = 62 + column * 70.0f, y = 74 + row * 58.0f;
        Shape t = roundRect(x, y, 58, 46, 10);
        c.outlined(t, tiles[i], pal::navy, 3.5f);
    }
    // The button lies in the strip of body between the screen's right edge at 212 and the tablet's
    // edge at 230.
    c.fill(circle(220, 128, 5), hex(0x8090B8));
    gloss(c, screen, 0.25f);
    return c;
}

Canvas email() {
    Canvas c(256, 256);
    Shape env = roundRect(26, 58, 204, 144, 20);
    c.shadow(env, 0, 8, 10, kShadow);
    c.outlined(env, pal::white, pal::navy, pal::outline);
    // Clipping to the envelope keeps the triangle's sharp corners from sticking out past the
    // rounded ones. The flap below is clipped for the same reason, and is filled later so that its
    // tip at y 148 lies over this triangle's tip at y 120.
    c.fill(intersect(env, polygon({{26, 202}, {128, 120}, {230, 202}})), pal::creamDeep);
    c.fill(polyline({{30, 200}, {112, 134}}, 5), withAlpha(pal::navy, 0.5f));
    c.fill(polyline({{226, 200}, {144, 134}}, 5), withAlpha(pal::navy, 0.5f));
    Shape flap = intersect(env, polygon({{26, 58}, {230, 58}, {128, 148}}));
    c.fill(flap, pal::cream);
    c.fill(polyline({{34, 64}, {128, 146}, {222, 64}}, 6), pal::navy);
    // The heart goes on after the flap and its seam, since it has to cover the point where the
    // seam lines meet.
    Shape h = heart(128, 142, 58);
    c.outlined(h, pal::coral, pal::navy, 4);
    c.fill(circle(114, 128, 6), withAlpha(pal::white, 0.7f));
    return c;
}

Canvas badge() {
    Canvas c(128, 128);
    Shape outer = circle(64, 64, 56), inner = circle(64, 64, 46);
    // Three discs are stacked from large to small: navy at radius 60, white at 56 and red at 46.
    // That leaves a 4 px outline and a 10 px white ring, and any other order would hide the
    // smaller discs.
    c.fill(grow(outer, 4), pal::navy);
    c.fill(outer, pal::white);
    c.fill(inner, radial({52, 48}, 70, hex(0xFF7A7A), hex(0xE8394B)));
    gloss(c, inner, 0.35f);
    return c;
}

Canvas pointerArrow() {
    Canvas c(256, 256);
    // The points run clockwise from the top left of the shaft. The shaft is 72 px wide, the head
    // 180 px, and the tip points down at y 234, where the gradient below also ends.
    Shape a = roundPolygon({{92, 20}, {164, 20}, {164, 118}, {218, 118}, {128, 234}, {38, 118}, {92, 118}}, 12);
    c.shadow(a, 0, 8, 10, kShadow);
    cartoon(c, {{a, linear({0, 20}, hex(0xFFE07A), {0, 234}, pal::yellow), pal::yellowDeep, 0}});
    gloss(c, a, 0.35f);
    return c;
}

Canvas joystickBg() {
    Canvas c(256, 256);
    Shape disc = circle(128, 128, 120);
    c.fill(disc, withAlpha(pal::white, 0.22f));
    // A dark rim on both sides of the white ring, so it shows on pale floors as on dark ones.
    c.stroke(circle(128, 128, 121), 5, withAlpha(pal::navy, 0.8f));
    c.stroke(circle(128, 128, 110), 3, withAlpha(pal::navy, 0.55f));
    // The white ring is stroked after both dark ones, so white stays on top wherever they meet.
    c.stroke(circle(128, 128, 116), 7, withAlpha(pal::white, 0.85f));
    for (int i = 0; i < 4; ++i) {
        std::vector<V2> tri = {{128, 22}, {146, 44}, {110, 44}};
        // One upward triangle is turned about the centre in quarter turns, which puts an arrow at
        // the top, the bottom and both sides.
        Shape t = roundPolygon(rotated(tri, {128, 128}, i * 90.0f), 4);
        c.fill(t, withAlpha(pal::white, 0.85f));
    }
    return c;
}

Canvas joystickHandle() {
    Canvas c(128, 128);
    // The knob's centre is 2 px above the middle of the canvas to leave room for the shadow that
    // falls below it.
    Shape knob = circle(64, 62, 50);
    c.shadow(knob, 0, 5, 6, kShadow);
    c.outlined(knob, radial({50, 44}, 70, pal::white, hex(0xE3E9F1)), pal::navy, 4);
    c.stroke(circle(64, 62, 32), 4, withAlpha(pal::grey, 0.7f));
    gloss(c, knob, 0.6f);
    return c;
}

// The overlap of two circles of radius 150 whose centres lie 98 px below and above the middle. The
// lens runs from y 76 to 180, and its corners are about 114 px either side of x 128.
Shape eyeShape() { return intersect(circle(128, 226, 150), circle(128, 30, 150)); }

Canvas eyeOpen() {
    Canvas c(256, 256);
    Shape eye = eyeShape();
    c.outlined(eye, pal::white, pal::navy, pal::outline + 1);
    c.fill(intersect(eye, circle(128, 128, 46)), pal::teal);
    c.fill(circle(128, 128, 22), pal::navy);
    c.fill(circle(142, 114, 10), pal::white);
    return c;
}

Canvas eyeClosed() {
    Canvas c(256, 256);
    auto lid = bezierPoints({24, 120}, {128, 200}, {232, 120}, 30);
    c.fill(polyline(lid, 16), pal::navy);
    for (float t : {0.2f, 0.4f, 0.6f, 0.8f}) {
        // The curve is sampled in 30 steps, so the lashes start at points 6, 12, 18 and 24.
        // Changing the step count means changing this factor too, or the index could run past the
        // end.
        V2 p = lid[size_t(t * 30)];
        // Lashes fan outwards in proportion to their distance from the middle: one rooted 60 px
        // left of x 128 ends 10.8 px further left and 34 px lower.
        V2 out{p.x + (p.x - 128) * 0.18f, p.y + 34};
        c.fill(line(p, out, 12), pal::navy);
    }
    return c;
}

Canvas check() {
    Canvas c(128, 128);
    Shape tick = polyline({{26, 66}, {52, 92}, {102, 36}}, 20);
    c.fill(grow(tick, 5), pal::navy);
    c.fill(tick, pal::green);
    // The highlight follows only the short left arm of the tick.
    c.fill(polyline({{30, 64}, {52, 86}}, 5), withAlpha(pal::white, 0.5f));
    return c;
}

Canvas toggleBg() {
    Canvas c(128, 128);
    Shape box = roundRect(12, 12, 104, 104, 24);
    c.outlined(box, pal::white, pal::navy, 6);
    // The shade falls in an 8 px band inside the top edge, which makes the box look sunken.
    c.innerShade(box, 0, 8, hex(0xE6EAF0));
    return c;
}

Canvas bucket() {
    Canvas c(256, 256);
    // The rectangle stops at the ring's centre line, y 112, and so keeps only the upper half as a
    // handle. The cut ends fall within the height of the rim, 88 to 116.
    Shape handle = intersect(ring(circle(128, 112, 88), 10), rect(20, 0, 216, 112));
    Shape body = roundPolygon({{54, 100}, {202, 100}, {184, 232}, {72, 232}}, 12);
    Shape rim = roundRect(42, 88, 172, 28, 14);
    // Three overlapping blobs form the heap, and a 20 px line with a round end makes a drip down
    // over the rim. Uniting them gives one shape with no edges between the pieces.
    Shape plaster = unite({circle(92, 86, 28), circle(128, 72, 34), circle(166, 84, 28),
                           line({150, 100}, {150, 140}, 20), circle(150, 140, 10)});
    c.shadow(body, 0, 8, 10, kShadow);
    cartoon(c, {part(handle, pal::greyDeep, 0), part(body, pal::teal, -0.15f), part(rim, hex(0x5ED6CA), -0.15f),
                part(plaster, pal::white, -0.06f)});
    Shape label = roundRect(86, 152, 84, 48, 10);
    c.outlined(label, pal::cream, pal::navy, 3.5f);
    c.fill(roundRect(100, 168, 56, 8, 4), pal::navySoft);
    c.fill(roundRect(100, 182, 38, 7, 3.5f), withAlpha(pal::navySoft, 0.6f));
    gloss(c, body, 0.25f);
    return c;
}

Canvas gift() {
    Canvas c(256, 256);
    Shape box = roundRect(48, 118, 160, 112, 14), lid = roundRect(36, 92, 184, 40, 12);
    // The bow's loops mirror each other about x 128: their centres are 30 px to either side and
    // their angles are opposite.
    Shape loopL = rotate(ellipse(98, 70, 34, 20), 98, 70, 25), loopR = rotate(ellipse(158, 70, 34, 20), 158, 70, -25);
    c.shadow(box, 0, 8, 10, kShadow);
    cartoon(c, {part(loopL, pal::yellow, -0.15f), part(loopR, pal::yellow, -0.15f), part(box, pal::coral, -0.15f),
                part(lid, hex(0xFF8585), -0.15f), part(rect(114, 92, 28, 138), pal::yellow, -0.1f, 0),
                part(circle(128, 84, 16), pal::yellowDeep, 0)});
    // The ribbon's edge is stroked separately, on the same rectangle as the ribbon itself. It runs
    // from the lid's top at y 92 to the box's bottom at 230.
    c.stroke(roundRect(114, 92, 28, 138, 0), 3.5f, pal::navy);
    gloss(c, lid, 0.4f);
    sparkle(c, 216, 52, 18);
    sparkle(c, 36, 60, 12);
    return c;
}

// Needs the fonts because its label is drawn as text; the other icons here are built from shapes
// alone.
Canvas video(const Fonts& f) {
    Canvas c(256, 256);
    Shape screen = roundRect(24, 62, 208, 150, 30);
    c.shadow(screen, 0, 8, 10, kShadow);
    cartoon(c, {{screen, linear({0, 62}, hex(0xFF8A8A), {0, 212}, pal::coralDeep), shade(pal::coral, -0.2f), 0}});
    Shape play = roundPolygon({{104, 98}, {168, 137}, {104, 176}}, 8);
    c.outlined(play, pal::white, pal::navy, 4);
    // The tag turns about its own centre, (202, 52), which is also the point given to the text.
    // Tilted and outlined, it still ends inside the 256 px canvas, with only a few pixels to
    // spare.
    Shape tag = rotate(roundRect(160, 26, 84, 52, 16), 202, 52, 10);
    c.outlined(tag, pal::yellow, pal::navy, 5);
    TextStyle st;
    st.px = 34;
    st.fill = solid(pal::navy);
    drawText(c, f.bold, "AD", 202, 52, st);
    gloss(c, screen, 0.3f);
    return c;
}

Canvas field() {
    Canvas c(256, 256);
    // The blur can't enlarge the mask, so the margin has to hold the whole glow. A blur of 10 runs
    // three box passes of radius 5 and spreads 15 px; the 14 here plus the 2 that ofShape adds
    // makes 16.
    Mask glow = Mask::ofShape(ring(circle(128, 128, 104), 10), 14);
    glow.blur(10);
    c.fillMask(glow, withAlpha(pal::white, 0.5f));
    c.fill(ring(circle(128, 128, 104), 6), withAlpha(pal::white, 0.9f));
    c.fill(circle(128, 128, 104), withAlpha(pal::white, 0.08f));
    return c;
}

Canvas crosshair() {
    Canvas c(64, 64);
    c.shadow(circle(32, 32, 11), 0, 2, 4, withAlpha(pal::navy, 0.35f));
    c.outlined(circle(32, 32, 10), pal::white, withAlpha(pal::navy, 0.8f), 3);
    return c;
}

}  // namespace

// Only registers the work: pictures are drawn when a job runs and receives its Output. The lambdas
// capture nothing and every icon starts from a fresh canvas, so no picture depends on another. The
// strings name the outputs, so renaming one changes what gets written.
void addUiIcons(std::vector<Job>& jobs) {
    jobs.push_back([](Output& o) {
        o.png("UI/Coin", coin());
        o.png("UI/Lock", lock());
        o.png("UI/Star", starIcon(true));
        o.png("UI/StarEmpty", starIcon(false));
        o.png("UI/Tablet", tablet());
        o.png("UI/Email", email());
        o.png("UI/Badge", badge());
    });
    jobs.push_back([](Output& o) {
        o.png("UI/PointerArrow", pointerArrow());
        o.png("UI/JoystickBg", joystickBg());
        o.png("UI/JoystickHandle", joystickHandle());
        o.png("UI/EyeOpen", eyeOpen());
        o.png("UI/EyeClosed", eyeClosed());
        o.png("UI/Check", check());
        o.png("UI/ToggleBg", toggleBg());
    });
    jobs.push_back([](Output& o) {
        o.png("UI/Bucket", bucket());
        o.png("UI/Gift", gift());
        o.png("UI/Video", video(o.fonts()));
        o.png("UI/Field", field());
        o.png("UI/Crosshair", crosshair());
    });
}

}  // namespace ag
