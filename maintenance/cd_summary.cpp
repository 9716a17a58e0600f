/*
 * Walks the CD tree in a fixed, case-folded order to list its files, and checks every path for
 * length and allowed characters. It then computes each file's check value and writes the name list
 * and the value file at the CD root. Nothing is written when any path fails the checks. A failed
 * open of a data file stops the run before the list files are touched, and a failed write removes
 * both of them.
 */
#include "maintenance/cd_summary.h"

#include <algorithm>

#include "maintenance/cd_check_value.h"
#include "maintenance/cd_verification.h"
#include "platform/path_util.h"

namespace velmora {
namespace {

constexpr int kMaxDepth = 32;

void Collect(FileSystem& fs, const std::string& root, const std::string& relative, int depth,
             std::vector<std::string>& out, std::vector<std::string>& skipped) {
    // Recursion stops 32 levels below the root; a deeper folder is reported as skipped.
    if (depth > kMaxDepth) {
        skipped.push_back(relative);
        return;
    }
    std::vector<DirEntry> entries = fs.List(relative.empty() ? root : JoinPath(root, relative));
    // Lower-cased names, with the exact name breaking ties, give an order that does not depend on
    // the file system: "B.TXT" and "a.txt" list as a.txt, then B.TXT.
    std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) {
        std::string la = AsciiLower(a.name), lb = AsciiLower(b.name);
        return la != lb ? la < lb : a.name < b.name;
    });
    for (const DirEntry& e : entries) {
        std::string path = relative.empty() ? e.name : relative + "/" + e.name;
        if (e.kind == EntryKind::Link || e.kind == EntryKind::Special) {
            skipped.push_back(path);
        } else if (e.isDirectory) {
            Collect(fs, root, path, depth + 1, out, skipped);
        } else if (!relative.empty() || (!EqualsNoCase(e.name, kCheckListName) &&
                                         !EqualsNoCase(e.name, kCheckValuesName))) {
            out.push_back(path);
        }
    }
}

}  // namespace

std::vector<std::string> ListCdFiles(FileSystem& fs, const std::string& cdRoot,
                                     std::vector<std::string>* skipped) {
    std::vector<std::string> out;
    // Skipped paths land here when the caller does not ask for them.
    std::vector<std::string> none;
    Collect(fs, cdRoot, "", 0, out, skipped ? *skipped : none);
    return out;
}

CdSummaryResult WriteCdSummary(FileLayer& files, const std::string& cdRoot) {
    CdSummaryResult result;
    FileSystem& fs = files.platform().fs;
    std::vector<std::string> paths = ListCdFiles(fs, cdRoot, &result.skipped);
    for (const auto& p : paths) {
        if (p.size() > kCheckLineCapacity) result.tooLong.push_back(p);
        if (!std::all_of(p.begin(), p.end(), AllowedInCdName)) result.badNames.push_back(p);
    }
    // Every path is checked before any file is opened, so the caller gets all bad names at once.
    if (!result.tooLong.empty() || !result.badNames.empty()) return result;

    // The verification compares names in lower case.
    std::vector<uint16_t> values;
    for (const auto& p : paths) {
        VBFile* f = nullptr;
        std::string full = JoinPath(cdRoot, p);
        if (!files.VBOpen(full, kBinaryRead, f)) {
            result.failedPath = full;
            return result;
        }
        values.push_back(CheckValueOfFile(files, f, AsciiLower(CheckNamePart(p))));
        files.VBClose(f);
    }

    const std::string listPath = JoinPath(cdRoot, kCheckListName);
    const std::string valuesPath = JoinPath(cdRoot, kCheckValuesName);
    VBFile* list = nullptr;
    VBFile* crc = nullptr;
    bool ok = files.VBOpen(listPath, kTextWrite, list);
    // The value file is opened only when the list file opened. A handle that stays null is not
    // closed below.
    if (ok) ok = files.VBOpen(valuesPath, kBinaryWrite, crc);
    for (size_t i = 0; ok && i < paths.size(); ++i) {
        // Line i of the list and word i of the values describe the same file, so both follow the
        // order of paths.
        ok = files.VBPrint(paths[i], list) && files.VBPutWord(values[i], crc);
    }
    if (list && !files.VBClose(list)) ok = false;
    if (crc && !files.VBClose(crc)) ok = false;
    if (!ok) {
        fs.Remove(listPath);
        fs.Remove(valuesPath);
        result.failedPath = listPath;
        return result;
    }
    result.ok = true;
    result.files = static_cast<int>(paths.size());
    return result;
}

}  // namespace velmora
