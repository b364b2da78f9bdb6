// Tiles for the maker's other apps in the cross-promotion carousel: an app-icon look,
// a simple motif and a two-word name on each.
#include <cmath>
#include <string>

#include "art.h"
#include "generators.h"

namespace ag {

namespace {

constexpr float kPi = 3.14159265f;
using Motif = void (*)(Canvas&, Color);

// Motifs are drawn around (128, 100) within about 80 px.
void car(Canvas& c, Color k) {
    // The order matters: windows go over the cabin, and the wheels go over the body with their
    // hubs last. A shade of 0 keeps the small parts flat.
    cartoon(c, {part(roundRect(48, 98, 160, 50, 20), k),
                part(roundPolygon({{82, 100}, {102, 64}, {156, 64}, {178, 100}}, 10), k),
                part(roundRect(100, 72, 52, 26, 6), hex(0xCFEFFF), 0), part(circle(88, 148, 20), pal::navySoft, 0),
                part(circle(170, 148, 20), pal::navySoft, 0), part(circle(88, 148, 8), pal::grey, 0),
                part(circle(170, 148, 8), pal::grey, 0)});
}
void starM(Canvas& c, Color k) {
    // The turn is by 0 degrees, so the points are used as listed.
    cartoon(c, {part(roundPolygon(rotated({{128, 28},
                                           {148, 78},
                                           {202, 80},
                                           {160, 114},
                                           {174, 168},
                                           {128, 138},
                                           {82, 168},
                                           {96, 114},
                                           {54, 80},
                                           {108, 78}},
                                          {128, 100}, 0),
                                  8),
                     k)});
}
void heartM(Canvas& c, Color k) { cartoon(c, {part(heart(128, 108, 140), k)}); }
// The colour has no name because this motif uses fixed ones, but the parameter must stay to fit
// the Motif type.
void ball(Canvas& c, Color) {
    cartoon(c, {part(circle(128, 100, 64), pal::white, -0.12f)});
    c.fill(roundPolygon(rotated({{128, 78}, {150, 94}, {142, 120}, {114, 120}, {106, 94}}, {128, 100}, 0), 3),
           pal::navy);
    // Each seam starts at a corner of the pentagon, 22 from the centre, and ends at 60, just
    // inside the ball's radius of 64. Five turns of 72 degrees cover all corners.
    for (int i = 0; i < 5; ++i) {
        V2 a = rotatedPoint({128, 78}, {128, 100}, i * 72.0f), b = rotatedPoint({128, 40}, {128, 100}, i * 72.0f);
        c.fill(line(a, b, 5), pal::navy);
    }
}
void fish(Canvas& c, Color k) {
    // The tail comes before the body, which hides the place where they join.
    cartoon(c, {part(roundPolygon({{170, 100}, {214, 64}, {210, 136}}, 8), shade(k, -0.1f)),
                part(ellipse(120, 100, 64, 44), k)});
    c.fill(circle(88, 92, 10), pal::navy);
    c.fill(circle(91, 89, 3.5f), pal::white);
    c.fill(curve({120, 72}, {134, 100}, {120, 128}, 5), withAlpha(pal::navy, 0.5f));
}
void cake(Canvas& c, Color k) {
    cartoon(c, {part(roundRect(60, 96, 136, 64, 12), pal::cream), part(roundRect(54, 84, 148, 28, 14), k),
                part(roundRect(122, 40, 12, 40, 5), pal::sky, 0), part(ellipse(128, 34, 8, 12), pal::yellow, 0)});
    // Gives five dots at x = 76, 102, 128, 154 and 180. These steps are exact in float, so the
    // last one is not lost.
    for (float x = 76; x <= 180; x += 26) c.fill(circle(x, 130, 6), k);
}
void rocket(Canvas& c, Color k) {
    // The rocket is laid out upright, and each piece is turned by the same 30 degrees about the
    // same point, which keeps them lined up. A new piece needs the same turn.
    Shape body = rotate(unite(ellipse(128, 96, 34, 70), rect(94, 96, 68, 50)), 128, 100, 30);
    cartoon(c, {part(rotate(roundPolygon({{90, 120}, {60, 170}, {100, 150}}, 5), 128, 100, 30), k),
                part(rotate(roundPolygon({{166, 120}, {196, 170}, {156, 150}}, 5), 128, 100, 30), k),
                part(rotate(ellipse(128, 160, 18, 24), 128, 100, 30), pal::yellow, 0), part(body, pal::white, -0.1f),
                part(rotate(circle(128, 84, 16), 128, 100, 30), pal::sky, 0)});
}
void house(Canvas& c, Color k) {
    cartoon(c, {part(roundRect(64, 92, 128, 80, 8), pal::cream),
                part(roundPolygon({{46, 100}, {128, 36}, {210, 100}}, 10), k),
                part(roundRect(112, 124, 32, 48, 6), pal::wood, 0), part(roundRect(76, 108, 26, 26, 4), pal::sky, 0),
                part(roundRect(154, 108, 26, 26, 4), pal::sky, 0)});
}
void tree(Canvas& c, Color k) {
    // The three circles are united into one part, so no line shows where they overlap. The trunk
    // comes first and its top is hidden by them.
    cartoon(c, {part(roundRect(116, 112, 24, 64, 6), pal::wood, 0),
                part(unite({circle(128, 70, 42), circle(94, 104, 34), circle(162, 104, 34)}), k)});
}
void crown(Canvas& c, Color) {
    cartoon(c, {part(roundPolygon({{54, 150}, {48, 60}, {92, 98}, {128, 44}, {164, 98}, {208, 60}, {202, 150}}, 8),
                     pal::yellow)});
    c.fill(circle(128, 122, 12), pal::coral);
    c.fill(circle(88, 126, 9), pal::teal);
    c.fill(circle(168, 126, 9), pal::teal);
}
// The beam and both stems are a single polygon without a thin line of its own, so it runs into the
// note heads without a seam.
void note(Canvas& c, Color k) {
    cartoon(c,
            {part(rotate(ellipse(98, 148, 26, 20), 98, 148, -20), k),
             part(rotate(ellipse(176, 132, 26, 20), 176, 132, -20), k),
             part(roundPolygon(
                      {{112, 52}, {196, 36}, {196, 132}, {184, 132}, {184, 58}, {124, 70}, {124, 148}, {112, 148}}, 3),
                  k, 0)});
}
void moon(Canvas& c, Color) {
    // The circle cut away lies up and to the right, which leaves a crescent open on that side,
    // where the sparkles go.
    cartoon(c, {part(subtract(circle(128, 100, 66), circle(160, 78, 56)), pal::yellow)});
    sparkle(c, 180, 130, 14);
    sparkle(c, 190, 50, 10);
}
void sun(Canvas& c, Color) {
    std::vector<Shape> rays;
    rays.reserve(12);
    // Each ray spans y = 22 to 56 before it is turned. The disc begins at y = 50 and is painted
    // later, so it covers the inner ends.
    for (int i = 0; i < 12; ++i) rays.push_back(rotate(roundRect(120, 22, 16, 34, 8), 128, 100, i * 30.0f));
    cartoon(c, {part(unite(rays), pal::orange, 0), part(circle(128, 100, 50), pal::yellow)});
}
void flower(Canvas& c, Color k) {
    std::vector<Part> petals;
    petals.reserve(7);
    // The petals reach y = 98, almost the centre, and overlap there. The yellow disc must stay
    // last in the list to cover that.
    for (int i = 0; i < 6; ++i) petals.push_back(part(rotate(ellipse(128, 64, 22, 34), 128, 100, i * 60.0f), k, -0.1f));
    petals.push_back(part(circle(128, 100, 24), pal::yellow));
    cartoon(c, petals);
}
void gem(Canvas& c, Color k) {
    cartoon(c, {part(roundPolygon({{80, 60}, {176, 60}, {206, 96}, {128, 170}, {50, 96}}, 6), k)});
    // The facet lines are added after cartoon() so that they lie over the fill and its shading,
    // and stay out of the outline.
    c.fill(polyline({{52, 96}, {204, 96}}, 4), withAlpha(pal::white, 0.7f));
    c.fill(polyline({{104, 62}, {96, 96}, {128, 166}, {160, 96}, {152, 62}}, 4), withAlpha(pal::white, 0.5f));
}
void cup(Canvas& c, Color k) {
    // The handle is a full ring that starts at x = 164. The body extends to 174 and covers its
    // left side, leaving what looks like an open handle.
    cartoon(c, {part(ring(roundRect(164, 88, 44, 48, 20), 12), k, 0), part(roundRect(62, 70, 112, 96, 24), k),
                part(roundRect(48, 160, 140, 18, 9), pal::white, 0)});
    // Steam is filled straight onto the canvas, so unlike the cup it gets no outline.
    for (float x : {96.0f, 124.0f}) c.fill(curve({x, 58}, {x + 10, 42}, {x, 26}, 7), withAlpha(pal::white, 0.8f));
}
void paw(Canvas& c, Color k) {
    cartoon(c, {part(ellipse(128, 124, 44, 38), k), part(ellipse(80, 84, 16, 20), k), part(ellipse(108, 60, 16, 20), k),
                part(ellipse(148, 60, 16, 20), k), part(ellipse(176, 84, 16, 20), k)});
}
void drop(Canvas& c, Color) {
    // The triangle and circle are merged before they become a part, so the outline follows the
    // whole drop.
    cartoon(c, {part(unite(circle(128, 118, 50), polygon({{82, 100}, {128, 24}, {174, 100}})), pal::sky)});
    c.fill(circle(108, 118, 12), withAlpha(pal::white, 0.8f));
}
void storm(Canvas& c, Color) {
    // The bolt is listed before the cloud, which hides its top and makes it seem to come from
    // behind.
    cartoon(c,
            {part(roundPolygon({{128, 100}, {148, 100}, {128, 140}, {152, 140}, {108, 190}, {120, 150}, {100, 150}}, 3),
                  pal::yellow, 0),
             part(unite({circle(96, 92, 34), circle(136, 74, 44), circle(172, 98, 30), roundRect(70, 90, 130, 38, 19)}),
                  pal::white, -0.08f)});
}
void shield(Canvas& c, Color k) {
    cartoon(c, {part(roundPolygon({{64, 48}, {192, 48}, {192, 108}, {128, 170}, {64, 108}}, 14), k)});
    c.fill(star(128, 100, 34, 15, 5), pal::white);
}
void key(Canvas& c, Color) {
    // The round end comes last so that its rim closes over the start of the shaft. The hole is
    // truly cut out and shows the tile behind.
    cartoon(c, {part(roundRect(112, 96, 100, 22, 8), pal::yellow), part(roundRect(176, 112, 14, 30, 4), pal::yellow, 0),
                part(roundRect(196, 112, 14, 24, 4), pal::yellow, 0),
                part(subtract(circle(88, 106, 40), circle(88, 106, 16)), pal::yellow)});
}
void planet(Canvas& c, Color k) {
    // The ring is built flat and then tilted. Below, a half plane with the same tilt keeps just
    // its lower half, so the ring seems to pass in front of the planet. Both angles must stay
    // equal for the cut to follow the ring's long axis.
    Shape ringS = rotate(ring(ellipse(128, 100, 92, 26), 12), 128, 100, -18);
    cartoon(c, {part(circle(128, 100, 52), k),
                part(intersect(ringS, rotate(rect(0, 100, 256, 120), 128, 100, -18)), pal::yellow, 0)});
    c.fill(grow(intersect(ringS, rotate(rect(0, 100, 256, 120), 128, 100, -18)), -0.5f), pal::yellow);
}
void bell(Canvas& c, Color) {
    // The clapper starts at y = 146 and the bell ends at 152, so the bell covers its top.
    cartoon(c, {part(circle(128, 162, 16), pal::yellowDeep, 0),
                part(roundPolygon({{128, 36}, {170, 64}, {178, 130}, {200, 152}, {56, 152}, {78, 130}, {86, 64}}, 18),
                     pal::yellow)});
}
void balloon(Canvas& c, Color k) {
    // The string is painted before the balloon so that the knot and outline cover its upper end.
    c.fill(curve({128, 150}, {110, 170}, {132, 196}, 4), pal::navy);
    cartoon(c, {part(ellipse(128, 90, 52, 62), k), part(roundPolygon({{118, 156}, {138, 156}, {128, 142}}, 2), k, 0)});
}
void cat(Canvas& c, Color k) {
    // The ears go first and the head hides their lower parts.
    cartoon(c, {part(roundPolygon({{64, 100}, {72, 36}, {120, 70}}, 8), k),
                part(roundPolygon({{192, 100}, {184, 36}, {136, 70}}, 8), k), part(ellipse(128, 108, 70, 58), k)});
    c.fill(circle(104, 100, 9), pal::navy);
    c.fill(circle(152, 100, 9), pal::navy);
    c.fill(roundPolygon({{120, 118}, {136, 118}, {128, 128}}, 2), pal::coral);
    // Using s as a sign mirrors the whiskers. On the right they run from (158, 124) to (192, 118)
    // and from (158, 134) to (192, 136), so they spread outward.
    for (int s : {-1, 1})
        for (int i = 0; i < 2; ++i)
            c.fill(line({128 + s * 30.0f, 124.0f + i * 10}, {128 + s * 64.0f, 118.0f + i * 18}, 3.5f), pal::navy);
}
void leaf(Canvas& c, Color k) {
    // Two circles of radius 72 with centres 80 apart share a pointed shape 64 wide and about 120
    // high. The vein is 108 long before its round ends and gets the same turn, so it stays on the
    // axis.
    Shape l = rotate(intersect(circle(88, 100, 72), circle(168, 100, 72)), 128, 100, 35);
    cartoon(c, {part(l, k)});
    c.fill(rotate(line({128, 48}, {128, 156}, 5), 128, 100, 35), withAlpha(pal::white, 0.7f));
}
void apple(Canvas& c, Color) {
    cartoon(c, {part(roundRect(124, 26, 10, 34, 5), pal::woodDeep, 0),
                part(rotate(ellipse(156, 42, 24, 11), 156, 42, -25), pal::green, 0),
                part(unite(circle(104, 108, 50), circle(152, 108, 50)), pal::coral)});
}
void dice(Canvas& c, Color) {
    // The body is turned as a shape, but for the spots just the centres need turning, as a circle
    // looks the same at every angle.
    Shape d = rotate(roundRect(70, 42, 116, 116, 24), 128, 100, 12);
    cartoon(c, {part(d, pal::white, -0.1f)});
    for (V2 p : {V2{98, 72}, V2{128, 100}, V2{158, 128}, V2{158, 72}, V2{98, 128}})
        c.fill(circle(rotatedPoint(p, {128, 100}, 12).x, rotatedPoint(p, {128, 100}, 12).y, 10), pal::navy);
}

// The order is tied to kNames: entry i of the names uses motif i modulo 28. Names 28 to 37 thus
// reuse the first ten motifs, so "Drift King" gets the car and "Royal Quest" the crown. Inserting
// a motif shifts every pairing after it.
const Motif kMotifs[] = {car,  starM,  heartM, ball,    fish, cake, rocket, house, tree,  crown,
                         note, moon,   sun,    flower,  gem,  cup,  paw,    drop,  storm, shield,
                         key,  planet, bell,   balloon, cat,  leaf, apple,  dice};
constexpr int kMotifCount = int(sizeof(kMotifs) / sizeof(kMotifs[0]));

// The length is repeated as 38 in addPromos, and both must change together.
const char* const kNames[38] = {
    "Car Wash",      "Star Jump",   "Love Match",  "Goal Kick",  "Fish Tank",   "Cake Shop",   "Rocket Run",
    "Dream House",   "Tree Town",   "King Rush",   "Beat Tap",   "Moon Hop",    "Sunny Farm",  "Flower Shop",
    "Gem Crush",     "Coffee Cafe", "Pet Salon",   "Water Sort", "Storm Chase", "Hero Shield", "Key Escape",
    "Space Trip",    "Bell Ring",   "Balloon Pop", "Cat Cafe",   "Leaf Fall",   "Apple Pick",  "Dice Roll",
    "Drift King",    "Lucky Star",  "Sweet Love",  "Ball Blast", "Ocean Life",  "Bake Off",    "Galaxy Run",
    "Home Makeover", "Forest Camp", "Royal Quest"};

// top and bottom are the ends of the tile's gradient, and motif is the colour passed to the
// drawing function, which some motifs ignore.
struct Scheme {
    Color top, bottom, motif;
};

const Scheme kSchemes[] = {
    {hex(0x5EC8FF), hex(0x2E7FE0), pal::coral},  {hex(0xFFB35C), hex(0xFF7A3D), pal::yellow},
    {hex(0xFF8FB8), hex(0xE85A8C), pal::coral},  {hex(0x7BE08A), hex(0x2FA85C), pal::white},
    {hex(0x6FE0E8), hex(0x1FA0B8), pal::orange}, {hex(0xFFD36E), hex(0xF09A2A), pal::pink},
    {hex(0x9D8BFF), hex(0x5C45D6), pal::coral},  {hex(0x8FE3C0), hex(0x2EAE8C), pal::coral},
    {hex(0xB8E986), hex(0x5DB540), pal::green},  {hex(0xC28BFF), hex(0x7A3FD6), pal::yellow},
    {hex(0xFF8A80), hex(0xD8434B), pal::teal},   {hex(0x3D4F9C), hex(0x1D2760), pal::yellow},
    {hex(0x9BE7FF), hex(0x4DB6F0), pal::yellow}, {hex(0xFFC2E0), hex(0xF078B0), pal::purple},
};
// tile() steps through the schemes by 5, which shares no factor with 14, so the first 14 tiles
// each get a different one. For tile 28 the sum is 140 + 4, and 144 modulo 14 is scheme 4, where
// tile 0 with the same motif has scheme 0.
constexpr int kSchemeCount = int(sizeof(kSchemes) / sizeof(kSchemes[0]));

// i must be from 0 to 37, as it indexes kNames directly.
Canvas tile(int i, const Fonts& f) {
    Canvas c(256, 256);
    // The second round of motifs gets other colours and faces the other way.
    const Scheme& s = kSchemes[(i * 5 + (i / kMotifCount) * 4) % kSchemeCount];
    Shape body = roundRect(8, 8, 240, 240, 52);
    c.shadow(body, 0, 4, 6, withAlpha(pal::navy, 0.3f));
    // Grown by 0.5 here and shrunk by 3 on the next fill, which leaves a darker rim 3.5 wide.
    c.fill(grow(body, 0.5f), shade(s.bottom, -0.3f));
    c.fill(grow(body, -3), linear({0, 8}, s.top, {0, 248}, s.bottom));
    // A soft pattern of rings so no two tiles feel flat the same way.
    for (int k = 0; k < 5; ++k) {
        // The five circles are 72 degrees apart, and each tile turns the set by a further 47. For
        // tile 1 the third circle is at 47 + 144 = 191 degrees.
        float a = (i * 47 + k * 72) * kPi / 180.0f;
        c.fill(intersect(grow(body, -3), circle(128 + std::cos(a) * 96, 110 + std::sin(a) * 90, 26.0f + k * 6)),
               withAlpha(pal::white, 0.1f));
    }
    // The motif gets a canvas of its own so it can be mirrored without flipping the background.
    // The name is drawn later, straight onto the tile, and stays readable.
    Canvas m(256, 256);
    kMotifs[i % kMotifCount](m, s.motif);
    if (i >= kMotifCount) m = m.mirrored();
    c.draw(m, 0, 0);
    // The highlight comes after the motif, so it brightens the motif's top as well as the
    // background.
    c.fill(intersect(grow(body, -3), ellipse(100, 20, 150, 60)), withAlpha(pal::white, 0.16f));
    std::string name = kNames[i];
    TextStyle st;
    st.px = f.bold.fit(name, 210, 34);
    st.fill = solid(pal::white);
    st.rim = pal::navy;
    st.rimWidth = 5;
    st.shadow = withAlpha(pal::navy, 0.45f);
    st.shadowDrop = 3;
    drawText(c, f.bold, name, 128, 212, st);
    return c;
}

}  // namespace

void addPromos(std::vector<Job>& jobs) {
    // Tiles are split into jobs of ten starting at 0, 10, 20 and 30. The min() stops the last job
    // at 37, so it draws eight.
    for (int start = 0; start < 38; start += 10) {
        // start is copied into the job, which runs after this loop has moved on.
        jobs.push_back([start](Output& o) {
            for (int i = start; i < std::min(38, start + 10); ++i)
                o.png("Promos/" + std::to_string(i) + "Ad", tile(i, o.fonts()));
        });
    }
}

}  // namespace ag
