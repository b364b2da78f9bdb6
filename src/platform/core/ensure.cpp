/*
 * Builds one-line failure messages and sends them to the log that is currently set, or to standard
 * error when there is none. One static pointer is shared by the setter, the getter and the
 * reporter.
 */
#include "platform/core/ensure.h"

#include <cstdio>

#include "platform/core/log.h"

namespace rv {
namespace {

Log*& current() {
    static Log* log = nullptr;
    return log;
}

// The path from the tree's own folders on, so the line reads the same on every machine.
std::string_view treePath(std::string_view file) {
    // rfind takes the last match and at + 1 drops the leading slash: "/home/me/src/a/b.cpp" gives
    // "src/a/b.cpp". A path with none of these folders comes back whole.
    for (std::string_view top : {"/src/", "/tests/", "/bench/", "/tools/", "/fuzz/"}) {
        if (auto at = file.rfind(top); at != std::string_view::npos) return file.substr(at + 1);
    }
    return file;
}

}  // namespace

Log* setEnsureLog(Log* log) {
    Log* before = current();
    current() = log;
    return before;
}

Log* ensureLog() { return current(); }

std::string failureLine(std::string_view kind, std::string_view what, const SourceLocation& where) {
    std::string line(kind);
    line += ": ";
    line += what;
    line += " (at ";
    line += treePath(where.file_name());
    line += ":";
    line += std::to_string(where.line());
    line += ")";
    return line;
}

void reportFailure(std::string_view kind, std::string_view what, const SourceLocation& where) {
    const std::string line = failureLine(kind, what, where);
    if (Log* log = current()) log->error(line);
    else std::fprintf(stderr, "error: %s\n", line.c_str());
}

}  // namespace rv
