#pragma once
// The names in a folder, for matching a name without regard to case. The
// names of the last few folders searched are kept while each stays as it was
// (the same folder, its modification time unchanged), so that looking up
// several missing or otherwise spelt files of one folder reads it once.
//
// A folder changed just before it was read may change again without its time
// moving on (a change in the same tick of its clock): its kept names are
// answered only while the name found is still there, and a name not found is
// looked for in a fresh reading. "Just before" is three seconds where the
// file system keeps whole seconds (or two, as FAT does), a twentieth of a
// second where it keeps finer times: a clock tick is far shorter.
//
// Changes this process makes itself are told (Changed) and kept in the
// listing, which then describes the folder as its own writes left it: a
// program writing its settings does not read its data folder again after
// each file.

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class FolderNames {
  public:
    // The entry of dir spelt like name without regard to case; "" when there
    // is none or dir cannot be read. The present time (since 1970) tells a
    // recent change.
    std::string Find(const std::string& dir, const std::string& name, int64_t nowSeconds,
                     int64_t nowNanoseconds = 0);

    // Whether a kept listing is of dir as it is now (before a change).
    bool Current(const std::string& dir) const;
    // After this process added (present) or removed the entry name of dir:
    // a listing that was current before the change is brought up to date,
    // any other is dropped.
    void Changed(const std::string& dir, const std::string& name, bool present, bool wasCurrent);

  private:
    struct Listing {
        std::string dir;
        uint64_t device = 0;
        uint64_t inode = 0;
        int64_t modifiedSeconds = 0;
        int64_t modifiedNanoseconds = 0;
        bool settled = false;  // changed long enough before the reading
        bool own = false;      // last changed by this process, and kept up to date
        std::vector<std::string> names;

        std::string Match(const std::string& name) const;
    };

    // The kept listing of dir (null when none).
    Listing* Kept(const std::string& dir);
    const Listing* Kept(const std::string& dir) const;

    std::vector<Listing> listings_;  // the most recently read first
};

}  // namespace velmora
