// The real file system on POSIX, with file names matched without regard to case.

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/file_system.h"
#include "platform/folder_names.h"
#include "platform/path_util.h"

namespace velmora {
namespace {

// Owns one descriptor and closes it when destroyed; a read-only mapping, made on request, lives
// until Close or destruction. LastError holds the errno of the most recent failure.
class PosixFile : public PlatformFile {
public:
    explicit PosixFile(int fd) : fd_(fd) {}
    ~PosixFile() override {
        Unmap();
        if (fd_ >= 0) ::close(fd_);
    }
    int64_t Read(void* buffer, int64_t count) override {
        // A closed file or a negative count fails with EBADF without touching the descriptor.
        if (fd_ < 0 || count < 0) return Failed(EBADF);
        return ReadAll(buffer, count,
                       [&](char* to, size_t n, int64_t) { return ::read(fd_, to, n); });
    }
    int64_t ReadAt(void* buffer, int64_t count, int64_t offset) override {
        if (fd_ < 0 || count < 0 || offset < 0) return Failed(EBADF);
        return ReadAll(buffer, count, [&](char* to, size_t n, int64_t done) {
            // pread leaves the file position alone; the offset moves on by what was already read.
            // With offset 10 and 60 bytes done, the next read starts at 70.
            return ::pread(fd_, to, n, static_cast<off_t>(offset + done));
        });
    }
    int64_t Write(const void* buffer, int64_t count) override {
        if (fd_ < 0 || count < 0) return Failed(EBADF);
        int64_t total = 0;
        const auto* in = static_cast<const char*>(buffer);
        while (total < count) {
            // A write may take fewer bytes than asked, so the loop goes on from where it stopped.
            ssize_t n = ::write(fd_, in + total, static_cast<size_t>(count - total));
            if (n < 0) {
                if (errno == EINTR) continue;
                lastError_ = errno;
                // After a partial write the byte count is returned and the error stays in
                // LastError; -1 only when nothing was written.
                return total > 0 ? total : -1;
            }
            // A write of zero bytes would repeat forever, so it ends the loop as a full disk.
            if (n == 0) {
                lastError_ = ENOSPC;  // nothing more goes on the disk
                return total;
            }
            total += n;
        }
        return total;
    }
    bool Seek(int64_t offset) override {
        // lseek returns the new position, so the comparison confirms the move; positions past the
        // end are allowed.
        return fd_ >= 0 && offset >= 0 && ::lseek(fd_, offset, SEEK_SET) == offset;
    }
    int64_t Tell() override { return fd_ < 0 ? -1 : ::lseek(fd_, 0, SEEK_CUR); }
    int64_t Size() override {
        struct stat st;
        if (fd_ < 0 || ::fstat(fd_, &st) != 0) return -1;
        return st.st_size;
    }
    // Writes go straight to the descriptor, with no buffer in this class to empty, and nothing is
    // synced to disk.
    bool Flush() override { return fd_ >= 0; }
    bool Close() override {
        Unmap();
        if (fd_ < 0) return false;
        int rc = ::close(fd_);
        // The descriptor is forgotten even when close fails, so it is never closed twice.
        if (rc != 0) lastError_ = errno;
        fd_ = -1;
        return rc == 0;
    }
    int LastError() const override { return lastError_; }
    std::span<const uint8_t> MapReadOnly() override {
        // Later calls return the first mapping, with its size as it was when mapped.
        if (map_ != nullptr) return {static_cast<const uint8_t*>(map_), mapSize_};
        struct stat st;
        // Empty files and anything that is not a regular file give an empty span, since mmap
        // cannot map zero bytes.
        if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
            return {};
        }
        // The span stays valid only until Close or destruction, both of which unmap it.
        void* p = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd_, 0);
        if (p == MAP_FAILED) return {};
        map_ = p;
        mapSize_ = static_cast<size_t>(st.st_size);
        return {static_cast<const uint8_t*>(map_), mapSize_};
    }

private:
    // Reads until count bytes, the end of the file or an error: call(to, n,
    // done) reads at most n bytes to `to`, done bytes having been read.
    template <class Call>
    int64_t ReadAll(void* buffer, int64_t count, Call call) {
        // Retries on EINTR, stops at end of file (zero bytes), and returns a partial count when a
        // later read fails.
        int64_t total = 0;
        auto* out = static_cast<char*>(buffer);
        while (total < count) {
            const ssize_t n = call(out + total, static_cast<size_t>(count - total), total);
            if (n < 0) {
                if (errno == EINTR) continue;
                lastError_ = errno;
                return total > 0 ? total : -1;
            }
            if (n == 0) break;
            total += n;
        }
        return total;
    }

    void Unmap() {
        if (map_ != nullptr) ::munmap(map_, mapSize_);
        map_ = nullptr;
        mapSize_ = 0;
    }

    int64_t Failed(int error) {
        lastError_ = error;
        return -1;
    }

    int fd_;
    void* map_ = nullptr;
    size_t mapSize_ = 0;
    int lastError_ = 0;
};

// Holds the descriptor carrying a flock lock; closing it releases the lock.
class PosixLock : public FileLock {
public:
    explicit PosixLock(int fd) : fd_(fd) {}
    ~PosixLock() override { ::close(fd_); }  // closing lets the lock go

private:
    int fd_;
};

class PosixFileSystem : public FileSystem {
public:
    // Gives the path with each name matched case-blind to an entry on disk; names with no match
    // are kept as given.
    std::string Resolve(const std::string& path) override {
        if (path.empty()) return path;
        struct stat st;
        // lstat, so a dangling link spelt exactly is taken as it is.
        if (::lstat(path.c_str(), &st) == 0) return path;  // exact spelling exists
        // Most often only the last name is spelt otherwise (or missing): the
        // folder as given exists, and only it is searched.
        const size_t slash = path.find_last_of('/');
        // The quick path needs a parent other than the root and a final name; "/x" and paths
        // ending in "/" take the walk below.
        if (slash != std::string::npos && slash > 0 && slash + 1 < path.size()) {
            const std::string dir = path.substr(0, slash);
            if (::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
                const std::string match = FindNoCase(dir, path.substr(slash + 1));
                // A name with no match comes back as given, which lets a new file be created with
                // that spelling.
                return match.empty() ? path : JoinPath(dir, match);
            }
        }
        std::string out;
        size_t pos = 0;
        if (path[0] == '/') {
            out = "/";
            pos = 1;
        }
        bool found = true;
        // Runs one step past the last "/" to take the final name; empty names from "//" are
        // skipped.
        while (pos <= path.size()) {
            size_t end = path.find('/', pos);
            if (end == std::string::npos) end = path.size();
            std::string part = path.substr(pos, end - pos);
            pos = end + 1;
            if (part.empty()) continue;
            std::string candidate = out.empty() ? part : JoinPath(out, part);
            // Once a folder is missing, later names are appended without searching: "/Data/New/f"
            // with only "data" on disk gives "/data/New/f".
            if (found && ::lstat(candidate.c_str(), &st) != 0) {
                // The first name of a relative path is looked for in the working folder.
                std::string match = FindNoCase(out.empty() ? "." : out, part);
                if (!match.empty()) {
                    candidate = out.empty() ? match : JoinPath(out, match);
                } else {
                    found = false;
                }
            }
            out = candidate;
        }
        // A trailing "/" of the input is kept.
        if (!path.empty() && path.back() == '/' && (out.empty() || out.back() != '/')) out += '/';
        return out;
    }

    std::unique_ptr<PlatformFile> Open(const std::string& path, OpenMode mode,
                                       int* error) override {
        // O_CLOEXEC keeps the descriptor out of programs this process starts.
        int flags = O_CLOEXEC;
        switch (mode) {
            // Non-blocking, so that a named pipe cannot hold the open up.
            case OpenMode::Read: flags |= O_RDONLY | O_NONBLOCK; break;
            // Write truncates an existing file; WriteExisting creates one if missing but keeps its
            // contents; ReadWrite never creates.
            case OpenMode::Write: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
            case OpenMode::ReadWrite: flags |= O_RDWR; break;
            case OpenMode::Append: flags |= O_WRONLY | O_CREAT | O_APPEND; break;
            case OpenMode::WriteExisting: flags |= O_WRONLY | O_CREAT; break;
        }
        // A file read by the name as given needs no search for its spelling.
        int fd = mode == OpenMode::Read ? ::open(path.c_str(), flags) : -1;
        // The second try uses the resolved spelling.
        if (fd < 0 && mode == OpenMode::Read) fd = ::open(Resolve(path).c_str(), flags);
        if (fd < 0 && mode != OpenMode::Read) {
            const std::string real = Resolve(path);
            // Writing modes always resolve first and open through Change, so a file they create is
            // added to the kept folder listing.
            Change(real, true, [&] {
                fd = ::open(real.c_str(), flags, 0644);
                return fd >= 0;
            });
        }
        if (fd < 0) {
            // errno here is that of the failed open, the last call made on every path leading
            // here.
            if (error) *error = errno;
            return nullptr;
        }
        struct stat st;
        const bool known = ::fstat(fd, &st) == 0;
        // A folder can be opened read-only, so it is rejected here with EISDIR.
        if (known && S_ISDIR(st.st_mode)) {
            ::close(fd);
            if (error) *error = EISDIR;
            return nullptr;
        }
        // Only a regular file is read: a pipe or socket could keep a reader
        // waiting, and a device such as /dev/zero has no end.
        if (known && mode == OpenMode::Read && !S_ISREG(st.st_mode)) {
            ::close(fd);
            // When fstat fails the kind is unknown and the file is accepted.
            if (error) *error = ENXIO;
            return nullptr;
        }
        if (error) *error = 0;
        return std::make_unique<PosixFile>(fd);
    }

    bool Exists(const std::string& path) override {
        struct stat st;
        // stat follows links, so a dangling link counts as absent.
        return ::stat(Resolve(path).c_str(), &st) == 0;
    }
    bool IsDirectory(const std::string& path) override {
        struct stat st;
        return ::stat(Resolve(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    int64_t FileSize(const std::string& path) override {
        struct stat st;
        // A folder has no file size and gives -1.
        if (::stat(Resolve(path).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return -1;
        return st.st_size;
    }
    bool Remove(const std::string& path) override {
        const std::string real = Resolve(path);
        return Change(real, false, [&] { return ::unlink(real.c_str()) == 0; });
    }
    bool Rename(const std::string& from, const std::string& to) override {
        const std::string target = Resolve(to);
        const std::string source = Resolve(from);
        // Taken before the rename, because the rename changes the target folder's time and the
        // listing would never match afterwards.
        const bool targetCurrent = folderNames_.Current(std::string(DirName(target)));
        // Change is keyed on the source, so the source folder's listing loses the old name.
        const bool done = Change(source, false, [&] {
            return ::rename(source.c_str(), target.c_str()) == 0;
        });
        if (done) {
            // In one folder the listing is current again after the first change.
            const std::string dir(DirName(target));
            folderNames_.Changed(dir, std::string(BaseName(target)), true,
                                 targetCurrent || dir == DirName(source));
        }
        return done;
    }
    bool CreateDirectory(const std::string& path) override {
        const std::string real = Resolve(path);
        return Change(real, true, [&] { return ::mkdir(real.c_str(), 0755) == 0; });
    }
    bool RemoveDirectory(const std::string& path) override {
        const std::string real = Resolve(path);
        return Change(real, false, [&] { return ::rmdir(real.c_str()) == 0; });
    }
    std::vector<DirEntry> List(const std::string& dir, bool* ok) override {
        std::vector<DirEntry> out;
        // An empty folder name means the working folder.
        std::string real = Resolve(dir.empty() ? "." : dir);
        DIR* d = ::opendir(real.c_str());
        if (!d) {
            if (ok) *ok = false;
            return out;
        }
        // The entry's type as the directory tells it saves a look at every
        // folder of a large library (a note set has eleven); only files are
        // looked at for their sizes, links for their targets.
        const int dirFd = ::dirfd(d);
        while (dirent* e = ::readdir(d)) {
            // "." and ".." are never listed.
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
            DirEntry entry;
            entry.name = e->d_name;
            // A folder reported by readdir gets no stat call and no size.
            if (e->d_type == DT_DIR) {
                entry.isDirectory = true;
                entry.kind = EntryKind::Directory;
                out.push_back(std::move(entry));
                continue;
            }
            struct stat st;
            // fstatat follows links, so a link to a folder is marked as a folder and a link to a
            // file gets its target's size; on failure the defaults stay.
            if (::fstatat(dirFd, e->d_name, &st, 0) == 0) {
                entry.isDirectory = S_ISDIR(st.st_mode);
                entry.size = entry.isDirectory ? 0 : st.st_size;
            }
            switch (e->d_type) {
                case DT_REG: entry.kind = EntryKind::Regular; break;
                case DT_LNK: entry.kind = EntryKind::Link; break;
                // Some file systems leave the type unknown; the entry is then looked at with
                // lstat.
                case DT_UNKNOWN: entry.kind = KindOfReal(JoinPath(real, entry.name)); break;
                default: entry.kind = EntryKind::Special; break;
            }
            // Missing means the entry vanished between readdir and lstat; the kind is then guessed
            // from the stat result, if any.
            if (entry.kind == EntryKind::Missing) {
                entry.kind = entry.isDirectory ? EntryKind::Directory : EntryKind::Regular;
            }
            out.push_back(std::move(entry));
        }
        ::closedir(d);
        if (ok) *ok = true;
        return out;
    }
    bool GetModified(const std::string& path, int64_t* seconds) override {
        struct stat st;
        if (::stat(Resolve(path).c_str(), &st) != 0) return false;
        *seconds = st.st_mtime;
        return true;
    }
    bool SetModified(const std::string& path, int64_t seconds) override {
        struct timespec times[2];
        // Access and modification times are both set, with zero nanoseconds.
        times[0].tv_sec = seconds;
        times[0].tv_nsec = 0;
        times[1] = times[0];
        return ::utimensat(AT_FDCWD, Resolve(path).c_str(), times, 0) == 0;
    }
    int64_t FreeSpace(const std::string& path) override {
        struct statvfs vfs;
        if (::statvfs(Resolve(path).c_str(), &vfs) != 0) return -1;
        // f_bavail counts blocks free for unprivileged use; times a fragment size of 4096, 1000
        // blocks give 4,096,000 bytes.
        return static_cast<int64_t>(vfs.f_bavail) * static_cast<int64_t>(vfs.f_frsize);
    }

    std::string FinalPath(const std::string& path) override {
        std::string current = Resolve(path);
        // At most 40 links are followed.
        for (int hops = 0; hops < 40; ++hops) {
            struct stat st;
            if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
            // A link's size is its target's length; a size of 0 falls back to 4096 bytes, and one
            // byte more is allowed so that a cut-off target can be seen.
            std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
            const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
            // A target that fills the whole buffer may be cut off, so the link is left as it is.
            if (n < 0 || static_cast<size_t>(n) >= target.size()) return current;
            target.resize(static_cast<size_t>(n));
            // A relative target is taken from the link's own folder: "/a/b" pointing to "c" gives
            // "/a/c". The target's case is not resolved.
            current = !target.empty() && target[0] == '/'
                          ? target
                          : JoinPath(DirName(current).empty() ? "." : DirName(current), target);
        }
        return current;  // a loop of links: the last one is as far as it goes
    }

    bool CopyAccess(const std::string& from, const std::string& to) override {
        struct stat st;
        const std::string target = Resolve(to);
        if (::stat(Resolve(from).c_str(), &st) != 0) return false;
        // The owner can only be given by a privileged program; the group
        // where the person belongs to it. Neither failing is an error.
        if (::chown(target.c_str(), st.st_uid, st.st_gid) != 0) {
            [[maybe_unused]] const int ignored =
                ::chown(target.c_str(), static_cast<uid_t>(-1), st.st_gid);
        }
        // 07777 keeps the permission, set-id and sticky bits and drops the file type bits.
        return ::chmod(target.c_str(), st.st_mode & 07777) == 0;
    }

    std::unique_ptr<FileLock> Lock(const std::string& path, int waitMilliseconds,
                                   int* error) override {
        const std::string real = Resolve(path);
        int fd = -1;
        // The lock file is created if it is missing, and the folder listing learns of it.
        Change(real, true, [&] {
            fd = ::open(real.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            return fd >= 0;
        });
        if (fd < 0) {
            if (error) *error = errno;
            return nullptr;
        }
        // Polled rather than blocking, so that the wait has an end.
        struct timespec start;
        ::clock_gettime(CLOCK_MONOTONIC, &start);
        for (;;) {
            // LOCK_NB makes flock fail at once with EWOULDBLOCK while another process holds the
            // lock.
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
            const int why = errno;
            struct timespec now;
            ::clock_gettime(CLOCK_MONOTONIC, &now);
            // Milliseconds since the first try: from 1.990 s to 2.010 s is 1000 + (10,000,000 −
            // 990,000,000) / 1e6 = 20.
            const int64_t waited = (now.tv_sec - start.tv_sec) * 1000 +
                                   (now.tv_nsec - start.tv_nsec) / 1000000;
            // Any other error ends the wait, and a wait of zero or less allows a single try.
            if ((why != EWOULDBLOCK && why != EINTR) || waited >= waitMilliseconds) {
                ::close(fd);
                // An interrupted last try is reported as the lock being busy.
                if (error) *error = why == EINTR ? EWOULDBLOCK : why;
                return nullptr;
            }
            // Tries again every 5 milliseconds.
            struct timespec pause{0, 5 * 1000 * 1000};
            ::nanosleep(&pause, nullptr);
        }
        if (error) *error = 0;
        return std::make_unique<PosixLock>(fd);
    }

    EntryKind KindOf(const std::string& path) override { return KindOfReal(Resolve(path)); }
    bool SameFile(const std::string& a, const std::string& b) override {
        struct stat sa, sb;
        // Two names are the same file when both, links followed, have the same device and inode.
        return ::stat(Resolve(a).c_str(), &sa) == 0 && ::stat(Resolve(b).c_str(), &sb) == 0 &&
               sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    }

private:
    // lstat reports a link as a link, whatever it points to.
    static EntryKind KindOfReal(const std::string& path) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) return EntryKind::Missing;
        if (S_ISLNK(st.st_mode)) return EntryKind::Link;
        if (S_ISDIR(st.st_mode)) return EntryKind::Directory;
        return S_ISREG(st.st_mode) ? EntryKind::Regular : EntryKind::Special;
    }

    // Makes a change to the entry at the resolved path (present: the entry
    // is there afterwards) and tells the kept folder listing of it.
    template <class Operation>
    bool Change(const std::string& real, bool present, Operation operation) {
        // Current must be asked before the operation changes the folder's time; asked afterwards,
        // it would never match.
        const std::string dir(DirName(real));
        const bool wasCurrent = folderNames_.Current(dir);
        if (!operation()) return false;
        // Only a successful operation touches the listing, so a failure leaves it as it was.
        folderNames_.Changed(dir, std::string(BaseName(real)), present, wasCurrent);
        return true;
    }

    std::string FindNoCase(const std::string& dir, const std::string& name) {
        struct timespec now;
        ::clock_gettime(CLOCK_REALTIME, &now);
        return folderNames_.Find(dir, name, now.tv_sec, now.tv_nsec);
    }

    FolderNames folderNames_;
};

}  // namespace

// Each file system made here has its own folder listings.
std::unique_ptr<FileSystem> MakePosixFileSystem() { return std::make_unique<PosixFileSystem>(); }

}  // namespace velmora
