/*
 * Sends each written line to the terminal, the file, the listener and the counts, each under its
 * own conditions. Terminal lines pass through echo(), which holds back quick repeats; their tally
 * is printed by the next different or late line, by flushStale() or on destruction.
 */
#include "platform/core/log.h"

#include <chrono>

namespace rv {

namespace {
// Identical terminal lines closer together than this are folded.
constexpr double kFoldSeconds = 1.0;
}  // namespace

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

// A steady clock keeps folding unaffected by changes to the system time.
Log::Log()
    : clock_(
          [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }) {}

Log::~Log() {
    flush();
    if (file_) std::fclose(file_);
}

bool Log::openFile(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "a");
    return file_ != nullptr;
}

void Log::setVerbose(bool verbose) {
    verbose_ = verbose;
    minEcho_ = verbose ? LogLevel::Info : LogLevel::Warning;
}

void Log::write(LogLevel level, std::string_view text, bool trace) {
    std::string line(text);
    const std::string formatted = std::string("[") + levelName(level) + "] " + line;
    if (echo_ && level >= minEcho_ && (verbose_ || !trace)) echo(formatted);
    if (file_) {
        std::fprintf(file_, "%s\n", formatted.c_str());
        // Flushing per line keeps the file current even if the program later crashes.
        std::fflush(file_);
    }
    if (listener_) listener_(level, line);
    // Lines already known keep counting at the limit; only new texts are turned away.
    if (auto it = counts_.find(line); it != counts_.end()) ++it->second;
    else if (counts_.size() < countLimit_) counts_.emplace(std::move(line), 1);
}

void Log::echo(const std::string& formatted) {
    const double now = clock_();
    // The second runs from the line shown, not from the last repeat. Equal lines at 0, 0.4, 0.9
    // and 1.1 print the first, hold two, then print "(2 more times)" and the line again.
    if (formatted == shown_ && now - shownAt_ < kFoldSeconds) {
        ++held_;
        return;
    }
    flush();
    if (sink_) sink_(formatted);
    else std::fprintf(stderr, "%s\n", formatted.c_str());
    shown_ = formatted;
    shownAt_ = now;
}

void Log::flush() {
    if (held_ == 0) return;
    const std::string summary = shown_ + " (" + std::to_string(held_) + " more times)";
    // Reset before printing, so a flush made from inside the sink finds nothing held.
    held_ = 0;
    if (sink_) sink_(summary);
    else std::fprintf(stderr, "%s\n", summary.c_str());
}

void Log::flushStale() {
    if (held_ > 0 && clock_() - shownAt_ >= kFoldSeconds) flush();
}

int Log::count(std::string_view text) const {
    // Adds up repeats over all distinct lines containing text, so an empty text matches every
    // counted line.
    int n = 0;
    for (const auto& [line, times] : counts_)
        if (line.find(text) != std::string::npos) n += times;
    return n;
}

}  // namespace rv
