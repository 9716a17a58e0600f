/*
 * Turns a PPM picture into an 8-bit palette Windows bitmap. ReadPpm checks the "P6" header through
 * HeaderNumber and copies the pixel bytes. PaletteBitmap counts the colours, keeps the 256 most
 * used as the palette and maps every colour to its nearest palette entry by a weighted distance.
 * It then writes the file header, the info header, the palette and the padded rows, using Put16
 * and Put32 for little-endian numbers.
 */
#include "tools/map_bitmap.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace velmora {
namespace {

constexpr int kMaxSide = 16000;
constexpr size_t kPaletteSize = 256;

// The next number of the header, after blanks and "#" comments.
bool HeaderNumber(const std::string& b, size_t& pos, int& value) {
    for (;;) {
        while (pos < b.size() && std::isspace(static_cast<unsigned char>(b[pos]))) ++pos;
        if (pos < b.size() && b[pos] == '#') {
            while (pos < b.size() && b[pos] != '\n') ++pos;
            continue;
        }
        break;
    }
    long long v = 0;
    size_t start = pos;
    // Digits stop being read once the value passes kMaxSide, so the number cannot overflow:
    // "160000" stops at 160000 and is refused, while "16000" is accepted.
    while (pos < b.size() && std::isdigit(static_cast<unsigned char>(b[pos])) && v <= kMaxSide) {
        v = v * 10 + (b[pos] - '0');
        ++pos;
    }
    if (pos == start || v > kMaxSide) return false;
    value = static_cast<int>(v);
    return true;
}

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Packs pixel i as 0xRRGGBB, which is both the counting key and the input to Distance.
uint32_t ColourAt(const RgbPicture& p, size_t i) {
    return static_cast<uint32_t>(p.rgb[i * 3]) << 16 | static_cast<uint32_t>(p.rgb[i * 3 + 1]) << 8 |
           p.rgb[i * 3 + 2];
}

int Distance(uint32_t a, uint32_t b) {
    const int dr = static_cast<int>(a >> 16 & 0xFF) - static_cast<int>(b >> 16 & 0xFF);
    const int dg = static_cast<int>(a >> 8 & 0xFF) - static_cast<int>(b >> 8 & 0xFF);
    const int db = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
    // Squared channel differences weighted 3, 4 and 2 for red, green and blue: pure red against
    // black scores 3 × 255² = 195075.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

bool ReadPpm(const std::string& bytes, RgbPicture& out, std::string& error) {
    size_t pos = 2;
    int width = 0;
    int height = 0;
    int maxValue = 0;
    if (bytes.size() < 2 || bytes[0] != 'P' || bytes[1] != '6' ||
        !HeaderNumber(bytes, pos, width) || !HeaderNumber(bytes, pos, height) ||
        !HeaderNumber(bytes, pos, maxValue) || pos >= bytes.size() || width < 1 || height < 1 ||
        maxValue != 255) {
        error = "not a PPM picture of 8-bit channels";
        return false;
    }
    // Exactly one byte separates the header from the pixels; the pos check above keeps this step
    // in range.
    ++pos;  // the one blank after the header
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
    // pos is below the size here, so the subtraction cannot wrap; any bytes after the pixels are
    // ignored.
    if (bytes.size() - pos < size) {
        error = "the PPM picture is cut short";
        return false;
    }
    out.width = width;
    out.height = height;
    out.rgb.assign(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                   bytes.begin() + static_cast<std::ptrdiff_t>(pos + size));
    return true;
}

std::vector<uint8_t> PaletteBitmap(const RgbPicture& picture) {
    const size_t pixels = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
    std::unordered_map<uint32_t, uint32_t> counts;
    for (size_t i = 0; i < pixels; ++i) ++counts[ColourAt(picture, i)];
    std::vector<std::pair<uint32_t, uint32_t>> byUse(counts.begin(), counts.end());
    // Most used first; equal counts are ordered by colour value, so the palette is the same on
    // every run.
    std::sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    std::vector<uint32_t> palette;
    for (size_t i = 0; i < byUse.size() && i < kPaletteSize; ++i) palette.push_back(byUse[i].first);
    // Each colour's palette entry (counts is reused for it).
    for (auto& [colour, entry] : counts) {
        size_t best = 0;
        int bestDistance = Distance(colour, palette[0]);
        for (size_t k = 1; k < palette.size() && bestDistance > 0; ++k) {
            const int d = Distance(colour, palette[k]);
            if (d < bestDistance) {
                bestDistance = d;
                best = k;
            }
        }
        entry = static_cast<uint32_t>(best);
    }

    // Bitmap rows are padded to four bytes: a width of 10 gives 12. The pixels start after the
    // 14-byte file header, the 40-byte info header and 1024 bytes of palette, at byte 1078.
    const uint32_t rowBytes = (static_cast<uint32_t>(picture.width) + 3) / 4 * 4;
    const uint32_t offset = 14 + 40 + kPaletteSize * 4;
    const uint32_t fileSize = offset + rowBytes * static_cast<uint32_t>(picture.height);
    std::vector<uint8_t> out;
    out.reserve(fileSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, fileSize);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);  // the info header
    Put32(out, static_cast<uint32_t>(picture.width));
    Put32(out, static_cast<uint32_t>(picture.height));
    Put16(out, 1);  // planes
    Put16(out, 8);  // bits a pixel
    Put32(out, 0);  // not compressed
    Put32(out, rowBytes * static_cast<uint32_t>(picture.height));
    Put32(out, 5906);  // 150 dots an inch, in dots a metre
    Put32(out, 5906);
    // Unused palette slots are written as black so the table always holds 256 entries; each entry
    // is stored as blue, green, red and a zero byte.
    Put32(out, kPaletteSize);  // colours in the table (all of it is written)
    Put32(out, 0);
    for (size_t k = 0; k < kPaletteSize; ++k) {
        const uint32_t c = k < palette.size() ? palette[k] : 0;
        out.push_back(static_cast<uint8_t>(c & 0xFF));
        out.push_back(static_cast<uint8_t>(c >> 8 & 0xFF));
        out.push_back(static_cast<uint8_t>(c >> 16 & 0xFF));
        out.push_back(0);
    }
    // A positive height in the info header means rows run bottom to top, so the picture's last row
    // is written first.
    for (int y = picture.height - 1; y >= 0; --y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(picture.width);
        for (int x = 0; x < picture.width; ++x) {
            // counts now holds palette indexes, and every colour of the picture is a key in it.
            out.push_back(static_cast<uint8_t>(counts[ColourAt(picture, row + static_cast<size_t>(x))]));
        }
        for (uint32_t pad = static_cast<uint32_t>(picture.width); pad < rowBytes; ++pad) out.push_back(0);
    }
    return out;
}

}  // namespace velmora
