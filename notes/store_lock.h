#pragma once
// Writers of one record store exclude each other: every write holds an
// advisory lock on a lock file beside the store (the module directory with
// ".lock"; a note set's lies beside its map) around reading, copying and
// renaming its files. The desktop program and velmora-tool take the same
// lock, so two of them writing into one note set at once take turns; one
// that cannot have the lock within a short wait writes nothing and says so.
//
// Readers take no lock: a record file is only ever replaced whole by a rename.

#include <memory>
#include <string>

#include "platform/file_system.h"

namespace velmora {

// How long a writer waits for another to finish.
constexpr int kStoreLockWaitMilliseconds = 3000;

// The lock file of a store: the module directory with ".lock".
std::string StoreLockName(const std::string& moduleDir);

// The lock of the store, or null (with *error as FileSystem::Lock sets it).
std::unique_ptr<FileLock> LockStore(FileSystem& fs, const std::string& moduleDir, int* error);

// "note set NOTES", "lexicon GREEK", ... for messages.
std::string StoreDescription(int kind, const std::string& shortName);

// What a writer that could not have the lock says: "note set NAME is in use
// by another program", or, when the lock file itself could not be used, why.
std::string StoreLockProblem(int kind, const std::string& shortName, const std::string& moduleDir,
                             int error);

}  // namespace velmora
