#include "platform/audio/alsa_messages.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/core/log.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#define RV_HAS_ALSA 1
#endif

namespace rv {

#ifdef RV_HAS_ALSA
namespace {

// ALSA's handler type and setter (alsa/error.h); looked up at run time, as SDL itself loads
// ALSA only when it is there.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetErrorHandler = int (*)(ErrorHandler);

// The handler has no user pointer: the log of the one guard alive (start-up, main thread).
Log* target = nullptr;

void toLog(const char* file, int line, const char* function, int, const char* fmt, ...) {
    if (!target) return;
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    target->traceWarning(std::string("ALSA: ") + (function ? function : "") + " (" + (file ? file : "") + ":" +
                         std::to_string(line) + "): " + text);
}

SetErrorHandler setter(void* library) {
    return library ? reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler")) : nullptr;
}

}  // namespace

AlsaMessagesToLog::AlsaMessagesToLog(Log& log) {
    library_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!library_) library_ = dlopen("libasound.so.2", RTLD_LAZY);
    if (SetErrorHandler set = setter(library_)) {
        target = &log;
        set(&toLog);
    }
}

AlsaMessagesToLog::~AlsaMessagesToLog() {
    if (SetErrorHandler set = setter(library_)) set(nullptr);  // ALSA's own handler again
    target = nullptr;
    if (library_) dlclose(library_);
}
#else
AlsaMessagesToLog::AlsaMessagesToLog(Log&) {}
AlsaMessagesToLog::~AlsaMessagesToLog() = default;
#endif

}  // namespace rv
