#pragma once
// A picture encoded as PNG a few rows at a time, so that writing one while the game plays can
// be spread over frames (the one-call encoder of image_codec.h takes its time in one go).
// Opaque RGB, each row filtered by its left neighbour, one deflate block with the fixed codes
// and matches found through a hash of three bytes: quick, and about half the raw size on the
// game's pictures.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/assets.h"

namespace rv {

class PngStream {
public:
    explicit PngStream(std::shared_ptr<const Texture2D> picture);

    // Encodes up to `rows` more rows; true once the whole picture is done.
    bool step(int rows);
    bool done() const { return finished_; }
    // The file's bytes, once done (empty before).
    const std::vector<std::uint8_t>& bytes() const { return out_; }

private:
    void addRow(int row);
    void addFiltered(int row);
    void compress(bool final);
    void bits(std::uint32_t value, int count);
    void literal(int value);
    void match(int length, int distance);
    void finish();

    std::shared_ptr<const Texture2D> picture_;
    int next_ = 0;  // rows taken so far, from the top
    bool finished_ = false;
    std::vector<std::uint8_t> raw_;  // filtered rows
    size_t pos_ = 0;                 // compressed up to here
    std::vector<std::int32_t> head_;
    std::vector<std::uint8_t> zlib_;
    std::uint32_t bitBuffer_ = 0;
    int bitCount_ = 0;
    std::uint32_t adlerA_ = 1, adlerB_ = 0;
    std::vector<std::uint8_t> out_;
};

}  // namespace rv
