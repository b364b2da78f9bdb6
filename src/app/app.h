/*
 * Declares an ordinary function named main, distinct from the global entry point.
 */
#pragma once
namespace rv::app {
int main(int argc, char** argv);
}
