/*
 * Hands the command line to rv::app::main and returns its result as the exit code.
 */
#include "app/app.h"

int main(int argc, char** argv) { return rv::app::main(argc, argv); }
