#pragma once
// The player's progress moved to and from a file from the command line (--export-save,
// --import-save): the data folder is held as a running game holds it, so neither runs beside
// a game on the same folder.
#include "app/options.h"

namespace rv::app {

// The exit status: 0 when done, 2 when the file or the folder could not be used (said on
// standard error).
int runSaveTransfer(const Options& options);

}  // namespace rv::app
