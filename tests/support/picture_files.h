#pragma once
// Small pictures for the picture-window tests: 256-colour bitmaps drawn with
// a pattern that can be told apart across the picture (a colour band per
// tenth of the width, a darker band per tenth of the height), their
// compressed picture files, and bitmap headers that lie about their size.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/vlr_file.h"
#include "tools/map_bitmap.h"

namespace velmora::testing {

inline RgbPicture PatternPicture(int width, int height) {
    RgbPicture p;
    p.width = width;
    p.height = height;
    p.rgb.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 3;
            const int band = x * 10 / width;
            const int shade = 255 - (y * 10 / height) * 12;
            p.rgb[i] = static_cast<uint8_t>(band * 25);
            p.rgb[i + 1] = static_cast<uint8_t>(shade);
            p.rgb[i + 2] = static_cast<uint8_t>(255 - band * 25);
        }
    }
    return p;
}

inline std::string PatternBitmap(int width, int height) {
    const std::vector<uint8_t> b = PaletteBitmap(PatternPicture(width, height));
    return std::string(b.begin(), b.end());
}

inline std::string CompressedPicture(const std::string& bitmap) {
    const std::vector<uint8_t> v =
        CompressToVlr(reinterpret_cast<const uint8_t*>(bitmap.data()), bitmap.size());
    return std::string(v.begin(), v.end());
}

// A bitmap file header and info header for a 24-bit picture of width x
// height, followed by `pixels` bytes of zeros.
inline std::string BitmapHeader(int32_t width, int32_t height, size_t pixels = 0) {
    std::string h = "BM";
    auto put32 = [&h](uint32_t v) {
        for (int i = 0; i < 4; ++i) h.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
    };
    auto put16 = [&h](uint16_t v) {
        h.push_back(static_cast<char>(v & 0xFF));
        h.push_back(static_cast<char>(v >> 8));
    };
    put32(static_cast<uint32_t>(54 + pixels));
    put32(0);
    put32(54);
    put32(40);
    put32(static_cast<uint32_t>(width));
    put32(static_cast<uint32_t>(height));
    put16(1);
    put16(24);
    for (int i = 0; i < 6; ++i) put32(0);
    h.append(pixels, '\0');
    return h;
}

}  // namespace velmora::testing
