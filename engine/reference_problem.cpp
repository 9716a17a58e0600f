/*
 * Builds ReferenceProblem values for the faults a typed reference can have and turns them into a
 * sentence. The constructors set the fault and the values its message needs. ChapterVerseProblem
 * uses the version header to work out whether the chapter or the verse is out of range.
 * ReferenceProblemText takes each message line from the message service, or the built-in English
 * when the service gives none, and fills its stars in order with names and numbers.
 */
#include "engine/reference_problem.h"

#include <array>

#include "engine/verse_reference.h"

namespace velmora {
namespace {

// Lines 1..7 of message 920, for a program without its message file.
constexpr std::array<const char*, 7> kEnglish = {
    "no book is called *",  "* has one chapter", "* has * chapters",
    "* * has one verse",    "* * has * verses",  "the end * comes before the start *",
    "* is not a reference",
};

// Each "*" of the line in turn takes the next value.
std::string Fill(const std::string& line, const std::vector<std::string>& values) {
    // Stars beyond the values stay literal, and values beyond the stars are ignored.
    std::string out;
    size_t next = 0;
    for (char c : line) {
        if (c == '*' && next < values.size()) {
            out += values[next++];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

ReferenceProblem NoBookProblem(std::string typed) {
    ReferenceProblem p;
    p.fault = ReferenceFault::NoBook;
    p.typed = std::move(typed);
    return p;
}

ReferenceProblem UnreadableProblem(std::string typed) {
    ReferenceProblem p;
    p.fault = ReferenceFault::Unreadable;
    p.typed = std::move(typed);
    return p;
}

ReferenceProblem ReversedProblem(int from, int to) {
    ReferenceProblem p;
    p.fault = ReferenceFault::Reversed;
    p.from = from;
    p.to = to;
    return p;
}

ReferenceProblem ChapterVerseProblem(const VersionHeader& h, int book, int chapter, int verse) {
    ReferenceProblem p;
    // A book outside the header gives an unreadable problem with nothing typed.
    if (book < 0 || book >= h.BookCount()) return UnreadableProblem({});
    p.book = book;
    const int chapters = ChaptersInBook(h, book);
    // In a one-chapter book with no verse, the number given is the verse: chapter 5, verse 0
    // becomes chapter 1, verse 5.
    if (chapters == 1 && verse == 0) {
        verse = chapter;
        chapter = 1;
    }
    if (chapter < 1 || chapter > chapters) {
        p.fault = ReferenceFault::NoChapter;
        p.count = chapters;
        return p;
    }
    // The book's first chapter plus chapter - 1 is the chapter's number across the whole version,
    // which ChapterVerses takes. When the verse is in range, the problem keeps its default fault.
    const int verses = h.ChapterVerses(h.BookFirstChapter(book) + chapter - 1);
    if (verse < 1 || verse > verses) {
        p.fault = ReferenceFault::NoVerse;
        p.chapter = chapter;
        p.count = verses;
    }
    return p;
}

std::string ReferenceProblemText(const ReferenceProblem& p, const std::vector<std::string>& names,
                                 MessageService* messages) {
    // Falls back to kEnglish[n - 1] when there is no service or its line n is empty.
    auto line = [&](int n) {
        std::string text =
            messages ? messages->GetMessageLine(kReferenceProblemMessage, n) : std::string();
        return text.empty() ? std::string(kEnglish[static_cast<size_t>(n - 1)]) : text;
    };
    auto name = [&](size_t i) { return i < names.size() ? names[i] : std::string(); };
    switch (p.fault) {
        case ReferenceFault::NoBook:
            return Fill(line(1), {p.typed});
        case ReferenceFault::NoChapter:
            if (p.count == 1) return Fill(line(2), {name(0)});
            return Fill(line(3), {name(0), std::to_string(p.count)});
        case ReferenceFault::NoVerse:
            if (p.count == 1) return Fill(line(4), {name(0), std::to_string(p.chapter)});
            return Fill(line(5), {name(0), std::to_string(p.chapter), std::to_string(p.count)});
        case ReferenceFault::Reversed:
            // The end's name, names[1], fills the first star and the start's name, names[0], the
            // second, following the English wording.
            return Fill(line(6), {name(1), name(0)});
        case ReferenceFault::Unreadable:
            return Fill(line(7), {p.typed});
        case ReferenceFault::None:
            break;
    }
    return {};
}

}  // namespace velmora
