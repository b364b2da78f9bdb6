/*
 * Turns an RGBA picture into the bytes of a PNG file over repeated calls to step(). Each call
 * appends filtered rows to raw_, folds them into the running Adler-32 sum, then codes what it can
 * of raw_ into zlib_ through a bit buffer that carries over between calls. raw_ keeps the rows
 * already coded, because head_ holds positions in it and matches point back into it. The last call
 * codes the remainder, and finish() wraps zlib_ in PNG chunks, so bytes() stays empty until then.
 */
#include "platform/render/png_stream.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace rv {

namespace {

constexpr int kHashBits = 15;
// The farthest back a deflate match may point.
constexpr size_t kWindow = 32768;
constexpr int kMinMatch = 3, kMaxMatch = 258;

// Length codes 257..285: the first length of each and its extra bits.
constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                           33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                           1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Huffman codes go out highest bit first, while bits() packs from the lowest, so codes are
// mirrored before packing: 0011 becomes 1100. Extra bits are not mirrored.
std::uint32_t reverse(std::uint32_t code, int length) {
    std::uint32_t r = 0;
    for (int i = 0; i < length; ++i) r |= ((code >> i) & 1u) << (length - 1 - i);
    return r;
}

std::uint32_t crc32(const std::uint8_t* data, size_t n, std::uint32_t crc = 0) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // Inverting on entry and exit lets an earlier result be passed as crc to carry on over more
    // data.
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

void put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<std::uint8_t>(x >> s));
}

void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, because a chunk's CRC covers its type and data only.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}

// Reads three bytes, so callers check that many remain. The top 15 bits index head_; different
// triples can share a slot, so a hit is only a candidate.
std::uint32_t hash3(const std::uint8_t* p) {
    const std::uint32_t v = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                            static_cast<std::uint32_t>(p[2]) << 16;
    return (v * 2654435761u) >> (32 - kHashBits);
}

}  // namespace

PngStream::PngStream(std::shared_ptr<const Texture2D> picture) : picture_(std::move(picture)) {
    // With nothing to encode the stream is done at once and bytes() stays empty.
    if (!picture_ || picture_->width <= 0 || picture_->height <= 0 ||
        picture_->pixels.size() < static_cast<size_t>(picture_->width) * picture_->height * 4) {
        finished_ = true;
        return;
    }
    // -1 marks a hash not met yet, since 0 is a valid position.
    head_.assign(size_t{1} << kHashBits, -1);
    raw_.reserve(static_cast<size_t>(picture_->width * 3 + 1) * picture_->height);
    zlib_ = {0x78, 0x01};
    bits(1, 1);  // the last block
    bits(1, 2);  // with the fixed codes
}

void PngStream::addRow(int row) {
    const size_t start = raw_.size();
    addFiltered(row);
    // The sum covers the bytes before compression, filter bytes included.
    for (size_t i = start; i < raw_.size(); ++i) {
        adlerA_ = (adlerA_ + raw_[i]) % 65521u;
        adlerB_ = (adlerB_ + adlerA_) % 65521u;
    }
}

void PngStream::addFiltered(int row) {
    const Texture2D& t = *picture_;
    const std::uint8_t* src = t.at(0, t.height - 1 - row);  // PNG rows go from the top
    raw_.push_back(1);                                      // filter: less the pixel to the left
    std::uint8_t left[3] = {0, 0, 0};
    for (int x = 0; x < t.width; ++x, src += 4)
        for (int c = 0; c < 3; ++c) {
            // The difference wraps modulo 256: 10 after 250 is stored as 16, and a reader gets 250
            // + 16 = 266, which is 10 again. Alpha is skipped.
            raw_.push_back(static_cast<std::uint8_t>(src[c] - left[c]));
            left[c] = src[c];
        }
}

void PngStream::bits(std::uint32_t value, int count) {
    bitBuffer_ |= value << bitCount_;
    bitCount_ += count;
    // Fewer than 8 bits stay behind, so even the longest value, 13 bits, fits the 32-bit buffer.
    while (bitCount_ >= 8) {
        zlib_.push_back(static_cast<std::uint8_t>(bitBuffer_));
        bitBuffer_ >>= 8;
        bitCount_ -= 8;
    }
}

void PngStream::literal(int v) {
    if (v < 144) bits(reverse(0x30u + static_cast<std::uint32_t>(v), 8), 8);
    else if (v < 256) bits(reverse(0x190u + static_cast<std::uint32_t>(v - 144), 9), 9);
    else if (v < 280) bits(reverse(static_cast<std::uint32_t>(v - 256), 7), 7);
    else bits(reverse(0xC0u + static_cast<std::uint32_t>(v - 280), 8), 8);
}

// Expects a length of 3 to 258 and a distance of 1 to 32768. Length 20 at distance 100 gives code
// 269 (base 19) with 1 in two extra bits, then distance code 13 (base 97) with 3 in five extra
// bits.
void PngStream::match(int length, int distance) {
    int l = 28;
    while (kLengthBase[static_cast<size_t>(l)] > length) --l;
    literal(257 + l);
    if (kLengthExtra[static_cast<size_t>(l)])
        bits(static_cast<std::uint32_t>(length - kLengthBase[static_cast<size_t>(l)]),
             kLengthExtra[static_cast<size_t>(l)]);
    int d = 29;
    while (kDistBase[static_cast<size_t>(d)] > distance) --d;
    bits(reverse(static_cast<std::uint32_t>(d), 5), 5);
    if (kDistExtra[static_cast<size_t>(d)])
        bits(static_cast<std::uint32_t>(distance - kDistBase[static_cast<size_t>(d)]),
             kDistExtra[static_cast<size_t>(d)]);
}

void PngStream::compress(bool final) {
    const size_t end = raw_.size();
    // Short of the end, a match could still grow into the rows to come: those bytes wait.
    const size_t stop = final ? end : (end > static_cast<size_t>(kMaxMatch) ? end - kMaxMatch : 0);
    // Stays valid throughout the loop, as raw_ only grows in addFiltered().
    const std::uint8_t* data = raw_.data();
    while (pos_ < stop || (final && pos_ < end)) {
        int best = 0;
        size_t from = 0;
        if (pos_ + kMinMatch <= end) {
            const std::uint32_t h = hash3(data + pos_);
            // Read before the slot is overwritten, or the position would find itself at distance
            // 0.
            const std::int32_t cand = head_[h];
            head_[h] = static_cast<std::int32_t>(pos_);
            if (cand >= 0 && pos_ - static_cast<size_t>(cand) <= kWindow) {
                // The match may run past pos_ into its own bytes: a run of equal bytes is coded as
                // distance 1 and a long length.
                const size_t limit = std::min<size_t>(kMaxMatch, end - pos_);
                size_t n = 0;
                while (n < limit && data[static_cast<size_t>(cand) + n] == data[pos_ + n]) ++n;
                if (n >= static_cast<size_t>(kMinMatch)) {
                    best = static_cast<int>(n);
                    from = static_cast<size_t>(cand);
                }
            }
        }
        if (best) {
            match(best, static_cast<int>(pos_ - from));
            // The bytes inside the match join the hash too, so later matches find them.
            for (size_t k = 1; k < static_cast<size_t>(best) && pos_ + k + kMinMatch <= end; ++k)
                head_[hash3(data + pos_ + k)] = static_cast<std::int32_t>(pos_ + k);
            pos_ += static_cast<size_t>(best);
        } else {
            literal(data[pos_]);
            ++pos_;
        }
    }
}

bool PngStream::step(int rows) {
    if (finished_) return true;
    // A count below 1 is taken as 1, so each call moves forward.
    const int until = std::min(picture_->height, next_ + std::max(1, rows));
    for (; next_ < until; ++next_) addRow(next_);
    const bool last = next_ == picture_->height;
    compress(last);
    if (last) finish();
    return finished_;
}

void PngStream::finish() {
    // Symbol 256 ends the block. The zero bits after it fill the last byte, because the checksum
    // must start on a byte boundary: 3 bits pending take 5 more.
    literal(256);
    if (bitCount_ > 0) bits(0, 8 - bitCount_);
    put32(zlib_, (adlerB_ << 16) | adlerA_);

    const Texture2D& t = *picture_;
    static const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out_.assign(std::begin(kSignature), std::end(kSignature));
    std::vector<std::uint8_t> ihdr;
    put32(ihdr, static_cast<std::uint32_t>(t.width));
    put32(ihdr, static_cast<std::uint32_t>(t.height));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, filtered by rows, not interlaced
    chunk(out_, "IHDR", ihdr);
    chunk(out_, "IDAT", zlib_);
    chunk(out_, "IEND", {});
    raw_ = {};
    zlib_ = {};
    head_ = {};
    finished_ = true;
}

}  // namespace rv
