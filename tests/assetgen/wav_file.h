#pragma once
// Reads the small WAV files the generator writes, checking the header on the way.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen_test {

struct WavFile {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    int format = 0;                // 1 = PCM
    std::vector<int16_t> samples;  // interleaved
    double seconds() const { return channels && rate ? double(samples.size()) / channels / rate : 0; }
};

// Empty `error` on success.
WavFile readWav(const std::filesystem::path& file, std::string& error);

double peakDb(const std::vector<int16_t>& s);
double rmsDb(const std::vector<int16_t>& s, size_t from, size_t count);
// Longest run of samples at full scale (a sign of clipping).
size_t longestClipRun(const std::vector<int16_t>& s);

}  // namespace assetgen_test
