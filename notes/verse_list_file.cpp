/*
 * Writes verse lists as text files and reads them back through a VerseTextParser. FormatVerseList
 * turns verse numbers into reference lines grouped by book. ExportVerseList writes those lines to
 * a temporary file and renames it over the target. ImportVerseList appends parsed verses, up to
 * kStandardVerses, and reports the first bad line. Both go through the engine's FileLayer; export
 * also uses the host file system to rename and remove.
 */
#include "notes/verse_list_file.h"

#include <algorithm>
#include <cerrno>

#include "engine/standard_verses.h"
#include "engine/verse_reference.h"
#include "platform/error_text.h"

namespace velmora {

std::vector<std::string> FormatVerseList(EngineInterface& ops, const std::vector<int>& versesIn,
                                         const std::string& queryText, int printerLineSize) {
    // A line may grow by one group past the size: keep within what a reader
    // of these files takes whole.
    printerLineSize = std::min(printerLineSize, kMaxVerseListLineSize);
    std::vector<std::string> out;
    // The query line always comes first, before the empty line that the first flush below writes.
    if (!queryText.empty()) out.push_back("* " + queryText);
    std::vector<int> verses = versesIn;
    // The markers have no book, so the first one differs from the last real book and flushes the
    // last line.
    verses.push_back(-1);  // end markers: the last group is flushed
    verses.push_back(-2);
    std::string line;
    std::string prevBook, prevChapter;
    bool first = true;
    for (int v : verses) {
        std::string book, chapter, verse;
        if (v > 0) {
            std::string ref = ops.ReferenceOfVerse(v, kNameAbbrev);
            size_t blank = ref.find(' ');
            book = ref.substr(0, blank);
            std::string rest = blank == std::string::npos ? std::string() : ref.substr(blank + 1);
            size_t colon = rest.find(':');
            chapter = rest.substr(0, colon);
            verse = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
        }
        std::string separator;
        bool chapterChanged = chapter != prevChapter;
        // Length is tested before the next group is appended, so a line may pass the size by one
        // group. The new line repeats the book. Example: Ge 1:1, Ge 1:2, Ge 2:3 gives "# Ge 1:1,2
        // 2:3".
        if (book != prevBook || static_cast<int>(line.size()) > printerLineSize) {
            // The first flush writes an empty line, not the still-empty line, and so separates the
            // query from the references.
            out.push_back(first ? std::string() : line);
            first = false;
            line = "# " + book + " ";
            chapterChanged = true;
        } else {
            separator = chapterChanged ? "  " : ",";
        }
        prevBook = book;
        prevChapter = chapter;
        // Markers only flush; they add nothing to the line.
        if (v <= 0) continue;
        line += separator;
        if (chapterChanged) line += chapter + ":";
        line += verse;
    }
    // The line left by the end markers holds only "#" and blanks and is not written. With no
    // verses the line stays empty and nothing follows the query.
    if (line.find_first_not_of(' ', 1) != std::string::npos) out.push_back(line);
    return out;
}

int ExportVerseList(EngineInterface& ops, const std::string& path, const std::vector<int>& verses,
                    const std::string& queryText, int printerLineSize, std::string* problem) {
    std::vector<std::string> lines = FormatVerseList(ops, verses, queryText, printerLineSize);
    FileLayer& files = ops.ModuleFiles();
    FileSystem& fs = ops.HostPlatform().fs;
    // Written beside the old list and put in its place whole, so that a
    // failure leaves the old list as it was.
    const std::string temporary = path + ".$$$";
    auto say = [&](const std::string& reason) {
        if (problem) *problem = "The verse list " + path + " could not be written: " + reason + ".";
    };
    VBFile* out = nullptr;
    // A file that cannot even be opened is reported with the same code as a failed query line.
    if (!files.VBOpen(temporary, kTextWrite, out)) {
        say(FailureReason(files.lastOpenResult()));
        return kVerseListHeaderFailed;
    }
    size_t header = queryText.empty() ? 0 : 1;
    int code = kVerseListWritten;
    int32_t error = 0;
    // Writing stops at the first failed line, and that line's position picks the code. For 3 lines
    // with a query, a failure at 0 gives 60, at 1 gives 61 and at 2 gives 62.
    for (size_t i = 0; i < lines.size() && code == kVerseListWritten; ++i) {
        if (!files.VBPrint(lines[i], out)) {
            error = out->lastResult;
            code = i < header                  ? kVerseListHeaderFailed
                   : i + 1 == lines.size() ? kVerseListLastLineFailed
                                           : kVerseListLineFailed;
        }
    }
    // The file is closed even after a failed write. A close failure counts only when every write
    // succeeded.
    if (!files.VBClose(out) && code == kVerseListWritten) {
        error = files.lastCloseResult();
        code = kVerseListLastLineFailed;
    }
    if (code != kVerseListWritten) {
        // EIO stands in when the file layer reported no error number.
        say(FailureReason(error != 0 ? error : EIO));
    } else if (!fs.Rename(temporary, path)) {
        say("the new list could not be put in place of the old one");
        code = kVerseListLastLineFailed;
    }
    // Every failure, including a failed rename, removes the temporary file, so the old list stays
    // intact.
    if (code != kVerseListWritten) fs.Remove(temporary);
    return code;
}

VerseListImport ImportVerseList(EngineInterface& ops, const std::string& path,
                                VerseTextParser& parser, std::vector<int>& verses) {
    VerseListImport result;
    FileLayer& files = ops.ModuleFiles();
    VBFile* in = nullptr;
    // On failure OpenPersonFile fills problem, and opened stays false.
    if (!files.OpenPersonFile(path, kPersonFileLimit, in, &result.problem)) return result;
    result.opened = true;
    std::string line;
    // Reading one character past the capacity lets an overlong line show up below as longer than
    // kVerseListLineCapacity. number counts every line, comments and blank lines included, so
    // reported numbers match the file.
    for (int number = 1; files.VBLineInput(line, kVerseListLineCapacity + 1, in); ++number) {
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // a UTF-8 mark
        size_t first = line.find_first_not_of(' ');
        // A comment is a line whose first non-blank character is '*'.
        if (first == std::string::npos || line[first] == '*') continue;
        if (line.size() > kVerseListLineCapacity) {
            // The post-increment counts every failed line, but only the first one's text is kept.
            if (result.failedLines++ == 0) {
                result.firstFailure = "line " + std::to_string(number) + " is longer than " +
                                      std::to_string(kVerseListLineCapacity) + " characters";
            }
            continue;
        }
        std::vector<int> parsed;
        std::string failing;
        // A failed parse still falls through, so the verses read before the failing word are
        // appended.
        if (!parser.Parse(line, parsed, &failing)) {
            if (result.failedLines++ == 0) {
                result.firstFailure = failing;
                result.firstReason = parser.Reason();
            }
        }
        for (int v : parsed) {
            if (verses.size() >= kStandardVerses) break;
            verses.push_back(v);
        }
    }
    // A nonzero lastResult after the loop means reading stopped on an error, not at the end of the
    // file.
    result.readFailed = in->lastResult != 0;
    if (result.readFailed) result.problem = FileLayer::ReadProblem(path, in->lastResult);
    files.VBClose(in);
    return result;
}

}  // namespace velmora
