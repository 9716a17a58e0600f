#pragma once
// What a text window's copy commands put on the clipboard when nothing is
// selected: the verse at the top of a passage or list window with its
// reference, or the lines of the record a note, lexicon or topic window
// shows; as plain text, or as a rich-text document under the printer
// fonts' header. The current version is the window's (made current before).

#include <string>
#include <vector>

#include "display/ht_rep.h"
#include "engine/engine_interface.h"

namespace velmora {

// The reference label of a copied verse for the book-name preference
// (1: short names, else full names).
int CopyLabel(int bookNameMode);

// The verse in plain text (output mode 3), adjusted to its character set;
// empty when the verse cannot be formatted.
std::string PlainVerseCopy(EngineInterface& ops, HTRep& codes, int verse, int label);

// header, the verse as rich text (output mode 2) with a line break, long
// lines broken, then "}"; empty when the verse cannot be formatted.
std::string RichVerseCopy(EngineInterface& ops, HTRep& codes, int verse, int label,
                          const std::string& header);

// The record's lines in plain text, each ended by a line break, within the
// clipboard's 32766 bytes.
std::string PlainRecordCopy(HTRep& codes, const std::vector<std::string>& lines);

// header, each line as rich text with a line break, then "}".
std::string RichRecordCopy(HTRep& codes, const std::vector<std::string>& lines,
                           const std::string& header);

}  // namespace velmora
