#pragma once
// Requests from outside to end the program (SIGTERM, SIGHUP, SIGINT). The handler only notes
// the signal; the frame driver looks at it once a frame, saves what must be kept and ends the
// run, so nothing unsafe runs inside the handler.
namespace rv {

// Installs the handlers (again, after a library that may have put its own in).
void watchTerminationSignals();
// The signal that asked the program to end, or 0.
int terminationSignal();

}  // namespace rv
