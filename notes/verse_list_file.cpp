#include "notes/verse_list_file.h"

#include "engine/standard_verses.h"
#include "engine/verse_reference.h"

namespace velmora {

std::vector<std::string> FormatVerseList(EngineInterface& ops, const std::vector<int>& versesIn,
                                         const std::string& queryText, int printerLineSize) {
    std::vector<std::string> out;
    if (!queryText.empty()) out.push_back("* " + queryText);
    std::vector<int> verses = versesIn;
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
        if (book != prevBook || static_cast<int>(line.size()) > printerLineSize) {
            out.push_back(first ? std::string() : line);
            first = false;
            line = "# " + book + " ";
            chapterChanged = true;
        } else {
            separator = chapterChanged ? "  " : ",";
        }
        prevBook = book;
        prevChapter = chapter;
        if (v <= 0) continue;
        line += separator;
        if (chapterChanged) line += chapter + ":";
        line += verse;
    }
    if (line.find_first_not_of(' ', 1) != std::string::npos) out.push_back(line);
    return out;
}

int ExportVerseList(EngineInterface& ops, const std::string& path, const std::vector<int>& verses,
                    const std::string& queryText, int printerLineSize) {
    std::vector<std::string> lines = FormatVerseList(ops, verses, queryText, printerLineSize);
    FileLayer& files = ops.ModuleFiles();
    VBFile* out = nullptr;
    if (!files.VBOpen(path, kTextWrite, out)) return kVerseListHeaderFailed;
    size_t header = queryText.empty() ? 0 : 1;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!files.VBPrint(lines[i], out)) {
            files.VBClose(out);
            if (i < header) return kVerseListHeaderFailed;
            return i + 1 == lines.size() ? kVerseListLastLineFailed : kVerseListLineFailed;
        }
    }
    if (!files.VBClose(out)) return kVerseListLastLineFailed;
    return kVerseListWritten;
}

VerseListImport ImportVerseList(EngineInterface& ops, const std::string& path,
                                VerseTextParser& parser, std::vector<int>& verses) {
    VerseListImport result;
    FileLayer& files = ops.ModuleFiles();
    VBFile* in = nullptr;
    if (!files.VBOpen(path, kTextRead, in)) return result;
    result.opened = true;
    std::string line;
    while (files.VBLineInput(line, 255, in)) {
        size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos || line[first] == '*') continue;
        std::vector<int> parsed;
        std::string failing;
        if (!parser.Parse(line, parsed, &failing)) {
            if (result.failedLines++ == 0) result.firstFailure = failing;
        }
        for (int v : parsed) {
            if (verses.size() >= kStandardVerses) break;
            verses.push_back(v);
        }
    }
    result.readFailed = in->lastResult != 0;
    files.VBClose(in);
    return result;
}

}  // namespace velmora
