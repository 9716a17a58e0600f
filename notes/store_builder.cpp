/*
 * Writes a StoreBuild file by file, visiting records in ascending record number (map order).
 * Consecutive records that map to the same StoreFileName go into one temporary file, which ends
 * with the end-key line and is then renamed over the real file. The first failure removes the
 * temporary and stops, and files already renamed stay as written.
 */
#include "notes/store_builder.h"

#include "notes/record_format.h"
#include "notes/store_keys.h"
#include "platform/path_util.h"

namespace velmora {

bool WriteStore(FileLayer& files, const StoreBuild& build, std::string* error) {
    FileSystem& fs = files.platform().fs;
    auto it = build.records.begin();
    // Each outer pass starts a new file. StoreFileName groups records by record div radix, so the
    // sorted map keys make each file's records contiguous.
    while (it != build.records.end()) {
        const std::string name =
            StoreFileName(build.moduleDir, build.kind, it->first, build.radix, build.blockSize);
        files.ForceDirectories(std::string(DirName(name)));
        const std::string temporary = name + ".$$$";
        VBFile* out = nullptr;
        bool ok = files.VBOpen(temporary, kTextWrite, out);
        // Every record of this file.
        while (ok && it != build.records.end() &&
               StoreFileName(build.moduleDir, build.kind, it->first, build.radix,
                             build.blockSize) == name) {
            std::string reference = build.keyReference ? build.keyReference(it->first) : "";
            ok = files.VBPrint(MakeKeyLine(it->first, reference), out);
            for (const std::string& text : it->second) {
                if (!ok) break;
                // Lines longer than kRecordTextWidth are cut to that width.
                ok = files.VBPrint(StoredTextLine(text.substr(0, kRecordTextWidth)), out);
            }
            ++it;
        }
        if (ok) ok = files.VBPrint(FiveDigits(kEndKey), out);
        // out stays null when the open failed. A failed close also counts as a failure.
        if (out && !files.VBClose(out)) ok = false;
        if (ok) ok = fs.Rename(temporary, name);
        if (!ok) {
            fs.Remove(temporary);
            if (error) *error = "cannot write " + name;
            return false;
        }
    }
    return true;
}

}  // namespace velmora
