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

namespace {

// Whether a picture or bitmap may be written at `target` (read from
// `source`): a regular file or nothing. Links, special files and folders
// are not replaced, and a file is never written over itself.
bool WritableTarget(FileSystem& fs, const std::string& source, const std::string& target,
                    std::string* why) {
    auto refuse = [&](const char* text) {
        if (why) *why = target + " " + text;
        return false;
    };
    switch (fs.KindOf(target)) {
        case EntryKind::Missing:
            return true;
        case EntryKind::Regular:
            break;
        case EntryKind::Link:
            return refuse("is a symbolic link; it is not replaced");
        case EntryKind::Directory:
            return refuse("is a folder");
        case EntryKind::Special:
            return refuse("is not a regular file; it is not replaced");
    }
    if (fs.SameFile(source, target)) return refuse("is the input file itself");
    return true;
}

// Puts a file written beside the target in its place.
bool ReplaceWith(FileSystem& fs, const std::string& written, const std::string& target,
                 bool ok) {
    if (ok && fs.Rename(written, target)) return true;
    fs.Remove(written);
    return false;
}

}  // namespace

bool ExpandPicture(FileLayer& files, BlockDecoder& decoder, const std::string& compressed,
                   const std::string& bitmap, std::string* why,
                   const VlrOutput& accept) {
    FileSystem& fs = files.platform().fs;
    auto fail = [&](const std::string& text) {
        if (why) *why = text;
        return false;
    };
    if (!WritableTarget(fs, compressed, bitmap, why)) return false;
    VBFile* in = nullptr;
    VBFile* out = nullptr;
    if (!files.VBOpen(compressed, kBinaryRead, in)) return fail("cannot open " + compressed);
    const std::string temporary = bitmap + ".$$$";
    if (!files.VBOpen(temporary, kBinaryWrite, out)) {
        files.VBClose(in);
        return fail("cannot create " + temporary);
    }
    int64_t size = in->handle->Size();
    std::vector<uint8_t> block(kVlrMaxBlock);
    std::vector<uint8_t> area;
    bool writeOk = true;
    VlrOutput write = [&](const uint8_t* data, size_t n) {
        if (accept && !accept(data, n)) return writeOk = false;
        return writeOk = files.VBPut(data, static_cast<uint16_t>(n), out);
    };
    decoder.Start();
    bool ok = true;
    bool ended = false;
    bool cut = false;  // a block's count runs past the end of the file
    int64_t pos = 0;
    while (ok && !ended && size >= 0 && pos + 2 <= size) {
        uint8_t countBytes[2];
        int64_t got = 2;
        if (!files.VBGet(countBytes, got, in) || got != 2) break;
        pos += 2;
        int64_t n = countBytes[0] | (countBytes[1] << 8);
        if (n > size - pos) cut = true;
        n = std::min(n, size - pos);
        got = n;
        if (n > 0 && !files.VBGet(block.data(), got, in)) break;  // unreadable: the picture ends
        pos += got;
        ok = DecodeVlrBlock(decoder, block.data(), static_cast<size_t>(got), pos + 2 > size, area,
                            write, &ended);
    }
    const bool readAll = pos == size;
    files.VBClose(in);
    if (!files.VBClose(out)) ok = false;
    std::string problem;
    if (!ok || !writeOk) {
        problem = "cannot write " + temporary;
    } else if (size <= 0) {
        problem = compressed + " is empty";
    } else if (cut || !readAll || !decoder.Ended()) {
        // A well-formed picture ends with its end code in its last block.
        problem = compressed + " is cut short or is not a picture file";
    }
    if (!problem.empty()) {
        fs.Remove(temporary);
        return fail(problem);
    }
    if (!ReplaceWith(fs, temporary, bitmap, true)) return fail("cannot replace " + bitmap);
    int64_t seconds = 0;
    if (fs.GetModified(compressed, &seconds)) fs.SetModified(bitmap, seconds);
    return true;
}

bool CompressPicture(FileLayer& files, const std::string& source, const std::string& compressed,
                     std::string* why) {
    FileSystem& fs = files.platform().fs;
    auto fail = [&](const std::string& text) {
        if (why) *why = text;
        return false;
    };
    if (!WritableTarget(fs, source, compressed, why)) return false;
    auto in = fs.Open(source, OpenMode::Read);
    if (!in) return fail("cannot open " + source);
    std::vector<uint8_t> data;
    uint8_t chunk[65536];
    for (;;) {
        int64_t n = in->Read(chunk, sizeof chunk);
        if (n < 0) return fail("cannot read " + source);
        if (n == 0) break;
        data.insert(data.end(), chunk, chunk + n);
    }
    in->Close();
    std::vector<uint8_t> file = CompressToVlr(data.data(), data.size());
    const std::string temporary = compressed + ".$$$";
    VBFile* out = nullptr;
    if (!files.VBOpen(temporary, kBinaryWrite, out)) return fail("cannot create " + temporary);
    bool ok = true;
    for (size_t pos = 0; ok && pos < file.size(); pos += 32768) {
        size_t n = std::min<size_t>(32768, file.size() - pos);
        ok = files.VBPut(file.data() + pos, static_cast<uint16_t>(n), out);
    }
    if (!files.VBClose(out)) ok = false;
    if (!ReplaceWith(fs, temporary, compressed, ok)) return fail("cannot write " + compressed);
    return true;
}

}  // namespace velmora
