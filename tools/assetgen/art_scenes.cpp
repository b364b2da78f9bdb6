// The title art and the two full-screen backdrops: a cosy house outside and a living room.
#include <cmath>

#include "art.h"
#include "generators.h"
#include "noise.h"

namespace ag {

namespace {

// Line width of the two 1920x1080 scenes, also used for the stroke round the gable window. The
// flower boxes pass 5 and the fence 6 to look finer, and the logo picks its own 10 and 8.
constexpr float kLine = 8;

// The point (x, y) is the centre of the left puff, not of the cloud. Offsets and radii all scale
// with s, so the shape reaches from x - 60s to x + 208s and from y - 106s to y + 60s.
Shape cloud(float x, float y, float s) {
    return unite({circle(x, y, 60 * s), circle(x + 70 * s, y - 30 * s, 76 * s), circle(x + 150 * s, y, 58 * s),
                  roundRect(x - 40 * s, y, 230 * s, 50 * s, 25 * s)});
}

// Everything is measured upwards from ground, the y of the trunk's foot. The crown tops out at 345
// * s above it, so s = 1.1 on ground 860 reaches up to about y 480.
void tree(Canvas& c, float x, float ground, float s, Color leaves) {
    cartoon(c,
            {part(roundRect(x - 18 * s, ground - 160 * s, 36 * s, 160 * s, 10 * s), pal::woodDeep, 0),
             part(unite({circle(x, ground - 250 * s, 95 * s), circle(x - 70 * s, ground - 190 * s, 70 * s),
                         circle(x + 70 * s, ground - 190 * s, 70 * s)}),
                  leaves, -0.12f)},
            kLine, -12, -14);
}

// (x, y) is the top left corner of the white frame. Border, bars and glint are fixed pixel sizes
// that do not follow w and h: a 150x130 window keeps a 122x102 pane.
void window(Canvas& c, float x, float y, float w, float h, Color glass) {
    cartoon(
        c,
        {part(roundRect(x, y, w, h, 14), pal::white, 0), part(roundRect(x + 14, y + 14, w - 28, h - 28, 8), glass, 0)},
        kLine);
    // Half the bar's width of 10 is taken off to centre it. The bars go over the glass, so they
    // must come after the cartoon call.
    c.fill(rect(x + w / 2 - 5, y + 14, 10, h - 28), pal::white);
    c.fill(rect(x + 14, y + h / 2 - 5, w - 28, 10), pal::white);
    // The glint crosses the bars, but half-clear white over white changes nothing, so it shows on
    // the glass alone.
    c.fill(polygon({{x + 22, y + 60}, {x + 60, y + 22}, {x + 80, y + 22}, {x + 22, y + 80}}),
           withAlpha(pal::white, 0.5f));
}

// Painted from far to near, as each fill covers what lies under it: sky, sun, clouds, hills,
// grass, trees, house, bushes, fence. Moving a block changes what stands in front of what.
Canvas loading() {
    Canvas c(1920, 1080);
    c.paintAll(linear({0, 0}, hex(0x79C8F5), {0, 820}, hex(0xFFF1DA)));
    // The glow is a blurred disc tinted as a mask; the sharp sun of radius 105 then covers its
    // middle and leaves only a halo.
    Mask glow = Mask::ofShape(circle(1580, 230, 150), 120);
    glow.blur(70);
    c.fillMask(glow, withAlpha(hex(0xFFF3B0), 0.8f));
    c.fill(circle(1580, 230, 105), pal::yellow);
    // Only the first entry names std::tuple, and the loop takes its type from that one, so its
    // numbers need the f suffix.
    for (auto [x, y, s] :
         {std::tuple{180.0f, 200.0f, 1.0f}, {1180.0f, 140.0f, 0.8f}, {620.0f, 300.0f, 0.6f}, {1700.0f, 470.0f, 0.7f}})
        c.fill(cloud(x, y, s), withAlpha(pal::white, 0.92f));
    // Both hills crest at y 640 (900 - 260 and 920 - 280). Their lower halves vanish under the
    // grass, which starts at 820 and so has to be painted after them.
    c.fill(ellipse(400, 900, 700, 260), hex(0xA8DDB5));
    c.fill(ellipse(1600, 920, 800, 280), hex(0x9AD6A8));
    c.fill(rect(0, 820, 1920, 260), linear({0, 820}, hex(0x7DD18A), {0, 1080}, pal::greenDeep));
    // Garden path from the door to the viewer.
    c.fill(polygon({{930, 830}, {990, 830}, {1140, 1080}, {780, 1080}}), hex(0xF6E3C4));
    tree(c, 330, 860, 1.1f, pal::green);
    tree(c, 1640, 870, 1.25f, hex(0x5CBF6B));
    // The chimney's foot at y 390 lies below the roof slope, which passes about y 325 to 377
    // there, so the roof listed later hides the cut end.
    Shape chimney = rect(1110, 250, 64, 140);
    // The walls start at 440 and the roof ends at 470; those 30 pixels of overlap hide the rounded
    // top corners of the walls.
    Shape body = roundRect(700, 440, 520, 400, 16);
    Shape roof = roundPolygon({{630, 470}, {960, 205}, {1290, 470}}, 20);
    cartoon(c,
            {part(chimney, pal::coralDeep, -0.15f), part(body, hex(0xFFE9C9), -0.08f), part(roof, pal::coral, -0.15f)},
            kLine, -16, -18);
    window(c, 740, 520, 150, 130, hex(0xFFE49A));
    window(c, 1030, 520, 150, 130, hex(0xFFE49A));
    // The radii are tied together: 46 for the pane plus 14 of white gives the 60 at which the navy
    // stroke runs.
    c.outlined(circle(960, 370, 46), hex(0xFFE49A), pal::white, 14);
    c.stroke(circle(960, 370, 60), kLine, pal::navy);
    // A corner radius of 55 is half the width of 110, which makes the top a round arch. The added
    // rect squares off the bottom corners again.
    cartoon(c, {part(unite(roundRect(905, 640, 110, 200, 55), rect(905, 740, 110, 100)), pal::teal, -0.15f)}, kLine);
    c.fill(circle(990, 750, 9), pal::yellow);
    // These are the left edges of the two window() calls above and must move with them. Each box
    // is 162 wide, 6 more than the window on either side.
    for (float x : {740.0f, 1030.0f}) {
        cartoon(c, {part(roundRect(x - 6, 658, 162, 30, 8), pal::wood, -0.15f)}, 5);
        for (int i = 0; i < 5; ++i) {
            float fx = x + 14 + i * 32.0f;
            c.outlined(circle(fx, 650, 13), i % 2 ? pal::coral : pal::pink, pal::navy, 4);
            c.fill(circle(fx, 650, 5), pal::yellow);
        }
    }
    // The bushes hide the foot of the walls at y 840, yet leave the door clear: the inner ones end
    // at x 816 and begin again at 1104.
    for (float x : {680.0f, 760.0f, 1160.0f, 1240.0f})
        cartoon(c, {part(circle(x, 830, 56), hex(0x57B866), -0.12f)}, kLine);
    // Picket fence either side of the path.
    for (int side = 0; side < 2; ++side) {
        // The two rails stop at 620 and start again at 1300, which keeps the path open between
        // them.
        float x0 = side ? 1300 : 40, x1 = side ? 1880 : 620;
        // The rail is first in the list and the pickets follow, and one cartoon call draws the
        // side as a whole.
        std::vector<Part> fence = {part(rect(x0, 900, x1 - x0, 18), pal::white, 0)};
        for (float x = x0 + 10; x < x1 - 20; x += 60)
            fence.push_back(part(roundPolygon({{x, 990}, {x, 880}, {x + 18, 862}, {x + 36, 880}, {x + 36, 990}}, 4),
                                 pal::white, -0.06f));
        cartoon(c, fence, 6);
    }
    return c;
}

// Wall and floor come first, then the furniture from back to front. The vignette is last because
// it has to tint everything below it.
Canvas menuBg() {
    Canvas c(1920, 1080);
    c.paintAll(linear({0, 0}, hex(0xCDEFEA), {0, 800}, hex(0xB7E6DF)));
    for (float x = 0; x < 1920; x += 160) c.fill(rect(x, 0, 70, 800), withAlpha(pal::white, 0.16f));
    c.fill(rect(0, 800, 1920, 280), hex(0xE3AE74));
    // Boards are 56 high, so the 280 pixels of floor hold exactly five rows, the same five that
    // the joint loop below steps through.
    for (float y = 800; y < 1080; y += 56) c.fill(rect(0, y, 1920, 4), withAlpha(pal::woodDeep, 0.5f));
    // The shift (r * 290) % 480 gives 0, 290, 100, 390 and 200, so joints in neighbouring rows
    // never line up.
    for (int r = 0; r < 5; ++r)
        for (float x = float((r * 290) % 480); x < 1920; x += 480)
            c.fill(rect(x, 800 + r * 56.0f, 4, 56), withAlpha(pal::woodDeep, 0.4f));
    // The skirting board covers the seam between wall and floor at y 800, and must therefore
    // follow both.
    c.fill(rect(0, 780, 1920, 34), pal::white);
    c.fill(rect(0, 812, 1920, 5), withAlpha(pal::navy, 0.2f));
    // Window with curtains on the left.
    cartoon(c, {part(roundRect(170, 170, 420, 440, 18), pal::white, 0)}, kLine);
    c.fill(roundRect(192, 192, 376, 396, 10), linear({0, 192}, hex(0x79C8F5), {0, 588}, hex(0xDFF4FF)));
    c.fill(cloud(250, 330, 0.5f), pal::white);
    c.fill(rect(375, 192, 10, 396), pal::white);
    c.fill(rect(192, 385, 376, 10), pal::white);
    // The curtains mirror each other about x 380, the middle of the window. Both are 100 wide at
    // the top and 40 at the hem: the left hem spans 170 to 210, the right one 550 to 590.
    for (int side = 0; side < 2; ++side) {
        float x = side ? 540 : 120;
        Shape curtain = roundPolygon(
            {{x, 140}, {x + 100, 140}, {x + 90 - side * 40.0f, 660}, {x + 10 + (1 - side) * 40.0f, 660}}, 12);
        cartoon(c, {part(curtain, pal::coral, -0.15f)}, kLine);
    }
    // The rod covers y 120 to 148 and so hides the curtain tops at 140.
    cartoon(c, {part(roundRect(90, 120, 580, 28, 14), pal::woodDeep, 0)}, kLine);
    // Frames above the sofa.
    cartoon(c,
            {part(roundRect(1060, 200, 220, 170, 12), pal::wood, 0),
             part(roundRect(1320, 240, 160, 130, 12), pal::wood, 0)},
            kLine);
    c.fill(roundRect(1078, 218, 184, 134, 6), hex(0xFFF1DA));
    // Nothing clips this hill to the picture, so its corners are set to the picture's own edges:
    // 1078, 1262 and the bottom at 218 + 134 = 352.
    c.fill(polygon({{1078, 352}, {1140, 270}, {1190, 320}, {1220, 290}, {1262, 352}}), pal::green);
    c.fill(circle(1220, 250, 20), pal::yellow);
    c.fill(roundRect(1338, 258, 124, 94, 6), hex(0xFFE0E8));
    c.fill(heart(1400, 310, 60), pal::coral);
    // Rug, sofa, lamp, plant.
    c.fill(ellipse(1260, 930, 520, 90), pal::cream);
    c.fill(ring(ellipse(1260, 930, 470, 70), 14), withAlpha(pal::teal, 0.7f));
    // The shadow has to fall on the rug and lie under the sofa, hence its place between the two.
    groundShadow(c, 1270, 840, 430, 30, 0.25f);
    cartoon(c,
            {part(roundRect(900, 500, 740, 250, 60), pal::purple, -0.12f),
             part(roundRect(860, 620, 820, 200, 50), hex(0xAB8FFF), -0.12f),
             part(roundRect(830, 600, 130, 230, 55), pal::purple, -0.12f),
             part(roundRect(1580, 600, 130, 230, 55), pal::purple, -0.12f),
             part(roundRect(1000, 560, 180, 130, 40), pal::yellow, -0.12f),
             part(roundRect(1360, 560, 180, 130, 40), pal::coral, -0.12f),
             part(roundRect(900, 820, 40, 40, 10), pal::woodDeep, 0),
             part(roundRect(1600, 820, 40, 40, 10), pal::woodDeep, 0)},
            kLine, -14, -16);
    cartoon(
        c,
        {part(roundRect(1776, 380, 16, 430, 8), pal::greyDeep, 0), part(ellipse(1784, 820, 60, 16), pal::greyDeep, 0),
         part(roundPolygon({{1700, 380}, {1868, 380}, {1830, 260}, {1738, 260}}, 12), pal::yellow, -0.12f)},
        kLine);
    std::vector<Part> plant;
    for (int i = 0; i < 7; ++i) {
        // Seven copies of one upright leaf are fanned from -70 to 68 degrees. They turn about
        // (400, 740), close to the leaf's lower tip, so the tips stay gathered inside the pot.
        float a = -70 + i * 23.0f;
        plant.push_back(part(rotate(ellipse(400, 640, 34, 110), 400, 740, a), i % 2 ? pal::green : pal::greenDeep, 0));
    }
    // The pot joins the list last so that it covers the leaf ends below its rim at y 720.
    plant.push_back(part(roundPolygon({{320, 720}, {480, 720}, {456, 860}, {344, 860}}, 14), pal::teal, -0.15f));
    cartoon(c, plant, kLine);
    // Soft vignette keeps the middle calm under the menu.
    c.paintAll([](float x, float y) {
        // The squared distance is scaled per axis and stays clear up to 0.35. In a corner it is
        // about 0.76 + 0.46 = 1.22, which gives an alpha near 0.30; the middle gets 0.
        float dx = (x - 960) / 1100, dy = (y - 540) / 800;
        return withAlpha(pal::navy, clamp01((dx * dx + dy * dy) - 0.35f) * 0.35f);
    });
    return c;
}

// The only one of the three that draws text, so it needs the fonts; its job fetches them from the
// Output when it runs.
Canvas logo(const Fonts& f) {
    Canvas c(1024, 512);
    // Roof over the name, with a chimney and a sparkle: a house made new.
    Shape roof = polyline({{250, 190}, {512, 40}, {774, 190}}, 44);
    cartoon(c, {part(rect(660, 70, 46, 90), pal::coralDeep, 0), part(roof, pal::coral, -0.15f)}, 10);
    c.fill(polyline({{300, 172}, {512, 52}}, 8), withAlpha(pal::white, 0.4f));
    cartoon(c, {part(roundRect(470, 120, 84, 84, 14), hex(0xFFE49A), 0)}, 8);
    c.fill(rect(508, 124, 8, 76), pal::navy);
    c.fill(rect(474, 158, 76, 8), pal::navy);
    TextStyle st;
    st.px = f.bold.fit("Renovara", 860, 190);
    st.fill = linear({0, 230}, hex(0xFFE07A), {0, 350}, pal::orange);
    st.rim = pal::navy;
    st.rimWidth = 14;
    st.shadow = withAlpha(pal::navy, 0.35f);
    st.shadowDrop = 12;
    drawText(c, f.bold, "Renovara", 512, 290, st);
    // Same text, size and anchor as the drawText call, so the mask lands on the letters. Only rows
    // above y 262 get any white, which lights the upper part of the name.
    Mask shine = f.bold.mask("Renovara", st.px, 512, 290);
    c.fillMask(shine, [](float, float y) { return withAlpha(pal::white, y < 262 ? 0.35f : 0.0f); });
    // The tag is centred on (740, 427), which is both its pivot and the anchor of the "3D" text.
    // Move all three together.
    Shape tag = rotate(roundRect(640, 372, 200, 110, 28), 740, 427, -8);
    c.shadow(tag, 0, 8, 8, withAlpha(pal::navy, 0.35f));
    cartoon(c, {part(tag, pal::teal, -0.15f)}, 10);
    TextStyle t3;
    t3.px = 84;
    t3.fill = solid(pal::white);
    t3.rim = pal::navy;
    t3.rimWidth = 7;
    drawText(c, f.bold, "3D", 740, 427, t3);
    sparkle(c, 870, 120, 34);
    sparkle(c, 150, 160, 24);
    sparkle(c, 930, 210, 16, pal::yellow);
    for (auto [x, y, r] : {std::tuple{120.0f, 400.0f, 26.0f}, {170.0f, 450.0f, 16.0f}, {200.0f, 392.0f, 11.0f}}) {
        c.fill(grow(circle(x, y, r), 4), pal::navy);
        c.fill(circle(x, y, r), radial({x - r * 0.3f, y - r * 0.3f}, r * 1.2f, pal::white, hex(0xBFE7FF)));
    }
    return c;
}

}  // namespace

// Nothing is drawn here. Each picture is its own job, and its canvas exists only while that job
// runs.
void addScenes(std::vector<Job>& jobs) {
    jobs.push_back([](Output& o) { o.png("UI/Loading", loading()); });
    jobs.push_back([](Output& o) { o.png("UI/MenuBg", menuBg()); });
    jobs.push_back([](Output& o) { o.png("UI/Logo", logo(o.fonts())); });
}

}  // namespace ag
