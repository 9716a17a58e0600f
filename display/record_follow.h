#pragma once
// Following a reference from a text window: the text at the chosen place,
// cut into pieces (the first is the word or reference line at the caret, the
// next ones the lines after it), read piece by piece into what it names: a
// lexicon entry, a topic, a picture, a verse note, a verse, or a list of
// verses. In a topic module a line of references goes on into the lines
// after it that hold nothing but references ("#" first), so that an item's
// whole run of references becomes one list, and stops at the next item.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine_interface.h"

namespace velmora {

class NoteStore;

enum class FollowResult {
    Nothing,  // nothing readable, and no reference line: nothing is done
    Failed,   // a reference line could not be read (message 947 with error)
    Open,     // kind, module, key (and for a verse list, list)
};

struct FollowOutcome {
    FollowResult result = FollowResult::Nothing;
    int kind = -1;    // 0..4 store entries, 5 a verse, 6 a verse list
    int module = -1;  // -1: the window's choice
    int key = -1;     // entry, verse, or the list's last verse
    std::vector<int> list;
    std::string error;  // the engine's text for the piece (at most 80 characters)
};

constexpr int kFollowPieceLimit = 1000;

// piece(n) gives piece n ("" when there is none). storeKind is the window's
// store kind (0..4, 5 for a Bible text window), lastVerse the window's item,
// shortName its module's short name; translated: the window shows its text
// translated from the DOS character set, so pieces are translated back.
FollowOutcome FollowReference(EngineInterface& ops, const std::function<std::string(int)>& piece,
                              int storeKind, int lastVerse, std::string_view shortName,
                              bool translated);

// The whitespace-delimited word of line around position at ("" on a blank).
std::string WordAt(std::string_view line, size_t at);

// A Strong's number as a Bible text window shows it ("<2316>", "<0430>"):
// the digits, or "" when word is none.
std::string StrongsNumberIn(std::string_view word);

// The topic a line of a topics record names: the number that begins a line
// of the topic index ("12 ABIJAH"), or the name after "See" (or the line
// itself) as the index lists it. -1 when none.
int TopicOfLine(NoteStore& store, int module, std::string_view line);

}  // namespace velmora
