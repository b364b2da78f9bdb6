// Gesture pictures for the first-play tutorial: tap, swipe, drag and the joystick.
#include "art.h"
#include "generators.h"

namespace ag {

namespace {

void rings(Canvas& c, V2 at, Color col) {
    for (auto [r, a] : {std::pair{26.0f, 1.0f}, {46.0f, 0.65f}}) {
        Shape s = ring(circle(at.x, at.y, r), 7);
        c.fill(grow(s, 3.5f), withAlpha(pal::navy, a));
        c.fill(s, withAlpha(col, a));
    }
}

Canvas tap() {
    Canvas c(256, 256);
    rings(c, {118, 64}, pal::yellow);
    pointingHand(c, {118, 68}, 164, -6);
    return c;
}

Canvas swipe() {
    Canvas c(256, 256);
    arrow(c, {28, 52}, {228, 52}, 20, pal::yellow, true);
    pointingHand(c, {128, 96}, 150, 8);
    // Three speed lines trail the hand, each 16 further left and 14 lower than the one before: x
    // 70, 54, 38 and y 110, 124, 138.
    for (int i = 0; i < 3; ++i)
        c.fill(line({70.0f - i * 16, 110.0f + i * 14}, {92.0f - i * 16, 110.0f + i * 14}, 6),
               withAlpha(pal::white, 0.85f));
    return c;
}

Canvas drag() {
    Canvas c(256, 256);
    // Dotted trail from where the sponge was to where the finger takes it.
    auto trail = bezierPoints({30, 210}, {40, 90}, {140, 84}, 12);
    // Every second point gets a dot, and the last two are left out to make room for the sponge.
    // Writing i + 2 < size, not i < size - 2, keeps a very short trail from wrapping round.
    for (size_t i = 0; i + 2 < trail.size(); i += 2) {
        c.fill(circle(trail[i].x, trail[i].y, 8), pal::navy);
        c.fill(circle(trail[i].x, trail[i].y, 5), pal::white);
    }
    Shape sponge = rotate(roundRect(114, 60, 76, 50, 14), 152, 85, -10);
    cartoon(c, {part(sponge, pal::yellow, -0.15f)});
    // The pores are placed by hand on the tilted sponge and do not turn with it, so a new angle
    // means new points.
    for (V2 p : {V2{132, 76}, V2{154, 92}, V2{174, 78}}) c.fill(circle(p.x, p.y, 5), pal::yellowDeep);
    pointingHand(c, {152, 88}, 150, 0);
    return c;
}

Canvas joystick() {
    Canvas c(256, 256);
    Shape base = circle(112, 140, 96);
    c.fill(grow(base, 4), withAlpha(pal::navy, 0.5f));
    c.fill(base, withAlpha(pal::white, 0.45f));
    c.fill(ring(circle(112, 140, 90), 6), withAlpha(pal::white, 0.9f));
    for (int i = 0; i < 4; ++i) {
        // One arrowhead pointing up is turned about the base's centre in quarter turns, giving the
        // four directions.
        Shape t = roundPolygon(rotated({{112, 54}, {128, 72}, {96, 72}}, {112, 140}, i * 90.0f), 3);
        c.fill(grow(t, 3), pal::navy);
        c.fill(t, pal::white);
    }
    // The knob sits 24 right and 28 up from the base's centre at (112, 140), so the stick reads as
    // pushed. The hand is placed to match it.
    Shape knob = circle(136, 112, 40);
    c.shadow(knob, 0, 5, 6, withAlpha(pal::navy, 0.3f));
    c.outlined(knob, radial({124, 98}, 60, pal::white, hex(0xDCE3EC)), pal::navy, 5);
    pointingHand(c, {136, 108}, 136, -8);
    return c;
}

}  // namespace

// One job writes the four pictures, one after the other.
void addTutorial(std::vector<Job>& jobs) {
    jobs.push_back([](Output& o) {
        o.png("Tutorial/Tap", tap());
        o.png("Tutorial/Swipe", swipe());
        o.png("Tutorial/Drag", drag());
        o.png("Tutorial/Joystick", joystick());
    });
}

}  // namespace ag
