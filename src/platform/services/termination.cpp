#include "platform/services/termination.h"

#include <signal.h>

#include <initializer_list>

namespace rv {
namespace {

// A signal handler can reach nothing but a flag like this one.
volatile sig_atomic_t pending = 0;

extern "C" void noteSignal(int sig) { pending = sig; }

}  // namespace

void watchTerminationSignals() {
    struct sigaction sa {};
    sa.sa_handler = noteSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) sigaction(sig, &sa, nullptr);
}

int terminationSignal() { return pending; }

}  // namespace rv
