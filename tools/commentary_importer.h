#pragma once
// A commentary (the mod2imp export of a SWORD commentary module) as a
// verse-note set: one record per verse of the engine's current version.
//
// Each paragraph of an entry becomes wrapped record lines (marks as in
// tools/commentary_markup.h), followed by a reference line ("# Ps 51:1; Lk
// 15:29") of the scripture it cites, which the record window follows;
// paragraphs are separated by an empty line and section titles are lines of
// their own. A text that covers several verses is stored once, on its first
// verse; each other verse of the range holds a lead line "See N:Ps.23.1 ..."
// (or, when it has a note of its own, "See also N:Ps.23.1 ..." above it),
// whose "N:" word opens the note it names. Such ranges come from an entry
// exported again, unchanged, for the following verses, and (with
// verseLabels) from "Verses 1-3." labels inside an entry.
//
// Bad input is logged and the rest imported: unknown or unbalanced markup,
// keys out of order or not naming a verse, empty entries, invalid UTF-8,
// references that cannot be read, records cut to the 1500 lines a window
// shows.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "tools/imp_file.h"

namespace velmora {

constexpr size_t kCommentaryLineWidth = 76;
constexpr std::string_view kLeadWord = "N:";

struct CommentaryImportOptions {
    // Split an entry at paragraphs that begin "Verse 3." / "Verses 3-5."
    // (an entry that holds a whole psalm), checking that the verses exist.
    bool verseLabels = false;
};

struct CommentaryImport {
    std::map<int, std::vector<std::string>> records;  // by verse of the current version
    std::vector<std::string> log;                     // one line per problem
    int entries = 0;                                  // entries with text
    int leads = 0;                                    // verses that lead to a note on another verse
    int replaced = 0;                                 // characters the DOS character set lacks
    int references = 0;                               // references written in reference lines
    int unread = 0;                                   // references that could not be placed
};

CommentaryImport ImportCommentary(Engine& engine, const ImpReadResult& imp,
                                  const CommentaryImportOptions& options = {});

// "N:Ps.23.1", the word that opens the note on a verse from a record window.
std::string NoteLeadWord(Engine& engine, int verse);

// The verse a record leads to: its first line is "See N:..." (a verse that
// holds only a lead); 0 otherwise.
int LeadTarget(Engine& engine, const std::vector<std::string>& lines);

}  // namespace velmora
