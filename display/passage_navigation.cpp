/*
 * Computes a window's verse ranges and page-key targets from the version header's book and chapter
 * tables, all in absolute verse numbers from 1. LocateVerse turns such a number into book, chapter
 * and verse within the chapter. BlockOf and the page-key moves build on it, and the moves return 0
 * where it finds no place.
 */
#include "display/passage_navigation.h"

#include <algorithm>

#include "platform/path_util.h"

namespace velmora {

int LastVerse(const VersionHeader& h) {
    return std::min<int>(h.verseCount(), kStandardVerses);
}

VersePlace LocateVerse(const VersionHeader& h, int verse) {
    VersePlace p;
    const int books = h.BookCount();
    if (verse < 1 || verse > h.verseCount() || books < 1) return p;
    int next = 0;
    while (next <= books && verse >= h.BookFirstVerse(next)) ++next;
    const int book = next - 1;
    if (book < 0 || next > books) return p;
    int v = verse - h.BookFirstVerse(book) + 1;
    int chapter = h.BookFirstChapter(book);
    const int lastChapter = h.chapterCount();
    // Walks the chapters from the book's first one, taking off their verse counts; a chapter with
    // no count ends the walk there.
    while (chapter <= lastChapter) {
        int count = h.ChapterVerses(chapter);
        if (count <= 0 || v <= count) break;
        v -= count;
        ++chapter;
    }
    p.book = book;
    p.chapter = chapter;
    p.verse = v;
    return p;
}

int BlockModeOf(const VersionHeader& h, std::string_view shortName) {
    return EqualsNoCase(shortName, "KORAN") || h.charset() == 4 ? kBlockFifteen : kBlockChapters;
}

PassageBlock BlockOf(const VersionHeader& h, int verse, int mode) {
    const int last = LastVerse(h);
    if (verse < 1 || verse > last) return {};
    if (mode == kBlockFifteen) {
        // Example: verse 20 gives first 16 and last 30, or LastVerse if that is lower.
        int first = (verse - 1) / kFixedBlockSize * kFixedBlockSize + 1;
        return {first, std::min(first + kFixedBlockSize - 1, last)};
    }
    VersePlace p = LocateVerse(h, verse);
    if (p.book < 0) return {verse, verse};
    // first is the chapter's opening verse; the end is kept between the verse itself and
    // LastVerse.
    int first = verse - (p.verse - 1);
    int count = h.ChapterVerses(p.chapter);
    int end = count > 0 ? first + count - 1 : verse;
    return {first, std::clamp(end, verse, last)};
}

int ChapterStartOrPrevious(const VersionHeader& h, int verse) {
    VersePlace p = LocateVerse(h, verse);
    if (p.book < 0) return 0;
    // Inside a chapter the move goes to its first verse; on a first verse, to the first verse of
    // the chapter before.
    if (p.verse > 1) return verse - (p.verse - 1);
    if (verse <= 1) return 0;
    VersePlace before = LocateVerse(h, verse - 1);
    if (before.book < 0) return 0;
    return verse - 1 - (before.verse - 1);
}

int NextChapterStart(const VersionHeader& h, int verse) {
    VersePlace p = LocateVerse(h, verse);
    if (p.book < 0) return 0;
    // At least one verse is added, so a chapter without a verse count still moves forward.
    int next = verse - (p.verse - 1) + std::max(1, h.ChapterVerses(p.chapter));
    return next <= LastVerse(h) && next > verse ? next : 0;
}

int PreviousBookStart(const VersionHeader& h, int verse) {
    VersePlace p = LocateVerse(h, verse);
    if (p.book <= 0) return 0;
    int first = h.BookFirstVerse(p.book - 1);
    return first >= 1 ? first : 0;
}

int NextBookStart(const VersionHeader& h, int verse) {
    // From the verse after the current one to the first verse of another book.
    VersePlace from = LocateVerse(h, verse + 1);
    if (from.book < 0) return 0;
    if (from.book + 1 >= h.BookCount()) return 0;
    int next = h.BookFirstVerse(from.book + 1);
    return next <= LastVerse(h) ? next : 0;
}

std::string PassageCaption(std::string_view reference, std::string_view shortName, bool strongs,
                           bool footNotes, bool variants) {
    // Example: "Gen 1:1", "NAME", Strong's numbers and variants on give "<Gen 1:1> (NAME) {#=} ".
    std::string caption = "<";
    caption += reference;
    caption += "> (";
    caption += shortName;
    caption += ")";
    if (strongs || footNotes || variants) {
        caption += " {";
        if (strongs) caption += "#";
        if (footNotes) caption += "+";
        if (variants) caption += "=";
        caption += "} ";
    }
    if (caption.size() > 80) caption.resize(80);
    return caption;
}

}  // namespace velmora
