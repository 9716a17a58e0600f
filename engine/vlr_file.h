#pragma once
// Picture files (".VLR"): the compressed stream cut into blocks, each a 16-bit
// little-endian byte count followed by that many bytes of the stream. The
// stream runs on across blocks. Each block is decoded into output areas of
// kVlrOutputArea bytes; our writer cuts its blocks so that the bytes decoded
// from each block fit into one such area.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/block_decoder.h"
#include "engine/block_encoder.h"
#include "engine/file_layer.h"

namespace velmora {

constexpr size_t kVlrOutputArea = 32760;
constexpr size_t kVlrMaxBlock = 65535;

// Cuts an encoded stream into blocks and frames them.
std::vector<uint8_t> FrameVlrBlocks(const EncodedStream& stream);

// Compresses bytes into the contents of a picture file.
std::vector<uint8_t> CompressToVlr(const uint8_t* data, size_t size);

// Receives decoded bytes; false when they could not be written.
using VlrOutput = std::function<bool(const uint8_t* data, size_t size)>;

// Decodes one block (the last one with last set) and hands what it produced
// to the output, an area at a time. *ended is set when the stream has ended.
// False only when the output failed.
bool DecodeVlrBlock(BlockDecoder& decoder, const uint8_t* block, size_t size, bool last,
                    std::vector<uint8_t>& area, const VlrOutput& output, bool* ended);

// Decodes the contents of a picture file held in memory. Damaged contents
// give wrong bytes or an early end.
std::vector<uint8_t> ExpandVlrBytes(BlockDecoder& decoder, const uint8_t* file, size_t size);

// Expands a picture file into a bitmap file, which then takes the date and
// time of the picture file. The bitmap is written beside the target and put
// in its place when whole. False, with the target as it was and *why (when
// given) saying what went wrong, when a file cannot be opened, a write fails,
// the picture file is empty, cut short or no picture file (its stream does
// not end with its last block), or the target is a symbolic link, a special
// file, a folder or the picture file itself. `accept`, when given, sees the
// decoded bytes before they are written and may refuse them (a picture that
// is not one, or that grows past what it can be), which fails the expansion
// as well.
bool ExpandPicture(FileLayer& files, BlockDecoder& decoder, const std::string& compressed,
                   const std::string& bitmap, std::string* why = nullptr,
                   const VlrOutput& accept = nullptr);

// Writes the compressed form of a file as a picture file, beside the target
// and then in its place. False (target as it was, *why set) when the input
// cannot be read, a write fails, or the target is not a regular file or is
// the input itself.
bool CompressPicture(FileLayer& files, const std::string& source, const std::string& compressed,
                     std::string* why = nullptr);

}  // namespace velmora
