#pragma once
// The import and export of the verse list (TVL) without its controls: the
// file a load reads into a new list, replacing the saved list or appending
// to it, and the message blocks of the dialogs.

#include <string>
#include <vector>

#include "engine/engine_interface.h"
#include "notes/verse_list.h"

namespace velmora {

// Message blocks: the editor, the load and save dialogs, a file that could
// not be read.
constexpr int kVerseListEditorMessage = 605;
constexpr int kVerseListLoadMessage = 606;
constexpr int kVerseListSaveMessage = 607;
constexpr int kVerseListNotReadMessage = 608;
// A reference the parser could not read.
constexpr int kInvalidReferenceMessage = 947;

enum class VerseListLoadMode { Replace, Append };

struct VerseListLoad {
    // The file was read to its end: verses is the new list. Otherwise the
    // saved list stays as it was.
    bool ok = false;
    int failedLines = 0;
    std::string firstFailure;  // the word the parser could not read in the first bad line
    std::string firstReason;   // what is wrong with it
    std::string problem;       // not ok: why, naming the file
    std::vector<int> verses;
};

// Reads a verse list file: with Replace into an empty list, with Append
// after the saved verses (at most a whole version's verses).
VerseListLoad LoadVerseList(EngineInterface& ops, const std::string& path, VerseTextParser& parser,
                            VerseListLoadMode mode, const std::vector<int>& saved);

}  // namespace velmora
