#pragma once
// The engine log: info, warning and error lines to standard error and, when set, a file.
// Every line is also kept in memory so scenarios can count them (log.count).
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rv {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(std::string_view text) { write(LogLevel::Info, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void write(LogLevel level, std::string_view text);

    // Also append every line to this file; false when it cannot be opened.
    bool openFile(const std::string& path);
    void setEcho(bool toStderr) { echo_ = toStderr; }
    void setMinimumEchoLevel(LogLevel level) { minEcho_ = level; }

    // Lines written so far that contain text.
    int count(std::string_view text) const;
    const std::vector<std::string>& lines() const { return lines_; }
    void clearLines() { lines_.clear(); }

    // Observers see every line (tests use this to assert on errors).
    using Listener = std::function<void(LogLevel, const std::string&)>;
    void setListener(Listener l) { listener_ = std::move(l); }

private:
    std::vector<std::string> lines_;
    std::FILE* file_ = nullptr;
    bool echo_ = true;
    LogLevel minEcho_ = LogLevel::Info;
    Listener listener_;
};

const char* levelName(LogLevel level);

}  // namespace rv
