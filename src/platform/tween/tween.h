#pragma once
// The tweening facility: moves, turns, scales and value tweens driven by named arguments,
// stepped on game time in the engine's tween hook.
//
//   auto tweens = rv::Tween::install(engine);          // the app keeps it beside the engine
//   rv::tween::moveTo(bag, rv::tween::args("y", h + 0.5f, "easetype", "linear", "time", 0.25f));
//
// Timing: a tween requested at game time t0 with "delay" D and "time" T delivers its end value
// in the frame in which t0 + D + T is reached. The start values are read when the delay ends.
// Completion (not for loops) sets the end value exactly, then calls "onupdate" (value tweens:
// with exactly "to") and "oncomplete" by name through Object::sendMessage, on the named target or
// else on the tweened object, with "oncompleteparams" as the argument when given.
//
// A tween does not advance while its object is inactive in the hierarchy or paused, and is
// dropped silently once its object is destroyed. When a move, turn-to, turn-by or scale starts
// while another of the same kind runs on the object, the running one is dropped without its
// completion: two tweens pulling one property apart would both complete and leave it wherever
// the later one stopped (a door tapped twice mid-swing would flip its state twice).
#include <memory>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/tween/tween_args.h"
#include "platform/tween/tween_request.h"

namespace rv {

class Tween : public EngineSystem {
public:
    // Registers itself with the engine (facility and frame hook) and unregisters when
    // destroyed, which must happen before the engine goes.
    explicit Tween(Engine& engine);
    ~Tween() override;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    static std::unique_ptr<Tween> install(Engine& engine) { return std::make_unique<Tween>(engine); }

    // "position" (or "x", "y", "z"), world space unless "islocal".
    void moveTo(Object& o, const tween::Args& a) { request(o, tween::Kind::Move, a); }
    // "rotation" Euler degrees (or single axes); each axis turns the shortest way.
    void rotateTo(Object& o, const tween::Args& a) { request(o, tween::Kind::RotateTo, a); }
    // "amount" Euler degrees (or single axes) added to the current angles, not wrapped.
    void rotateAdd(Object& o, const tween::Args& a) { request(o, tween::Kind::RotateAdd, a); }
    void rotateBy(Object& o, const tween::Args& a) { request(o, tween::Kind::RotateAdd, a); }
    // "scale" (or single axes), always the local scale.
    void scaleTo(Object& o, const tween::Args& a) { request(o, tween::Kind::Scale, a); }
    // "from" to "to", handing each step's value to "onupdate".
    void valueTo(Object& o, const tween::Args& a) { request(o, tween::Kind::Value, a); }

    // Every tween of the object, whether running, waiting out its delay or just requested.
    void pause(const Object& o);
    void resume(const Object& o);
    void stop(const Object& o);
    int count(const Object& o) const;
    int count() const;

    void frameTweens(Engine& engine) override;

private:
    struct Running {
        Ref<Object> object;
        double elapsed = 0;     // game time since the request, delay included
        long createdFrame = 0;  // no time passes for it in the frame of its request
        float time = 0;         // the request's time, or the one its speed gives
        glm::vec3 start{0.f}, end{0.f};
        bool started = false, paused = false, removed = false;
        tween::Request req;
    };

    void request(Object& o, tween::Kind kind, const tween::Args& a);
    void step(Running& r, float advance);
    void begin(Running& r, Object& o);
    float apply(Running& r, Object& o, float share, bool final);
    void notify(const tween::Request& q, Object* self, const tween::Callback& cb, const Value& arg);
    template <class F>
    void forEachOf(const Object& o, F&& fn);

    Engine& engine_;
    std::vector<Running> running_;
    std::vector<Running> incoming_;  // requested while stepping; joins after the step
    bool stepping_ = false;
};

// The same requests through the engine the object lives in (it must have a Tween installed;
// a missing one is an error that the caller's guard logs). Pause, resume, stop and count do
// nothing without one.
namespace tween {
void moveTo(Object& o, const Args& a);
void rotateTo(Object& o, const Args& a);
void rotateAdd(Object& o, const Args& a);
void rotateBy(Object& o, const Args& a);
void scaleTo(Object& o, const Args& a);
void valueTo(Object& o, const Args& a);
void pause(const Object& o);
void resume(const Object& o);
void stop(const Object& o);
int count(const Object& o);
}  // namespace tween

}  // namespace rv
