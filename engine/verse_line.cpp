// GetVerseText: the finished line of one verse, and what it needs.

#include "engine/engine_interface.h"
#include "engine/fatal.h"
#include "engine/text_utils.h"
#include "engine/verse_decoder.h"
#include "engine/verse_reference.h"
#include "engine/verse_text.h"

namespace velmora {
namespace {

// The character set whose reference label is reversed for right-to-left display and whose line
// goes through ConvertCharsetOneLine.
constexpr uint8_t kCharsetRightToLeftScript = 1;

}  // namespace

bool EngineInterface::VerseMarked(int verse) {
    const VersionHeader& h = engine_.header();
    // Verse marks apply only to character sets 0 and 7 with exactly the standard verse count.
    if ((h.charset() != 0 && h.charset() != 7) || h.verseCount() != kStandardVerses) return false;
    const VerseMarks* marks = MarksOfCurrentVersion();
    if (!marks) return false;
    // Without a notes engine the verse number is taken as a standard one.
    const int standard = notes_ ? notes_->StandardVerse(verse) : verse;
    return marks->Marked(standard);
}

int EngineInterface::GetVerseText(int verse, std::string& out, int prefixMode) {
    return VerseLine(verse, out, prefixMode, false);
}

int EngineInterface::GetMarkedVerseText(int verse, std::string& out, int prefixMode) {
    return VerseLine(verse, out, prefixMode, true);
}

int EngineInterface::VerseLine(int verse, std::string& out, int prefixMode, bool keepMarks) {
    out.clear();
    if (!engine_.VerseValid(verse)) {
        // A verse the engine rejects but inside the standard range still gives a line of just its
        // number and a paragraph code, and counts as success.
        if (verse >= 1 && verse < kStandardVerses) {
            out = std::to_string(verse) + "\\par ";
            return kVerseTextOk;
        }
        return kVerseTextNoVerse;
    }
    try {
        // Decoding the verse again puts its tokens at the same positions.
        if (!keepMarks) engine_.decoder().verse.ClearHighlights();
        // GETEXT's fatal messages arrive as OperationAbort.
        GETEXT(engine_, static_cast<int16_t>(verse));
    } catch (const OperationAbort&) {
        return kVerseTextFailed;  // already reported
    }

    const VersionHeader& h = engine_.header();
    const bool rtl = h.rightToLeft();
    std::string label;
    switch (prefixMode) {
        case kLabelVerseNumber:
            // Called only to fill engine_.reference(); the label is just the verse number.
            VerseToReference(engine_, verse, kNameAbbrev);
            label = std::to_string(engine_.reference().verse);
            break;
        case kLabelAbbrev:
        case kLabelAbbrev2:
            label = VerseToReference(engine_, verse, kNameAbbrev);
            break;
        case kLabelFullName:
            label = VerseToReference(engine_, verse, kNameFull);
            break;
        default:
            break;  // no label
    }
    // Only the right-to-left script set reverses the label; other right-to-left versions keep its
    // order.
    if (h.charset() == kCharsetRightToLeftScript && rtl) label = Reverse(label);
    // The line opens with the "||" marker, its blank before it for right-to-left text and after it
    // otherwise.
    out = rtl ? " ||" : "|| ";
    // The note marker wraps the bare label, so the paragraph sign and trailing blank added next
    // stay outside it.
    if (notes_ && !label.empty()) notes_->MarkLabel(verse, label);
    // Modes from kLabelVerseNumber up to kLabelNone get a trailing blank, or the paragraph sign
    // with its blank on the reading side when the verse is marked.
    if (prefixMode >= kLabelVerseNumber && prefixMode < kLabelNone) {
        if (VerseMarked(verse)) {
            label += rtl ? std::string(" ") + kVerseMarkChar : std::string(1, kVerseMarkChar) + " ";
        } else {
            label += ' ';
        }
    }
    if (VerseToText(engine_, out, label) != 0) {
        out.clear();
        return kVerseTextFailed;
    }
    if (!codes_) return kVerseTextOk;  // no formatting table: the markers stay
    // Character conversion runs before TranslateCodes, so it sees the internal codes rather than
    // their output form.
    if (h.charset() == kCharsetRightToLeftScript && codes_->OutputMode() == kOutputWindow) {
        ConvertCharsetOneLine(engine_.ctx().tables, out);
    }
    codes_->TranslateCodes(out, kVerseLineCapacity);
    return kVerseTextOk;
}

void ConvertCharsetOneLine(const CharTables& tables, std::string& line) {
    const size_t n = line.size();
    for (size_t i = 0; i < n; ++i) {
        // The backslash and the character after it are both left unmapped; a backslash at the very
        // end is mapped.
        if (line[i] == '\\' && i + 1 < n) {
            ++i;  // a two-character code stays as it is
            continue;
        }
        if (line[i] == '|' && i + 1 < n && line[i + 1] == '|') {
            ++i;
            continue;
        }
        // Every other byte goes through map0.
        line[i] = static_cast<char>(tables.map0[static_cast<uint8_t>(line[i])]);
    }
}

}  // namespace velmora
