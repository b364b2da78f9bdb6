#pragma once
// Where generated files go, by resource path, and the list that becomes manifest.txt.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "canvas.h"
#include "text.h"

namespace ag {

struct Sound;

class Output {
public:
    Output(std::string root, const Fonts& fonts) : root_(std::move(root)), fonts_(fonts) {}
    // Without the unpacked copies of big pictures (the page keeps the PNGs only).
    void setRawCopies(bool on) { raw_ = on; }
    const Fonts& fonts() const { return fonts_; }

    // Resource paths without extension, e.g. "UI/Coin" -> <root>/UI/Coin.png.
    void png(const std::string& res, const Canvas& c);
    void wav(const std::string& res, const Sound& s);
    // A text file by its full name, e.g. "UI/Panel.9.txt".
    void text(const std::string& file, const std::string& content);
    // A 9-slice picture and its sidecar "left bottom right top".
    void nineSlice(const std::string& res, const Canvas& c, int l, int b, int r, int t);

    bool failed() const;
    // Removes files a previous run listed that this run did not make, then writes the list.
    void finish();

private:
    static constexpr int kRawMinPixels = 256 * 256;
    static bool writeRaw(const std::string& path, const Canvas& c);
    std::string prepare(const std::string& file);
    void record(const std::string& file, bool ok);

    std::string root_;
    const Fonts& fonts_;
    mutable std::mutex mu_;
    std::vector<std::string> files_;
    std::vector<std::string> errors_;
    bool raw_ = true;
};

using Job = std::function<void(Output&)>;

// Runs the jobs on all cores; each job draws and writes its own files. With progress, a line
// "assetgen: job N/M" follows each finished job.
void runJobs(const std::vector<Job>& jobs, Output& out, bool progress = false);

}  // namespace ag
