#pragma once
// The reference list reader: references written in text ("# Ge 1:1,3  2:4-6
// Ex 3:4") read into a list of verses of the current version, and the entry
// reference reader used when a reference in a record window is followed.
//
// Reference lines. The text is cut at "*", taken from its first "#" or "/",
// given the end mark " $ ", and ".", "," ";" "'" "#" '"' "(" ")" become
// blanks ("." becomes ":") and "\" becomes "|". Then, word by word:
//   - a word that is not a number names a book (version abbreviation, full
//     name, standard abbreviation or one of the extra names);
//   - a book with its chapter written against it ("Jn3:16") is read as the
//     book and the chapter;
//   - "c:v" is chapter c, verse v of the current book; "c:v-w" and
//     "c:v-c2:w" are ranges; "-w" or "- w" extends the last verse to w;
//     a dash before a book ("1:1-Rev 22:21", "1:1 - Rev 22:21") extends it
//     into that book;
//   - a number alone is a further verse of the current chapter, or, when no
//     chapter was given since the book, a whole chapter (the verse itself in
//     a one-chapter book); "a-b" likewise a range of verses or of chapters;
//   - "$" ends the line, "|" and empty words are skipped;
//   - any other word (an unknown book, a verse the chapter lacks) ends the
//     reading with that word as the error text; verses read so far stay.
//
// Entry references (following a reference from a record window). The piece
// is trimmed of blanks and of the punctuation "<>[]{},;" around it, then:
//   1. a piece holding "#" is a reference line (above): a verse list (6);
//   2. "G" or "H" and a number is a Greek (0) or Hebrew (1) lexicon entry,
//      "T" and a number a topic (2), "I" and a number a picture (3),
//      "N:" and a reference the note (4) on that verse;
//   3. a number alone is read by the window's kind: in a lexicon window a
//      Strong's number (a leading "0" or a number above 5999 is Hebrew); in
//      a topics window a topic; in a picture window a picture; in a note or
//      verse window a verse of the chapter of the last verse (5);
//   4. "c:v" without a book is a verse in the book of the last verse;
//   5. anything else is read as a reference line: one verse gives a single
//      verse (5), more than one a verse list (6).

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine_interface.h"
#include "engine/standard_verses.h"
#include "notes/verse_list.h"

namespace velmora {

struct ReferenceListOptions {
    // Ranges as the triple a, 0, b instead of every verse of the range.
    bool rangesAsTriples = false;
};

// The character translation of a reference line (cut, "#"/"/", end mark).
// Empty when the text holds neither "#" nor "/".
std::string PrepareReferenceLine(std::string_view line);

// Reads the references of an already prepared text (see above) and appends
// their verses to list (at most 31102 entries). False, with the word that
// could not be read in *error and what is wrong with it in *problem, when a
// word is not a reference.
bool ReadReferences(EngineInterface& ops, std::string_view text, std::vector<int>& list,
                    std::string* error = nullptr, ReferenceListOptions options = {},
                    ReferenceProblem* problem = nullptr);

// PrepareReferenceLine and ReadReferences.
bool ReadReferenceLine(EngineInterface& ops, std::string_view line, std::vector<int>& list,
                       std::string* error = nullptr, ReferenceListOptions options = {},
                       ReferenceProblem* problem = nullptr);

// Typed references and verse list file lines read as a reference line.
class ReferenceLineParser : public VerseTextParser {
  public:
    explicit ReferenceLineParser(EngineInterface& ops) : ops_(ops) {}
    bool Parse(std::string_view text, std::vector<int>& verses, std::string* failing) override {
        std::string line(1, '#');
        line += text;
        problem_ = {};
        return ReadReferenceLine(ops_, line, verses, failing, {}, &problem_);
    }
    std::string Reason() override { return ops_.ReferenceReason(problem_); }

  private:
    EngineInterface& ops_;
    ReferenceProblem problem_;
};

// Entry reference kinds beyond the store kinds 0..4.
constexpr int kEntrySingleVerse = 5;
constexpr int kEntryVerseList = 6;

struct EntryReference {
    bool ok = false;
    int kind = -1;    // 0..4 store entries, 5 a verse, 6 a verse list
    int module = -1;  // -1: the caller's choice
    int key = -1;
    std::string error;
};

// Reads one piece of text at the chosen place (rules above). Verses of a
// verse list are appended to list.
EntryReference ReadEntryReference(EngineInterface& ops, std::string_view piece, int windowKind,
                                  int lastVerse, std::vector<int>& list);

}  // namespace velmora
