#pragma once
// Why a typed reference names no verse of the current version, said to the
// person who typed it: "Genesis 50 has 26 verses", "Malachi has 4 chapters",
// "no book is called Xyzzy". The readers of references keep their results
// (0 for no verse, the failing step of a range, the word not read); the
// problem is what they give besides, for the message.
//
// The words come from message 920 of the message file, a "*" in a line
// standing for each name or number in turn:
//   line 1  no book is called *                (the name as typed)
//   line 2  * has one chapter                  (the book)
//   line 3  * has * chapters                   (the book, its chapters)
//   line 4  * * has one verse                  (the book, the chapter)
//   line 5  * * has * verses                   (the book, the chapter, its verses)
//   line 6  the end * comes before the start * (the two references)
//   line 7  * is not a reference               (the text as typed)
// Without a message file the same English words are used.

#include <string>
#include <vector>

#include "engine/message_service.h"
#include "engine/version_header.h"

namespace velmora {

constexpr int kReferenceProblemMessage = 920;

enum class ReferenceFault {
    None,
    NoBook,      // no book of the version has the name
    NoChapter,   // the book has no such chapter
    NoVerse,     // the chapter has no such verse
    Reversed,    // a range ends before it starts
    Unreadable,  // anything else
};

struct ReferenceProblem {
    ReferenceFault fault = ReferenceFault::None;
    std::string typed;  // NoBook: the name as typed; Unreadable: the text
    int book = -1;      // NoChapter, NoVerse (from 0)
    int chapter = 0;    // NoVerse
    int count = 0;      // the book's chapters (NoChapter), the chapter's verses (NoVerse)
    int from = 0;       // Reversed: the verses where the range starts and ends
    int to = 0;

    bool any() const { return fault != ReferenceFault::None; }
};

ReferenceProblem NoBookProblem(std::string typed);
ReferenceProblem UnreadableProblem(std::string typed);
ReferenceProblem ReversedProblem(int from, int to);

// What is wrong with chapter and verse of a book of the header: NoChapter
// when the book lacks the chapter, NoVerse when the chapter lacks the verse,
// None when they name a verse. A book of one chapter given a chapter and
// no verse ("jude 5") is read as chapter 1 with that verse, as the readers
// of references do.
ReferenceProblem ChapterVerseProblem(const VersionHeader& header, int book, int chapter, int verse);

// The problem in words. names are the shown names and references the
// problem's fields stand for: for NoChapter and NoVerse the book's name, for
// Reversed the references of the start and the end. messages may be null.
std::string ReferenceProblemText(const ReferenceProblem& problem,
                                 const std::vector<std::string>& names, MessageService* messages);

}  // namespace velmora
