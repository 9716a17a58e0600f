// The print commands.

#include "output/qt/print_command.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "config/message_file.h"
#include "config/settings_program.h"
#include "engine/engine_interface.h"
#include "engine/range_parser.h"
#include "output/pdf_file_name.h"
#include "output/printer_options.h"
#include "output/qt/print_dialog.h"
#include "output/qt/print_output.h"
#include "output/qt/printer_options_dialog.h"
#include "platform/platform.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/file_dialogs.h"

namespace velmora {
namespace {

constexpr const char* kCaption = "Print";

void Error(PrintCommandServices& s, const std::string& text) {
    s.platform.messages.Show(MessageKind::Error, kCaption, text);
}

// "PRN" in any letter case, such as "prn" or "Prn", selects the printer. Any other text is taken
// as a file name.
bool IsPrinter(const std::string& output) {
    std::string upper;
    for (char c : output) upper.push_back(static_cast<char>(std::toupper(c)));
    return upper == "PRN";
}

// The job on the printer: the preview, the system printer, or with none
// installed a PDF file the user names.
void Print(PrintCommandServices& s, const PrintJob& job, bool preview) {
    // The preview renders the whole job again each time the dialog asks for pages. The lambda
    // holds job by reference, which stays valid because Run returns before Print does.
    if (preview) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setFullPage(true);
        QPrintPreviewDialog dialog(&printer, s.parent);
        dialog.setObjectName("PrintPreview");
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                         [&job](QPrinter* p) { RenderPrintJob(*p, job); });
        s.dialogs.Run(dialog);
        return;
    }
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        const std::string path = PdfFileName(
            s.files.SaveFile(s.parent, "Print to a PDF file", s.settings.window.WorkingPath,
                             "PDF files (*.pdf);;All files (*)"));
        if (path.empty()) return;
        std::string error;
        if (!PrintJobToPdf(s.platform.fs, job, path, error)) Error(s, error);
        return;
    }
    // Without preview, the job goes to the default printer with no printer dialog.
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    if (!RenderPrintJob(printer, job)) Error(s, "The printer could not print the document.");
}

// Composes what the request asks for; false (after a message) when the
// range is not one.
bool Compose(PrintCommandServices& s, const PrintRequest& r, const PrintContext& context,
             PrintSink& sink) {
    EngineInterface& ops = s.sources.ops;
    // With a version slot of 0 or more, its options are set before any range is read. With -1 the
    // engine is left as it is.
    if (context.version >= 0) ops.SetVOpt(context.version, false, false, false);
    // "Gen 50:27" is not a passage of this version: Genesis 50 has 26 verses.
    auto notPassage = [&](const std::string& reason) {
        Error(s, "\"" + r.range + "\" is not a passage of this version" +
                     (reason.empty() ? "." : ": " + reason + "."));
    };
    std::string reason;
    if (r.what == kPrintPassage || r.what == kPrintVerseList) {
        // A verse list prints the context's verses and ignores the range text, which the dialog
        // shows read-only. A passage parses r.range, and reason receives the parser's explanation
        // when no verses come back.
        std::vector<int> verses =
            r.what == kPrintVerseList ? context.verses : RangeVerses(ops, r.range, &reason);
        if (verses.empty()) {
            notPassage(reason);
            return false;
        }
        // A verse that cannot be read still returns true, so the partial document is output after
        // the message.
        if (!ComposeVerses(s.sources, verses, r, sink)) Error(s, "A verse could not be read.");
        return true;
    }
    if (r.what == kPrintNotes) {
        // Notes are kept by verse: the range is a passage.
        const std::vector<int> verses = RangeVerses(ops, r.range, &reason);
        if (verses.empty()) {
            notPassage(reason);
            return false;
        }
        // Notes come from the notes module currently selected in the settings, from the range's
        // first verse to its last.
        const int set = s.settings.modules.Range(kStoreNotes).current;
        ComposeRecords(s.sources, kStoreNotes, set, verses.front(), verses.back(), sink);
        return true;
    }
    // Definitions and topics parse the range as entry numbers. A zero-prefixed range selects
    // Hebrew definitions and any other selects Greek; topics ignore the prefix.
    const RangeResult range = ops.ParseRange(r.range, kRangeStrongs);
    if (!range.ok()) {
        Error(s, "\"" + r.range + "\" is not a range of entries.");
        return false;
    }
    int kind = kStoreTopics;
    if (r.what == kPrintDefinitions) kind = range.zeroPrefixed ? kStoreHebrew : kStoreGreek;
    // Signs are dropped and the ends are put in order, so a range from 40 to 12 prints entries 12
    // through 40.
    const int from = std::abs(range.from), to = std::abs(range.to);
    const int module = s.settings.modules.Range(kind).current;
    ComposeRecords(s.sources, kind, module, std::min(from, to), std::max(from, to), sink);
    return true;
}

}  // namespace

// The dialog is seeded with the mode and the context's range, and the document is composed into a
// sink. The result is written as a rich-text file unless the output is PRN; otherwise it is
// printed or previewed.
void RunPrintCommand(PrintCommandServices& s, int what, const PrintContext& context) {
    PrintRequest defaults;
    defaults.what = what;
    defaults.range = context.range;
    TPrinter dialog(s.parent, s.look, s.messages, defaults);
    if (s.dialogs.Run(dialog) != QDialog::Accepted) return;
    const PrintRequest r = dialog.request();
    SourceSink sink;
    if (!Compose(s, r, context, sink)) return;
    if (!IsPrinter(r.output)) {
        std::string error;
        const std::string file = RtfFileName(r.output);
        if (!WriteSourceFile(s.platform.fs, sink.source(), file, error)) {
            Error(s, error);
        } else {
            s.platform.messages.Show(MessageKind::Information, kCaption,
                                     "The document was written to " + file + ".");
        }
        return;
    }
    PrintJob job;
    job.source = sink.source();
    job.layout = PrintLayoutOf(s.settings);
    job.title = r.title;
    job.twoColumns = r.twoColumns;
    job.doubleSpacing = r.doubleSpacing;
    job.copies = r.copies;
    // This relies on notes, definitions and topics having mode numbers from kPrintNotes up. Those
    // are records, whose Hebrew is stored in reading order, while passages and verse lists carry
    // version text with letter-reversed Hebrew.
    job.hebrewInReadingOrder = r.what >= kPrintNotes;
    Print(s, job, dialog.previewAsked());
}

void RunPrinterOptions(PrintCommandServices& s) {
    TPrintOptions dialog(s.parent, s.look, s.messages, PrinterOptionsOf(s.settings));
    if (s.dialogs.Run(dialog) != QDialog::Accepted) return;
    // Cancel leaves the settings unchanged.
    StorePrinterOptions(dialog.values(), s.settings);
}

void PrintSourceCommand(PrintCommandServices& s, const std::string& source,
                        const std::string& title, bool hebrewInReadingOrder) {
    // No dialog is shown here: the job has the settings' layout, one copy, a single column and
    // single spacing.
    PrintJob job;
    job.source = source;
    job.layout = PrintLayoutOf(s.settings);
    job.title = title;
    job.hebrewInReadingOrder = hebrewInReadingOrder;
    Print(s, job, false);
}

}  // namespace velmora
