// 9-slice panels, buttons, tabs, rows and the progress bar. Corners and lips live inside
// the borders written to the .9.txt sidecars, so the centres stretch without showing it.
#include "art.h"
#include "generators.h"

namespace ag {

namespace {

struct Look {
    Color face, lip, rim;
};

// A raised slab: rim, a darker lip along the bottom, the face, a soft top highlight.
Canvas slab(int w, int h, float r, const Look& k, float lip, float rimW) {
    Canvas c(w, h);
    c.fill(roundRect(0.5f, 0.5f, w - 1.0f, h - 1.0f, r), k.rim);
    float in = rimW;
    c.fill(roundRect(in, in, w - 2 * in, h - 2 * in, r - in), k.lip);
    c.fill(roundRect(in, in, w - 2 * in, h - 2 * in - lip, r - in), k.face);
    c.fill(roundRect(in + 10, in + 7, w - 2 * in - 20, 10, 5), withAlpha(pal::white, 0.35f));
    return c;
}

void button(Output& o, const std::string& name, Color face, Color lip) {
    o.nineSlice(name, slab(128, 128, 32, {face, lip, pal::navy}, 10, 4), 36, 44, 36, 36);
}

Canvas tab(Color face, Color lip) {
    Canvas c(128, 128);
    auto shape = [](float in) {
        return unite(roundRect(in, in, 128 - 2 * in, 128 - 2 * in, 32 - in), rect(in, 64, 128 - 2 * in, 64 + 2 - in));
    };
    c.fill(shape(0.5f), pal::navy);
    c.fill(shape(4), lip);
    c.fill(intersect(shape(4), rect(0, 0, 128, 120)), face);
    c.fill(roundRect(14, 11, 100, 10, 5), withAlpha(pal::white, 0.35f));
    return c;
}

Canvas row(Color face, Color lip, Color rim, int height = 128) {
    const float h = static_cast<float>(height);
    Canvas c(256, height);
    c.fill(roundRect(0.5f, 0.5f, 255, h - 1, 26), rim);
    c.fill(roundRect(3, 3, 250, h - 6, 23), lip);
    c.fill(roundRect(3, 3, 250, h - 12, 23), face);
    return c;
}

// As low as the task rows it marks (so its check stays round) and with the check at the very
// right, clear of the row's count.
Canvas rowDone() {
    Canvas c = row(hex(0xE3F6E5), hex(0xBFE6C4), pal::greenDeep, 88);
    Shape disc = circle(220, 41, 26);
    c.outlined(disc, pal::green, pal::navy, 3);
    c.fill(polyline({{207, 41}, {216, 50}, {233, 32}}, 8), pal::white);
    return c;
}

Canvas roundButton(Color faceColour, Color lip) {
    Canvas c(256, 256);
    c.shadow(circle(128, 128, 116), 0, 5, 6, withAlpha(pal::navy, 0.25f));
    c.fill(circle(128, 124, 120), pal::navy);
    c.fill(circle(128, 124, 114), lip);
    Shape face = circle(128, 118, 108);
    c.fill(face, radial({108, 92}, 160, shade(faceColour, 0.18f), faceColour));
    gloss(c, face, 0.3f);
    return c;
}

}  // namespace

void addPanels(std::vector<Job>& jobs) {
    jobs.push_back([](Output& o) {
        o.nineSlice("UI/Panel", slab(128, 128, 32, {pal::cream, pal::creamDeep, pal::navy}, 8, 4), 40, 40, 40, 40);
        o.nineSlice("UI/PanelDark", slab(128, 128, 32, {pal::navySoft, pal::navy, hex(0x18223F)}, 8, 4), 40, 40, 40,
                    40);
        button(o, "UI/Button", pal::teal, pal::tealDeep);
        button(o, "UI/ButtonGreen", pal::green, pal::greenDeep);
        button(o, "UI/ButtonRed", pal::coral, pal::coralDeep);
        button(o, "UI/ButtonGrey", pal::grey, pal::greyDeep);
        button(o, "UI/ButtonYellow", pal::yellow, pal::yellowDeep);
    });
    jobs.push_back([](Output& o) {
        o.png("UI/Round", roundButton(pal::teal, pal::tealDeep));
        o.nineSlice("UI/Tab", tab(pal::creamDeep, hex(0xE2C9A4)), 40, 8, 40, 40);
        o.nineSlice("UI/TabSelected", tab(pal::yellow, pal::yellowDeep), 40, 8, 40, 40);
        o.nineSlice("UI/Row", row(pal::white, pal::creamDeep, hex(0xD9C7AA)), 32, 32, 32, 32);
        o.nineSlice("UI/RowDone", rowDone(), 32, 40, 112, 40);
        Canvas bg(256, 64);
        bg.fill(roundRect(0.5f, 0.5f, 255, 63, 31.5f), pal::navy);
        bg.fill(roundRect(5, 5, 246, 54, 27), hex(0x1A2747));
        bg.fill(roundRect(5, 5, 246, 12, 6), withAlpha(pal::navy, 0.6f));
        o.nineSlice("UI/ProgressBg", bg, 32, 24, 32, 24);
        Canvas fill(256, 64);
        fill.fill(roundRect(5, 5, 246, 54, 27), pal::yellowDeep);
        fill.fill(roundRect(5, 5, 246, 46, 23), pal::yellow);
        fill.fill(roundRect(18, 11, 220, 10, 5), withAlpha(pal::white, 0.55f));
        o.nineSlice("UI/ProgressFill", fill, 32, 24, 32, 24);
        // The key and pad focus: a bright band with a dark edge on both sides, so it reads on the
        // cream panels and on the dark 3D view alike. The middle stays clear.
        Canvas focus(128, 128);
        const Shape outer = roundRect(2, 2, 124, 124, 34);
        focus.fill(ring(outer, 24), pal::navy);
        focus.fill(ring(outer, 16), pal::yellow);
        o.nineSlice("UI/FocusRing", focus, 44, 44, 44, 44);
    });
    jobs.push_back([](Output& o) {
        // The HUD's task bar at its size on the 1920 x 1080 layout: a dark plate with a groove of
        // its own for the progress (x 262 to 422, y 28 to 68 from the bottom left).
        Canvas bar(536, 96);
        bar.fill(roundRect(0.5f, 0.5f, 535, 95, 30), pal::navy);
        bar.fill(roundRect(4, 4, 528, 88, 27), pal::navySoft);
        bar.fill(roundRect(4, 48, 528, 44, 22), withAlpha(pal::white, 0.06f));
        bar.fill(roundRect(262, 28, 160, 40, 20), pal::navy);
        bar.fill(roundRect(265, 31, 154, 34, 17), hex(0x1A2747));
        o.png("UI/TaskBar", bar);
    });
}

}  // namespace ag
