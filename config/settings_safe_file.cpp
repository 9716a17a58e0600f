#include "config/settings_safe_file.h"

namespace velmora {

SafeTextWriter::SafeTextWriter(FileLayer& files, std::string target, std::string temp)
    : files_(files), target_(std::move(target)), temp_(std::move(temp)) {
    if (temp_.empty()) temp_ = target_ + ".$$$";
}

SafeTextWriter::~SafeTextWriter() {
    if (fp_) Abandon();
}

bool SafeTextWriter::Open() {
    ok_ = true;
    files_.platform().fs.Remove(temp_);
    return files_.VBOpen(temp_, kTextWrite, fp_);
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
