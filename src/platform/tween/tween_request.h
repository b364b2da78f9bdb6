#pragma once
// A tween request read once from its named arguments, so that running it costs no name
// matching: the kind, timing, ease, loop, target values and the callbacks by name.
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/log.h"
#include "platform/core/value.h"
#include "platform/tween/easing.h"
#include "platform/tween/tween_args.h"

namespace rv::tween {

enum class Kind { Move, RotateTo, RotateAdd, Scale, Value };

// An operation called by name on an object through Object::sendMessage.
struct Callback {
    std::string op;          // empty: no callback
    Ref<Object> target;      // used when hasTarget; otherwise the tweened object
    bool hasTarget = false;  // a target was named, so losing it is worth a warning
    Value param;             // monostate: the operation is called without an argument

    explicit operator bool() const { return !op.empty(); }
};

inline constexpr std::uint8_t kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAllAxes = 7;

struct Request {
    // Read every frame; kept together at the front.
    Kind kind = Kind::Move;
    Ease ease = Ease::OutExpo;  // what a request that names no ease gets
    LoopType loop = LoopType::None;
    bool isLocal = false;
    std::uint8_t axes = 0;  // axes given a target value (kAxisX ...); the others are left alone
    float time = 1.f;
    float delay = 0.f;
    float speed = 0.f;      // > 0: the time is the way's length over this, fixed at the start
    glm::vec3 target{0.f};  // the target (or, for RotateAdd, the amount) on the given axes
    float from = 0.f, to = 0.f;

    Callback onStart, onUpdate, onComplete;
};

// Reads the arguments for a tween of the kind. An unknown name, a name that means nothing
// for the kind, or a value of the wrong type is logged and skipped; the tween still runs.
Request parseRequest(Kind kind, const Args& args, const std::string& objectName, Log& log);

const char* kindName(Kind kind);

}  // namespace rv::tween
