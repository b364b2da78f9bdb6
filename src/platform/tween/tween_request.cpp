/*
 * Reads the named arguments of a tween call into one typed Request, and logs what it cannot use
 * instead of failing. parseRequest() takes the arguments in order, turns each name into a Key,
 * checks that the key suits the kind, and has Reader convert the value. A failed conversion yields
 * nothing and assign() then leaves the field alone, so a bad argument costs only itself. Vector
 * and single-axis targets are gathered apart, merged after the loop, and then the timing numbers
 * are brought into range.
 */
#include "platform/tween/tween_request.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace rv::tween {
namespace {

// clang-format off
enum class Key {
    // A new key needs a row in kKeys, whose size is written by hand, and a case in parseRequest().
    // meaningfulFor() lets it through for every kind unless it gets a case there too.
    Time, Delay, EaseType, LoopType, IsLocal, Axis, Speed,
    From, To, Position, Rotation, Scale, Amount, X, Y, Z,
    OnStart, OnStartTarget, OnStartParams,
    OnUpdate, OnUpdateTarget,
    OnComplete, OnCompleteTarget, OnCompleteParams,
};
// clang-format on

// clang-format off
constexpr std::array<std::pair<std::string_view, Key>, 24> kKeys{{
    {"time", Key::Time}, {"delay", Key::Delay}, {"easetype", Key::EaseType}, {"looptype", Key::LoopType},
    {"islocal", Key::IsLocal}, {"axis", Key::Axis}, {"speed", Key::Speed},
    {"from", Key::From}, {"to", Key::To}, {"position", Key::Position}, {"rotation", Key::Rotation},
    {"scale", Key::Scale}, {"amount", Key::Amount}, {"x", Key::X}, {"y", Key::Y}, {"z", Key::Z},
    {"onstart", Key::OnStart}, {"onstarttarget", Key::OnStartTarget}, {"onstartparams", Key::OnStartParams},
    {"onupdate", Key::OnUpdate}, {"onupdatetarget", Key::OnUpdateTarget},
    {"oncomplete", Key::OnComplete}, {"oncompletetarget", Key::OnCompleteTarget},
    {"oncompleteparams", Key::OnCompleteParams},
}};
// clang-format on

std::optional<Key> keyOf(std::string_view name) {
    for (const auto& [n, k] : kKeys)
        if (equalsNoCase(n, name)) return k;
    return std::nullopt;
}

// The one vector argument each kind takes.
Key vectorKey(Kind kind) {
    // meaningfulFor() relies on this pairing to refuse the vector arguments of the other kinds.
    switch (kind) {
        case Kind::Move: return Key::Position;
        case Kind::RotateTo: return Key::Rotation;
        case Kind::RotateAdd: return Key::Amount;
        case Kind::Scale: return Key::Scale;
        case Kind::Value: break;
    }
    return Key::From;  // unused: value tweens take no vector
}

bool meaningfulFor(Key key, Kind kind) {
    // For a scale tween "scale" and "x" pass while "position" and "from" are refused; for a value
    // tween it is "from" and "to" that pass.
    switch (key) {
        case Key::From:
        case Key::To: return kind == Kind::Value;
        case Key::X:
        case Key::Y:
        case Key::Z: return kind != Kind::Value;
        case Key::Position:
        case Key::Rotation:
        case Key::Scale:
        case Key::Amount: return kind != Kind::Value && key == vectorKey(kind);
        default: return true;  // timing, ease, loop, islocal, axis and the callbacks fit every kind
    }
}

const char* argKindName(const ArgValue& v) {
    // The order follows the alternatives of ArgValue, because the variant's index picks the name.
    // A change to the variant must be repeated here and in Reader::param().
    static constexpr const char* names[] = {"nothing", "bool",   "int",  "float",    "text",
                                            "vector",  "object", "ease", "loop type"};
    return names[v.index()];
}

// Converts single values and words the log messages. It holds references to the object's name and
// the log, so it must not outlive the parseRequest() call that makes it.
struct Reader {
    Kind kind;
    const std::string& objectName;
    Log& log;

    // A value of the wrong type is logged as an error, while unknown names and words are only
    // warnings.
    void wrongType(std::string_view name, const char* wanted, const ArgValue& v) const {
        log.error("tween " + std::string(kindName(kind)) + " on '" + objectName + "': argument '" + std::string(name) +
                  "' wants " + wanted + ", got " + argKindName(v) + "; ignored");
    }
    std::optional<float> number(std::string_view name, const ArgValue& v) const {
        // Whole numbers are accepted as well, so "time", 1 works like "time", 1.0f. A bool or a
        // number written as text is refused.
        if (auto* f = std::get_if<float>(&v)) return *f;
        if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
        wrongType(name, "a number", v);
        return std::nullopt;
    }
    std::optional<bool> flag(std::string_view name, const ArgValue& v) const {
        if (auto* b = std::get_if<bool>(&v)) return *b;
        // An int counts as a flag, true for anything but 0; a float does not.
        if (auto* i = std::get_if<int>(&v)) return *i != 0;
        wrongType(name, "a bool", v);
        return std::nullopt;
    }
    std::optional<glm::vec3> vector(std::string_view name, const ArgValue& v) const {
        if (auto* p = std::get_if<glm::vec3>(&v)) return *p;
        wrongType(name, "a vector", v);
        return std::nullopt;
    }
    std::optional<std::string> text(std::string_view name, const ArgValue& v) const {
        // String literals fit too, since toArgValue() has already stored them as std::string.
        if (auto* s = std::get_if<std::string>(&v)) return *s;
        wrongType(name, "a text", v);
        return std::nullopt;
    }
    std::optional<Ref<Object>> object(std::string_view name, const ArgValue& v) const {
        // An empty Ref still counts as an object. A target given as nullptr is therefore a named
        // target, which Tween::notify() reports as gone instead of using the tweened object.
        if (auto* o = std::get_if<Ref<Object>>(&v)) return *o;
        wrongType(name, "an object", v);
        return std::nullopt;
    }
    std::optional<Value> param(std::string_view name, const ArgValue& v) const {
        // The case numbers are positions in ArgValue. Nothing (0), vectors (5), eases (7) and loop
        // types (8) are refused as callback parameters.
        switch (v.index()) {
            case 1: return Value(std::get<bool>(v));
            case 2: return Value(std::get<int>(v));
            case 3: return Value(std::get<float>(v));
            case 4: return Value(std::get<std::string>(v));
            case 6: return Value(std::get<Ref<Object>>(v));
            default: wrongType(name, "a bool, number, text or object", v); return std::nullopt;
        }
    }
    std::optional<Ease> easeOf(std::string_view name, const ArgValue& v) const {
        // The enum value is taken as it is; text goes through the name table. Text that names no
        // ease gives a warning, and the request keeps the ease it had.
        if (auto* e = std::get_if<Ease>(&v)) return *e;
        if (auto* s = std::get_if<std::string>(&v)) {
            if (auto e = easeByName(*s)) return e;
            log.warning("tween " + std::string(kindName(kind)) + " on '" + objectName + "': unknown ease '" + *s + "'");
            return std::nullopt;
        }
        wrongType(name, "an ease name", v);
        return std::nullopt;
    }
    std::optional<LoopType> loopOf(std::string_view name, const ArgValue& v) const {
        // Works as easeOf() does, with the loop names.
        if (auto* l = std::get_if<LoopType>(&v)) return *l;
        if (auto* s = std::get_if<std::string>(&v)) {
            if (auto l = loopTypeByName(*s)) return l;
            log.warning("tween " + std::string(kindName(kind)) + " on '" + objectName + "': unknown loop type '" + *s +
                        "'");
            return std::nullopt;
        }
        wrongType(name, "a loop type name", v);
        return std::nullopt;
    }
};

template <class T>
void assign(T& dst, std::optional<T> v) {
    // An empty result keeps what the field held, be it the default or an earlier good value:
    // "time", 2 followed by "time", "fast" leaves 2. T is deduced from both arguments, so the
    // reader's type must be exactly that of the field.
    if (v) dst = std::move(*v);
}

}  // namespace

// The names are those of the calls that make the requests, for use in log messages. rotateBy
// shares its kind with rotateAdd and so is logged under that name.
const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Move: return "moveTo";
        case Kind::RotateTo: return "rotateTo";
        case Kind::RotateAdd: return "rotateAdd";
        case Kind::Scale: return "scaleTo";
        case Kind::Value: return "valueTo";
    }
    // Keeps the result a valid string for a value outside the enumerators, as callers join it to
    // text unchecked.
    return "tween";
}

// Gives back a usable Request whatever the arguments hold; problems show only in the log.
Request parseRequest(Kind kind, const Args& args, const std::string& objectName, Log& log) {
    Request r;
    r.kind = kind;
    const Reader rd{kind, objectName, log};
    // The vector and the single axes are kept apart until the loop ends, so their order does not
    // matter: "y", 5 before or after "position", (1, 2, 3) gives (1, 5, 3).
    glm::vec3 whole{0.f};
    bool hasWhole = false;
    glm::vec3 single{0.f};
    // One bit per axis, x lowest, as in Request::axes: "x" and "z" together make 5.
    std::uint8_t singles = 0;
    // Arguments are read in order, so a name given twice takes its later value.
    for (const Arg& a : args.items()) {
        const std::optional<Key> key = keyOf(a.name);
        if (!key) {
            log.warning("tween " + std::string(kindName(kind)) + " on '" + objectName + "': unknown argument '" +
                        a.name + "'");
            continue;
        }
        if (!meaningfulFor(*key, kind)) {
            log.warning("tween " + std::string(kindName(kind)) + " on '" + objectName + "': argument '" + a.name +
                        "' has no meaning here; ignored");
            continue;
        }
        const ArgValue& v = a.value;
        switch (*key) {
            case Key::Time: assign(r.time, rd.number(a.name, v)); break;
            case Key::Delay: assign(r.delay, rd.number(a.name, v)); break;
            case Key::Speed: assign(r.speed, rd.number(a.name, v)); break;
            case Key::EaseType: assign(r.ease, rd.easeOf(a.name, v)); break;
            case Key::LoopType: assign(r.loop, rd.loopOf(a.name, v)); break;
            case Key::IsLocal: assign(r.isLocal, rd.flag(a.name, v)); break;
            // The text is read only so that a value of the wrong type is still reported.
            case Key::Axis: (void)rd.text(a.name, v); break;  // only orienting along a path would use it
            case Key::From: assign(r.from, rd.number(a.name, v)); break;
            case Key::To: assign(r.to, rd.number(a.name, v)); break;
            case Key::Position:
            case Key::Rotation:
            case Key::Scale:
            case Key::Amount:
                if (auto p = rd.vector(a.name, v)) {
                    whole = *p;
                    hasWhole = true;
                }
                break;
            case Key::X:
            case Key::Y:
            case Key::Z:
                if (auto f = rd.number(a.name, v)) {
                    const int i = *key == Key::X ? 0 : *key == Key::Y ? 1 : 2;
                    single[i] = *f;
                    // The bit is set only after a successful read. It also tells an axis aimed at
                    // 0 from one that was not given.
                    singles |= static_cast<std::uint8_t>(1u << i);
                }
                break;
            case Key::OnStart: assign(r.onStart.op, rd.text(a.name, v)); break;
            case Key::OnUpdate: assign(r.onUpdate.op, rd.text(a.name, v)); break;
            case Key::OnComplete: assign(r.onComplete.op, rd.text(a.name, v)); break;
            case Key::OnStartTarget:
            case Key::OnUpdateTarget:
            case Key::OnCompleteTarget:
                if (auto o = rd.object(a.name, v)) {
                    // Target, operation and parameter fill separate fields of the same callback,
                    // so they may be given in any order.
                    Callback& cb = *key == Key::OnStartTarget    ? r.onStart
                                   : *key == Key::OnUpdateTarget ? r.onUpdate
                                                                 : r.onComplete;
                    cb.target = *o;
                    cb.hasTarget = true;
                }
                break;
            // Only the start and completion callbacks take a parameter. The update callback gets
            // its argument from the tween's progress.
            case Key::OnStartParams: assign(r.onStart.param, rd.param(a.name, v)); break;
            case Key::OnCompleteParams: assign(r.onComplete.param, rd.param(a.name, v)); break;
        }
    }
    // The whole vector gives every axis; single axes given beside it override it.
    if (hasWhole) {
        r.target = whole;
        // A given vector names all three axes, even those where it holds 0.
        r.axes = kAllAxes;
    }
    for (int i = 0; i < 3; ++i)
        if (singles & (1u << i)) r.target[i] = single[i];
    // Single axes add their bits to those of the vector; without a vector they are the only axes
    // the tween drives.
    r.axes |= singles;

    // The finite test is needed beside the sign test: NaN is not below 0 and would pass, and an
    // infinite time would never be reached. Time 0 ends a tween that does not loop as soon as its
    // delay is over.
    if (!std::isfinite(r.time) || r.time < 0.f) r.time = 0.f;
    if (!std::isfinite(r.delay) || r.delay < 0.f) r.delay = 0.f;
    // A speed of 0 means none was given, so the time stays in force.
    if (!std::isfinite(r.speed) || r.speed < 0.f) r.speed = 0.f;
    // Checked after the merge, when axes is complete. The request is still returned, so its delay,
    // time and callbacks run as usual.
    if (kind != Kind::Value && r.axes == 0)
        log.warning("tween " + std::string(kindName(kind)) + " on '" + objectName +
                    "' names no target value; it only waits");
    return r;
}

}  // namespace rv::tween
