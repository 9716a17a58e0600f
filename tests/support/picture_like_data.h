#pragma once
// A deterministic 256-colour bitmap that looks like the pictures of an image
// collection: a BMP header and palette, a sky of colour bands (long runs),
// hills with dithered edges, a textured field and a few flat shapes.

#include <cstdint>
#include <random>
#include <vector>

namespace velmora::testing {

inline std::vector<uint8_t> PictureLikeData(int width, int height, uint32_t seed = 7) {
    std::vector<uint8_t> out;
    auto put16 = [&](uint32_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto put32 = [&](uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    const uint32_t header = 14 + 40 + 1024;
    const uint32_t image = static_cast<uint32_t>(width * height);
    out.push_back('B');
    out.push_back('M');
    put32(header + image);
    put32(0);
    put32(header);
    put32(40);
    put32(static_cast<uint32_t>(width));
    put32(static_cast<uint32_t>(height));
    put16(1);
    put16(8);
    put32(0);
    put32(image);
    put32(2835);
    put32(2835);
    put32(256);
    put32(0);
    for (int i = 0; i < 256; ++i) {
        out.push_back(static_cast<uint8_t>(i));
        out.push_back(static_cast<uint8_t>(255 - i));
        out.push_back(static_cast<uint8_t>(i * 3));
        out.push_back(0);
    }
    std::mt19937 rng(seed);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int horizon = height / 3 + (x * 7 % 97) / 3 + (x / 40 % 5) * 6;
            uint8_t v;
            if (y > horizon + height / 3) {
                v = static_cast<uint8_t>(16 + y * 24 / height);  // sky bands
            } else if (y > horizon) {
                bool edge = y - horizon < 3;
                v = static_cast<uint8_t>(edge ? 60 + rng() % 4 : 64 + (x / 16 + y / 16) % 3);
            } else if ((x / 64 + y / 64) % 5 == 0) {
                v = static_cast<uint8_t>(128 + (x + y) % 8);  // flat shapes with a pattern
            } else {
                v = static_cast<uint8_t>(96 + rng() % 16);  // textured field
            }
            if (x % 211 == 0 && y % 5 == 0) v = 0x90;
            out.push_back(v);
        }
    }
    return out;
}

}  // namespace velmora::testing
