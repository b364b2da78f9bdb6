#pragma once
// Shared bits of the preferences tests: a temp folder per test, a log that records errors, and
// raw SQLite access to look at or spoil a store file from outside.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace rv::test {

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "rv_prefs_XXXXXX").string();
        if (mkdtemp(tmpl.data())) path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

    // Files in the folder whose names start with `prefix`, e.g. the moved-aside copies.
    std::vector<std::string> filesStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path().string());
        return out;
    }

private:
    std::filesystem::path path_;
};

struct QuietLog {
    QuietLog() {
        log.setEcho(false);
        log.setListener([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors.push_back(line);
            if (level == LogLevel::Warning) warnings.push_back(line);
        });
    }
    Log log;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs statements on the file with a connection of its own; returns the first column of the
// last row produced, or "error: ..." when a statement fails.
inline std::string rawSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        result = std::string("error: ") + sqlite3_errmsg(db);
    } else {
        auto keep = [](void* out, int, char** cols, char**) {
            *static_cast<std::string*>(out) = cols[0] ? cols[0] : "NULL";
            return 0;
        };
        char* err = nullptr;
        if (sqlite3_exec(db, sql.c_str(), keep, &result, &err) != SQLITE_OK) result = std::string("error: ") + err;
        sqlite3_free(err);
    }
    sqlite3_close(db);
    return result;
}

}  // namespace rv::test
