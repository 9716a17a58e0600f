#pragma once
// The platform's files and directories, behind one interface so that tests can
// put a double in front of the real file system (to inject failures, say).
// Nothing here throws: failures come back as results.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace velmora {

// One open file of the platform.
class PlatformFile {
public:
    virtual ~PlatformFile() = default;
    // Bytes read (0 at end of file), or -1 on error.
    virtual int64_t Read(void* buffer, int64_t count) = 0;
    // Bytes written, or -1 on error.
    virtual int64_t Write(const void* buffer, int64_t count) = 0;
    virtual bool Seek(int64_t offset) = 0;
    // Reads count bytes at offset, in one call where the platform can; the
    // position is then unspecified. Bytes read, or -1 on error.
    virtual int64_t ReadAt(void* buffer, int64_t count, int64_t offset) {
        return Seek(offset) ? Read(buffer, count) : -1;
    }
    virtual int64_t Tell() = 0;
    virtual int64_t Size() = 0;
    virtual bool Flush() = 0;
    // Closing may report a late write failure.
    virtual bool Close() = 0;
    // The system's error code (errno) of the last operation that failed or
    // fell short, 0 when none did.
    virtual int LastError() const { return 0; }
    // The whole file mapped read-only, valid until the file is closed; empty
    // when it cannot be mapped (an empty file, a file system without
    // mappings), and the caller reads instead. The file must not be written
    // while mapped.
    virtual std::span<const uint8_t> MapReadOnly() { return {}; }
};

enum class OpenMode {
    Read,           // existing file, read only
    Write,          // create or truncate, write only
    ReadWrite,      // existing file, read and write, positioned at 0
    Append,         // create when missing, write at the end
    WriteExisting,  // create when missing, write from 0 without truncating
};

// What a path names, the path's last name taken as it is (a symbolic link
// is a link, whatever it points at).
enum class EntryKind { Missing, Regular, Directory, Link, Special };

struct DirEntry {
    std::string name;
    bool isDirectory = false;
    int64_t size = 0;
    // Regular or Directory as isDirectory says, unless the entry itself is a
    // symbolic link or a special file (a FIFO, a device, a socket).
    EntryKind kind = EntryKind::Regular;
};

// An advisory lock held on a lock file until the object is destroyed.
// Programs that take the same lock file exclude each other; nothing stops a
// program that does not ask.
class FileLock {
public:
    virtual ~FileLock() = default;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Resolves every component of the path without regard to case, as the
    // original platform did; components that do not exist keep the spelling
    // given, so a new file takes its name as written.
    virtual std::string Resolve(const std::string& path) = 0;

    // Opens the file (resolved). On failure returns null and sets *error
    // (when given) to an errno-style code.
    virtual std::unique_ptr<PlatformFile> Open(const std::string& path, OpenMode mode,
                                               int* error = nullptr) = 0;

    virtual bool Exists(const std::string& path) = 0;
    virtual bool IsDirectory(const std::string& path) = 0;
    // Size in bytes, -1 when the file cannot be found.
    virtual int64_t FileSize(const std::string& path) = 0;
    virtual bool Remove(const std::string& path) = 0;
    // Replaces an existing target.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool CreateDirectory(const std::string& path) = 0;
    virtual bool RemoveDirectory(const std::string& path) = 0;
    // Entries of a directory (without "." and ".."); *ok false when it cannot be read.
    virtual std::vector<DirEntry> List(const std::string& dir, bool* ok = nullptr) = 0;
    // Modification time in seconds since 1970 (local wall-clock time is the
    // caller's business); false when unknown.
    virtual bool GetModified(const std::string& path, int64_t* seconds) = 0;
    virtual bool SetModified(const std::string& path, int64_t seconds) = 0;
    // Free bytes on the file system holding the path, -1 when unknown.
    virtual int64_t FreeSpace(const std::string& path) = 0;
    // What the path names, without following a final symbolic link.
    virtual EntryKind KindOf(const std::string& path) {
        if (IsDirectory(path)) return EntryKind::Directory;
        return Exists(path) ? EntryKind::Regular : EntryKind::Missing;
    }
    // The file a write to the path replaces: the path with the symbolic links
    // of its last name followed (relative targets taken from the link's
    // folder); the path itself when it is no link or does not exist.
    virtual std::string FinalPath(const std::string& path) = 0;
    // Gives `to` the permissions and, where the system allows, the owner and
    // group of `from`. False when the permissions could not be given.
    virtual bool CopyAccess(const std::string& from, const std::string& to) = 0;
    // Takes the lock of the lock file (created when missing), waiting at
    // most waitMilliseconds for another holder to let it go. Null when it
    // cannot be had; *error (when given) is then EWOULDBLOCK when another
    // holds it, else the reason the lock file could not be used.
    virtual std::unique_ptr<FileLock> Lock(const std::string& path, int waitMilliseconds,
                                           int* error = nullptr) = 0;
    // True when the two paths name the same file (after links).
    virtual bool SameFile(const std::string& a, const std::string& b) {
        return Resolve(a) == Resolve(b);
    }
};

// The real file system.
std::unique_ptr<FileSystem> MakePosixFileSystem();

}  // namespace velmora
