/*
 * Matches a file name in a folder without regard to case, keeping the names of up to eight
 * recently read folders. Find compares the folder's device, inode and modification time with its
 * kept listing. When they are unchanged and the listing is settled or kept up to date by this
 * process, Find answers from memory; otherwise it reads the folder again and puts the fresh
 * listing first. A caller changing a folder itself takes Current before the change and passes it
 * to Changed afterwards, which either patches the listing or drops it.
 */
#include "platform/folder_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/path_util.h"

namespace velmora {
namespace {

// How long before its reading a folder must have changed for its listing to
// be kept as it is: whole-second file system times (coarse clocks count in
// steps of up to two seconds), and finer ones.
constexpr int64_t kSettleSeconds = 3;
// 50,000,000 nanoseconds is a twentieth of a second.
constexpr int64_t kSettleNanoseconds = 50'000'000;
// When a ninth folder is read, the listing at the back, the one read longest ago, is dropped.
constexpr size_t kKeptFolders = 8;

// Both parts of the modification time must match, so a change within the same second but a later
// nanosecond still counts as a change.
bool SameState(const struct stat& st, uint64_t device, uint64_t inode, int64_t seconds,
               int64_t nanoseconds) {
    return device == static_cast<uint64_t>(st.st_dev) &&
           inode == static_cast<uint64_t>(st.st_ino) && seconds == st.st_mtim.tv_sec &&
           nanoseconds == st.st_mtim.tv_nsec;
}

}  // namespace

std::string FolderNames::Find(const std::string& dir, const std::string& name,
                              int64_t nowSeconds, int64_t nowNanoseconds) {
    struct stat st;
    // A path that is missing or not a folder answers "" and leaves any kept listing of it
    // untouched.
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
    Listing* kept = Kept(dir);
    if (kept && SameState(st, kept->device, kept->inode, kept->modifiedSeconds,
                          kept->modifiedNanoseconds)) {
        const std::string match = kept->Match(name);
        // A settled or own listing is trusted even for a miss, so "" comes back without reading
        // the folder.
        if (kept->settled || kept->own) return match;
        // A folder changed just before its reading: a kept name is answered
        // while it is still there, and a name not kept is looked for afresh.
        struct stat entry;
        // lstat is used so that an entry which is a dangling link still counts as present; an
        // empty or vanished match falls through to a fresh reading.
        if (!match.empty() && ::lstat(JoinPath(dir, match).c_str(), &entry) == 0) return match;
    }
    // The index comes from the pointer's distance into the vector; kept must not be used after
    // this erase.
    if (kept) listings_.erase(listings_.begin() + (kept - listings_.data()));
    Listing fresh;
    DIR* d = ::opendir(dir.c_str());
    // When the folder cannot be opened, the old listing is already gone, so the next call tries to
    // read it again.
    if (!d) return {};
    while (dirent* e = ::readdir(d)) fresh.names.emplace_back(e->d_name);
    ::closedir(d);
    fresh.dir = dir;
    fresh.device = static_cast<uint64_t>(st.st_dev);
    fresh.inode = static_cast<uint64_t>(st.st_ino);
    fresh.modifiedSeconds = st.st_mtim.tv_sec;
    fresh.modifiedNanoseconds = st.st_mtim.tv_nsec;
    // A zero nanosecond part is taken as a whole-second clock. With the folder changed at 97 and
    // now 100, the age is 3 and the listing is settled; changed at 98, it is not.
    if (st.st_mtim.tv_nsec == 0) {
        fresh.settled = nowSeconds - st.st_mtim.tv_sec >= kSettleSeconds;
    } else {
        // For example, changed at 100.98 s and read at 101.01 s: 1 × 1e9 + (10,000,000 −
        // 980,000,000) = 30,000,000, below the limit, so the listing is not settled.
        const int64_t age = (nowSeconds - st.st_mtim.tv_sec) * 1'000'000'000 +
                            (nowNanoseconds - st.st_mtim.tv_nsec);
        fresh.settled = age >= kSettleNanoseconds;
    }
    const std::string match = fresh.Match(name);
    // The match is taken before the move, because fresh is emptied by it.
    listings_.insert(listings_.begin(), std::move(fresh));
    if (listings_.size() > kKeptFolders) listings_.pop_back();
    return match;
}

// Stats the folder on every call, so the answer reflects the disk at that moment.
bool FolderNames::Current(const std::string& dir) const {
    const Listing* kept = Kept(dir);
    struct stat st;
    return kept && ::stat(dir.c_str(), &st) == 0 &&
           SameState(st, kept->device, kept->inode, kept->modifiedSeconds,
                     kept->modifiedNanoseconds);
}

void FolderNames::Changed(const std::string& dir, const std::string& name, bool present,
                          bool wasCurrent) {
    Listing* kept = Kept(dir);
    if (!kept) return;
    struct stat st;
    // A listing that was stale before the change cannot be patched, because others' changes would
    // be missing from it; it is dropped, as it is when the folder can no longer be stat'ed.
    if (!wasCurrent || ::stat(dir.c_str(), &st) != 0) {
        listings_.erase(listings_.begin() + (kept - listings_.data()));
        return;
    }
    // The lookup is exact rather than case-blind, and it keeps names unique: adding a name already
    // there, or removing one that is absent, changes nothing.
    const auto at = std::find(kept->names.begin(), kept->names.end(), name);
    if (present && at == kept->names.end()) kept->names.push_back(name);
    if (!present && at != kept->names.end()) kept->names.erase(at);
    // Taking the folder's new time lets the next Find see the same state again; own makes Find
    // trust the listing even while it is not settled.
    kept->modifiedSeconds = st.st_mtim.tv_sec;
    kept->modifiedNanoseconds = st.st_mtim.tv_nsec;
    kept->own = true;
}

// A linear search over at most eight listings; folders compare as exact strings, so "a" and "a/"
// are kept apart.
FolderNames::Listing* FolderNames::Kept(const std::string& dir) {
    for (Listing& l : listings_) {
        if (l.dir == dir) return &l;
    }
    return nullptr;
}

const FolderNames::Listing* FolderNames::Kept(const std::string& dir) const {
    for (const Listing& l : listings_) {
        if (l.dir == dir) return &l;
    }
    return nullptr;
}

// Returns the first entry in reading order that matches with only ASCII letters folded; the "."
// and ".." entries are included in the names.
std::string FolderNames::Listing::Match(const std::string& name) const {
    for (const std::string& n : names) {
        if (EqualsNoCase(n, name)) return n;
    }
    return {};
}

}  // namespace velmora
