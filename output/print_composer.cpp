// The documents of the print commands.

#include "output/print_composer.h"

#include "config/settings_program.h"
#include "config/user_options.h"
#include "display/colour_index.h"
#include "display/font_characters.h"
#include "display/ht_rep.h"
#include "display/rtf_header.h"
#include "engine/charset_maps.h"
#include "engine/engine_interface.h"
#include "engine/range_parser.h"
#include "notes/note_store.h"
#include "notes/record_charset.h"
#include "notes/record_view.h"

namespace velmora {
namespace {

// Source lines longer than this are split by BreakSourceLine at a blank.
constexpr size_t kSourceLineBreak = 200;
constexpr int kHeadingForm = 3;  // full book names
constexpr int kTranslateCapacity = 32001;

// Record text as rich text: braces and backslashes escaped.
std::string Escaped(std::string_view text) {
    // Example: "a{b}" becomes "a\{b\}".
    std::string out;
    for (char c : text) {
        if (c == '{' || c == '}' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

void SendLines(PrintSink& sink, const std::string& text) {
    // Each piece of a long line goes to the sink as a line of its own.
    for (const std::string& piece : BreakSourceLine(text)) sink.Line(piece);
}

// Each line of a source (a header carries a line break after its colours).
void SendSourceLines(PrintSink& sink, const std::string& header) {
    size_t start = 0;
    // Splits on CRLF and skips empty pieces: "A\r\n\r\nB" sends "A" and "B". Stepping start past
    // the last piece ends the loop.
    while (start < header.size()) {
        size_t end = header.find("\r\n", start);
        if (end == std::string::npos) end = header.size();
        if (end > start) sink.Line(std::string_view(header).substr(start, end - start));
        start = end + 2;
    }
}

void Heading(PrintSink& sink, const std::string& text) {
    // Resets the indents, adds an empty paragraph, then underlines the escaped text and ends the
    // paragraph.
    sink.Line("\\li0\\fi0 \\par \\ul1 " + Escaped(text) + "\\ul0 \\par ");
}

// The lines of a record as the record window has them, in the printer's
// output mode: lexicon entries and topics line by line, notes as paragraphs.
bool SendRecord(PrintSources& sources, int kind, int module, int key, const std::string& reference,
                std::string& caption, PrintSink& sink) {
    // Only notes keep their formatting; lexicon entries and topics get a paragraph mark after
    // every line.
    const bool formatting = kind == kStoreNotes;
    RecordText record = ShowRecord(sources.notes, kind, module, key, formatting, reference);
    // A missing record, or one returned under another key, sends nothing and leaves caption
    // unchanged.
    if (!record.exists || record.key != key) return false;
    caption = record.caption;
    // As the record window shows it: DOS characters made Windows ones, the
    // characters of UTF-8 text beyond the Windows set as rich-text escapes.
    const RecordCharset charset =
        StoreCharset(sources.notes, kind, module, sources.settings.window.TranslateNotes);
    std::vector<std::string> out;
    // Each line is first converted to the display character set, then its codes are translated in
    // the current output mode, which the callers set to rich text.
    for (std::string& line : record.lines) {
        line = RecordToDisplay(line, charset);
        sources.codes.TranslateCodes(line, kTranslateCapacity);
        out.push_back(formatting ? line : line + "\\par ");
    }
    for (const std::string& line : out) SendLines(sink, line);
    // A blank paragraph separates this record from what follows.
    sink.Line("\\par ");
    return true;
}

}  // namespace

void SourceSink::Line(std::string_view line) {
    // Each line ends in CRLF, which is how SendSourceLines later splits record.source() back into
    // lines.
    source_.append(line);
    source_ += "\r\n";
}

std::string RtfFileName(const std::string& output) {
    // Only '/' counts as a folder separator. "out/report.txt" gives "out/report.RTF",
    // "out.d/report" gives "out.d/report.RTF" and "report." gives "report.RTF".
    const size_t slash = output.find_last_of('/');
    const size_t dot = output.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return output + ".RTF";
    }
    return output.substr(0, dot + 1) + "RTF";
}

std::vector<int> RangeVerses(EngineInterface& ops, const std::string& range, std::string* reason) {
    std::vector<int> verses;
    // An empty range gives no verses and leaves *reason untouched.
    if (range.empty()) return verses;
    const RangeResult r = ops.ParseRange(range, kRangeVerses);
    if (!r.ok() && reason) *reason = ops.ReferenceReason(r.problem);
    // A rejected parse, a start below 1 or a reversed range gives no verses; *reason is set only
    // for a rejected parse. From 10 to 12 gives {10, 11, 12}.
    if (!r.ok() || r.from < 1 || r.to < r.from) return verses;
    for (int v = r.from; v <= r.to; ++v) verses.push_back(v);
    return verses;
}

std::string PrinterHeader(PrintSources& sources) {
    const ProgramSettings& s = sources.settings;
    RtfHeaderSettings h;
    h.bold = s.options.PrinterFontStyle & kFontBold;
    // An unset printer font size falls back to 10 points, and empty font names fall back to the
    // default names below.
    h.sizePoints = s.options.PrinterFontSize > 0 ? s.options.PrinterFontSize : 10;
    h.defaultFontName = s.DisplayFontName.empty() ? "DejaVu Sans" : s.DisplayFontName;
    h.bodyFontName =
        s.options.PrinterFontName.empty() ? h.defaultFontName : s.options.PrinterFontName;
    h.fixedFontName = s.options.PrinterFixedFontName.empty() ? "DejaVu Sans Mono"
                                                             : s.options.PrinterFixedFontName;
    h.textColour = ColourIndexRgb(s.options.TextColour);
    h.highlightColour = ColourIndexRgb(s.options.HighlightColour);
    return BuildRtfHeader(sources.ops, sources.fonts, h);
}

bool ComposeVerses(PrintSources& sources, const std::vector<int>& verses,
                   const PrintRequest& request, PrintSink& sink) {
    EngineInterface& ops = sources.ops;
    // The table is filled when the first text window opens.
    if (sources.codes.highestUsed() < 0) {
        sources.codes.LoadDisplayCodes(sources.settings.options.FontStyle & kFontBold);
    }
    // The caller's output mode is saved and restored after the closing brace, also when the loop
    // stops early.
    const int mode = sources.codes.OutputMode();
    sources.codes.SetOutputMode(kOutputRichText);
    SendSourceLines(sink, PrinterHeader(sources));
    // Whether verse text passes through map0 depends on the version's character set.
    const bool throughMap0 = ShowsThroughMap0(ops.Header().charset());
    const int noteSet = sources.settings.modules.Range(kNoteSet).current;
    // Notes are printed only when they are requested and at least one note set exists.
    const bool notes = request.verseNotes && sources.settings.modules.Count(kNoteSet) > 0;
    bool ok = true;
    std::string chapter;
    std::string line;
    for (int verse : verses) {
        const std::string reference = ops.ReferenceOfVerse(verse, kHeadingForm);
        // A verse with no reference is skipped entirely, notes included.
        if (reference.empty()) continue;
        // The chapter is the reference up to its last colon, so "Genesis 1:3" gives "Genesis 1". A
        // reference with no colon is kept whole. A heading is written each time this changes.
        const std::string here = reference.substr(0, reference.rfind(':'));
        if (here != chapter) {
            chapter = here;
            Heading(sink, chapter);
        }
        if (request.verseText) {
            const int status = ops.GetVerseText(verse, line, kLabelVerseNumber);
            // An engine failure stops the composing and returns false, but the closing brace is
            // still written. Other statuses that are not ok skip only the text and still print the
            // notes.
            if (status == kVerseTextFailed) {
                ok = false;
                break;
            }
            if (status == kVerseTextOk) {
                if (throughMap0) line = ToFontCharacters(line, ops.CharacterTables().map0);
                // Exegesis gives each verse a hanging indent and an extra blank paragraph.
                if (request.exegesis) line = "\\li720\\fi-720 " + line + "\\par \\par ";
                SendLines(sink, line + "\\par ");
            }
        }
        if (notes && sources.notes.HasNote(noteSet, verse)) {
            // The reference is printed in bold before the note's lines.
            sink.Line("\\f1 \\b1 " + Escaped(reference) + "\\f1 \\b0 \\par ");
            std::string caption;
            // The result is not checked, so a note whose record cannot be shown leaves only its
            // reference line.
            SendRecord(sources, kStoreNotes, noteSet, verse, reference, caption, sink);
        }
    }
    sink.Line("}");
    sources.codes.SetOutputMode(mode);
    return ok;
}

int ComposeRecords(PrintSources& sources, int kind, int module, int first, int last,
                   PrintSink& sink) {
    if (sources.codes.highestUsed() < 0) {
        sources.codes.LoadDisplayCodes(sources.settings.options.FontStyle & kFontBold);
    }
    const int mode = sources.codes.OutputMode();
    sources.codes.SetOutputMode(kOutputRichText);
    SendSourceLines(sink, PrinterHeader(sources));
    int printed = 0;
    // first and last are inclusive. Invalid keys are skipped, and for notes so are verses without
    // a note.
    for (int key = first; key <= last; ++key) {
        if (!sources.notes.ValidKey(kind, module, key)) continue;
        if (kind == kStoreNotes && !sources.notes.HasNote(module, key)) continue;
        const std::string reference =
            kind == kStoreNotes ? sources.ops.ReferenceOfVerse(key, kHeadingForm) : std::string();
        // The record is collected first because its caption, which the heading needs, is known
        // only after SendRecord runs.
        SourceSink record;
        std::string caption;
        if (!SendRecord(sources, kind, module, key, reference, caption, record)) continue;
        Heading(sink, caption);
        SendSourceLines(sink, record.source());
        // Counts only the records actually sent; 0 when none in the range could be shown.
        ++printed;
    }
    sink.Line("}");
    sources.codes.SetOutputMode(mode);
    return printed;
}

std::vector<std::string> BreakSourceLine(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    while (line.size() - start > kSourceLineBreak) {
        // The first blank from 200 bytes on ends the piece.
        size_t blank = line.find(' ', start + kSourceLineBreak - 1);
        // With no blank further on, the rest stays one long piece.
        if (blank == std::string::npos) break;
        out.push_back(line.substr(start, blank + 1 - start));
        start = blank + 1;
    }
    // An empty line still gives one empty piece. A line that ends exactly on a splitting blank
    // gets no extra empty piece.
    if (start < line.size() || out.empty()) out.push_back(line.substr(start));
    return out;
}

}  // namespace velmora
