/*
 * Carries tweens from request to completion. request() stores the parsed arguments as a Running
 * entry, and frameTweens() walks the entries: step() advances the clock, has begin() fix the start
 * and end once the delay is over, writes values through apply() and reports through notify().
 * Callbacks may call back into this class during the walk, so while stepping_ is set new entries
 * go to incoming_ and removals are only marked. Both are settled after the walk.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

namespace rv {

using tween::Kind;

namespace {

// Frame times summed in floats miss round sums by a hair (fifty steps of 0.02 fall short of 1).
constexpr double kTimeSlack = 1e-5;

}  // namespace

Tween::Tween(Engine& engine) : engine_(engine) {
    engine_.provide<Tween>(this);
    engine_.addSystem(this);
}

Tween::~Tween() {
    engine_.removeSystem(this);
    // Withdraws the facility only if it is still this one, so another Tween provided since then
    // stays in place.
    if (engine_.find<Tween>() == this) engine_.provide<Tween>(nullptr);
}

void Tween::request(Object& o, Kind kind, const tween::Args& a) {
    Running r;
    r.object = Ref<Object>(o);
    r.createdFrame = engine_.time().frameCount();
    r.req = tween::parseRequest(kind, a, o.name(), engine_.log());
    // Copied out of the request because begin() replaces it when a speed is given.
    r.time = r.req.time;
    (stepping_ ? incoming_ : running_).push_back(std::move(r));
}

template <class F>
void Tween::forEachOf(const Object& o, F&& fn) {
    // Both lists are searched so that a tween requested by a callback can be paused or stopped in
    // the same walk. fn may change flags but must not add or erase entries, which would invalidate
    // the loops.
    for (auto& r : running_)
        if (!r.removed && r.object.get() == &o) fn(r);
    for (auto& r : incoming_)
        if (!r.removed && r.object.get() == &o) fn(r);
}

void Tween::pause(const Object& o) {
    forEachOf(o, [](Running& r) { r.paused = true; });
}

void Tween::resume(const Object& o) {
    forEachOf(o, [](Running& r) { r.paused = false; });
}

void Tween::stop(const Object& o) {
    forEachOf(o, [](Running& r) { r.removed = true; });
    // During a walk the mark has to do: erasing would shift entries under the loop index and under
    // the reference that step() holds.
    if (!stepping_) std::erase_if(running_, [](const Running& r) { return r.removed; });
}

int Tween::count(const Object& o) const {
    int n = 0;
    for (const auto* list : {&running_, &incoming_})
        for (const auto& r : *list)
            if (!r.removed && r.object.get() == &o) ++n;
    return n;
}

int Tween::count() const {
    int n = 0;
    // An entry whose object is gone stays listed until the next walk reaches it, so it is left out
    // here.
    for (const auto* list : {&running_, &incoming_})
        for (const auto& r : *list)
            if (!r.removed && r.object.get()) ++n;
    return n;
}

void Tween::frameTweens(Engine& engine) {
    const long frame = engine.time().frameCount();
    const float dt = engine.time().deltaTime();
    stepping_ = true;
    // Callbacks may request tweens (they wait in incoming_) or stop some (marked removed), so
    // the list neither grows nor shrinks while it is walked.
    for (size_t i = 0; i < running_.size(); ++i) {
        Running& r = running_[i];
        // In its request frame a tween is still stepped, with an advance of 0, so one without
        // delay can begin and write its start value at once.
        if (!r.removed) step(r, frame > r.createdFrame ? dt : 0.f);
    }
    stepping_ = false;
    std::erase_if(running_, [](const Running& r) { return r.removed; });
    if (!incoming_.empty()) {
        // Entries stopped while they waited are left behind. The rest get their first step in the
        // next walk.
        for (auto& r : incoming_)
            if (!r.removed) running_.push_back(std::move(r));
        incoming_.clear();
    }
}

void Tween::step(Running& r, float advance) {
    Object* o = r.object.get();
    if (!o) {
        r.removed = true;  // its object is gone, and so is the tween
        return;
    }
    // Returning before the clock is advanced makes the delay stand still too.
    if (r.paused || !o->activeInHierarchy()) return;
    r.elapsed += advance;
    const tween::Request& q = r.req;
    if (!r.started) {
        if (r.elapsed + kTimeSlack < q.delay) return;
        begin(r, *o);
        // The start callback may have destroyed the object, so the pointer is read again before
        // use.
        o = r.object.get();
        if (r.removed || !o) return;  // its start callback stopped it
    }
    float share;
    if (q.loop == tween::LoopType::None) {
        // Time beyond the delay counts towards the run. With delay 0.5 and frames of 0.2, the
        // tween begins at 0.6 with 0.1 already run.
        const double run = r.elapsed - q.delay;
        if (run + kTimeSlack >= r.time) {
            // Marked before the callbacks run, so count() inside them no longer includes this
            // tween. A time of 0 also ends here, before the division below.
            r.removed = true;
            const float v = apply(r, *o, 1.f, true);
            if (q.onUpdate) notify(q, o, q.onUpdate, q.kind == Kind::Value ? Value(v) : Value());
            // The object may have gone inside onupdate (an immediate scene load); the target of
            // the completion is looked up again.
            notify(q, r.object.get(), q.onComplete, q.onComplete.param);
            return;
        }
        share = static_cast<float>(run / r.time);
    } else if (r.time <= kTimeSlack) {
        // A loop without length has no period to divide by, so it holds its end value on each
        // step.
        share = 1.f;
    } else {
        // A cycle is the way there, or there and back (the way back mirrored). Whole cycles are
        // dropped from the clock as they pass, so a tween looping all game keeps its precision.
        const double period = (q.loop == tween::LoopType::Loop ? 1.0 : 2.0) * r.time;
        double c = r.elapsed - q.delay;
        if (c >= period) {
            // With delay 1, time 0.5 and a plain loop, elapsed 1.6 gives c = 0.6, cut to 0.1. The
            // clock is set back to 1.1 and the share is 0.2.
            c = std::fmod(c, period);
            r.elapsed = q.delay + c;
        }
        // On the way back of a ping-pong with time 0.5, c = 0.8 gives 2 - 1.6 = 0.4. The easing is
        // applied after this, so the return retraces the same curve.
        share = static_cast<float>(c <= r.time ? c / r.time : 2.0 - c / r.time);
    }
    const float v = apply(r, *o, tween::ease(q.ease, share), false);
    if (q.onUpdate) notify(q, o, q.onUpdate, q.kind == Kind::Value ? Value(v) : Value());
}

void Tween::begin(Running& r, Object& o) {
    const tween::Request& q = r.req;
    Transform& t = o.transform();
    r.started = true;
    switch (q.kind) {
        case Kind::Move: r.start = q.isLocal ? t.localPosition() : t.position(); break;
        case Kind::Scale: r.start = t.localScale(); break;
        case Kind::RotateTo:
        case Kind::RotateAdd: r.start = q.isLocal ? t.localEulerAngles() : t.eulerAngles(); break;
        // The number travels in x, so value tweens share the interpolation and the speed formula
        // with the vectors.
        case Kind::Value: r.start = {q.from, 0.f, 0.f}; break;
    }
    // Axes that are not named keep end equal to start and add nothing to the distance.
    r.end = r.start;
    for (int i = 0; i < 3; ++i) {
        switch (q.kind) {
            case Kind::Move:
            case Kind::Scale:
                if (q.axes & (1u << i)) r.end[i] = q.target[i];
                break;
            case Kind::RotateTo:
                // The end may lie outside 0 to 360: from 350 to 10 by a shortest turn of 20 it is
                // 370, so plain interpolation goes the short way.
                if (q.axes & (1u << i)) r.end[i] = r.start[i] + math::deltaAngle(r.start[i], q.target[i]);
                break;
            case Kind::RotateAdd: r.end[i] = r.start[i] + q.target[i]; break;
            case Kind::Value: break;
        }
    }
    if (q.kind == Kind::Value) r.end = {q.to, 0.f, 0.f};
    // Speed wins over a given time: a move by (3, 4, 0) at speed 2 covers 5 units in 2.5. No
    // distance gives time 0.
    if (q.speed > 0.f) r.time = glm::length(r.end - r.start) / q.speed;

    // Only started tweens are replaced; one still in its delay survives and takes over when it
    // begins. Axes are not compared, so a move along x also ends one along y. Value tweens write
    // no property and may run side by side.
    if (q.kind != Kind::Value) {
        for (auto* list : {&running_, &incoming_})
            for (auto& other : *list)
                if (&other != &r && other.started && !other.removed && other.req.kind == q.kind &&
                    other.object.get() == &o)
                    other.removed = true;
    }
    // Sent last, when start, end and time are settled, because the callback may stop this tween or
    // request others.
    notify(q, &o, q.onStart, q.onStart.param);
}

float Tween::apply(Running& r, Object& o, float share, bool final) {
    const tween::Request& q = r.req;
    // The final step takes end directly, since start + (end - start) can miss it by rounding.
    const glm::vec3 v = final ? r.end : r.start + (r.end - r.start) * share;
    Transform& t = o.transform();
    switch (q.kind) {
        case Kind::Move: {
            if (q.axes == tween::kAllAxes) {
                q.isLocal ? t.setLocalPosition(v) : t.setPosition(v);
            } else if (q.axes) {
                // A single-axis move leaves the other axes to whoever else moves the object.
                glm::vec3 p = q.isLocal ? t.localPosition() : t.position();
                for (int i = 0; i < 3; ++i)
                    if (q.axes & (1u << i)) p[i] = v[i];
                q.isLocal ? t.setLocalPosition(p) : t.setPosition(p);
            }
            break;
        }
        case Kind::Scale: {
            if (q.axes) {
                glm::vec3 s = t.localScale();
                for (int i = 0; i < 3; ++i)
                    if (q.axes & (1u << i)) s[i] = v[i];
                t.setLocalScale(s);
            }
            break;
        }
        case Kind::RotateTo:
            // Without a named axis, writing would reset the object to its start angles on each
            // step.
            if (!q.axes) break;
            [[fallthrough]];
        case Kind::RotateAdd:
            // Euler axes are not independent, so the untouched ones keep their start angles.
            q.isLocal ? t.setLocalEulerAngles(v) : t.setEulerAngles(v);
            break;
        case Kind::Value: break;
    }
    // Only value tweens have a use for this number; for the other kinds step() passes on an empty
    // Value.
    return v.x;
}

void Tween::notify(const tween::Request& q, Object* self, const tween::Callback& cb, const Value& arg) {
    if (!cb) return;
    // hasTarget tells a target that was never named from one that has died. The first falls back
    // to the tweened object; the second is reported and not redirected.
    Object* target = cb.hasTarget ? cb.target.get() : self;
    if (!target) {
        engine_.log().warning(std::string("tween ") + tween::kindName(q.kind) + ": the target of '" + cb.op +
                              "' is gone");
        return;
    }
    engine_.guarded(nullptr, "tween callback", [&] { target->sendMessage(cb.op, arg); });
}

namespace tween {

void moveTo(Object& o, const Args& a) { o.engine().get<Tween>().moveTo(o, a); }
void rotateTo(Object& o, const Args& a) { o.engine().get<Tween>().rotateTo(o, a); }
void rotateAdd(Object& o, const Args& a) { o.engine().get<Tween>().rotateAdd(o, a); }
void rotateBy(Object& o, const Args& a) { o.engine().get<Tween>().rotateBy(o, a); }
void scaleTo(Object& o, const Args& a) { o.engine().get<Tween>().scaleTo(o, a); }
void valueTo(Object& o, const Args& a) { o.engine().get<Tween>().valueTo(o, a); }

void pause(const Object& o) {
    if (auto* t = o.engine().find<Tween>()) t->pause(o);
}
void resume(const Object& o) {
    if (auto* t = o.engine().find<Tween>()) t->resume(o);
}
void stop(const Object& o) {
    if (auto* t = o.engine().find<Tween>()) t->stop(o);
}
int count(const Object& o) {
    const auto* t = o.engine().find<Tween>();
    // Without a Tween there are no tweens to count.
    return t ? t->count(o) : 0;
}

}  // namespace tween
}  // namespace rv
