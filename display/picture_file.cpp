/*
 * Finds an image entry's bitmap and makes it ready to load, checking each byte stream against its
 * own header. ReadBitmapSize reads width, height and bit depth and derives the least and the most
 * bytes such a picture can fill. BitmapWatch applies those bounds chunk by chunk. CopyPicture and
 * ExpandChecked run their streams through it and delete the target when the stream is refused or
 * falls short. PreparePicture tries the bare name, then ".VLR", then ".BMP".
 */
#include "display/picture_file.h"

#include <vector>

#include "engine/file_layer.h"
#include "engine/vlr_file.h"
#include "platform/path_util.h"

namespace velmora {
namespace {

// Little-endian, as the fields of a bitmap header are stored.
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

constexpr size_t kFileHeader = 14;
constexpr size_t kCoreHeader = 12;  // the old OS/2 form, 16-bit sizes
// 50 bytes reach the colours-used field at offset 32 of a 40-byte info header.
constexpr size_t kHeaderNeeded = kFileHeader + 36;
// Room for the colour table and header forms beyond the pixels.
constexpr int64_t kHeaderSlack = 4096;

// Watches a bitmap as it is decoded: the header must be a picture's, and the
// bytes may not run past what that picture can take.
class BitmapWatch {
  public:
    bool Accept(const uint8_t* data, size_t n) {
        // seen_ counts every byte, headers included, so it compares with whole-file sizes.
        seen_ += static_cast<int64_t>(n);
        if (!size_) {
            // The first 50 bytes are gathered across chunks, and until then every chunk passes; a
            // stream that ends sooner never gets a size and is never Complete.
            for (size_t i = 0; i < n && head_.size() < kHeaderNeeded; ++i) head_.push_back(data[i]);
            if (head_.size() < kHeaderNeeded) return true;
            size_ = ReadBitmapSize(head_.data(), head_.size());
            if (!size_) return false;
        }
        return seen_ <= size_->fileBytes;
    }
    // The stream ended: it gave a whole picture.
    bool Complete() const { return size_ && seen_ >= size_->leastBytes; }

  private:
    std::vector<uint8_t> head_;
    std::optional<BitmapSize> size_;
    int64_t seen_ = 0;
};

// Copies a file through the watch; false (and no copy) when it is refused
// or a read or write fails.
bool CopyPicture(FileSystem& fs, const std::string& from, const std::string& to) {
    auto in = fs.Open(from, OpenMode::Read);
    if (!in) return false;
    auto out = fs.Open(to, OpenMode::Write);
    if (!out) return false;
    BitmapWatch watch;
    std::vector<uint8_t> chunk(65536);
    bool ok = true;
    for (;;) {
        const int64_t n = in->Read(chunk.data(), static_cast<int64_t>(chunk.size()));
        // A failed read fails the copy; a read of 0 ends it normally.
        if (n < 0) ok = false;
        if (n <= 0) break;
        if (!watch.Accept(chunk.data(), static_cast<size_t>(n)) || out->Write(chunk.data(), n) != n) {
            ok = false;
            break;
        }
    }
    in->Close();
    // A close that fails also fails the copy.
    if (!out->Close()) ok = false;
    if (!ok || !watch.Complete()) {
        fs.Remove(to);
        return false;
    }
    return true;
}

bool ExpandChecked(Platform& platform, BlockDecoder& decoder, const std::string& from,
                   const std::string& to) {
    FileLayer files(platform);
    BitmapWatch watch;
    // The watch sees each expanded chunk, and its verdict is ExpandPicture's output check.
    VlrOutput accept = [&watch](const uint8_t* data, size_t n) { return watch.Accept(data, n); };
    if (!ExpandPicture(files, decoder, from, to, nullptr, accept)) return false;
    if (!watch.Complete()) {
        platform.fs.Remove(to);
        return false;
    }
    return true;
}

bool IsFile(FileSystem& fs, const std::string& path) {
    return fs.Exists(path) && !fs.IsDirectory(path);
}

}  // namespace

std::optional<BitmapSize> ReadBitmapSize(const uint8_t* data, size_t size) {
    if (size < kFileHeader + 4 || data[0] != 'B' || data[1] != 'M') return std::nullopt;
    const uint8_t* info = data + kFileHeader;
    const uint32_t infoSize = Le32(info);
    int64_t width = 0;
    int64_t height = 0;
    int bits = 0;
    int64_t colours = 0;  // entries of the colour table
    // The core header's sides are unsigned 16-bit, so they are never negative.
    if (infoSize == kCoreHeader) {
        if (size < kFileHeader + kCoreHeader) return std::nullopt;
        width = Le16(info + 4);
        height = Le16(info + 6);
        bits = Le16(info + 10);
        if (bits <= 8) colours = int64_t{1} << bits;
    } else if (infoSize >= 40 && infoSize <= 1024) {
        if (size < kFileHeader + 16) return std::nullopt;
        width = static_cast<int32_t>(Le32(info + 4));
        height = static_cast<int32_t>(Le32(info + 8));
        bits = Le16(info + 14);
        const int64_t used = size >= kFileHeader + 36 ? Le32(info + 32) : 0;
        // A colours-used count of 0, or one not below 2^bits, means the full table: 8 bits with 0
        // used gives 256 entries.
        if (bits <= 8) colours = used > 0 && used < (int64_t{1} << bits) ? used : int64_t{1} << bits;
    } else {
        return std::nullopt;
    }
    // A negative height marks rows stored top-down; only its size counts.
    if (height < 0) height = -height;
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
        return std::nullopt;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        return std::nullopt;
    }
    // Rows are padded to 4 bytes: 3 pixels at 24 bits take (72 + 31) / 32 * 4 = 12 bytes.
    const int64_t rowBytes = (width * bits + 31) / 32 * 4;
    BitmapSize out;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    // fileBytes adds kHeaderSlack in place of the colour table; leastBytes counts the table, 3
    // bytes per entry after a core header and 4 otherwise.
    out.fileBytes = kFileHeader + infoSize + kHeaderSlack + rowBytes * height;
    const int64_t table = colours * (infoSize == kCoreHeader ? 3 : 4);
    out.leastBytes = kFileHeader + infoSize + table + rowBytes * height;
    return out;
}

PreparedPicture PreparePicture(Platform& platform, BlockDecoder& decoder, const std::string& name,
                               const std::string& directory) {
    FileSystem& fs = platform.fs;
    const std::string temp = JoinPath(directory, kTempPictureName);
    PreparedPicture out;
    if (name.empty()) return out;
    // A file of the bare name wins over both extensions and is always copied, never loaded in
    // place.
    if (IsFile(fs, name)) {
        if (CopyPicture(fs, name, temp)) out = {temp, true};
        return out;
    }
    const std::string compressed = fs.Resolve(name + ".VLR");
    if (IsFile(fs, compressed)) {
        if (ExpandChecked(platform, decoder, compressed, temp)) out = {temp, true};
        return out;
    }
    const std::string bitmap = fs.Resolve(name + ".BMP");
    if (IsFile(fs, bitmap)) {
        // Shown as it is, but only when it is a picture of a size we show.
        auto head = fs.Open(bitmap, OpenMode::Read);
        uint8_t bytes[kHeaderNeeded];
        const int64_t n = head ? head->Read(bytes, sizeof bytes) : -1;
        if (head) head->Close();
        const auto size = n > 0 ? ReadBitmapSize(bytes, static_cast<size_t>(n)) : std::nullopt;
        const int64_t length = fs.FileSize(bitmap);
        if (size && length >= size->leastBytes && length <= size->fileBytes) out = {bitmap, false};
    }
    return out;
}

}  // namespace velmora
