#include "platform/core/log.h"

namespace rv {

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

Log::~Log() {
    if (file_) std::fclose(file_);
}

bool Log::openFile(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "a");
    return file_ != nullptr;
}

void Log::write(LogLevel level, std::string_view text) {
    std::string line(text);
    if (echo_ && level >= minEcho_) std::fprintf(stderr, "[%s] %s\n", levelName(level), line.c_str());
    if (file_) {
        std::fprintf(file_, "[%s] %s\n", levelName(level), line.c_str());
        std::fflush(file_);
    }
    if (listener_) listener_(level, line);
    lines_.push_back(std::move(line));
}

int Log::count(std::string_view text) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace rv
