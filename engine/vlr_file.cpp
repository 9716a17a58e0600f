#include "engine/vlr_file.h"

#include <algorithm>

namespace velmora {

std::vector<uint8_t> FrameVlrBlocks(const EncodedStream& stream) {
    const std::vector<uint8_t>& bytes = stream.bytes;
    const auto& codes = stream.codes;
    std::vector<uint8_t> file;
    file.reserve(bytes.size() + bytes.size() / 16000 * 2 + 4);
    auto putBlock = [&](size_t from, size_t to) {
        size_t n = to - from;
        file.push_back(static_cast<uint8_t>(n & 0xFF));
        file.push_back(static_cast<uint8_t>(n >> 8));
        file.insert(file.end(), bytes.begin() + static_cast<std::ptrdiff_t>(from),
                    bytes.begin() + static_cast<std::ptrdiff_t>(to));
    };
    size_t start = 0;  // first byte of the block being cut
    size_t next = 0;   // first code that ends after the block's start
    while (start < bytes.size()) {
        // The codes that end inside the block produce its output; take as
        // many as fit into one output area and into the block size.
        uint64_t limitBit = static_cast<uint64_t>(start + kVlrMaxBlock) * 8;
        size_t total = 0;
        size_t k = next;
        while (k < codes.size() && codes[k].endBit <= limitBit &&
               total + codes[k].outputBytes <= kVlrOutputArea) {
            total += codes[k].outputBytes;
            ++k;
        }
        size_t end;
        if (k == codes.size()) {
            end = bytes.size();
        } else {
            // End before the byte in which the first code left out ends.
            end = static_cast<size_t>((codes[k].endBit - 1) / 8);
            end = std::min(end, start + kVlrMaxBlock);
            if (end <= start) end = start + 1;  // cannot happen with codes of 8 bits and more
        }
        putBlock(start, end);
        start = end;
        while (next < codes.size() && codes[next].endBit <= static_cast<uint64_t>(start) * 8) {
            ++next;
        }
    }
    return file;
}

std::vector<uint8_t> CompressToVlr(const uint8_t* data, size_t size) {
    BlockEncoder encoder;
    return FrameVlrBlocks(encoder.Encode(data, size));
}

bool DecodeVlrBlock(BlockDecoder& decoder, const uint8_t* block, size_t size, bool last,
                    std::vector<uint8_t>& area, const VlrOutput& output, bool* ended) {
    area.resize(kVlrOutputArea);
    size_t offset = 0;
    for (;;) {
        size_t inputLeft = size - offset;
        size_t space = area.size();
        bool finished = decoder.Decode(block + offset, inputLeft, area.data(), space, last);
        size_t produced = area.size() - space;
        if (produced > 0 && !output(area.data(), produced)) return false;
        size_t consumed = (size - offset) - inputLeft;
        offset += consumed;
        if (finished) {
            *ended = true;
            return true;
        }
        // The area filled before the block was used up, or (on the last block)
        // output is still waiting: go on with a fresh area rather than lose it.
        bool more = inputLeft > 0 || (last && decoder.HasPendingOutput());
        if (!more || (produced == 0 && consumed == 0)) return true;
    }
}

std::vector<uint8_t> ExpandVlrBytes(BlockDecoder& decoder, const uint8_t* file, size_t size) {
    std::vector<uint8_t> result;
    std::vector<uint8_t> area;
    VlrOutput append = [&](const uint8_t* data, size_t n) {
        result.insert(result.end(), data, data + n);
        return true;
    };
    decoder.Start();
    size_t pos = 0;
    bool ended = false;
    while (!ended && pos + 2 <= size) {
        size_t n = static_cast<size_t>(file[pos] | (file[pos + 1] << 8));
        pos += 2;
        n = std::min(n, size - pos);  // a count past the end takes what is there
        const uint8_t* block = file + pos;
        pos += n;
        DecodeVlrBlock(decoder, block, n, pos + 2 > size, area, append, &ended);
    }
    return result;
}

bool ExpandPicture(FileLayer& files, BlockDecoder& decoder, const std::string& compressed,
                   const std::string& bitmap, const VlrOutput& accept) {
    VBFile* in = nullptr;
    VBFile* out = nullptr;
    if (!files.VBOpen(compressed, kBinaryRead, in)) return false;
    if (!files.VBOpen(bitmap, kBinaryWrite, out)) {
        files.VBClose(in);
        return false;
    }
    int64_t size = in->handle->Size();
    std::vector<uint8_t> block(kVlrMaxBlock);
    std::vector<uint8_t> area;
    VlrOutput write = [&](const uint8_t* data, size_t n) {
        if (accept && !accept(data, n)) return false;
        return files.VBPut(data, static_cast<uint16_t>(n), out);
    };
    decoder.Start();
    bool ok = true;
    bool ended = false;
    int64_t pos = 0;
    while (ok && !ended && size >= 0 && pos + 2 <= size) {
        uint8_t countBytes[2];
        int64_t got = 2;
        if (!files.VBGet(countBytes, got, in) || got != 2) break;
        pos += 2;
        int64_t n = countBytes[0] | (countBytes[1] << 8);
        n = std::min(n, size - pos);
        got = n;
        if (n > 0 && !files.VBGet(block.data(), got, in)) break;  // unreadable: the picture ends
        pos += got;
        ok = DecodeVlrBlock(decoder, block.data(), static_cast<size_t>(got), pos + 2 > size, area,
                            write, &ended);
    }
    files.VBClose(in);
    if (!files.VBClose(out)) ok = false;
    FileSystem& fs = files.platform().fs;
    if (!ok) {
        fs.Remove(bitmap);
        return false;
    }
    int64_t seconds = 0;
    if (fs.GetModified(compressed, &seconds)) fs.SetModified(bitmap, seconds);
    return true;
}

bool CompressPicture(FileLayer& files, const std::string& source, const std::string& compressed) {
    FileSystem& fs = files.platform().fs;
    auto in = fs.Open(source, OpenMode::Read);
    if (!in) return false;
    std::vector<uint8_t> data;
    uint8_t chunk[65536];
    for (;;) {
        int64_t n = in->Read(chunk, sizeof chunk);
        if (n < 0) return false;
        if (n == 0) break;
        data.insert(data.end(), chunk, chunk + n);
    }
    in->Close();
    std::vector<uint8_t> file = CompressToVlr(data.data(), data.size());
    VBFile* out = nullptr;
    if (!files.VBOpen(compressed, kBinaryWrite, out)) return false;
    bool ok = true;
    for (size_t pos = 0; ok && pos < file.size(); pos += 32768) {
        size_t n = std::min<size_t>(32768, file.size() - pos);
        ok = files.VBPut(file.data() + pos, static_cast<uint16_t>(n), out);
    }
    if (!files.VBClose(out)) ok = false;
    if (!ok) fs.Remove(compressed);
    return ok;
}

}  // namespace velmora
