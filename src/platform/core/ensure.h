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
#include <string>
#include <string_view>
#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace rv {

// Where a call was written: std::source_location where the standard library has it, else the
// same compiler built-ins it rests on (clang before 15 with libstdc++, as lint and the web build use).
#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
struct SourceLocation {
    static constexpr SourceLocation current(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        SourceLocation l;
        l.file_ = file;
        l.line_ = line;
        return l;
    }
    constexpr const char* file_name() const { return file_; }
    constexpr unsigned line() const { return static_cast<unsigned>(line_); }

private:
    const char* file_ = "";
    int line_ = 0;
};
#endif

class Log;

// Where the lines go: the log of the engine that runs (each engine sets itself while it lives),
// standard error when there is none. Returns the log set before.
Log* setEnsureLog(Log* log);
Log* ensureLog();

// "kind: what (at src/x.cpp:12)", the file named from its folder in the tree on.
std::string failureLine(std::string_view kind, std::string_view what, const SourceLocation& where);
// Writes failureLine as an error line.
void reportFailure(std::string_view kind, std::string_view what,
                   const SourceLocation& where = SourceLocation::current());

template <class R>
auto ensureRef(const R& ref, std::string_view what, const SourceLocation& where = SourceLocation::current()) {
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
