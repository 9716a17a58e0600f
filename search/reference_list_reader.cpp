/*
 * Reads references written as text into verse lists. PrepareReferenceLine maps punctuation to
 * blanks, colons or bars and appends the "$" end mark. LineReader splits the text into
 * blank-separated words and reads each one as a book, numbers or dashes, carrying the current
 * book, chapter, last verse and a pending dash from word to word. It appends verses to the
 * caller's list up to kStandardVerses. ReadEntryReference tries a "#" line, lettered store keys,
 * "N:" notes, a bare number read by window kind, and a bare "c:v", then falls back to a reference
 * line it marks with "#".
 */
#include "search/reference_list_reader.h"

#include <cctype>

#include "engine/strongs_kind.h"
#include "engine/text_utils.h"
#include "engine/verse_reference.h"
#include "notes/store_keys.h"

namespace velmora {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The word must start with a digit, so "-5" is not numeric and reaches Word's dash handling
// instead.
bool IsNumericWord(std::string_view w) {
    return !w.empty() && IsDigit(w[0]) &&
           w.find_first_not_of("0123456789:-") == std::string_view::npos;
}

// Digits only; values above a million read as a million. -1 for anything else.
int Number(std::string_view s) {
    // Once AllDigits holds, a string that ParseInteger refuses gives kLargest rather than -1.
    constexpr int32_t kLargest = 1000000;
    int32_t n = 0;
    if (!AllDigits(s)) return -1;
    return ParseInteger(s, n, 0, kLargest) ? n : kLargest;
}

// Only blanks separate words, so runs of blanks give no empty words: "Ge  1:1" yields "Ge" and
// "1:1".
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        if (j > i) words.push_back(text.substr(i, j - i));
        i = j;
    }
    return words;
}

// One reader per text. book_, chapter_, last_ and dash_ carry across words, so "Ge 1:1 3" reads 3
// as verse 3 of Genesis 1.
class LineReader {
  public:
    LineReader(EngineInterface& ops, std::vector<int>& list, ReferenceListOptions options)
        : ops_(ops), list_(list), options_(options) {}

    bool Read(std::string_view text, std::string* error) {
        const std::vector<std::string_view> words = Words(text);
        for (size_t i = 0; i < words.size(); ++i) {
            std::string_view w = words[i];
            // "$" is the end mark PrepareReferenceLine appends, so nothing after it is read.
            if (w == "$") break;
            // "1 Cor", "2 Kings": a book named as the program prints it.
            if (w.size() == 1 && w[0] >= '1' && w[0] <= '3' && i + 1 < words.size() &&
                !words[i + 1].empty() && !IsNumericWord(words[i + 1]) && words[i + 1] != "$") {
                // A lone "1" to "3" is glued to the next word ("1"+"Cor" gives "1Cor"). When that
                // is no book, the digit is read alone below as a number.
                std::string joined(w);
                joined += words[i + 1];
                if (ops_.LookupBook(joined) >= 0) {
                    ++i;
                    if (!Book(joined)) return false;
                    continue;
                }
            }
            while (!w.empty() && w[0] == '/') w.remove_prefix(1);  // the "/" start mark
            // "|" is what a backslash became in the prepared line.
            if (w.empty() || w == "|") continue;
            if (!Word(w)) {
                // *error gets the word with its leading slashes removed.
                if (error) *error = std::string(w);
                return false;
            }
        }
        return true;
    }

    const ReferenceProblem& problem() const { return problem_; }

  private:
    // One word: dashes, numbers, a book, or a book with its chapter written
    // against it ("Jn3:16"). A word that runs into another book ("1:1-Rev")
    // is read in its parts, each dash leading on to what follows it.
    bool Word(std::string_view w) {
        // For example, "1:1-Rev" reads "1:1" through Numbers, then "-Rev" sets dash_ and "Rev"
        // goes to Name. Book then keeps the dash only when a verse has already been read.
        while (true) {
            while (!w.empty() && w[0] == '-') {
                dash_ = true;
                w.remove_prefix(1);
            }
            if (w.empty()) return true;
            // A numeric word may hold its own range ("3:16-18"), so it goes whole to Numbers.
            if (IsNumericWord(w)) return Numbers(w);
            const size_t dash = w.find('-');
            if (dash == std::string_view::npos) return Name(w);
            const std::string_view part = w.substr(0, dash);
            if (!(IsNumericWord(part) ? Numbers(part) : Name(part))) return false;
            w.remove_prefix(dash);
        }
    }

    // "1:1", "3:16-18", "2:1." (a closing "."), "1:1-" (the range goes on in
    // the next word).
    bool Numbers(std::string_view w) {
        // The trailing dash is noted before trimming. Trailing colons go too: "2:1." was prepared
        // as "2:1:", which is read as "2:1".
        const bool open = w.back() == '-';
        while (w.size() > 1 && (w.back() == ':' || w.back() == '-')) w.remove_suffix(1);
        if (!Numeric(w)) return false;
        // dash_ is set after Numeric, which clears it, so the open range applies to the next word.
        if (open) dash_ = true;
        return true;
    }

    // A book, or a book with its chapter against it.
    bool Name(std::string_view w) {
        if (Book(w)) return true;
        // A word that is no book is split at the first blank of SeparateChapter's result: the part
        // before it must be a book and the rest numbers. With no blank it fails, keeping the
        // problem Book recorded.
        const std::string apart = SeparateChapter(w);
        const size_t blank = apart.find(' ');
        if (blank == std::string::npos) return false;
        return Book(std::string_view(apart).substr(0, blank)) &&
               Numeric(std::string_view(apart).substr(blank + 1));
    }

    bool Book(std::string_view w) {
        int book = ops_.LookupBook(w);
        if (book < 0) {
            problem_ = NoBookProblem(std::string(w));
            return false;
        }
        book_ = book;
        // Resetting chapter_ makes a bare number after a book read as a whole chapter.
        chapter_ = 0;
        // A dash before the book: the range goes on into it ("Ge 1:1 - Re 22:21").
        dash_ = dash_ && last_ > 0;
        return true;
    }

    bool Fails(ReferenceProblem problem) {
        problem_ = std::move(problem);
        return false;
    }
    bool FailsAt(int chapter, int verse) {
        return Fails(ChapterVerseProblem(ops_.Header(), book_, chapter, verse));
    }

    // The chapter's first verse plus its verse count minus one. For example, first verse 100 in a
    // 25-verse chapter gives 124. The count is indexed by the book's first chapter plus chapter
    // minus 1; the result is 0 when the chapter lacks a verse 1.
    int ChapterEnd(int chapter) {
        int first = ops_.VerseInBook(book_, chapter, 1);
        if (first == 0) return 0;
        const VersionHeader& h = ops_.Header();
        return first + h.ChapterVerses(h.BookFirstChapter(book_) + chapter - 1) - 1;
    }

    // One side of a numeric word: "c:v" or "n". Sets from/to of that side.
    bool Side(std::string_view s, bool chapterMode, int& from, int& to) {
        // "c:v" sets chapter_, so the numbers after it are verses of chapter c. A c or v below 1
        // fails as a chapter/verse problem without asking VerseInBook.
        size_t colon = s.find(':');
        if (colon != std::string_view::npos) {
            int c = Number(s.substr(0, colon));
            int v = Number(s.substr(colon + 1));
            if (c < 0 || v < 0) return Fails(UnreadableProblem(std::string(s)));
            from = to = c < 1 || v < 1 ? 0 : ops_.VerseInBook(book_, c, v);
            if (from == 0) return FailsAt(c, v);
            chapter_ = c;
            return true;
        }
        int n = Number(s);
        // Number gives -1 for non-digits and 0 for "0"; both are unreadable.
        if (n < 1) return Fails(UnreadableProblem(std::string(s)));
        if (chapterMode) {
            // In a one-chapter book, a bare number is verse n of chapter 1, and chapter_ becomes 1
            // so later numbers stay verses.
            if (ChaptersInBook(ops_.Header(), book_) == 1) {
                from = to = ops_.VerseInBook(book_, 1, n);
                if (from == 0) return FailsAt(1, n);
                chapter_ = 1;
                return true;
            }
            // Whole chapter n, from its first verse to ChapterEnd. chapter_ stays 0, so "3 5"
            // reads two chapters.
            from = ops_.VerseInBook(book_, n, 1);
            to = ChapterEnd(n);
            return from != 0 || FailsAt(n, 1);
        }
        // With a chapter set, n is a verse of it.
        from = to = ops_.VerseInBook(book_, chapter_, n);
        return from != 0 || FailsAt(chapter_, n);
    }

    bool Numeric(std::string_view w) {
        // Numbers before any book are unreadable.
        if (book_ < 0) return Fails(UnreadableProblem(std::string(w)));
        size_t dash = w.find('-');
        std::string_view left = w.substr(0, dash);
        std::string_view right =
            dash == std::string_view::npos ? std::string_view() : w.substr(dash + 1);
        // Only one dash per word, so "1-2-3" is refused.
        if (right.find('-') != std::string_view::npos) {
            return Fails(UnreadableProblem(std::string(w)));
        }
        int from = 0, to = 0;
        // A pending dash continues a range only when a verse has already been read, and it is used
        // up by this word.
        bool continuing = dash_ && last_ > 0;
        dash_ = false;
        bool chapterMode = chapter_ == 0;
        if (!Side(left, chapterMode, from, to)) return false;
        if (!right.empty()) {
            int f2 = 0, t2 = 0;
            // "3-5" with no chapter means chapters 3 to 5. "3:1-5" reads 5 as a verse of chapter
            // 3, which the left side set in chapter_.
            bool chapters = chapterMode && left.find(':') == std::string_view::npos;
            if (!Side(right, chapters, f2, t2)) {
                return false;
            }
            to = t2;
        }
        if (continuing) {
            // The continuation starts after last_. For example, last_ 10 then "-15" appends 11 to
            // 15; a to not above last_ fails as reversed.
            if (to <= last_) return Fails(ReversedProblem(last_, to));
            return Range(last_ + 1, to, true);
        }
        return Range(from, to, false);
    }

    bool Range(int from, int to, bool extendsLast) {
        if (to < from) return Fails(ReversedProblem(from, to));
        // A range is stored as a, 0, b. When it extends the last verse, a is already in the list,
        // so only 0 and b are pushed. A single verse that extends nothing is pushed alone.
        if (options_.rangesAsTriples && (to > from || extendsLast)) {
            if (!extendsLast) Push(from);
            Push(0);
            Push(to);
        } else {
            // Verses beyond kStandardVerses are dropped while last_ still moves to `to`.
            for (int v = from; v <= to && list_.size() < kStandardVerses; ++v) Push(v);
        }
        last_ = to;
        return true;
    }

    void Push(int v) {
        // At the cap, a triple can be cut short.
        if (list_.size() < kStandardVerses) list_.push_back(v);
    }

    EngineInterface& ops_;
    std::vector<int>& list_;
    ReferenceListOptions options_;
    int book_ = -1;
    int chapter_ = 0;  // 0: no chapter since the book
    int last_ = 0;     // the last verse read
    bool dash_ = false;
    ReferenceProblem problem_;
};

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string PrepareReferenceLine(std::string_view line) {
    // Text from "*" on is dropped, and reading starts at the first "#" or "/". For example, "see #
    // Ge 1.1, 3" becomes "  Ge 1:1  3 $ ".
    std::string_view text = line.substr(0, line.find('*'));
    size_t start = text.find_first_of("#/");
    if (start == std::string_view::npos) return {};
    std::string out(text.substr(start));
    out += " $ ";
    for (char& c : out) {
        switch (c) {
            case '.':
                c = ':';
                break;
            case ',':
            case ';':
            case '\'':
            case '#':
            case '"':
            case '(':
            case ')':
                c = ' ';
                break;
            case '\\':
                c = '|';
                break;
            default:
                break;
        }
    }
    return out;
}

bool ReadReferences(EngineInterface& ops, std::string_view text, std::vector<int>& list,
                    std::string* error, ReferenceListOptions options, ReferenceProblem* problem) {
    LineReader reader(ops, list, options);
    const bool read = reader.Read(text, error);
    // problem is filled only on failure, and list keeps the verses read before the failing word.
    if (!read && problem) *problem = reader.problem();
    return read;
}

bool ReadReferenceLine(EngineInterface& ops, std::string_view line, std::vector<int>& list,
                       std::string* error, ReferenceListOptions options,
                       ReferenceProblem* problem) {
    std::string text = PrepareReferenceLine(line);
    // When the line holds no "#" or "/" before any "*", both outputs hold the first 80 characters
    // of the raw line.
    if (text.empty()) {
        if (error) *error = std::string(line.substr(0, 80));
        if (problem) *problem = UnreadableProblem(std::string(line.substr(0, 80)));
        return false;
    }
    return ReadReferences(ops, text, list, error, options, problem);
}

EntryReference ReadEntryReference(EngineInterface& ops, std::string_view pieceIn, int windowKind,
                                  int lastVerse, std::vector<int>& list) {
    EntryReference r;
    const std::string_view piece = Trim(pieceIn, " <>[]{},;\t");
    if (piece.empty()) return r;
    // Every failure below reports the trimmed piece unless a more precise error replaces it;
    // entry() clears it on success.
    r.error = std::string(piece.substr(0, 80));

    auto entry = [&](int kind, int key) {
        r.ok = true;
        r.kind = kind;
        r.key = key;
        r.error.clear();
        return r;
    };

    // 1. A reference line.
    if (piece.find('#') != std::string_view::npos) {
        size_t before = list.size();
        std::string error;
        bool ok = ReadReferenceLine(ops, piece, list, &error);
        // Success is judged by whether list grew, so a line that fails after some verses still
        // gives a verse list keyed by its last verse.
        if (list.size() > before) return entry(kEntryVerseList, list.back());
        if (!ok) r.error = error;
        return r;
    }
    // 2. Prefixed entries.
    std::string upper = Upper(piece);
    // A letter, optional blanks, then digits: "h 12" is Hebrew 12. "Gen" is not all digits and
    // falls through.
    if (upper.size() > 1 && std::string_view("GHTI").find(upper[0]) != std::string_view::npos) {
        std::string_view digits = std::string_view(piece).substr(1);
        size_t d = digits.find_first_not_of(' ');
        if (d != std::string_view::npos) digits = digits.substr(d);
        if (AllDigits(digits)) {
            int n = Number(digits);
            int kind = upper[0] == 'G'   ? kStoreGreek
                       : upper[0] == 'H' ? kStoreHebrew
                       : upper[0] == 'T' ? kStoreTopics
                                         : kStoreImages;
            // A rejected key ends the reading here without trying the later rules.
            if (n < 0 || !ValidStoreKey(kind, n, 0)) return r;
            return entry(kind, n);
        }
    }
    // The "N:" prefix is matched without regard to case, and the rest goes to ReferenceToVerse.
    if (upper.rfind("N:", 0) == 0) {
        int v = ops.ReferenceToVerse(piece.substr(2));
        if (v > 0) return entry(kStoreNotes, v);
        return r;
    }
    // 3. A number alone.
    if (AllDigits(piece)) {
        int n = Number(piece);
        switch (windowKind) {
            case kStoreGreek:
            case kStoreHebrew: {
                // StrongsKind picks Hebrew or Greek from the digits themselves, whatever the
                // window's kind.
                int kind = StrongsKind(piece);
                if (kind == kStrongsInvalid) return r;
                return entry(kind == kStrongsHebrew ? kStoreHebrew : kStoreGreek, n);
            }
            case kStoreTopics:
                // A topic above 32767 or a picture above 1999 fails without being tried as a
                // verse.
                return n <= 32767 ? entry(kStoreTopics, n) : r;
            case kStoreImages:
                return n <= 1999 ? entry(kStoreImages, n) : r;
            default:
                break;
        }
        if (!ops.VerseValid(lastVerse)) return r;
        // CurrentReference reads what ReferenceOfVerse just filled, so the two calls must stay in
        // this order.
        ops.ReferenceOfVerse(lastVerse, kNameAbbrev);
        const ReferenceRecord& ref = ops.CurrentReference();
        int v = ops.VerseInBook(ref.book, ref.chapter, n);
        return v > 0 ? entry(kEntrySingleVerse, v) : r;
    }
    // 4. Chapter and verse in the book of the last verse.
    if (IsNumericWord(piece) && piece.find(':') != std::string_view::npos &&
        piece.find('-') == std::string_view::npos && ops.VerseValid(lastVerse)) {
        // "c:v" without a dash is looked up in the book of the last verse.
        ops.ReferenceOfVerse(lastVerse, kNameAbbrev);
        int book = ops.CurrentReference().book;
        size_t colon = piece.find(':');
        int v =
            ops.VerseInBook(book, Number(piece.substr(0, colon)), Number(piece.substr(colon + 1)));
        return v > 0 ? entry(kEntrySingleVerse, v) : r;
    }
    // 5. References.
    std::vector<int> verses;
    std::string error;
    // The "#" gives PrepareReferenceLine a start and then becomes a blank.
    std::string marked(1, '#');
    marked += piece;
    std::string line = PrepareReferenceLine(marked);
    bool ok = ReadReferences(ops, line, verses, &error);
    // Exactly one verse read without error is a single verse. Several verses, or one before an
    // error, are appended to list (capped) as a verse list.
    if (verses.size() == 1 && ok) return entry(kEntrySingleVerse, verses[0]);
    if (!verses.empty()) {
        for (int v : verses) {
            if (list.size() < kStandardVerses) list.push_back(v);
        }
        return entry(kEntryVerseList, list.back());
    }
    // The reader's failing word replaces the trimmed piece when there is one.
    r.error = error.empty() ? r.error : error;
    return r;
}

}  // namespace velmora
