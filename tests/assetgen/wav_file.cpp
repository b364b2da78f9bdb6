/*
 * Reads a whole WAV file into memory, walks its chunks to fill a WavFile, and measures sample
 * lists for peak, loudness and clipping. The format chunk has to come before the data chunk, and
 * reading ends at the first data chunk. Failures are told only through the error string, and the
 * WavFile returned with one may be partly filled, so callers check error first.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace assetgen_test {

namespace {
// The top byte is widened to unsigned first, since shifting a value of 128 or more by 24 would not
// fit an int.
uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }
}  // namespace

WavFile readWav(const std::filesystem::path& file, std::string& error) {
    WavFile w;
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    error.clear();
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return w;
    }
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header with 88200 bytes of data
    // stores 88236.
    if (le32(&b[4]) + 8 != b.size()) {
        error = "RIFF size does not match the file";
        return w;
    }
    bool haveFmt = false;
    for (size_t pos = 12; pos + 8 <= b.size();) {
        uint32_t len = le32(&b[pos + 4]);
        if (pos + 8 + len > b.size()) {
            error = "chunk runs past the end";
            return w;
        }
        const unsigned char* body = &b[pos + 8];
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && len >= 16) {
            w.format = le16(body);
            w.channels = le16(body + 2);
            w.rate = int(le32(body + 4));
            w.bits = le16(body + 14);
            haveFmt = true;
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            if (!haveFmt) {
                error = "data before fmt";
                return w;
            }
            // Samples are taken as 16-bit whatever the bits field says, so callers must check
            // bits. An odd last byte is dropped.
            w.samples.resize(len / 2);
            for (size_t i = 0; i < w.samples.size(); ++i) w.samples[i] = int16_t(le16(body + i * 2));
            return w;
        }
        // Chunks are padded to an even length: a body of 5 bytes moves pos on by 8 + 5 + 1 = 14.
        pos += 8 + len + (len & 1);
    }
    error = "no data chunk";
    return w;
}

double peakDb(const std::vector<int16_t>& s) {
    int p = 0;
    for (int16_t v : s) p = std::max(p, std::abs(int(v)));
    // The floor of 1 avoids the logarithm of zero; pure silence gives about -90.3 dB.
    return 20 * std::log10(std::max(p, 1) / 32768.0);
}

double rmsDb(const std::vector<int16_t>& s, size_t from, size_t count) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = from; i < s.size() && n < count; ++i, ++n) sum += double(s[i]) * s[i];
    // The sum holds squares, hence 10 rather than 20 times the logarithm. An empty window gives
    // -200.
    return n ? 10 * std::log10(std::max(sum / n, 1.0) / (32768.0 * 32768.0)) : -200;
}

size_t longestClipRun(const std::vector<int16_t>& s) {
    size_t best = 0, run = 0;
    for (int16_t v : s) {
        run = (v >= 32767 || v <= -32767) ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

}  // namespace assetgen_test
