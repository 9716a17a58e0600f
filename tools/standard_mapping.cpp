/*
 * Rebuilds an export's verses in the standard numbering, book by book in ascending order. The
 * export is first indexed by book and chapter:verse; books outside the standard's range are
 * dropped, and a repeated reference keeps its last verse. Each standard chapter is then walked,
 * copying the export's verse or adding an empty one, while at records where each standard verse
 * landed. Verses the standard lacks are joined onto those targets afterwards.
 */
#include "tools/standard_mapping.h"

#include <map>

#include "engine/standard_versification.h"
#include "tools/bible_books.h"

namespace velmora {
namespace {

std::string Name(int book, int chapter, int verse) {
    return std::string(CanonBookAt(book).code) + " " + std::to_string(chapter) + ":" +
           std::to_string(verse);
}

// The text a reader sees: footnotes left aside.
bool Blank(const std::string& text) {
    // Only blanks outside footnotes count as empty. "  <fn>x</fn> " is blank, an empty text is
    // blank, and a tab or any other character is not.
    bool inNote = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 4, "<fn>") == 0) inNote = true;
        if (text.compare(i, 5, "</fn>") == 0) {
            inNote = false;
            i += 4;
            continue;
        }
        if (!inNote && text[i] != ' ') return false;
    }
    return true;
}

constexpr int kRomans = 44;

}  // namespace

StandardMapping MapOntoStandard(const std::vector<ExportVerse>& source, bool english) {
    StandardMapping out;
    // The export's verses of each book by chapter and verse.
    std::map<int, std::map<std::pair<int, int>, const ExportVerse*>> books;
    for (const ExportVerse& v : source) {
        if (v.book >= 0 && v.book < kStandardBooks) books[v.book][{v.chapter, v.verse}] = &v;
    }
    for (const auto& [book, verses] : books) {
        // The standard's verses of the book, then whatever the export has beyond them.
        std::map<std::pair<int, int>, size_t> at;  // standard chapter:verse -> index in out
        for (int c = 1; c <= StandardChapters(book); ++c) {
            bool chapterMissing = true;
            for (int v = 1; v <= StandardChapterVerses(book, c); ++v) {
                chapterMissing &= !verses.count({c, v});
            }
            // A chapter with none of its verses in the export gets one log line for its whole
            // range instead of one line per verse.
            if (chapterMissing) {
                out.log.push_back(Name(book, c, 1) + "-" +
                                  std::to_string(StandardChapterVerses(book, c)) +
                                  " are not in the export; left empty");
            }
            for (int v = 1; v <= StandardChapterVerses(book, c); ++v) {
                at[{c, v}] = out.verses.size();
                auto it = verses.find({c, v});
                if (it != verses.end()) {
                    out.verses.push_back(*it->second);
                    continue;
                }
                if (!chapterMissing) {
                    out.log.push_back(Name(book, c, v) + " is not in the export; left empty");
                }
                out.verses.push_back({book, c, v, "", false, false});
            }
        }
        // The map is ordered by chapter and verse, so extra verses are appended to their target in
        // that order.
        for (const auto& [key, verse] : verses) {
            const auto [c, v] = key;
            if (at.count(key)) continue;
            // Joined to the standard verse before it: the chapter's last, or
            // for a chapter the standard lacks, the book's last.
            const bool inChapter = c <= StandardChapters(book);
            const int tc = inChapter ? c : StandardChapters(book);
            const int tv = StandardChapterVerses(book, tc);
            // out.verses does not grow in this loop, so the reference stays valid.
            ExportVerse& target = out.verses[at[{tc, tv}]];
            out.log.push_back(Name(book, c, v) + (Blank(verse->text) ? " (empty)" : "") +
                              " joined to " + Name(book, tc, tv));
            if (Blank(verse->text)) continue;
            // An extra verse in a standard chapter is led by its verse number alone. One in a
            // chapter beyond the standard is led by chapter and verse: 1:15 joined to 1:14 becomes
            // "(15) text", and 17:1 after a 16-chapter book becomes "(17:1) text".
            const std::string label =
                "(" + (inChapter ? std::to_string(v) : std::to_string(c) + ":" + std::to_string(v)) +
                ")";
            if (!target.text.empty()) target.text += ' ';
            target.text += label + " " + verse->text;
        }
    }
    // The doxology of Romans 16:25-27 placed after 14:23, as some editions do.
    if (english && books.count(kRomans)) {
        ExportVerse* v25 = nullptr;
        bool blank = true;
        for (ExportVerse& v : out.verses) {
            if (v.book != kRomans || v.chapter != 16 || v.verse < 25) continue;
            if (v.verse == 25) v25 = &v;
            blank &= Blank(v.text);
        }
        if (v25 && blank) {
            v25->text = "(Verses 25-27 stand after Romans 14:23 in this version.)" +
                        (v25->text.empty() ? "" : " " + v25->text);
            out.log.push_back("Rom 16:25-27 are empty; 16:25 says they stand after Rom 14:23");
        }
    }
    return out;
}

}  // namespace velmora
