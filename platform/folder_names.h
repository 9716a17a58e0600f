#pragma once
// The names in a folder, for matching a name without regard to case. The
// names of the folder searched last are kept while the folder stays as it
// was (the same folder, its modification time unchanged), so that looking up
// several missing or otherwise spelt files of one folder reads it once.
//
// A folder changed within the last few seconds is read every time: a change
// in the same tick of the clock as the reading would leave its time as it was.

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class FolderNames {
  public:
    // The entry of dir spelt like name without regard to case; "" when there
    // is none or dir cannot be read. nowSeconds is the present time (seconds
    // since 1970), against which a recent change is told.
    std::string Find(const std::string& dir, const std::string& name, int64_t nowSeconds);

  private:
    bool kept_ = false;
    std::string dir_;
    uint64_t device_ = 0;
    uint64_t inode_ = 0;
    int64_t modifiedSeconds_ = 0;
    int64_t modifiedNanoseconds_ = 0;
    std::vector<std::string> names_;
};

}  // namespace velmora
