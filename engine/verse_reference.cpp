/*
 * Converts between absolute verse numbers of the current version and typed references.
 * VerseToReference finds book, chapter and verse from the header tables, stores them in
 * engine.reference() and has FormatReference build the text in one of the name forms.
 * ReferenceToVerse normalises text in steps: SeparateChapter splits a name from a following
 * number, punctuation becomes blanks, JoinBookWords merges a multi-word name, LookupBook resolves
 * it through BookIndex, and VerseInBook turns book, chapter and verse into an absolute verse.
 * ExplainReference follows the same path to say why a reference fails.
 */
#include "engine/verse_reference.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/case_routines.h"
#include "engine/english_book_names.h"
#include "engine/reference_problem.h"
#include "engine/text_utils.h"

namespace velmora {
namespace {

// Indexed by standard book (0 to 65).
constexpr std::array<std::string_view, kStandardBookCount> kStandardAbbreviations = {
    "Ge",  "Ex",  "Le",  "Nu",  "De",  "Jos", "Jud", "Ru",  "1Sa", "2Sa",  "1Ki",
    "2Ki", "1Ch", "2Ch", "Ezr", "Ne",  "Es",  "Job", "Ps",  "Pr",  "Ec",   "So",
    "Isa", "Jer", "La",  "Eze", "Da",  "Ho",  "Joe", "Am",  "Ob",  "Jon",  "Mic",
    "Na",  "Hab", "Zep", "Hag", "Zec", "Mal", "Mt",  "Mr",  "Lu",  "Joh",  "Ac",
    "Ro",  "1Co", "2Co", "Ga",  "Eph", "Php", "Col", "1Th", "2Th", "1Ti",  "2Ti",
    "Tit", "Phm", "Heb", "Jas", "1Pe", "2Pe", "1Jo", "2Jo", "3Jo", "Jude", "Re"};

struct ExtraName {
    std::string_view name;
    int bookNumber;  // from 1
};

// Lower-case names matched whole; ExtraBookName subtracts one, so "mk" gives book 40.
constexpr ExtraName kExtraNames[] = {
    {"ju", 7},    {"ca", 22}, {"jno", 43}, {"mk", 41},  {"phi", 50}, {"1jno", 62}, {"2jno", 63},
    {"3jno", 64}, {"jn", 43}, {"1jn", 62}, {"2jn", 63}, {"3jn", 64}, {"ss", 22},   {"lk", 42}};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The version's abbreviation of a book up to its first blank.
std::string ShortAbbreviation(const VersionHeader& h, int book) {
    std::string a = h.BookAbbrev(book);
    size_t blank = a.find(' ');
    // Keeps only the part before the first blank.
    if (blank != std::string::npos) a.resize(blank);
    return a;
}

// The form-2 abbreviation: the standard one in a 66-book version.
std::string SecondFormAbbreviation(const VersionHeader& h, int book) {
    // In a 66-book version the book's position is taken as its standard book.
    if (h.storedBookCount() == kStandardBookCount) return std::string(StandardAbbreviation(book));
    return ShortAbbreviation(h, book);
}

// "1Kings" -> "1 Kings": a name starting with a character up to "3" gets a
// blank after it (unless one is there already).
std::string FullFormName(std::string name) {
    // "1Kings" becomes "1 Kings", "1 Kings" is left alone, and a one-character name "1" becomes "1
    // ".
    if (name.size() >= 1 && static_cast<uint8_t>(name[0]) <= '3' &&
        (name.size() < 2 || name[1] != ' ')) {
        std::string spaced(1, name[0]);
        spaced += ' ';
        spaced.append(name, 1, std::string::npos);
        return spaced;
    }
    return name;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

// Lower case without blanks: "Song of Solomon" and "1 Corinthians" as typed.
std::string Squeezed(const CharTables& t, std::string_view text) {
    std::string out;
    // Lowered with the version's own character tables, then blanks dropped.
    for (char c : LowerString(t, text)) {
        if (c != ' ') out += c;
    }
    return out;
}

// The book name words at the start of a reference: the longest run of up to
// four words ("song of solomon", "1 cor") after which a number follows (or
// nothing), each but the first beginning with a letter.
constexpr int kMaxBookWords = 4;

}  // namespace

std::string_view StandardAbbreviation(int book) {
    if (book < 0 || book >= kStandardBookCount) return {};
    return kStandardAbbreviations[static_cast<size_t>(book)];
}

int ExtraBookName(std::string_view name) {
    for (const ExtraName& e : kExtraNames) {
        if (e.name == name) return e.bookNumber - 1;
    }
    return -1;
}

int ChaptersInBook(const VersionHeader& h, int book) {
    if (book < 0 || book >= h.BookCount()) return 0;
    // The next book's first chapter minus this one's; BookFirstChapter(BookCount) closes the last
    // book, and a non-positive difference counts as no chapters.
    int k = h.BookFirstChapter(book + 1) - h.BookFirstChapter(book);
    return k > 0 ? k : 0;
}

std::string FullBookName(const VersionHeader& header, int book) {
    return FullFormName(header.BookName(book));
}

std::string FormatReference(Engine& engine, int form, std::string_view givenName) {
    const VersionHeader& h = engine.header();
    ReferenceRecord& r = engine.reference();
    std::string name;
    switch (form) {
        case kNameAbbrev:
            name = ShortAbbreviation(h, r.book);
            break;
        case kNameStandard:
            name = SecondFormAbbreviation(h, r.book);
            break;
        case kNameFull:
            name = FullBookName(h, r.book);
            break;
        default:
            // Any other form uses the name the caller gave.
            name = std::string(givenName);
            break;
    }
    std::string text = name + " " + std::to_string(r.chapter) + ":" + std::to_string(r.verse);
    // Clipped to kMaxReferenceText and kept in the reference record as well as returned.
    if (text.size() > kMaxReferenceText) text.resize(kMaxReferenceText);
    r.text = text;
    return text;
}

std::string VerseToReference(Engine& engine, int verse, int form, std::string_view givenName) {
    const VersionHeader& h = engine.header();
    ReferenceRecord& r = engine.reference();
    // The record is reset first, so a verse with no reference leaves verse 0, absolute -1 and
    // empty text.
    r.flag = 0;
    r.verse = 0;
    r.absolute = -1;
    r.text.clear();
    if (!engine.VerseValid(verse)) return {};
    const int books = h.BookCount();
    int next = 0;
    while (next <= books && verse >= h.BookFirstVerse(next)) ++next;
    const int book = next - 1;
    // A verse before the first book or past the last one: the tables do not
    // describe it, so it has no reference.
    if (book < 0 || next > books) return {};
    r.absolute = verse;
    r.book = book;
    int v = verse - h.BookFirstVerse(book) + 1;
    int chapter = 1;
    // Subtracts chapter counts from the book's first chapter until v fits: chapters of 31 and 25
    // and v = 40 give chapter 2, verse 9.
    for (int c = h.BookFirstChapter(book); c <= h.chapterCount(); ++c) {
        int count = h.ChapterVerses(c);
        if (v <= count) break;
        v -= count;
        ++chapter;
    }
    r.chapter = chapter;
    r.verse = v;
    return FormatReference(engine, form, givenName);
}

int BookIndex(Engine& engine, std::string_view nameIn) {
    // Checked first because name[0] is read below.
    if (nameIn.empty()) return -1;
    const VersionHeader& h = engine.header();
    const CharTables& t = engine.ctx().tables;
    std::string lower =
        LowerString(t, nameIn.substr(0, std::min(nameIn.size(), kMaxReferenceText)));
    // The extra names win over the version's own abbreviations.
    int extra = ExtraBookName(lower);
    if (extra >= 0) return extra;
    std::string name = lower;
    // Capitalises the first letter, or the second after a leading digit, to match abbreviation
    // case: "1jo" becomes "1Jo", "ge" becomes "Ge".
    size_t raise = IsDigit(name[0]) ? 1 : 0;
    if (raise < name.size())
        name[raise] = static_cast<char>(ToUpper(t, static_cast<uint8_t>(name[raise])));
    const int books = h.BookCount();
    // Abbreviations are tried only for names of up to five characters: the version's exact one
    // first, then the form-2 one ignoring case.
    if (name.size() <= 5) {
        for (int b = 0; b < books; ++b) {
            if (h.BookAbbrev(b) == name) return b;
        }
        for (int b = 0; b < books; ++b) {
            if (LowerString(t, SecondFormAbbreviation(h, b)) == lower) return b;
        }
    }
    for (int b = 0; b < books; ++b) {
        // A case-sensitive prefix of the version's full name.
        if (StartsWith(h.BookName(b), name)) return b;
    }
    // A full name typed with other blanks or capitals ("song of solomon",
    // "1 corinthians"), or the start of one ("1 cor").
    const std::string squeezed = Squeezed(t, lower);
    if (squeezed.empty()) return -1;
    for (int b = 0; b < books; ++b) {
        if (StartsWith(Squeezed(t, h.BookName(b)), squeezed)) return b;
    }
    // The English names, after the version's own: a version of the 66 books
    // in another language still reads "John 3:16".
    if (h.storedBookCount() == kStandardBookCount) {
        const int english = EnglishBookIndex(squeezed);
        // The English match is accepted only if it is a book of this version.
        if (english >= 0 && english < books) return english;
    }
    return -1;
}

std::string SeparateChapter(std::string_view text) {
    // A character of a name: not a digit, a blank or a reference's punctuation.
    auto nameChar = [](char c) {
        return !IsDigit(c) && std::string_view(" :.#-,;/").find(c) == std::string_view::npos;
    };
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        size_t j = i;
        while (j < text.size() && IsDigit(text[j])) ++j;  // "1jn": the book's number
        // A word of digits followed by punctuation, such as "3:16", ends the scan with the text
        // unchanged.
        if (j < text.size() && text[j] != ' ' && !nameChar(text[j])) break;  // "3:16"
        const size_t name = j;
        while (j < text.size() && nameChar(text[j])) ++j;
        if (j < text.size() && IsDigit(text[j]) && j > name) {
            std::string out(text.substr(0, j));
            out += ' ';
            out.append(text.substr(j));
            return out;
        }
        while (j < text.size() && text[j] != ' ') ++j;
        i = j;
    }
    return std::string(text);
}

std::string JoinBookWords(Engine& engine, std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    // Collects up to one word more than a name may take, so the word after a four-word name can be
    // checked.
    while (i < text.size() && words.size() <= static_cast<size_t>(kMaxBookWords)) {
        while (i < text.size() && text[i] == ' ') ++i;
        size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        if (j > i) words.push_back(text.substr(i, j - i));
        i = j;
    }
    auto isLetter = [](std::string_view w) { return !w.empty() && !IsDigit(w[0]); };
    const int most = std::min<int>(kMaxBookWords, static_cast<int>(words.size()));
    // Longest run first: every word but the first must begin with a letter, the next word must
    // begin with a digit or not exist, and the words joined without blanks must resolve to a book.
    for (int n = most; n >= 2; --n) {
        bool names = true;
        for (int k = 1; k < n; ++k) names = names && isLetter(words[static_cast<size_t>(k)]);
        if (!names) continue;
        if (n < static_cast<int>(words.size()) && !IsDigit(words[static_cast<size_t>(n)][0])) {
            continue;
        }
        std::string joined;
        for (int k = 0; k < n; ++k) joined += words[static_cast<size_t>(k)];
        if (LookupBook(engine, joined) < 0) continue;
        // The words are views into text, so the end of the last joined word gives the offset of
        // the rest.
        const size_t rest =
            static_cast<size_t>(words[static_cast<size_t>(n - 1)].data() +
                                words[static_cast<size_t>(n - 1)].size() - text.data());
        return joined + std::string(text.substr(rest));
    }
    return std::string(text);
}

int LookupBook(Engine& engine, std::string_view name) {
    int book = BookIndex(engine, name);
    // Failing that, the name mapped through map1 is tried.
    if (book < 0) book = BookIndex(engine, MapString(engine.ctx().tables.map1, name));
    return book;
}

int VerseInBook(Engine& engine, int book, int chapter, int verse) {
    const VersionHeader& h = engine.header();
    ReferenceRecord& r = engine.reference();
    r.absolute = -1;
    if (book < 0 || book >= h.BookCount() || chapter <= 0) return 0;
    const int chapters = ChaptersInBook(h, book);
    // A one-chapter book given one number reads it as the verse: "Jude 5" is chapter 1, verse 5.
    if (chapters == 1 && verse == 0) {
        verse = chapter;
        chapter = 1;
    }
    if (verse <= 0 || chapter > chapters) return 0;
    const int first = h.BookFirstChapter(book);
    // A verse past the chapter's end is rejected, not clamped.
    if (verse > h.ChapterVerses(first + chapter - 1)) return 0;
    int n = h.BookFirstVerse(book);
    for (int c = first; c < first + chapter - 1; ++c) n += h.ChapterVerses(c);
    n += verse - 1;
    // The record is filled only on success; absolute stays -1 otherwise.
    if (!engine.VerseValid(n)) return 0;
    r.absolute = n;
    r.book = book;
    r.chapter = chapter;
    r.verse = verse;
    return n;
}

int ReferenceToVerse(Engine& engine, std::string_view textIn) {
    Platform& p = engine.platform();
    std::string text = SeparateChapter(textIn.substr(0, std::min(textIn.size(), kMaxText)));
    for (char& c : text) {
        // ':', '.' and '#' become blanks, so "3:16", "3.16" and "3#16" all split into chapter and
        // verse.
        if (c == ':' || c == '.' || c == '#') c = ' ';
    }
    text = JoinBookWords(engine, LowerString(engine.ctx().tables, text));
    // Book name, chapter and verse come from the first three tokens.
    int book = LookupBook(engine, Token(p, text, 1));
    int chapter = IntegerValue(Token(p, text, 2));
    int verse = IntegerValue(Token(p, text, 3));
    return VerseInBook(engine, book, chapter, verse);
}

ReferenceProblem ExplainReference(Engine& engine, std::string_view textIn) {
    Platform& p = engine.platform();
    std::string text = SeparateChapter(textIn.substr(0, std::min(textIn.size(), kMaxText)));
    for (char& c : text) {
        if (c == ':' || c == '.' || c == '#') c = ' ';
    }
    // The name as typed: the words up to the first after it that begins
    // with a digit ("1 Kings 3 4": "1 Kings").
    std::string typed;
    size_t i = 0;
    // Collects words until one after the first begins with a digit, so the problem names the book
    // as typed, not lowered or joined.
    for (int word = 0; i < text.size(); ++word) {
        while (i < text.size() && text[i] == ' ') ++i;
        if (i >= text.size() || (word > 0 && IsDigit(text[i]))) break;
        size_t j = text.find(' ', i);
        if (j == std::string::npos) j = text.size();
        if (!typed.empty()) typed += ' ';
        typed.append(text, i, j - i);
        i = j;
    }
    const std::string joined = JoinBookWords(engine, LowerString(engine.ctx().tables, text));
    const int book = LookupBook(engine, Token(p, joined, 1));
    if (book < 0) return NoBookProblem(typed);
    ReferenceProblem problem =
        ChapterVerseProblem(engine.header(), book, IntegerValue(Token(p, joined, 2)),
                            IntegerValue(Token(p, joined, 3)));
    // A known book whose chapter and verse raise no problem is reported as unreadable text.
    if (!problem.any()) problem = UnreadableProblem(std::string(textIn));
    return problem;
}

}  // namespace velmora
