#include "platform/folder_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include "platform/path_util.h"

namespace velmora {
namespace {

// A folder changed less than this long ago is not kept (coarse file system
// clocks count in steps of up to two seconds).
constexpr int64_t kSettleSeconds = 3;

}  // namespace

std::string FolderNames::Find(const std::string& dir, const std::string& name, int64_t nowSeconds) {
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
    const bool same = kept_ && dir == dir_ && device_ == static_cast<uint64_t>(st.st_dev) &&
                      inode_ == static_cast<uint64_t>(st.st_ino) &&
                      modifiedSeconds_ == st.st_mtim.tv_sec &&
                      modifiedNanoseconds_ == st.st_mtim.tv_nsec;
    if (!same) {
        kept_ = false;
        names_.clear();
        DIR* d = ::opendir(dir.c_str());
        if (!d) return {};
        while (dirent* e = ::readdir(d)) names_.emplace_back(e->d_name);
        ::closedir(d);
        if (nowSeconds - st.st_mtim.tv_sec >= kSettleSeconds) {
            kept_ = true;
            dir_ = dir;
            device_ = static_cast<uint64_t>(st.st_dev);
            inode_ = static_cast<uint64_t>(st.st_ino);
            modifiedSeconds_ = st.st_mtim.tv_sec;
            modifiedNanoseconds_ = st.st_mtim.tv_nsec;
        }
    }
    for (const std::string& n : names_) {
        if (EqualsNoCase(n, name)) return n;
    }
    return {};
}

}  // namespace velmora
