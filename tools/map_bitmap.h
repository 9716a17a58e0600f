#pragma once
// The drawn maps into the pictures of the image collection: GMT writes a
// colour picture (PPM, "P6"), which becomes an uncompressed 256-colour
// Windows bitmap. The palette is the picture's most used colours; every
// other colour (the edges of smoothed lines and letters) takes the nearest
// of them.

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // rows top to bottom, three bytes a pixel
};

// Reads a binary PPM ("P6", at most 255 a channel, at most 16000 pixels a
// side); false with error when the bytes are not one.
bool ReadPpm(const std::string& bytes, RgbPicture& out, std::string& error);

// The picture as a 256-colour bitmap file (rows bottom to top).
std::vector<uint8_t> PaletteBitmap(const RgbPicture& picture);

}  // namespace velmora
