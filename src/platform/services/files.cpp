/*
 * Reads, writes, lists and deletes files, reporting failure through return values and, for most
 * failures, a log line. Writes go to a temporary file that is flushed and then renamed over the
 * target, so a reader finds either the old content or the new, never a half-written file. Listing
 * and bulk removal match names against a shell-style pattern and treat a folder that cannot be
 * opened as empty.
 */
#include "platform/services/files.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/core/log.h"

namespace rv {
namespace fs = std::filesystem;

namespace {

bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        // write() may take fewer bytes than asked: if 4 of 10 are accepted, the pointer moves on
        // by 4 and the loop sends the other 6.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

void Files::fail(const std::string& what) const {
    // Without a log the failure is silent, and the caller has only the return value.
    if (log_) log_->error("files: " + what);
}

bool Files::exists(const fs::path& path) const {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::remove(const fs::path& path) const {
    std::error_code ec;
    // A missing file gives false without an error, so only real failures are logged.
    bool removed = fs::remove(path, ec);
    if (ec) fail("cannot remove " + path.string() + ": " + ec.message());
    return removed;
}

bool Files::writeBytes(const fs::path& path, std::string_view bytes) const {
    return writeBytes(path,
                      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

bool Files::writeBytes(const fs::path& path, std::span<const std::uint8_t> bytes) const {
    // The temporary file must sit in the same folder: rename is only atomic within one file system.
    fs::path dir = path.parent_path();
    // For "save.json" the template is ".save.json.tmpXXXXXX"; mkstemp overwrites the X's in place,
    // so tmpl then holds the real name used by the rename and the unlink.
    std::string hidden = ".";
    hidden += path.filename().string();
    hidden += ".tmpXXXXXX";
    std::string tmpl = (dir / hidden).string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        fail("cannot write " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    // mkstemp makes the file private; these are ordinary user files.
    ::fchmod(fd, 0644);
    bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // Saved at once because close() may change errno. The descriptor is closed in every case, but
    // a close error is reported only if nothing failed earlier.
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(tmpl.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmpl.c_str());
        fail("cannot write " + path.string() + ": " + std::strerror(err));
    }
    return ok;
}

std::optional<std::vector<std::uint8_t>> Files::readBytes(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives nullopt with no log line; an empty file gives an empty
    // vector.
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    // The size is only a hint to avoid regrowing; the loop reads to the end whatever it says.
    if (!ec) bytes.reserve(static_cast<std::size_t>(size));
    char buf[64 * 1024];
    // The last, short block makes read() fail, yet its bytes count: 100000 bytes arrive as 65536
    // and then 34464, which gcount() reports.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buf, buf + in.gcount());
        if (in.eof()) break;
    }
    if (in.bad()) {
        fail("cannot read " + path.string());
        return std::nullopt;
    }
    return bytes;
}

std::vector<std::string> Files::list(const fs::path& folder, const std::string& pattern) const {
    std::vector<std::pair<std::string, std::string>> found;  // name, full path
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        // This check follows symbolic links, so a link to a regular file is listed, although
        // removeFiles would skip it.
        if (!it->is_regular_file(typeEc)) continue;
        std::string name = it->path().filename().string();
        // With no flags, "*" also matches names that start with a dot.
        if (::fnmatch(pattern.c_str(), name.c_str(), 0) == 0) found.emplace_back(name, it->path().string());
    }
    // Directory order is unspecified; sorting by name gives callers a stable result.
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    paths.reserve(found.size());
    for (auto& f : found) paths.push_back(std::move(f.second));
    return paths;
}

int Files::removeFiles(const fs::path& folder, const std::string& pattern) const {
    // Matches are collected first so that the folder does not change while it is being iterated.
    std::vector<fs::path> doomed;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        // symlink_status: a link is judged as a link, never by what it points to.
        if (!fs::is_regular_file(it->symlink_status(typeEc))) continue;
        if (::fnmatch(pattern.c_str(), it->path().filename().c_str(), 0) == 0) doomed.push_back(it->path());
    }
    int removed = 0;
    for (const fs::path& p : doomed)
        if (remove(p)) ++removed;
    return removed;
}

}  // namespace rv
