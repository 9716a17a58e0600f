#pragma once
// Finding and preparing the bitmap of an image-collection entry. An entry is
// a path without extension ("<collection>/image00/i00000"); its picture is a
// file of exactly that name, or the name with ".VLR" (compressed), or with
// ".BMP". A copied or expanded picture is written to "TMP.BMP" in the data
// directory and is deleted again once it has been loaded. Pictures are
// checked as they are expanded: what is not a Windows bitmap, or one larger
// than kMaxPictureSide pixels a side, or one that runs on past the size its
// header gives, is refused before it can fill the disk or the memory.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/block_decoder.h"
#include "platform/platform.h"

namespace velmora {

constexpr int kMaxPictureSide = 16000;
constexpr char kTempPictureName[] = "TMP.BMP";

// What a bitmap file's header says about its size.
struct BitmapSize {
    int width = 0;
    int height = 0;         // rows, whichever way they run
    int64_t fileBytes = 0;  // the most a file of this picture can hold
    int64_t leastBytes = 0; // the headers and every row of pixels
};

// Reads the header at the start of a Windows bitmap (the 14-byte file header
// and the info header). Nothing when the bytes are too few, are not a
// bitmap, or describe a picture wider or higher than kMaxPictureSide.
std::optional<BitmapSize> ReadBitmapSize(const uint8_t* data, size_t size);

struct PreparedPicture {
    std::string file;        // the bitmap to load; empty when there is none
    bool temporary = false;  // the file is TMP.BMP and goes once it is loaded
};

// Prepares the picture of entry `name` in `directory` (the data directory):
// a file of that very name is copied to TMP.BMP; else "name.VLR" is expanded
// into TMP.BMP; else "name.BMP" is used as it is. A picture that cannot be
// copied or expanded, or is refused by the checks above, gives no file and
// leaves no TMP.BMP behind.
PreparedPicture PreparePicture(Platform& platform, BlockDecoder& decoder, const std::string& name,
                               const std::string& directory);

}  // namespace velmora
