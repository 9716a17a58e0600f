/*
 * Writes a whole file through a temporary sibling of the path's final target (after symbolic
 * links), so the target is only ever swapped by a rename. WriteWholeFile opens the name from
 * ReplacementName, copies an existing regular file's access onto it before writing, writes and
 * closes it, then hands over to CommitReplacement, which renames it over the target. Every failure
 * path removes the temporary file and builds its message with ReplacementProblem.
 */
#include "platform/whole_file.h"

#include <cerrno>

#include "platform/error_text.h"
#include "platform/temporary_name.h"

namespace velmora {

std::string ReplacementName(FileSystem& fs, const std::string& path) {
    return OwnTemporaryName(fs.FinalPath(path));
}

std::string ReplacementProblem(FileSystem& fs, const std::string& path, const std::string& reason) {
    // This is checked after the failure, so the sentence tells whether a regular file is still at
    // the final path now.
    const bool old = fs.KindOf(fs.FinalPath(path)) == EntryKind::Regular;
    return "The file " + path + " cannot be written: " + reason + "." +
           (old ? " The old file is kept." : " No file was written.");
}

bool CommitReplacement(FileSystem& fs, const std::string& path, std::string* problem) {
    const std::string target = fs.FinalPath(path);
    const std::string fresh = OwnTemporaryName(target);
    // Copied again here, so a replacement the caller wrote itself also gets the old file's access;
    // with no regular old file it keeps what it was created with.
    if (fs.KindOf(target) == EntryKind::Regular) fs.CopyAccess(target, fresh);
    if (fs.Rename(fresh, target)) return true;
    fs.Remove(fresh);
    if (problem) *problem = ReplacementProblem(fs, path, "it could not be put in place");
    return false;
}

bool WriteWholeFile(FileSystem& fs, const std::string& path, std::string_view bytes,
                    std::string* problem) {
    const std::string fresh = ReplacementName(fs, path);
    int error = 0;
    auto out = fs.Open(fresh, OpenMode::Write, &error);
    if (!out) {
        if (problem) *problem = ReplacementProblem(fs, path, FailureReason(error));
        return false;
    }
    // Private before a byte is in it, when the old file was.
    const std::string target = fs.FinalPath(path);
    if (fs.KindOf(target) == EntryKind::Regular) fs.CopyAccess(target, fresh);
    const auto size = static_cast<int64_t>(bytes.size());
    bool ok = out->Write(bytes.data(), size) == size;
    // A late failure (a full disk under a delayed write) shows at the close.
    if (!out->Close()) ok = false;
    if (!ok) {
        error = out->LastError();
        fs.Remove(fresh);
        if (problem)
            *problem = ReplacementProblem(fs, path, FailureReason(error != 0 ? error : EIO));
        return false;
    }
    return CommitReplacement(fs, path, problem);
}

}  // namespace velmora
