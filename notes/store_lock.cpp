/*
 * Names a store's lock file, takes the lock through FileSystem::Lock with the standard wait, and
 * words the message for a writer that did not get it. The lock file's name comes from the module
 * directory, the same way as the presence map's and marker files' names.
 */
#include "notes/store_lock.h"

#include <cerrno>

#include "engine/store_modules.h"
#include "platform/error_text.h"
#include "platform/path_util.h"

namespace velmora {

std::string StoreLockName(const std::string& moduleDir) {
    return WithoutTrailingSlash(moduleDir) + ".lock";
}

std::unique_ptr<FileLock> LockStore(FileSystem& fs, const std::string& moduleDir, int* error) {
    // A null result and *error come straight from FileSystem::Lock.
    return fs.Lock(StoreLockName(moduleDir), kStoreLockWaitMilliseconds, error);
}

std::string StoreDescription(int kind, const std::string& shortName) {
    switch (kind) {
        case kStoreGreek:
        case kStoreHebrew:
            return "lexicon " + shortName;
        case kStoreTopics:
            return "topic collection " + shortName;
        case kStoreImages:
            return "image collection " + shortName;
        default:
            // Every kind not listed above, note sets included, is described as a note set.
            return "note set " + shortName;
    }
}

std::string StoreLockProblem(int kind, const std::string& shortName, const std::string& moduleDir,
                             int error) {
    const std::string what = StoreDescription(kind, shortName);
    // EWOULDBLOCK is read as another holder of the lock. Any other error names the lock file and
    // the failure reason.
    if (error == EWOULDBLOCK) return what + " is in use by another program";
    return what + " cannot be locked for writing (" + StoreLockName(moduleDir) + ": " +
           FailureReason(error) + ")";
}

}  // namespace velmora
