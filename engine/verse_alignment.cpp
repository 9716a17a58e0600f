/*
 * Maps verse numbers between a version's own numbering and the standard versification by way of
 * (book, chapter, verse) addresses. AddressInVersion walks a version's book and chapter tables to
 * turn an absolute verse into an address whose book is a standard book, and VerseInVersion walks
 * them back, pulling chapters and verses the version lacks onto its last ones. ToStandardVerse and
 * FromStandardVerse skip the walk when StandardNumbered finds the tables equal to the standard
 * ones. VerseAligner copies two headers, decides once with SameNumbering whether numbers can pass
 * unchanged, and otherwise chains AddressInVersion on the source with VerseInVersion on the
 * target.
 */
#include "engine/verse_alignment.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/verse_reference.h"

namespace velmora {
namespace {

// Equal length and equal letters ignoring case, so "1jo" matches "1Jo" but "Jo" does not match
// "Joh".
bool SameLetters(const std::string& a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The version's book that is the standard book, -1 when it has none.
int VersionBookOf(const VersionHeader& h, int standardBook) {
    // The same shortcut as StandardBookOf: in a version with exactly the standard book count,
    // positions are standard books.
    if (h.BookCount() == kStandardBooks) return standardBook;
    // Otherwise the first version book whose abbreviation maps to standardBook is taken.
    for (int b = 0; b < h.BookCount(); ++b) {
        if (StandardBookOf(h, b) == standardBook) return b;
    }
    return -1;
}

}  // namespace

int StandardBookOf(const VersionHeader& h, int book) {
    if (book < 0 || book >= h.BookCount()) return -1;
    if (h.BookCount() == kStandardBooks) return book;
    // The whole abbreviation must match, ignoring case, so a version abbreviation "Jo" matches
    // neither "Jos" nor "Joh".
    const std::string abbrev = h.BookAbbrev(book);
    for (int b = 0; b < kStandardBooks; ++b) {
        if (SameLetters(abbrev, StandardAbbreviation(b))) return b;
    }
    return -1;
}

int StandardBookOfName(std::string_view name) {
    std::string lower;
    // Blanks are dropped and letters lowered, so "1 Jo" becomes "1jo" and matches "1Jo"; a name no
    // standard abbreviation matches goes to the extra names, e.g. "Jn" gives "jn" and book 42.
    for (char c : name) {
        if (c != ' ') lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (int b = 0; b < kStandardBooks; ++b) {
        if (SameLetters(lower, StandardAbbreviation(b))) return b;
    }
    return ExtraBookName(lower);
}

std::string StandardReferenceText(int standardVerse) {
    const VerseAddress a = StandardAddressOf(standardVerse);
    if (!a.valid()) return {};
    return std::string(StandardAbbreviation(a.book)) + " " + std::to_string(a.chapter) + ":" +
           std::to_string(a.verse);
}

bool StandardNumbered(const VersionHeader& h) {
    // Cheap count checks first; the per-chapter scan below runs only when books, verses, chapter
    // counts and book starts all agree.
    if (h.BookCount() != kStandardBooks || h.verseCount() != kStandardVerses) return false;
    for (int b = 0; b < kStandardBooks; ++b) {
        if (ChaptersInBook(h, b) != StandardChapters(b)) return false;
        if (h.BookFirstVerse(b) != StandardVerseAt({b, 1, 1})) return false;
    }
    // Equal books and chapters: the verses of each chapter decide.
    for (int b = 0; b < kStandardBooks; ++b) {
        // Chapter c of the book is entry first + c - 1 of the version's chapter table.
        const int first = h.BookFirstChapter(b);
        for (int c = 1; c <= StandardChapters(b); ++c) {
            if (h.ChapterVerses(first + c - 1) != StandardChapterVerses(b, c)) return false;
        }
    }
    return true;
}

VerseAddress AddressInVersion(const VersionHeader& h, int verse) {
    if (verse < 1 || verse > h.verseCount()) return {};
    const int books = h.BookCount();
    int next = 0;
    while (next <= books && verse >= h.BookFirstVerse(next)) ++next;
    const int book = next - 1;
    if (book < 0 || next > books) return {};
    // v is the 1-based place within the book; each full chapter is subtracted in turn, e.g.
    // chapters of 31 and 25 verses and v = 40 give 2:9. The loop stops at the book's last chapter,
    // so any surplus stays there.
    int v = verse - h.BookFirstVerse(book) + 1;
    int chapter = 1;
    const int first = h.BookFirstChapter(book);
    const int chapters = ChaptersInBook(h, book);
    while (chapter < chapters && v > h.ChapterVerses(first + chapter - 1)) {
        v -= h.ChapterVerses(first + chapter - 1);
        ++chapter;
    }
    const int standardBook = StandardBookOf(h, book);
    // A book found by position but with no standard counterpart gives no address.
    if (standardBook < 0) return {};
    return {standardBook, chapter, v};
}

int VerseInVersion(const VersionHeader& h, const VerseAddress& a) {
    if (!a.valid()) return 0;
    const int book = VersionBookOf(h, a.book);
    const int chapters = ChaptersInBook(h, book);
    // VersionBookOf gives -1 for a book the version lacks, and ChaptersInBook gives 0 for it.
    if (book < 0 || chapters == 0) return 0;
    const int first = h.BookFirstChapter(book);
    int chapter = a.chapter;
    int verse = a.verse;
    if (chapter > chapters) {  // past the version's last chapter: its last verse
        chapter = chapters;
        verse = h.ChapterVerses(first + chapters - 1);
    }
    // A verse past the chapter's end becomes its last verse; a chapter with no verses ends here
    // with 0.
    verse = std::min(verse, h.ChapterVerses(first + chapter - 1));
    if (verse < 1) return 0;
    // Book start plus every earlier chapter of the book plus the offset: a book starting at verse
    // 100 with a 31-verse chapter 1 puts 2:9 at 100 + 31 + 8 = 139.
    int n = h.BookFirstVerse(book);
    for (int c = 1; c < chapter; ++c) n += h.ChapterVerses(first + c - 1);
    n += verse - 1;
    return n >= 1 && n <= h.verseCount() ? n : 0;
}

int ToStandardVerse(const VersionHeader& h, int verse) {
    // StandardNumbered scans the whole header on each call.
    if (StandardNumbered(h)) return verse >= 1 && verse <= kStandardVerses ? verse : 0;
    const VerseAddress a = AddressInVersion(h, verse);
    if (!a.valid()) return 0;
    // A verse the standard numbers into the one before it (3 John 1:15) is that verse.
    VerseAddress s = a;
    // Clamped into the standard's own chapter and verse counts, a chapter past the last going to
    // the last verse of the last chapter.
    if (s.chapter > StandardChapters(s.book)) {
        s.chapter = StandardChapters(s.book);
        s.verse = StandardChapterVerses(s.book, s.chapter);
    }
    s.verse = std::min(s.verse, StandardChapterVerses(s.book, s.chapter));
    return StandardVerseAt(s);
}

int FromStandardVerse(const VersionHeader& h, int standardVerse) {
    if (StandardNumbered(h)) {
        return standardVerse >= 1 && standardVerse <= kStandardVerses ? standardVerse : 0;
    }
    // An invalid standard number gives an invalid address, for which VerseInVersion returns 0.
    return VerseInVersion(h, StandardAddressOf(standardVerse));
}

bool SameNumbering(const VersionHeader& a, const VersionHeader& b) {
    if (a.BookCount() != b.BookCount() || a.verseCount() != b.verseCount() ||
        a.chapterCount() != b.chapterCount()) {
        return false;
    }
    // Runs to BookCount itself so the end of the last book is compared too; names and
    // abbreviations are never compared.
    for (int book = 0; book <= a.BookCount(); ++book) {
        if (a.BookFirstVerse(book) != b.BookFirstVerse(book) ||
            a.BookFirstChapter(book) != b.BookFirstChapter(book)) {
            return false;
        }
    }
    for (int c = 1; c <= a.chapterCount(); ++c) {
        if (a.ChapterVerses(c) != b.ChapterVerses(c)) return false;
    }
    return true;
}

VerseAligner::VerseAligner(const VersionHeader& from, const VersionHeader& to)
    : from_(std::make_shared<VersionHeader>(from)), to_(std::make_shared<VersionHeader>(to)) {
    identity_ = SameNumbering(from, to);
}

int VerseAligner::Align(int verse) const {
    // A default-constructed aligner returns any number unchanged, even 0 or one out of range.
    if (!to_) return verse;
    // Identical numbering still checks the range against the target.
    if (identity_) return verse >= 1 && verse <= to_->verseCount() ? verse : 0;
    // A verse missing from the source, or a book the target lacks, gives 0.
    return VerseInVersion(*to_, AddressInVersion(*from_, verse));
}

}  // namespace velmora
