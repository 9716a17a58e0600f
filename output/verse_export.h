#pragma once
// Verses composed for the clipboard: each run of the list (verse_runs.h) is
// its verses' text without labels followed by its citation, as plain text
// (a verse a line) or as one rich-text document under the printer fonts'
// header. The text stays within the clipboard's buffer: a verse that would
// not fit is left out, and the caller is told which were.

#include <string>
#include <vector>

#include "display/ht_rep.h"
#include "engine/engine_interface.h"

namespace velmora {

// The text of the verses stays under this many bytes; the citations and
// the document's end under kExportTextLimit.
constexpr size_t kExportVerseLimit = 31742;
constexpr size_t kExportTextLimit = 31998;

struct VerseExportOptions {
    bool richText = true;
    // Rich text: the document header (printer fonts).
    std::string header;
    // The short name of the version in the citations.
    std::string shortName;
};

struct VerseExport {
    std::string text;  // plain text, or the whole rich-text document
    // The verses that did not fit, in list order.
    std::vector<int> leftOut;
};

// Composes the verses of list (absolute verses of the current version; a
// triple a, 0, b the range a to b; the first 1000 entries). Sets the output
// mode for the text form and puts the one before back.
VerseExport ComposeVerseExport(EngineInterface& ops, HTRep& codes, const std::vector<int>& list,
                               const VerseExportOptions& options);

}  // namespace velmora
