// Portraits of the clients who send job e-mails: round, friendly, each one different.
#include <string>

#include "art.h"
#include "generators.h"

namespace ag {

namespace {

// The style is used twice in portrait(): for hair behind the head and for hair in front of it. The
// switch there has no default, so a new style without a case leaves the front of the head bare.
enum class Hair { Short, Long, Bun, Curly, Beard, Cap };

// kPeople fills this by position, and four neighbouring fields share one type, so reordering them
// would swap colours without an error.
struct Person {
    Color bg, skin, hair, shirt;
    Hair style;
    bool glasses;
};

// The row number becomes the number in the file name, Sender0 to Sender5. The loop in addSenders
// repeats the count of 6.
const Person kPeople[6] = {
    {pal::sky, pal::skin0, hex(0x5A3A22), pal::coral, Hair::Short, false},
    {hex(0xFFD6A5), pal::skin1, hex(0xE0A030), pal::teal, Hair::Long, false},
    {hex(0xC8F0D0), pal::skin3, hex(0x2B2233), pal::yellow, Hair::Bun, true},
    {hex(0xFFC9DE), pal::skin2, hex(0x3A2A22), pal::purple, Hair::Curly, false},
    {hex(0xE2DAFF), pal::skin0, hex(0xB0643A), pal::green, Hair::Beard, true},
    {hex(0xFFE8A3), pal::skin2, hex(0x241A14), pal::navySoft, Hair::Cap, false},
};

// Layers go from back to front: disc, rear hair, shirt, neck, ears, head, front hair, face.
Canvas portrait(const Person& p) {
    Canvas c(256, 256);
    Shape disc = circle(128, 128, 118);
    c.fill(grow(disc, 6), pal::navy);
    c.fill(disc, radial({100, 90}, 180, shade(p.bg, 0.35f), p.bg));
    // Clips to the disc; the shirt, for one, reaches down to y 338 on a canvas 256 high and is cut
    // off at the round edge.
    auto in = [&](const Shape& s) { return intersect(s, disc); };
    // The rim is the same shape grown by line and painted navy first. Both passes are clipped, so
    // no rim leaks out of the disc.
    auto draw = [&](const Shape& s, Color col, float line = 4) {
        c.fill(in(grow(s, line)), pal::navy);
        c.fill(in(s), col);
    };
    Color hairShade = shade(p.hair, -0.2f);
    if (p.style == Hair::Long) draw(roundRect(60, 66, 136, 150, 62), hairShade);
    if (p.style == Hair::Bun) draw(circle(128, 42, 28), p.hair);
    // Curls at x 66, 86 and 186 hang at y 150 beside the face. Those from 106 to 166 sit at y 90,
    // where the head painted later covers nearly all of them.
    if (p.style == Hair::Curly)
        for (float x = 66; x <= 190; x += 20) draw(circle(x, 150 - (x < 90 || x > 166 ? 0 : 60), 18), p.hair);
    draw(ellipse(128, 262, 104, 76), p.shirt);
    c.fill(in(roundRect(104, 180, 48, 30, 12)), shade(p.shirt, -0.2f));
    draw(roundRect(108, 156, 40, 44, 14), shade(p.skin, -0.12f));
    draw(circle(70, 126, 15), p.skin);
    draw(circle(186, 126, 15), p.skin);
    Shape head = ellipse(128, 116, 58, 66);
    draw(head, p.skin);
    c.innerShade(head, -6, -8, shade(p.skin, -0.08f));
    switch (p.style) {
        case Hair::Short:
            draw(unite(intersect(ellipse(128, 98, 64, 54), rect(0, 0, 256, 100)),
                       rotate(ellipse(104, 88, 40, 18), 104, 88, -14)),
                 p.hair);
            break;
        case Hair::Long:
        case Hair::Bun:
            // Hair is kept above y 86, plus a lock on the left that dips to 114. Long and Bun
            // differ only in what was drawn behind the head.
            draw(intersect(ellipse(128, 100, 64, 56), unite(rect(0, 0, 256, 86), ellipse(92, 92, 34, 22))), p.hair);
            break;
        case Hair::Curly:
            // A parabola bends the row round the skull: the curl at x 136 sits at y 66.5, the one
            // at x 76 at about 87.6.
            for (float x = 76; x <= 180; x += 20) draw(circle(x, 66 + (x - 128) * (x - 128) * 0.008f, 22), p.hair);
            break;
        case Hair::Beard: {
            // The small ellipse cut out of the beard leaves skin round the mouth, where the smile
            // is painted later.
            Shape beard =
                subtract(intersect(ellipse(128, 130, 62, 58), rect(0, 128, 256, 128)), ellipse(128, 150, 20, 10));
            draw(beard, p.hair);
            draw(intersect(ellipse(128, 96, 62, 50), rect(0, 0, 256, 74)), p.hair);
            break;
        }
        case Hair::Cap:
            draw(intersect(ellipse(128, 100, 64, 56), rect(0, 0, 256, 92)), p.hair);
            // The cap is cut at y 84 and the hair under it at 92, so a thin band of hair shows
            // below. The round rect is the peak, pointing right.
            draw(unite(intersect(ellipse(128, 84, 64, 46), rect(0, 0, 256, 84)), roundRect(120, 74, 96, 16, 8)),
                 pal::coral);
            c.fill(in(circle(128, 40, 6)), pal::navy);
            break;
    }
    for (float x : {106.0f, 150.0f}) {
        c.fill(ellipse(x, 120, 7, 9), pal::navy);
        c.fill(circle(x + 2.5f, 116, 2.6f), pal::white);
        c.fill(curve({x - 11, 100}, {x, 94}, {x + 11, 100}, 5), shade(p.hair, -0.3f));
    }
    if (p.glasses) {
        // The lenses share the eye centres, and the bridge joins their radii: 106 + 17 = 123 and
        // 150 - 17 = 133.
        c.fill(ring(circle(106, 120, 17), 5), pal::navy);
        c.fill(ring(circle(150, 120, 17), 5), pal::navy);
        c.fill(line({123, 118}, {133, 118}, 5), pal::navy);
    }
    c.fill(curve({124, 130}, {128, 140}, {133, 134}, 4), shade(p.skin, -0.3f));
    // Cutting the ellipse at its own centre line leaves the lower half, a grin with a flat top.
    // The coral circle is clipped to it and shows only from y 156 down.
    Shape smile = intersect(ellipse(128, 146, 22, 18), rect(0, 146, 256, 40));
    c.fill(grow(smile, 3), pal::navy);
    c.fill(smile, hex(0xFFFFFF));
    c.fill(intersect(smile, circle(128, 170, 14)), pal::coral);
    c.fill(circle(90, 142, 10), withAlpha(pal::coral, 0.35f));
    c.fill(circle(166, 142, 10), withAlpha(pal::coral, 0.35f));
    c.fill(ring(disc, 1), withAlpha(pal::navy, 0.5f));
    return c;
}

}  // namespace

void addSenders(std::vector<Job>& jobs) {
    jobs.push_back([](Output& o) {
        for (int i = 0; i < 6; ++i) o.png("Senders/Sender" + std::to_string(i), portrait(kPeople[i]));
    });
}

}  // namespace ag
