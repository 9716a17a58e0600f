#pragma once
// Doubles of the platform services for tests: a message box that records what
// it was asked to show and answers from a queue ("next answer"), a file system
// that can be told to fail, a fixed clock and a scratch directory.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace velmora::testing {

struct ShownMessage {
    MessageKind kind;
    std::string title;
    std::string text;
};

class RecordingMessageBox : public MessageBox {
public:
    MessageAnswer Show(MessageKind kind, const std::string& title, const std::string& text,
                       MessageButtons buttons) override;
    // The answer the next Show gives (else the first button's).
    void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    std::vector<ShownMessage> shown;
    std::string LastText() const { return shown.empty() ? std::string() : shown.back().text; }

private:
    std::deque<MessageAnswer> answers_;
};

class FixedClock : public Clock {
public:
    uint64_t ticks = 0;
    LocalTime now{2026, 12, 12, 10, 30, 0, 6};
    uint64_t Ticks() override { return ticks; }
    LocalTime Now() override { return now; }
    LocalTime ToLocal(int64_t seconds) override;
};

class CountingClose : public CloseRequest {
public:
    int requests = 0;
    void RequestClose() override { ++requests; }
};

// Operations a FaultyFileSystem can be told to fail.
// Map: a file's MapReadOnly gives nothing, so that its reader falls back to
// reading (where a Read rule can then fail it).
// Lock: the lock cannot be had, as if another program held it.
enum class FsOp {
    Open,
    Read,
    Write,
    Close,
    Remove,
    Rename,
    CreateDirectory,
    SetModified,
    Map,
    Lock
};

// Wraps the real file system; a rule makes the n-th matching operation (from 1,
// counted after the rule is set) fail, optionally only on paths containing a
// text, with the system error given (a file's LastError; ENOSPC for a full
// disk). Rules fire once.
class FaultyFileSystem : public FileSystem {
public:
    FaultyFileSystem();
    void FailNth(FsOp op, int n, const std::string& pathContains = "", int error = 5 /* EIO */);
    void ClearFaults();
    int Count(FsOp op) const;  // operations seen since the last ClearFaults

    std::string Resolve(const std::string& path) override;
    std::unique_ptr<PlatformFile> Open(const std::string& path, OpenMode mode, int* error) override;
    bool Exists(const std::string& path) override;
    bool IsDirectory(const std::string& path) override;
    int64_t FileSize(const std::string& path) override;
    bool Remove(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool CreateDirectory(const std::string& path) override;
    bool RemoveDirectory(const std::string& path) override;
    std::vector<DirEntry> List(const std::string& dir, bool* ok) override;
    bool GetModified(const std::string& path, int64_t* seconds) override;
    bool SetModified(const std::string& path, int64_t seconds) override;
    int64_t FreeSpace(const std::string& path) override;
    EntryKind KindOf(const std::string& path) override;
    std::unique_ptr<FileLock> Lock(const std::string& path, int waitMilliseconds,
                                   int* error) override;
    std::string FinalPath(const std::string& path) override;
    bool CopyAccess(const std::string& from, const std::string& to) override;
    bool SameFile(const std::string& a, const std::string& b) override;

    // Used by the wrapped files.
    bool ShouldFail(FsOp op, const std::string& path);
    // The error of the rule that fired last.
    int injectedError() const { return injectedError_; }
    int64_t freeSpaceOverride = -2;  // -2: ask the real file system

private:
    struct Rule {
        FsOp op;
        int remaining;
        std::string pathContains;
        int error;
    };
    int injectedError_ = 0;
    std::unique_ptr<FileSystem> real_;
    std::vector<Rule> rules_;
    int counts_[10] = {};
};

// A fresh directory under the system's temporary folder, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    // path/name
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    // Writes bytes to path/name (creating folders), returns the full path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;

private:
    std::string path_;
};

// Everything a test needs to build a Platform.
struct TestPlatform {
    FaultyFileSystem fs;
    RecordingMessageBox messages;
    FixedClock clock;
    CountingClose close;
    Platform platform{fs, messages, clock, &close};
};

}  // namespace velmora::testing
