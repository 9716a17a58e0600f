#include "engine/range_parser.h"

#include <algorithm>
#include <string>

#include "engine/text_utils.h"
#include "engine/verse_reference.h"

namespace velmora {
namespace {

constexpr size_t kMaxRangePart = 32;

// What a part of a reference range names.
enum class Level { Book, Chapter, Verse };

// Splits at the first "-"; without one both parts are the whole text.
void SplitRange(std::string_view text, std::string& from, std::string& to, bool& hasDash) {
    size_t dash = text.find('-');
    hasDash = dash != std::string_view::npos;
    std::string_view a = hasDash ? text.substr(0, dash) : text;
    std::string_view b = hasDash ? text.substr(dash + 1) : text;
    from = TrimBlanks(a.substr(0, std::min(a.size(), kMaxRangePart)));
    to = TrimBlanks(b.substr(0, std::min(b.size(), kMaxRangePart)));
}

RangeResult Fail(int step, ReferenceProblem problem = {}) {
    RangeResult r;
    r.step = step;
    r.problem = std::move(problem);
    return r;
}

// A part that names no book: "6", "6:2" (continues the book of the start).
bool NamesNoBook(Platform& p, const std::string& part) {
    std::string first = Token(p, part, 1);
    return !first.empty() && Verify(first, "0123456789:") == 0 && Token(p, part, 2).empty();
}

// Resolves a part that names its book; completes a missing chapter with 1:1
// and a chapter without verse with verse 1, and reports what it named.
int ResolveWithBook(Engine& engine, std::string part, Level& level) {
    Platform& p = engine.platform();
    std::string second = Token(p, part, 2);
    level = Level::Verse;
    if (second.empty()) {
        part += " 1:1";
        level = Level::Book;
    } else if (AllDigits(second) && Token(p, part, 3).empty()) {
        // "jude 5" in a one-chapter book is verse 5, not chapter 5.
        int book = LookupBook(engine, TrimBlanks(Token(p, part, 1)));
        if (ChaptersInBook(engine.header(), book) != 1) {
            part += ":1";
            level = Level::Chapter;
        }
    }
    return ReferenceToVerse(engine, part);
}

// Resolves an end part without a book inside the book of the start: "c:v" is
// a chapter and verse, a single number a verse when the start named a verse
// and a chapter otherwise. What is wrong with it goes to problem.
int ResolveInBook(Engine& engine, const std::string& part, const ReferenceRecord& start,
                  Level startLevel, Level& level, ReferenceProblem& problem) {
    std::string token = Token(engine.platform(), part, 1);
    size_t colon = token.find(':');
    int chapter = 0, verse = 0;
    if (colon != std::string::npos) {
        level = Level::Verse;
        chapter = IntegerValue(token.substr(0, colon));
        verse = IntegerValue(token.substr(colon + 1));
    } else if (startLevel == Level::Verse) {
        level = Level::Verse;
        chapter = start.chapter;
        verse = IntegerValue(token);
    } else {
        level = Level::Chapter;
        chapter = IntegerValue(token);
        verse = 1;
    }
    const int n = VerseInBook(engine, start.book, chapter, verse);
    if (n <= 0) problem = ChapterVerseProblem(engine.header(), start.book, chapter, verse);
    return n;
}

// The last verse of what the end part named: the whole book or chapter.
int ExtendEnd(Engine& engine, int to, Level level) {
    const VersionHeader& h = engine.header();
    const ReferenceRecord& r = engine.reference();
    const int lastVerse = h.verseCount();
    const bool lastBook = r.book + 1 >= h.BookCount();
    if (level == Level::Book) return lastBook ? lastVerse : h.BookFirstVerse(r.book + 1) - 1;
    if (level == Level::Chapter) {
        if (r.chapter + 1 <= ChaptersInBook(h, r.book)) {
            const ReferenceRecord end = r;
            const int next = VerseInBook(engine, end.book, end.chapter + 1, 1);
            engine.reference() = end;
            if (next > 0) return next - 1;
        }
        return lastBook ? lastVerse : h.BookFirstVerse(r.book + 1) - 1;
    }
    return to;
}

RangeResult ParseReferences(Engine& engine, std::string_view text) {
    std::string fromPart, toPart;
    bool hasDash = false;
    SplitRange(text, fromPart, toPart, hasDash);
    std::replace(fromPart.begin(), fromPart.end(), '.', ':');
    std::replace(toPart.begin(), toPart.end(), '.', ':');
    const std::string fromTyped = SeparateChapter(fromPart);
    const std::string toTyped = SeparateChapter(toPart);
    fromPart = JoinBookWords(engine, fromTyped);
    toPart = JoinBookWords(engine, toTyped);

    Level fromLevel;
    int from = ResolveWithBook(engine, fromPart, fromLevel);
    // A part left empty ("-gen 3", "gen 1:1-") makes the whole unreadable.
    auto explain = [&](const std::string& part) {
        return part.empty() ? UnreadableProblem(std::string(TrimBlanks(text)))
                            : ExplainReference(engine, part);
    };
    if (from <= 0) return Fail(kRangeBadFrom, explain(fromTyped));
    const ReferenceRecord start = engine.reference();

    Level toLevel;
    int to;
    ReferenceProblem problem;
    if (hasDash && NamesNoBook(engine.platform(), toPart)) {
        to = ResolveInBook(engine, toPart, start, fromLevel, toLevel, problem);
    } else {
        to = ResolveWithBook(engine, toPart, toLevel);
        if (to <= 0) problem = explain(toTyped);
    }
    if (to <= 0) return Fail(kRangeBadTo, problem);
    // Tables that claim more verses for a book than the version holds end
    // the range at the version's last verse.
    to = std::min<int>(ExtendEnd(engine, to, toLevel), engine.header().verseCount());
    if (to < from) return Fail(kRangeReversed, ReversedProblem(from, to));
    RangeResult r;
    r.from = from;
    r.to = to;
    return r;
}

// A number from 100000 (up to the mode's limit) becomes kind and remainder.
void SplitKind(int32_t& value, int& kind, int mode) {
    const int32_t limit = mode == kRangeShort ? 500000 : 300000;
    if (value >= 100000 && value < limit) {
        kind = value / 100000 - 1;
        value %= 100000;
    }
}

RangeResult ParseNumbers(std::string_view text, int mode) {
    std::string fromPart, toPart;
    bool hasDash = false;
    SplitRange(text, fromPart, toPart, hasDash);
    int32_t from = 0, to = 0;
    if (!ParseInteger(fromPart, from) || !ParseInteger(toPart, to)) return Fail(kRangeNotNumber);
    if (from < 0) return Fail(kRangeOutOfRange);
    if (to < from) return Fail(kRangeReversed);
    RangeResult r;
    SplitKind(from, r.fromKind, mode);
    SplitKind(to, r.toKind, mode);
    if (mode == kRangeShort && (from > 32767 || to > 32767)) return Fail(kRangeOutOfRange);
    if (mode == kRangeClamped) {
        from = std::min(from, 1999);
        to = std::min(to, 1999);
    }
    if (mode == kRangeStrongs && !fromPart.empty() && fromPart[0] == '0') {
        r.zeroPrefixed = true;
        from = -from;
        to = -to;
    }
    r.from = from;
    r.to = to;
    return r;
}

}  // namespace

RangeResult ParseRange(Engine& engine, std::string_view text, int mode) {
    if (mode >= kRangeStrongs && mode <= kRangeClamped) return ParseNumbers(text, mode);
    return ParseReferences(engine, text);
}

}  // namespace velmora
