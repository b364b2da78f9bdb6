#pragma once
// Marks a test that needs what the web build (emscripten under node) has not: it is skipped
// there and runs everywhere else.
#include <gtest/gtest.h>

#ifdef __EMSCRIPTEN__
#define RV_NEEDS_PROCESSES() GTEST_SKIP() << "needs fork and exec, which the web build has not"
#define RV_NEEDS_THREADS() GTEST_SKIP() << "needs threads, which the web build has not"
#define RV_NEEDS_HARD_LINKS() GTEST_SKIP() << "needs hard links, which the web build's file system has not"
#define RV_NEEDS_EXECUTABLE_FILE() GTEST_SKIP() << "needs the program's own file, which a page has not"
#else
#define RV_NEEDS_PROCESSES() static_cast<void>(0)
#define RV_NEEDS_THREADS() static_cast<void>(0)
#define RV_NEEDS_HARD_LINKS() static_cast<void>(0)
#define RV_NEEDS_EXECUTABLE_FILE() static_cast<void>(0)
#endif
