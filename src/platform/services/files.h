#pragma once
// Whole-file access for game code: screenshots, the analytics log, saved pictures.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rv {

class Log;

class Files {
public:
    // Failures are reported on the log when one is given.
    explicit Files(Log* log = nullptr) : log_(log) {}

    bool exists(const std::filesystem::path& path) const;
    // True when something was removed; a missing file is not an error.
    bool remove(const std::filesystem::path& path) const;

    // Replaces the file as a whole: the bytes go to a temporary file beside it which is then
    // renamed over the old one, so a crash leaves either the old file or the new one.
    bool writeBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) const;
    bool writeBytes(const std::filesystem::path& path, std::string_view bytes) const;

    std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& path) const;

    // Full paths of the files (not folders) directly in folder whose names match the glob
    // pattern (fnmatch, e.g. "*.png"), sorted by name. A missing folder lists nothing.
    std::vector<std::string> list(const std::filesystem::path& folder, const std::string& pattern) const;

    // Deletes the regular files directly in folder whose names match the pattern; links and
    // folders are left alone (nothing outside the folder is ever touched). The number deleted.
    int removeFiles(const std::filesystem::path& folder, const std::string& pattern) const;

private:
    void fail(const std::string& what) const;

    Log* log_;
};

}  // namespace rv
