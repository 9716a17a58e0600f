#include "config/settings_safe_file.h"

#include "platform/path_util.h"

namespace velmora {

SafeTextWriter::SafeTextWriter(FileLayer& files, std::string target, std::string temp)
    : files_(files), target_(std::move(target)), temp_(std::move(temp)) {
    if (!target_.empty()) {
        const std::string final = files_.platform().fs.FinalPath(target_);
        if (final != files_.platform().fs.Resolve(target_)) {
            // A link: its target is written, beside itself, so that the
            // rename stays on one file system.
            if (!temp_.empty()) temp_ = JoinPath(DirName(final), BaseName(temp_));
            target_ = final;
        }
    }
    if (temp_.empty()) temp_ = target_ + ".$$$";
}

SafeTextWriter::~SafeTextWriter() {
    if (fp_) Abandon();
}

bool SafeTextWriter::Open() {
    ok_ = true;
    FileSystem& fs = files_.platform().fs;
    fs.Remove(temp_);
    if (!files_.VBOpen(temp_, kTextWrite, fp_)) return false;
    // Private before the first line is in it, when the old file was.
    if (fs.KindOf(target_) == EntryKind::Regular && !fs.CopyAccess(target_, temp_)) {
        Abandon();
        return false;
    }
    return true;
}

bool SafeTextWriter::Print(const std::string& line) {
    if (!fp_) return false;
    // A line of a lone form feed is a page break to VBPrint, written without
    // a line end; in a settings file it is a line like any other.
    bool ok = line == "\f" ? files_.VBPrint(line, fp_) && files_.VBPrint("", fp_)
                            : files_.VBPrint(line, fp_);
    if (!ok) ok_ = false;
    return ok;
}

bool SafeTextWriter::Commit() {
    if (!fp_) return false;
    if (!files_.VBClose(fp_)) ok_ = false;
    FileSystem& fs = files_.platform().fs;
    // rename() replaces the target in one step, so there is no moment
    // without a whole file.
    if (ok_ && fs.Rename(temp_, target_)) return true;
    fs.Remove(temp_);
    return false;
}

void SafeTextWriter::Abandon() {
    if (fp_) files_.VBClose(fp_);
    files_.platform().fs.Remove(temp_);
}

}  // namespace velmora
