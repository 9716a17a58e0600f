#pragma once
// The general file layer: text and binary files opened by name and handed out
// as an "FP pointer" (VBFile*). Every operation checks the pointer against the
// list of open files and the kind of file it expects, and keeps the last I/O
// result in the record, so callers test a Boolean instead of catching errors.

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
    // Returns false when the final write-out of a text file failed (callers
    // that must not lose data check it).
    bool VBClose(VBFile*& fp);
    void VBCloseAll();
    // Reads one line (up to capacity bytes; the rest of the line is skipped).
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

    // Set while the program runs in uninstall mode: closing an unknown FP is reported.
    void SetUninstallMode(bool on) { uninstallMode_ = on; }
    void SetPrinter(PrinterSink* printer) { printer_ = printer; }
    Platform& platform() { return platform_; }

private:
    VBFile* Check(VBFile* fp, int operation, bool wantText);
    bool FlushText(VBFile* fp);
    bool FillText(VBFile* fp);

    Platform& platform_;
    std::vector<std::unique_ptr<VBFile>> open_;  // newest last
    std::vector<std::string> dirList_;
    bool uninstallMode_ = false;
    PrinterSink* printer_ = nullptr;
};

}  // namespace velmora
