/*
 * Draws the marks a sponge leaves on a pane while it wipes. The first onEnable fills three fixed
 * pools with hidden pictures; from then on update ages the marks, converts the sponge's screen
 * position into pane units and stamps new marks by distance travelled. stamp and age share the
 * Mark record: a negative age means the mark is idle, and stamp wakes it by setting the age to
 * zero. The card is only read, for the sponge's place and whether it is wiping.
 */
#include "game/feel/wipe_trail.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "game/activities/window_scratch_card.h"
#include "game/core/camera_sound.h"
#include "game/core/play_parts.h"
#include "platform/render/resources.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_build.h"

namespace rv::game {

namespace {

constexpr int kTrailMarks = 24, kSudsMarks = 36, kStreakMarks = 140;
constexpr float kTrailEvery = 16.f, kSudsEvery = 42.f, kStreakEvery = 26.f;  // canvas units along the path
constexpr float kSpongeHalf = 80.f;                                          // the streaks run along the sponge's edges
constexpr float kSudsSoundEvery = 1.1f;                                      // seconds between fizzes while wiping

}  // namespace

void WipeTrail::makePools() {
    auto* res = engine().find<Resources>();
    auto fill = [&](Pool& pool, int count, const char* name, const char* sprite, glm::vec4 tint) {
        for (int i = 0; i < count; ++i) {
            RectTransform& rt = ui::createBox(engine(), name, object(), {0.5f, 0.5f}, {0, 0}, {10, 10});
            Image& img = rt.object().addComponent<Image>();
            img.sprite = res ? res->sprite(sprite) : nullptr;
            img.color = tint;
            img.color.a = 0.f;
            img.raycastTarget = false;
            // Marks wait inactive with alpha 0 until stamp gives them a place, a size and an
            // alpha.
            rt.object().setActive(false);
            Mark m;
            m.image = &img;
            pool.marks.push_back(m);
        }
    };
    // Drawn in this order: the streaks under the suds, the trail over both.
    fill(streaks_, kStreakMarks, "Streak", "Effects/Streak", {0.93f, 0.96f, 1.f, 1.f});
    fill(suds_, kSudsMarks, "Suds", "Effects/Suds", {1.f, 1.f, 1.f, 1.f});
    fill(trail_, kTrailMarks, "Trail", "Effects/Streak", {1.f, 1.f, 1.f, 1.f});
}

void WipeTrail::onEnable() {
    // The pools outlive a disable, so opening the view again keeps the marks already on the glass.
    if (trail_.marks.empty()) makePools();
    // Makes the next wiping frame start its paths afresh at the sponge, so no trail is drawn from
    // where it was when the view closed.
    wiping_ = false;
}

void WipeTrail::stamp(Pool& pool, glm::vec2 at, glm::vec2 size, float life, float alpha, float rest, float grow) {
    if (pool.marks.empty()) return;
    Mark& m = pool.marks[pool.next];
    // The index wraps, so a full pool gives up its oldest stamp even if that mark is still
    // showing. The 140 streaks go down in pairs every 26 units, so film lasts for about 70 x 26 =
    // 1820 units of path.
    pool.next = (pool.next + 1) % pool.marks.size();
    m.age = 0.f;
    m.life = life;
    m.alpha = alpha;
    m.rest = rest;
    m.size = size;
    m.grow = glm::vec2(grow);
    if (Image* img = m.image.get()) {
        auto* rt = img->object().getComponent<RectTransform>();
        rt->setAnchoredPosition(at);
        rt->setSizeDelta(size);
        img->color.a = alpha;
        img->object().setActive(true);
    }
}

void WipeTrail::age(Pool& pool, float dt) {
    for (Mark& m : pool.marks) {
        if (m.age < 0.f) continue;
        Image* img = m.image.get();
        if (!img) continue;
        m.age += dt;
        const float k = std::clamp(m.age / m.life, 0.f, 1.f);
        // The alpha falls fast at first and then eases into rest. A streak going from 0.5 to 0.16
        // is at 0.16 + 0.34 x 0.25 = 0.245 halfway through its life.
        img->color.a = m.rest + (m.alpha - m.rest) * (1.f - k) * (1.f - k);
        // Only grow.x is read, for both axes. Suds stamped at size 100 with grow 1.18 are 109 wide
        // halfway and 118 at the end.
        if (m.grow.x != 1.f)
            img->object().getComponent<RectTransform>()->setSizeDelta(m.size * (1.f + (m.grow.x - 1.f) * k));
        // Only marks that fade to nothing are put back to idle. Streaks rest at 0.16, so they stay
        // active until stamp reuses them.
        if (k >= 1.f && m.rest <= 0.f) {
            m.age = -1.f;
            img->object().setActive(false);
        }
    }
}

void WipeTrail::update() {
    const float dt = engine().time().deltaTime();
    // Ageing comes before the early returns below, so marks keep fading while the sponge is lifted
    // or the card is gone.
    age(trail_, dt);
    age(suds_, dt);
    age(streaks_, dt);
    WindowScratchCard* c = card.get();
    auto* self = object().getComponent<RectTransform>();
    if (!c || !c->cleaner || !self) return;
    const bool on = c->isCleaner;
    // The sponge's place in the pane's units, from its screen position.
    const Rect r = self->screenRect();
    // An empty rect would make the scale below divide by zero.
    if (r.width() <= 0.f || r.height() <= 0.f) return;
    const glm::vec3 sp = c->cleaner->transform().position();
    // Offsets are measured from the pane's centre, and the width ratio scales both axes. With a
    // pane of 800 units shown 400 pixels wide, a sponge 50 pixels right of centre is at x = 100.
    const glm::vec2 at = (glm::vec2(sp.x, sp.y) - r.center()) * (paneSize.x / r.width());
    if (!on) {
        wiping_ = false;
        return;
    }
    if (!wiping_) {
        wiping_ = true;
        // All three paths start under the sponge, so the first frame of a stroke has no distance
        // to cover and stamps nothing.
        last_ = lastSuds_ = lastStreak_ = at;
        sudsSound_ = 0.f;
    }
    sudsSound_ -= dt;
    auto rnd = [this](float lo, float hi) {
        // A small generator whose unsigned arithmetic wraps on purpose. The shift keeps the upper
        // 24 bits, and dividing by 2^24 gives a fraction from 0 up to just under 1.
        seed_ = seed_ * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed_ >> 8) / 16777216.f;
    };
    // The trail: wet glass right behind the sponge.
    for (glm::vec2 d = at - last_; glm::length(d) >= kTrailEvery; d = at - last_) {
        last_ += d * (kTrailEvery / glm::length(d));
        stamp(trail_, last_, {150, 120}, 0.55f, 0.55f, 0.f, 1.f);
    }
    // Streaks where the sponge's edges dragged, drying to a faint film that stays.
    for (glm::vec2 d = at - lastStreak_; glm::length(d) >= kStreakEvery; d = at - lastStreak_) {
        const glm::vec2 dir = d / glm::length(d);
        lastStreak_ += dir * kStreakEvery;
        const glm::vec2 side{-dir.y, dir.x};
        for (float s : {-1.f, 1.f})
            stamp(streaks_, lastStreak_ + side * (kSpongeHalf * s), {70, 46}, 2.8f, 0.5f, 0.16f, 1.f);
    }
    // Suds thrown off to the sides, popping as they fade.
    if (glm::length(at - lastSuds_) >= kSudsEvery) {
        lastSuds_ = at;
        const float size = rnd(50.f, 105.f);
        stamp(suds_, at + glm::vec2(rnd(-70.f, 70.f), rnd(-60.f, 60.f)), {size, size}, rnd(1.2f, 2.f), 0.95f, 0.f,
              1.18f);
        // The timer starts each stroke at zero, so the first suds fizz at once; later ones are
        // silent until it runs out.
        if (sudsSound_ <= 0.f) {
            sudsSound_ = kSudsSoundEvery;
            if (auto ctl = findPlayParts(engine())) playActionSound(*ctl, "Sounds/Suds");
        }
    }
}

// Dried streaks still have a non-negative age, so their film counts as showing.
int WipeTrail::marksShowing() const {
    int n = 0;
    for (const Pool* p : {&trail_, &suds_, &streaks_})
        for (const Mark& m : p->marks) n += m.age >= 0.f ? 1 : 0;
    return n;
}

void WipeTrail::describe(TypeBuilder<WipeTrail>& b) {
    b.field("marksShowing", std::function<FieldValue(const WipeTrail&)>(
                                [](const WipeTrail& t) { return FieldValue(t.marksShowing()); }));
}

}  // namespace rv::game
