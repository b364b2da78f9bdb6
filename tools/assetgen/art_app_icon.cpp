// The page's icons: a house with a sparkle on the game's teal, filling the whole square so the
// same picture serves as a maskable icon (everything that matters sits in the middle 60 %).
#include "art.h"
#include "generators.h"

namespace ag {

namespace {

Canvas appIcon(int size) {
    Canvas c(size, size);
    const float k = static_cast<float>(size) / 512.f;
    auto s = [k](const Shape& shape) { return scaleAbout(shape, 0, 0, k); };
    c.fill(rect(0, 0, static_cast<float>(size), static_cast<float>(size)),
           radial({200 * k, 170 * k}, 460 * k, pal::teal, pal::tealDeep));
    const float line = std::max(1.5f, 9.f * k);
    Shape roof = s(roundPolygon({{256, 128}, {376, 240}, {136, 240}}, 14));
    Shape body = s(roundRect(164, 222, 184, 150, 16));
    Shape door = s(roundRect(232, 290, 48, 82, 10));
    Shape window = s(roundRect(184, 250, 40, 36, 6));
    c.shadow(unite(roof, body), 0, 10 * k, 14 * k, withAlpha(pal::navy, 0.3f));
    cartoon(c,
            {part(body, pal::cream, -0.12f), part(roof, pal::coral, -0.15f), part(door, pal::wood, -0.2f),
             part(window, pal::sky, -0.1f)},
            line, -6 * k, -8 * k);
    sparkle(c, 340 * k, 300 * k, 34 * k);
    sparkle(c, 172 * k, 150 * k, 20 * k);
    return c;
}

}  // namespace

void addAppIcons(std::vector<Job>& jobs) {
    for (int size : {32, 180, 192, 512})
        jobs.push_back([size](Output& o) { o.png("Icons/Icon" + std::to_string(size), appIcon(size)); });
}

}  // namespace ag
