#pragma once
// The engine log: info, warning and error lines to standard error and, when set, a file.
//
// The terminal is for the player: by default it shows warnings and errors only, and never the
// trace lines (lines written with trace*), which mark the game's progress for a developer;
// verbose shows every line. The file gets every line. Identical lines repeated on the terminal
// within a second are folded into one with a count. Every line also counts for count(), kept
// as one entry per distinct line so that a long game stays flat in memory.
#include <cstddef>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rv {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(std::string_view text) { write(LogLevel::Info, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    // Trace lines: at their level in the file and in count(), on the terminal only when verbose.
    void traceWarning(std::string_view text) { write(LogLevel::Warning, text, true); }
    void traceError(std::string_view text) { write(LogLevel::Error, text, true); }
    void write(LogLevel level, std::string_view text, bool trace = false);

    // Also append every line to this file; false when it cannot be opened.
    bool openFile(const std::string& path);
    void setEcho(bool toStderr) { echo_ = toStderr; }
    void setMinimumEchoLevel(LogLevel level) { minEcho_ = level; }
    // Every line to the terminal, info and trace lines included.
    void setVerbose(bool verbose);
    // Where terminal lines go instead of standard error, and the clock (seconds) the folding
    // of repeats reads; for tests.
    void setEchoSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
    // Prints the count of a folded repeat that is still open.
    void flush();
    // The same, once its second is over (the frame driver calls it, so a count never waits
    // for the next line).
    void flushStale();

    // Lines written so far that contain text.
    int count(std::string_view text) const;
    void clearLines() { counts_.clear(); }
    // Beyond this many distinct lines, new ones are no longer counted by their text (a run
    // without a scenario reads no counts; memory stays bounded).
    void setCountLimit(std::size_t distinctLines) { countLimit_ = distinctLines; }
    std::size_t distinctLines() const { return counts_.size(); }

    // Observers see every line (tests use this to assert on errors).
    using Listener = std::function<void(LogLevel, const std::string&)>;
    void setListener(Listener l) { listener_ = std::move(l); }

private:
    void echo(const std::string& formatted);

    std::unordered_map<std::string, int> counts_;
    std::size_t countLimit_ = std::numeric_limits<std::size_t>::max();
    std::FILE* file_ = nullptr;
    bool echo_ = true;
    bool verbose_ = false;
    LogLevel minEcho_ = LogLevel::Warning;
    Listener listener_;
    std::function<void(const std::string&)> sink_;
    std::function<double()> clock_;
    // The last line shown on the terminal, when it was shown, and its repeats held back since.
    std::string shown_;
    double shownAt_ = 0;
    int held_ = 0;
};

const char* levelName(LogLevel level);

}  // namespace rv
