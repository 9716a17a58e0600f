// Printing a composed document.

#include "output/qt/print_output.h"

#include <QFile>
#include <functional>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "output/qt/painter_surface.h"
#include "platform/qt/qt_text.h"
#include "platform/whole_file.h"

namespace velmora {
namespace {

// Pages of up to 66 lines are taken as US Letter; longer pages as A4.
constexpr int kLetterLines = 66;  // 11 inches of 6 lines

// "No such file or directory" -> "no such file or directory", to go after a colon.
std::string AsciiLowerFirst(std::string text) {
    // The first letter is lowered only when the next character is not a capital or earlier in
    // ASCII. "No such file" becomes "no such file", while "PDF error" and "A disk" stay as they
    // are.
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' && (text.size() < 2 || text[1] > 'Z')) {
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    }
    return text;
}

}  // namespace

// Only the last 32 bytes are read, and trailing CR and LF are stripped. A file ending "%%EOF\r\n"
// passes; an empty or unreadable file counts as incomplete.
bool PdfComplete(FileSystem& fs, const std::string& path) {
    auto file = fs.Open(path, OpenMode::Read);
    if (!file) return false;
    const int64_t size = file->Size();
    char tail[32] = {};
    const int64_t want = std::min<int64_t>(size, sizeof tail);
    const bool read = want > 0 && file->ReadAt(tail, want, size - want) == want;
    file->Close();
    if (!read) return false;
    std::string end(tail, static_cast<size_t>(want));
    while (!end.empty() && (end.back() == '\n' || end.back() == '\r')) end.pop_back();
    return end.size() >= 5 && end.compare(end.size() - 5, 5, "%%EOF") == 0;
}

bool RenderPrintJob(QPrinter& printer, const PrintJob& job) {
    // A copy count of zero or less prints one copy.
    printer.setCopyCount(std::max(1, job.copies));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    PainterSurface surface(painter, printer, job.hebrewInReadingOrder);
    TPrintRTF rtf(surface, job.layout);
    rtf.SetTwoColumns(job.twoColumns);
    rtf.SetLineSpacing(job.doubleSpacing);
    if (!job.title.empty()) rtf.SetTitle(PrintPageTitle(job.title));
    rtf.PrintSource(job.source);
    // Finish runs while the painter is still active, so anything it draws reaches the page before
    // end.
    rtf.Finish();
    painter.end();
    // The result of painter.end is not checked; only the interpreter's own failure flag decides
    // the result.
    return !rtf.failed();
}

void SetUpPdf(QPrinter& printer, const PrintJob& job, const std::string& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PathToQt(path));
    SetUpPdfPage(printer, job);
}

void SetUpPdfPage(QPrinter& printer, const PrintJob& job) {
    printer.setPageSize(
        QPageSize(job.layout.pageSize <= kLetterLines ? QPageSize::Letter : QPageSize::A4));
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

bool WritePdfFile(FileSystem& fs, const std::string& path,
                  const std::function<bool(QPrinter&)>& render, std::string& error) {
    // The PDF writer writes into a file of its own beside the old one.
    const std::string fresh = ReplacementName(fs, path);
    {
        // The replacement file is opened once before rendering, so a path that cannot be created
        // reports the system's own reason. That reason is lowered to follow a colon, instead of
        // showing up later as a PDF writer failure.
        QFile probe(PathToQt(fresh));
        if (!probe.open(QIODevice::WriteOnly)) {
            error = ReplacementProblem(fs, path, AsciiLowerFirst(FromQt(probe.errorString())));
            return false;
        }
    }
    bool ok = false;
    {
        // The printer lives in its own scope, so it is destroyed, and the PDF writer is done with
        // the file, before PdfComplete reads it.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PathToQt(fresh));
        ok = render(printer) && printer.printerState() != QPrinter::Error;
    }
    // A PDF writer that ran out of disk leaves a file cut short.
    if (!ok || !PdfComplete(fs, fresh)) {
        fs.Remove(fresh);
        // Free space is asked for in the file's directory, up to and including the last '/'. Under
        // 1 MiB (1048576 bytes) the failure is blamed on a full disk. A negative answer means
        // unknown, and gives the general reason.
        const int64_t free = fs.FreeSpace(fresh.substr(0, fresh.find_last_of('/') + 1));
        error = ReplacementProblem(fs, path,
                                   free >= 0 && free < (int64_t{1} << 20)
                                       ? "the disk is full"
                                       : "the PDF writer could not finish it");
        return false;
    }
    // The old file is replaced only here, after the new one has proved complete.
    return CommitReplacement(fs, path, &error);
}

bool PrintJobToPdf(FileSystem& fs, const PrintJob& job, const std::string& path,
                   std::string& error) {
    return WritePdfFile(
        fs, path,
        [&](QPrinter& printer) {
            // The page is set inside the render callback, on the printer that WritePdfFile
            // created.
            SetUpPdfPage(printer, job);
            return RenderPrintJob(printer, job);
        },
        error);
}

bool WriteSourceFile(FileSystem& fs, const std::string& source, const std::string& path,
                     std::string& error) {
    return WriteWholeFile(fs, path, source, &error);
}

}  // namespace velmora
