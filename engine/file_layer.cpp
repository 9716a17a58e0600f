/*
 * Provides record-style file access over the platform FileSystem. VBOpen creates a VBFile owned by
 * open_ and hands out a raw pointer. Every read or write first passes Check, which stops with a
 * fatal message when the pointer is not in open_ or is the wrong kind (text or binary). Text files
 * go through a 4096-byte buffer: reads refill it with FillText, and writes fill it and flush when
 * it is full, on a form feed and on close. Results are errno-style codes kept in each file's
 * lastResult and in lastOpenResult_ and lastCloseResult_. The file ends with directory, copy and
 * removal helpers.
 */
#include "engine/file_layer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/fatal.h"
#include "engine/wildcard.h"
#include "platform/error_text.h"
#include "platform/path_util.h"
#include "platform/temporary_name.h"

namespace velmora {
namespace {

// The text buffer size. A printed line longer than this bypasses the buffer.
constexpr size_t kTextBufferSize = 4096;
// When this attribute bit is set, VBDir also lists directories.
constexpr int kDirectoryAttribute = 0x10;

// Appended by VBPrint to every line except a lone form feed.
const char* const kLineEnd = "\r\n";

}  // namespace

// Destruction closes every file still open, which flushes any text waiting in a buffer.
FileLayer::~FileLayer() { VBCloseAll(); }

// The stored name is lower case and cut to kPathCapacity. It appears in the fatal and close
// messages.
std::string FileLayer::ShortLowerPath(const std::string& name) {
    std::string lower = AsciiLower(name);
    if (lower.size() > kPathCapacity) lower.resize(kPathCapacity);
    return lower;
}

// Linear search over open_. A null pointer, or one not owned by open_, counts as not open.
bool FileLayer::IsOpen(const VBFile* fp) const {
    if (!fp) return false;
    return std::any_of(open_.begin(), open_.end(), [fp](const auto& f) { return f.get() == fp; });
}

// fp stays null on failure. "PRN", in any case, writes through printer_ and has no handle. Binary
// write removes the old file first so it starts empty. Append falls back to a fresh write when the
// append open fails. Read-write seeks to the start.
bool FileLayer::VBOpen(const std::string& name, int mode, VBFile*& fp) {
    fp = nullptr;
    auto file = std::make_unique<VBFile>();
    file->name = ShortLowerPath(name);
    int error = 0;
    FileSystem& fs = platform_.fs;
    switch (mode) {
        case kTextRead:
            file->isText = 1;
            file->handle = fs.Open(name, OpenMode::Read, &error);
            break;
        case kTextWrite:
            file->isText = 1;
            if (EqualsNoCase(name, "PRN")) {
                file->printer = true;
                if (!printer_ || !printer_->Begin()) error = EIO;
            } else {
                file->handle = fs.Open(name, OpenMode::Write, &error);
            }
            break;
        case kBinaryRead:
            file->handle = fs.Open(name, OpenMode::Read, &error);
            break;
        case kBinaryWrite:
            fs.Remove(name);
            file->handle = fs.Open(name, OpenMode::Write, &error);
            break;
        case kBinaryReadWrite:
            file->handle = fs.Open(name, OpenMode::ReadWrite, &error);
            if (file->handle && !file->handle->Seek(0)) error = EIO;
            break;
        case kTextAppend:
            file->isText = 1;
            file->handle = fs.Open(name, OpenMode::Append, &error);
            if (!file->handle) file->handle = fs.Open(name, OpenMode::Write, &error);
            break;
        default:
            FatalMessage(platform_, "Invalid I/O Type " + name);
    }
    // A failed open that reported no error becomes ENOENT, so it is still refused.
    if (!file->printer && !file->handle && error == 0) error = ENOENT;
    file->lastResult = error;
    lastOpenResult_ = error;
    if (error != 0) return false;
    // Only text files get a buffer. writing is true only for text files not opened for reading, so
    // FlushText ignores binary files.
    if (file->isText) file->textBuffer.resize(kTextBufferSize);
    file->writing = file->isText && mode != kTextRead;
    fp = file.get();
    open_.push_back(std::move(file));
    return true;
}

// Opens a text file for reading, refusing one larger than limit. fail closes any file already
// opened, records the code, and fills problem when one is given. The limit is also stored for
// FillText, which catches a file that grows while it is read.
bool FileLayer::OpenPersonFile(const std::string& name, int64_t limit, VBFile*& fp,
                               std::string* problem) {
    fp = nullptr;
    auto fail = [&](int32_t result) {
        if (fp) VBClose(fp);
        lastOpenResult_ = result;
        if (problem) *problem = ReadProblem(name, result, limit);
        return false;
    };
    // The platform opens regular files only for reading: a folder, a device
    // or a pipe is refused here, before a byte is read.
    if (!VBOpen(name, kTextRead, fp)) return fail(lastOpenResult_);
    const int64_t size = fp->handle->Size();
    if (size > limit) return fail(kFileTooLarge);
    fp->readLimit = limit;
    return true;
}

std::string FileLayer::ReadProblem(const std::string& name, int32_t result, int64_t limit) {
    return name + " " + ReadProblemWhy(result, limit);
}

// Turns a result code into the rest of a sentence that follows the file name.
std::string FileLayer::ReadProblemWhy(int32_t result, int64_t limit) {
    switch (result) {
        case EISDIR: return "is a folder, not a file";
        case ENXIO:
        case ENODEV: return "is not a regular file (a device, a pipe or a socket)";
        case ENOENT: return "does not exist";
        // The usual person-file limit uses its prepared wording. Any other limit is shown in
        // bytes.
        case kFileTooLarge: {
            const std::string most = limit == kPersonFileLimit
                                         ? std::string(kPersonFileLimitText)
                                         : std::to_string(limit) + " bytes";
            return "is larger than " + most + ", more than a file read here may hold";
        }
        case kLineTooLong:
            // Shifting by 20 gives whole MiB. For example, a limit of 16777216 gives "16".
            return "has a line longer than " + std::to_string(kLineSkipLimit >> 20) +
                   " MB: it is no text file";
        default: return "could not be read: " + FailureReason(result);
    }
}

// operation identifies the calling routine in the message: 1 line input, 2 print, 3 get, 4 get
// word, 5 put, 6 put word. FatalMessage throws, so the return is reached only for a valid file of
// the right kind.
VBFile* FileLayer::Check(VBFile* fp, int operation, bool wantText) {
    if (!IsOpen(fp)) {
        FatalMessage(platform_, "Invalid FP Pointer at " + std::to_string(operation) + " " +
                                    (fp ? fp->name : std::string()));
    }
    if ((fp->isText != 0) != wantText) {
        FatalMessage(platform_, "IoLib-1 Mixed fileType [" + std::to_string(operation) + "] <" +
                                    fp->name + "> ");
    }
    return fp;
}

// Does nothing for files being read, for an empty buffer and for the printer. The buffer is
// emptied even after a short write, and the error is kept in lastResult.
bool FileLayer::FlushText(VBFile* fp) {
    if (!fp->writing || fp->bufferEnd == 0 || fp->printer) return true;
    int64_t n = fp->handle->Write(fp->textBuffer.data(), static_cast<int64_t>(fp->bufferEnd));
    bool ok = n == static_cast<int64_t>(fp->bufferEnd);
    fp->bufferEnd = 0;
    if (!ok) fp->lastResult = HandleError(fp);
    return ok;
}

// An unknown pointer returns false and sets fp to null; a message is shown only in uninstall mode.
// Otherwise pending text is flushed before the handle closes. The first error recorded is kept,
// with EIO when none was recorded. Erasing the entry destroys the VBFile.
bool FileLayer::VBClose(VBFile*& fp) {
    if (!fp) return true;
    auto it = std::find_if(open_.begin(), open_.end(), [fp](const auto& f) { return f.get() == fp; });
    if (it == open_.end()) {
        if (uninstallMode_) {
            platform_.messages.Show(MessageKind::Error, "", "Invalid FP Pointer in VBClose " + fp->name);
        }
        fp = nullptr;
        return false;
    }
    bool ok = true;
    VBFile* file = it->get();
    if (file->printer) {
        ok = printer_ && printer_->End();
    } else {
        if (file->writing) ok = FlushText(file);
        if (!file->handle->Close()) {
            ok = false;
            if (file->lastResult == 0) file->lastResult = HandleError(file);
        }
    }
    if (!ok) lastCloseResult_ = file->lastResult != 0 ? file->lastResult : EIO;
    open_.erase(it);
    fp = nullptr;
    return ok;
}

// Each VBClose erases the last entry, so the loop shrinks open_ until it is empty.
void FileLayer::VBCloseAll() {
    while (!open_.empty()) {
        VBFile* fp = open_.back().get();
        VBClose(fp);
    }
}

// EIO stands in when there is no handle or the handle reports no error.
int32_t FileLayer::HandleError(const VBFile* fp) {
    const int error = fp->handle ? fp->handle->LastError() : 0;
    return error != 0 ? error : EIO;
}

// atEnd stays set once reached. A negative readLimit means no limit. Reading 0 bytes is a clean
// end that leaves lastResult at 0.
bool FileLayer::FillText(VBFile* fp) {
    if (fp->atEnd) return false;
    int64_t n = fp->handle->Read(fp->textBuffer.data(), kTextBufferSize);
    if (n > 0 && fp->readLimit >= 0 && fp->bytesRead + n > fp->readLimit) {
        n = -1;  // the file grew past its limit while it was read
        fp->lastResult = kFileTooLarge;
    }
    if (n <= 0) {
        fp->atEnd = true;
        if (n < 0 && fp->lastResult == 0) fp->lastResult = HandleError(fp);
        fp->bufferPos = fp->bufferEnd = 0;
        return false;
    }
    fp->bytesRead += n;
    fp->bufferPos = 0;
    fp->bufferEnd = static_cast<size_t>(n);
    return true;
}

bool FileLayer::VBLineInput(std::string& line, size_t capacity, VBFile* fp) {
    if (!fp) return false;
    Check(fp, 1, true);
    line.clear();
    // Reading uses bufferPos/bufferEnd; a file opened for reading never writes.
    if (fp->bufferPos >= fp->bufferEnd && !FillText(fp)) return false;
    fp->lastResult = 0;
    int64_t skipped = 0;
    for (;;) {
        if (fp->bufferPos >= fp->bufferEnd && !FillText(fp)) break;
        char c = fp->textBuffer[fp->bufferPos++];
        if (c == '\n') break;
        if (c == '\r') {
            if (fp->bufferPos >= fp->bufferEnd) FillText(fp);
            if (fp->bufferPos < fp->bufferEnd && fp->textBuffer[fp->bufferPos] == '\n') {
                ++fp->bufferPos;
            }
            break;
        }
        if (line.size() < capacity) {
            line.push_back(c);
        } else if (++skipped > kLineSkipLimit) {
            // No line end in sight: the rest is not read.
            fp->lastResult = kLineTooLong;
            fp->atEnd = true;
            fp->bufferPos = fp->bufferEnd = 0;
            break;
        }
    }
    return fp->lastResult == 0;
}

// A null fp is a no-op that returns true. A lone form feed is written without CRLF and flushed at
// once. When the line does not fit, the buffer is flushed first. Example: with bufferEnd at 4000
// and a 200-byte line, the buffer is flushed and the line goes to the start.
bool FileLayer::VBPrint(const std::string& line, VBFile* fp) {
    if (!fp) return true;
    Check(fp, 2, true);
    if (fp->printer) {
        bool ok = printer_ && printer_->Line(line);
        fp->lastResult = ok ? 0 : EIO;
        return ok;
    }
    std::string out = line;
    bool formFeed = line.size() == 1 && line[0] == '\f';
    if (!formFeed) out += kLineEnd;
    fp->lastResult = 0;
    if (fp->bufferEnd + out.size() > kTextBufferSize && !FlushText(fp)) return false;
    // A line longer than the buffer always triggered the flush above, so the direct write keeps
    // the order of the output.
    if (out.size() > kTextBufferSize) {
        int64_t n = fp->handle->Write(out.data(), static_cast<int64_t>(out.size()));
        if (n != static_cast<int64_t>(out.size())) fp->lastResult = HandleError(fp);
    } else {
        std::memcpy(fp->textBuffer.data() + fp->bufferEnd, out.data(), out.size());
        fp->bufferEnd += out.size();
    }
    if (formFeed) FlushText(fp);
    return fp->lastResult == 0;
}

// count is both the request and the number of bytes read. At the end of the file the call returns
// false with lastResult 0, which tells the end apart from an error.
bool FileLayer::VBGet(void* buffer, int64_t& count, VBFile* fp) {
    if (!fp) return false;
    Check(fp, 3, false);
    if (count <= 0) {
        count = 0;
        return true;
    }
    int64_t n = fp->handle->Read(buffer, count);
    if (n < 0) {
        fp->lastResult = HandleError(fp);
        count = 0;
        return false;
    }
    fp->lastResult = 0;
    count = n;
    return n > 0;
}

// The word is little-endian: bytes 0x34 then 0x12 give 0x1234. A short read returns 0.
uint16_t FileLayer::VBGetWord(VBFile* fp) {
    if (!fp) return 0;
    Check(fp, 4, false);
    uint8_t b[2];
    int64_t n = fp->handle->Read(b, 2);
    fp->lastResult = n < 0 ? HandleError(fp) : 0;
    if (n != 2) return 0;
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

bool FileLayer::VBPut(const void* buffer, uint16_t count, VBFile* fp) {
    if (!fp) return true;
    Check(fp, 5, false);
    int64_t n = fp->handle->Write(buffer, count);
    fp->lastResult = n == count ? 0 : HandleError(fp);
    return fp->lastResult == 0;
}

// Writes the low byte first, matching VBGetWord.
bool FileLayer::VBPutWord(uint16_t word, VBFile* fp) {
    if (!fp) return true;
    Check(fp, 6, false);
    uint8_t b[2] = {static_cast<uint8_t>(word & 0xFF), static_cast<uint8_t>(word >> 8)};
    int64_t n = fp->handle->Write(b, 2);
    fp->lastResult = n == 2 ? 0 : HandleError(fp);
    return fp->lastResult == 0;
}

// A call with first set builds the list: it skips names starting with '.', skips directories
// unless the attribute bit is set, matches the wildcard against the base name, lowercases the
// names and sorts them. Every call then removes and returns the front name. An empty string means
// the list is used up.
std::string FileLayer::VBDir(const std::string& pattern, int attributes, bool first) {
    if (first) {
        dirList_.clear();
        std::string dir(DirName(pattern));
        std::string mask(BaseName(pattern));
        for (const auto& e : platform_.fs.List(dir.empty() ? "." : dir)) {
            if (e.name.empty() || e.name[0] == '.') continue;
            if (e.isDirectory && !(attributes & kDirectoryAttribute)) continue;
            if (!WildcardMatch(mask, e.name)) continue;
            dirList_.push_back(AsciiLower(e.name));
        }
        if (dirList_.size() > 1) std::sort(dirList_.begin(), dirList_.end());
    }
    if (dirList_.empty()) return {};
    std::string name = dirList_.front();
    dirList_.erase(dirList_.begin());
    return name;
}

int64_t FileLayer::FileSizeByName(const std::string& name) { return platform_.fs.FileSize(name); }

bool FileLayer::DeleteFile(const std::string& name) { return platform_.fs.Remove(name); }

// The target is removed first so the rename can replace it. The result of that removal is ignored.
bool FileLayer::RenameFile(const std::string& from, const std::string& to) {
    platform_.fs.Remove(to);
    return platform_.fs.Rename(from, to);
}

bool FileLayer::CopyFile(const std::string& from, const std::string& to) {
    FileSystem& fs = platform_.fs;
    auto in = fs.Open(from, OpenMode::Read);
    if (!in) return false;
    // The copy is made beside the target and renamed over it when whole: a
    // program that has the old file open (or mapped) reads on from it.
    const std::string fresh = OwnTemporaryName(to);
    auto out = fs.Open(fresh, OpenMode::Write);
    if (!out) return false;
    // The block size sets only how much is read per step.
    std::vector<char> block(30721);
    bool ok = true;
    for (;;) {
        int64_t n = in->Read(block.data(), static_cast<int64_t>(block.size()));
        if (n < 1) {
            if (n < 0) ok = false;
            break;
        }
        if (out->Write(block.data(), n) != n) {
            ok = false;
            break;
        }
    }
    in->Close();
    if (!out->Close()) ok = false;
    if (ok) ok = fs.Rename(fresh, to);
    if (!ok) {
        fs.Remove(fresh);
        return false;
    }
    int64_t seconds = 0;
    // The modification time is copied only when it can be read, and failing to set it does not
    // fail the copy.
    if (fs.GetModified(from, &seconds)) fs.SetModified(to, seconds);
    return true;
}

bool FileLayer::RemoveDir(const std::string& name) { return platform_.fs.RemoveDirectory(name); }

// Removes files first, then subdirectories recursively, then the directory itself. It keeps going
// after a failure and returns true only if every step succeeded.
bool FileLayer::RemoveTree(const std::string& name) {
    FileSystem& fs = platform_.fs;
    bool ok = true;
    auto entries = fs.List(name, &ok);
    if (!ok) return false;
    for (const auto& e : entries) {
        if (!e.isDirectory && !fs.Remove(JoinPath(name, e.name))) ok = false;
    }
    for (const auto& e : entries) {
        if (e.isDirectory && !RemoveTree(JoinPath(name, e.name))) ok = false;
    }
    return fs.RemoveDirectory(name) && ok;
}

// Parents are created first, through recursion. The check that parent differs from path stops the
// recursion where DirName returns the path itself. Success is judged by IsDirectory afterwards,
// not by what CreateDirectory returned.
bool FileLayer::ForceDirectories(const std::string& path) {
    FileSystem& fs = platform_.fs;
    if (path.empty()) return false;
    if (fs.IsDirectory(path)) return true;
    std::string parent(DirName(WithoutTrailingSlash(path)));
    if (!parent.empty() && parent != path && !fs.IsDirectory(parent)) ForceDirectories(parent);
    fs.CreateDirectory(path);
    return fs.IsDirectory(path);
}

}  // namespace velmora
