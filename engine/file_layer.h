#pragma once
// The general file layer: text and binary files opened by name and handed out
// as an "FP pointer" (VBFile*). Every operation checks the pointer against the
// list of open files and the kind of file it expects, and keeps the last I/O
// result in the record, so callers test a Boolean instead of catching errors.

#include <cerrno>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace velmora {

// Modes of VBOpen (callers pass them as literals, as the messages quote them).
enum VBMode : int {
    kTextRead = 0,
    kTextWrite = 1,
    kBinaryRead = 4,
    kBinaryWrite = 5,
    kBinaryReadWrite = 6,
    kTextAppend = 8,
};

// Paths on this platform are longer than the original's 64 characters; names
// are kept up to this length.
constexpr size_t kPathCapacity = 255;

// The most a file a person names (a note to import, a text file to edit, a
// desktop) may hold, and the same in words for messages.
constexpr int64_t kPersonFileLimit = int64_t{16} << 20;
constexpr char kPersonFileLimitText[] = "16 MB";
// VBLineInput skips the rest of a line longer than its capacity, but no
// further than this: a file without line ends is no text file to read on in.
constexpr int64_t kLineSkipLimit = int64_t{1} << 20;
// lastResult of a line that ran past the skip limit, and of a file read past
// its limit (OpenPersonFile).
constexpr int32_t kLineTooLong = EOVERFLOW;
constexpr int32_t kFileTooLarge = EFBIG;

struct VBFile {
    std::unique_ptr<PlatformFile> handle;
    int32_t lastResult = 0;
    uint8_t isText = 0;
    std::string name;  // as opened, lower case
    // Text files read and write through a 4096-byte buffer.
    std::vector<char> textBuffer;
    size_t bufferPos = 0;   // reading: next byte in textBuffer
    size_t bufferEnd = 0;   // reading: bytes valid in textBuffer
    bool atEnd = false;     // reading: the platform file has no more bytes
    bool printer = false;   // "PRN": lines go to the printer sink
    bool writing = false;   // text file opened for writing: textBuffer holds output
    int64_t readLimit = -1; // reading: the most bytes read before kFileTooLarge (-1: none)
    int64_t bytesRead = 0;  // reading: bytes taken from the platform file so far
};

// Receives the lines written to "PRN" (the printing code installs one).
class PrinterSink {
public:
    virtual ~PrinterSink() = default;
    virtual bool Begin() = 0;
    virtual bool Line(const std::string& line) = 0;  // "\f" alone ejects the page
    virtual bool End() = 0;
};

class FileLayer {
public:
    explicit FileLayer(Platform& platform) : platform_(platform) {}
    ~FileLayer();
    FileLayer(const FileLayer&) = delete;
    FileLayer& operator=(const FileLayer&) = delete;

    bool VBOpen(const std::string& name, int mode, VBFile*& fp);
    // Opens a file a person names to read it as text (kTextRead): a regular
    // file only (a link to one is followed), of at most `limit` bytes; reading
    // on past the limit fails with kFileTooLarge. False, with *problem a
    // sentence naming the file, when it is missing, a folder, a device, a
    // pipe or too large.
    bool OpenPersonFile(const std::string& name, int64_t limit, VBFile*& fp, std::string* problem);
    // Returns false when the final write-out of a text file failed (callers
    // that must not lose data check it).
    bool VBClose(VBFile*& fp);
    void VBCloseAll();
    // Reads one line (up to capacity bytes; the rest of the line is skipped,
    // up to kLineSkipLimit bytes: a line longer still ends the reading with
    // lastResult kLineTooLong).
    bool VBLineInput(std::string& line, size_t capacity, VBFile* fp);
    bool VBPrint(const std::string& line, VBFile* fp);
    bool VBGet(void* buffer, int64_t& count, VBFile* fp);
    uint16_t VBGetWord(VBFile* fp);
    bool VBPut(const void* buffer, uint16_t count, VBFile* fp);
    bool VBPutWord(uint16_t word, VBFile* fp);
    // Directory search: a first call collects the names matching the pattern
    // ("dir/*.dat"; attribute 0x10 includes directories), lower-cased and
    // sorted; every call hands out the next one, "" when none are left.
    std::string VBDir(const std::string& pattern, int attributes, bool first);
    bool IsOpen(const VBFile* fp) const;
    size_t OpenCount() const { return open_.size(); }

    // Further operations, thin calls on the platform.
    int64_t FileSizeByName(const std::string& name);
    bool DeleteFile(const std::string& name);
    bool RenameFile(const std::string& from, const std::string& to);  // target deleted first
    // Copies a file with its date; the target is replaced only by a whole copy.
    bool CopyFile(const std::string& from, const std::string& to);
    bool RemoveDir(const std::string& name);
    bool RemoveTree(const std::string& name);
    bool ForceDirectories(const std::string& path);
    static std::string ShortLowerPath(const std::string& name);
    // A sentence saying why the named file could not be read, from an
    // OpenPersonFile or VBLineInput result: "NAME is a folder, not a file",
    // "NAME is larger than 16 MB", "NAME could not be read: the disk ...".
    static std::string ReadProblem(const std::string& name, int32_t result,
                                   int64_t limit = kPersonFileLimit);
    // The same without the name: "is a folder, not a file", ...
    static std::string ReadProblemWhy(int32_t result, int64_t limit = kPersonFileLimit);

    // Set while the program runs in uninstall mode: closing an unknown FP is reported.
    void SetUninstallMode(bool on) { uninstallMode_ = on; }
    void SetPrinter(PrinterSink* printer) { printer_ = printer; }
    Platform& platform() { return platform_; }
    // The result of the last VBOpen or OpenPersonFile (0 when it opened the
    // file; kFileTooLarge for a person's file over its limit), and of the
    // last VBClose that failed (the final write-out of a text file).
    int32_t lastOpenResult() const { return lastOpenResult_; }
    int32_t lastCloseResult() const { return lastCloseResult_; }

private:
    static int32_t HandleError(const VBFile* fp);
    VBFile* Check(VBFile* fp, int operation, bool wantText);
    bool FlushText(VBFile* fp);
    bool FillText(VBFile* fp);

    Platform& platform_;
    std::vector<std::unique_ptr<VBFile>> open_;  // newest last
    std::vector<std::string> dirList_;
    bool uninstallMode_ = false;
    PrinterSink* printer_ = nullptr;
    int32_t lastOpenResult_ = 0;
    int32_t lastCloseResult_ = 0;
};

}  // namespace velmora
