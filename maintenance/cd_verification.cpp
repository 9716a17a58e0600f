/*
 * Checks the CD against its two check files. CountEntries sizes the check values file and must run
 * before Run, because Run's loop is bounded by that count. Run reads the whole list and compares
 * its length with the count. It then walks the entries in order: it reads one stored word per
 * entry, tests the name characters, refuses paths that climb out of the root and compares each
 * file's computed check value with the stored one. Errors go to the view as they are found; a
 * Cancel reached through ProcessPendingMessages sets the flag that both the loop and the file
 * reading watch.
 */
#include "maintenance/cd_verification.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

#include "maintenance/cd_check_value.h"
#include "platform/path_util.h"
#include "platform/string_util.h"

namespace velmora {
bool AllowedInCdName(char c) {
    // The 128 bound means only ASCII letters and digits pass, whatever the current locale counts
    // as alphanumeric, and the cast keeps isalnum away from negative values.
    unsigned char u = static_cast<unsigned char>(c);
    return (u < 128 && std::isalnum(u)) || c == '.' || c == ':' || c == '/' || c == '_';
}

bool PathLeavesRoot(const std::string& line) {
    size_t start = 0;
    // Each piece between slashes is compared whole, and the "<=" bound also tests the piece after
    // a final slash. For "a/../b" the second piece is "..", so the answer is true; "a/..b" and an
    // empty line both give false.
    while (start <= line.size()) {
        size_t end = line.find('/', start);
        if (end == std::string::npos) end = line.size();
        if (line.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

CdVerificationTexts LoadCdVerificationTexts(MessageService& messages) {
    auto line = [&](int n) { return messages.GetMessageLine(kVerifyCdMessage, n - 1); };
    return {line(1), line(2), line(3), line(4),  line(5), line(6),
            line(7), line(8), line(9), line(10), line(11)};
}

CdVerificationTexts DefaultCdVerificationTexts() {
    return {"Verify CD",
            "Errors",
            "Start",
            "Cancel",
            "Help",
            "No errors were found.",
            "Errors were found.",
            "Bad character in file name:",
            "Bad character in directory name:",
            "Check value does not match:",
            "Cannot open:"};
}

CdVerification::CdVerification(FileLayer& files, std::string cdRoot, CdVerificationTexts texts)
    : files_(files), root_(std::move(cdRoot)), texts_(std::move(texts)) {}

int CdVerification::CountEntries() {
    cancel_ = false;
    int64_t size = files_.FileSizeByName(JoinPath(root_, kCheckValuesName));
    // Each check value takes two bytes, so a 200-byte file gives 100 entries and an odd last byte
    // is dropped; a size below zero gives 0.
    entryCount_ = size < 0 ? 0 : static_cast<int>(std::min<int64_t>(size / 2, INT32_MAX));
    return entryCount_;
}

std::string CdVerification::FullPath(const std::string& line) const {
    return JoinPath(root_, line);
}

CdVerificationResult CdVerification::Run(CdVerificationView& view) {
    CdVerificationResult result;
    VBFile* list = nullptr;
    VBFile* values = nullptr;
    // If either file cannot be opened, nothing is checked and the result keeps ran false; when
    // only the values fail to open, the list is closed again.
    if (!files_.VBOpen(JoinPath(root_, kCheckListName), kTextRead, list)) {
        view.AddErrorLine(texts_.cannotOpen + " " + WithTrailingSlash(root_) + kCheckListName);
        return result;
    }
    if (!files_.VBOpen(JoinPath(root_, kCheckValuesName), kBinaryRead, values)) {
        view.AddErrorLine(texts_.cannotOpen + " " + WithTrailingSlash(root_) + "FileChk.CRC");
        files_.VBClose(list);
        return result;
    }
    result.ran = true;
    cancel_ = false;
    FileSystem& fs = files_.platform().fs;
    auto error = [&](const std::string& prefix, const std::string& path) {
        view.AddErrorLine(prefix + " " + path);
        ++result.errors;
        view.ProcessPendingMessages();
    };
    // The whole list first: its length must be the number of check values.
    std::vector<std::string> lines;
    for (std::string line; files_.VBLineInput(line, kCheckLineCapacity, list);) {
        lines.push_back(line);
    }
    // Blank lines at the end are no entries.
    while (lines.size() > static_cast<size_t>(entryCount_) && Trim(lines.back()).empty()) {
        lines.pop_back();
    }
    // A mismatch is reported once and does not stop the run; the loop still goes over entryCount_
    // entries.
    if (lines.size() != static_cast<size_t>(entryCount_)) {
        error(texts_.listMismatch, std::to_string(lines.size()) + " " + kCheckListName +
                                       " lines, " + std::to_string(entryCount_) + " " +
                                       kCheckValuesName + " values");
    }
    for (int i = 1; i <= entryCount_ && !cancel_; ++i) {
        // A list shorter than the count yields empty lines, and these end in the cannot-open error
        // below.
        std::string line = i <= static_cast<int>(lines.size()) ? lines[i - 1] : std::string();
        // The path is looked up trimmed and lowercased, with every "\" turned into "/".
        line = AsciiLower(Trim(line));
        for (char& c : line) {
            if (c == '\\') c = '/';
        }
        // One word is read for every entry, even a missing or faulty one, so the stored values
        // stay in step with the list.
        uint16_t stored = files_.VBGetWord(values);
        std::string full = FullPath(line);
        std::string status = std::to_string(i) + "/" + std::to_string(entryCount_) + " " + full;
        view.ShowStatus(status.substr(0, kCheckStatusCapacity));

        size_t slash = line.rfind('/');
        std::string dirPart =
            slash == std::string::npos ? std::string() : line.substr(0, slash + 1);
        std::string namePart(CheckNamePart(line));
        // Every refused character adds its own error, so a name with two bad characters counts
        // twice toward the limit.
        for (char c : namePart) {
            if (!AllowedInCdName(c)) error(texts_.badNameChar, full);
        }
        for (char c : dirPart) {
            if (!AllowedInCdName(c)) error(texts_.badDirChar, full);
        }
        VBFile* file = nullptr;
        // A path that leaves the root is never opened; an empty line or a folder falls through to
        // the cannot-open error.
        if (PathLeavesRoot(line)) {
            error(texts_.outsideRoot, full);
        } else if (!line.empty() && !fs.IsDirectory(full) && files_.VBOpen(full, kBinaryRead, file)) {
            int chunks = 0;
            uint16_t value = CheckValueOfFile(files_, file, namePart, [&] {
                if (++chunks % kCheckChunksBetweenPending == 0) view.ProcessPendingMessages();
                return !cancel_;
            });
            files_.VBClose(file);
            // On cancel the half-read file gets no verdict, and entriesChecked keeps the previous
            // entry's number.
            if (cancel_) break;  // half read: no verdict on it
            if (value != stored) error(texts_.checkMismatch, full);
        } else {
            error(texts_.cannotOpen, full);
        }
        result.entriesChecked = i;
        if (i % 10 == 0) view.ProcessPendingMessages();
        // The run stops once errors pass kCheckErrorLimit, that is, at the 101st error.
        if (result.errors > kCheckErrorLimit) {
            result.stoppedAtLimit = true;
            break;
        }
    }
    result.cancelled = cancel_;
    files_.VBClose(list);
    files_.VBClose(values);
    view.ShowStatus(result.errors == 0 ? texts_.noErrors : texts_.errorsFound);
    return result;
}

}  // namespace velmora
