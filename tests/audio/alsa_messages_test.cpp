// ALSA's own error lines while the sound device is opened go to the log, not the terminal.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "platform/audio/alsa_messages.h"
#include "platform/core/log.h"

namespace rv {
namespace {

using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);

// ALSA reports through the handler in its variable snd_lib_error, as its own code does.
bool alsaReports(void* library, const char* text) {
    auto* handler = reinterpret_cast<ErrorHandler*>(dlsym(library, "snd_lib_error"));
    if (!handler || !*handler) return false;
    (*handler)("pcm.c", 42, "snd_pcm_open", -2, "Unknown PCM %s", text);
    return true;
}

TEST(AlsaMessages, GoToTheLogWhileOpeningAndNoLongerAfter) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "no ALSA in the browser (and no dlopen)";
#endif
    void* library = dlopen("libasound.so.2", RTLD_LAZY);
    if (!library) GTEST_SKIP() << "no ALSA on this machine";
    Log log;
    log.setEcho(false);
    {
        const AlsaMessagesToLog quiet(log);
        ASSERT_TRUE(alsaReports(library, "default"));
        EXPECT_EQ(log.count("ALSA: snd_pcm_open (pcm.c:42): Unknown PCM default"), 1);
    }
    // ALSA's own handler is back (it writes to stderr, which this test does not read).
    testing::internal::CaptureStderr();
    alsaReports(library, "after");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.count("Unknown PCM after"), 0);
    EXPECT_NE(err.find("Unknown PCM after"), std::string::npos);
    dlclose(library);
}

}  // namespace
}  // namespace rv
