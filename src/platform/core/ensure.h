#pragma once
// Checks that say where they failed.
//
// RV_ENSURE(cond, msg) and RV_ENSURE(cond, msg, value): when cond is false, an error line with
// the file and line of the check goes to the engine's log and the calling function returns
// (with value in the second form). RV_ENSURE_REF(ref) and RV_ENSURE_REF(ref, value) do the same
// for a reference or pointer that must not be null, naming it in the line.
//
// ensureRef(ref, "name") gives the target of a reference (or pointer) the scene always sets;
// when it is null it logs the same line and gives null, so an `if` around it skips as before.
//
// RV_EXPECT(cond, msg): a precondition of an engine entry point, checked in debug builds only
// (when NDEBUG is not defined) and logged the same way; the call goes on as in a release build.
#include <source_location>
#include <string>
#include <string_view>

namespace rv {

class Log;

// Where the lines go: the log of the engine that runs (each engine sets itself while it lives),
// standard error when there is none. Returns the log set before.
Log* setEnsureLog(Log* log);
Log* ensureLog();

// "kind: what (at src/x.cpp:12)", the file named from its folder in the tree on.
std::string failureLine(std::string_view kind, std::string_view what, const std::source_location& where);
// Writes failureLine as an error line.
void reportFailure(std::string_view kind, std::string_view what,
                   const std::source_location& where = std::source_location::current());

template <class R>
auto ensureRef(const R& ref, std::string_view what,
               const std::source_location& where = std::source_location::current()) {
    auto* p = [&] {
        if constexpr (requires { ref.get(); }) return ref.get();
        else return ref;
    }();
    if (!p) [[unlikely]]
        reportFailure("null reference", what, where);
    return p;
}

}  // namespace rv

#define RV_ENSURE(cond, msg, ...)                        \
    do {                                                 \
        if (!(cond)) [[unlikely]] {                      \
            ::rv::reportFailure("ensure failed", (msg)); \
            return __VA_ARGS__;                          \
        }                                                \
    } while (false)

#define RV_ENSURE_REF(ref, ...)                          \
    do {                                                 \
        if (!(ref)) [[unlikely]] {                       \
            ::rv::reportFailure("null reference", #ref); \
            return __VA_ARGS__;                          \
        }                                                \
    } while (false)

#ifndef NDEBUG
#define RV_EXPECT(cond, msg)                                            \
    do {                                                                \
        if (!(cond)) ::rv::reportFailure("precondition failed", (msg)); \
    } while (false)
#else
// Not evaluated; named only so that what the check reads counts as used.
#define RV_EXPECT(cond, msg)   \
    do {                       \
        (void)sizeof(!(cond)); \
    } while (false)
#endif
