#include "output.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "synth.h"

namespace fs = std::filesystem;

namespace ag {

std::string Output::prepare(const std::string& file) {
    fs::path p = fs::path(root_) / file;
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    return p.string();
}

void Output::record(const std::string& file, bool ok) {
    std::lock_guard<std::mutex> lock(mu_);
    if (ok) files_.push_back(file);
    else errors_.push_back(file);
}

void Output::png(const std::string& res, const Canvas& c) {
    std::string file = res + ".png";
    record(file, c.savePng(prepare(file)));
    // Big pictures also go out unpacked, which the game reads in one go instead of inflating.
    if (raw_ && c.width() * c.height() >= kRawMinPixels) {
        std::string raw = res + ".rgba";
        record(raw, writeRaw(prepare(raw), c));
    }
}

// "RVRGBA1" and a zero, width and height (32-bit little-endian), then the pixels as RGBA8
// rows from the bottom row up, as the game's textures keep them.
bool Output::writeRaw(const std::string& path, const Canvas& c) {
    const std::vector<unsigned char> data = c.rgba8();
    const int w = c.width(), h = c.height();
    std::ofstream o(path + ".part", std::ios::binary | std::ios::trunc);
    if (!o) return false;
    unsigned char head[16] = {'R', 'V', 'R', 'G', 'B', 'A', '1', 0};
    for (int i = 0; i < 4; ++i) {
        head[8 + i] = static_cast<unsigned char>(unsigned(w) >> (8 * i));
        head[12 + i] = static_cast<unsigned char>(unsigned(h) >> (8 * i));
    }
    o.write(reinterpret_cast<const char*>(head), 16);
    for (int y = h - 1; y >= 0; --y)
        o.write(reinterpret_cast<const char*>(data.data() + size_t(y) * w * 4), std::streamsize(w) * 4);
    o.close();
    if (!o) return false;
    std::error_code ec;
    fs::rename(path + ".part", path, ec);
    return !ec;
}

void Output::wav(const std::string& res, const Sound& s) {
    std::string file = res + ".wav";
    record(file, writeWav(prepare(file), s));
}

void Output::text(const std::string& file, const std::string& content) {
    std::ofstream o(prepare(file), std::ios::binary);
    o << content;
    record(file, bool(o));
}

void Output::nineSlice(const std::string& res, const Canvas& c, int l, int b, int r, int t) {
    png(res, c);
    text(res + ".9.txt",
         std::to_string(l) + " " + std::to_string(b) + " " + std::to_string(r) + " " + std::to_string(t) + "\n");
}

bool Output::failed() const {
    std::lock_guard<std::mutex> lock(mu_);
    for (const std::string& e : errors_) std::fprintf(stderr, "assetgen: could not write %s\n", e.c_str());
    return !errors_.empty();
}

void Output::finish() {
    std::lock_guard<std::mutex> lock(mu_);
    std::sort(files_.begin(), files_.end());
    std::set<std::string> made(files_.begin(), files_.end());
    fs::path manifest = fs::path(root_) / "manifest.txt";
    std::ifstream old(manifest);
    for (std::string line; std::getline(old, line);) {
        // Only names a previous run wrote, and never anything outside the folder.
        if (line.empty() || made.count(line) || line.find("..") != std::string::npos || line[0] == '/') continue;
        std::error_code ec;
        fs::path stale = fs::path(root_) / line;
        fs::remove(stale, ec);
        // Drop the folder too once it is empty (removing a non-empty folder just fails).
        if (stale.parent_path() != fs::path(root_)) fs::remove(stale.parent_path(), ec);
    }
    old.close();
    std::ofstream o(manifest, std::ios::binary);
    for (const std::string& f : files_) o << f << "\n";
}

void runJobs(const std::vector<Job>& jobs, Output& out, bool progress) {
    std::atomic<size_t> next{0}, done{0};
    unsigned n = std::max(1u, std::thread::hardware_concurrency());
    // ASSETGEN_THREADS caps the pool, e.g. to time the run as a small machine would.
    if (const char* env = std::getenv("ASSETGEN_THREADS")) n = std::max(1, std::atoi(env));
    auto worker = [&] {
        for (size_t i; (i = next.fetch_add(1)) < jobs.size();) {
            jobs[i](out);
            const size_t finished = done.fetch_add(1) + 1;
            if (progress) std::printf("assetgen: job %zu/%zu\n", finished, jobs.size()), std::fflush(stdout);
        }
    };
    std::vector<std::thread> pool;
    for (unsigned k = 1; k < n; ++k) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();
}

}  // namespace ag
