#pragma once
// Where a composed document goes: through the print interpreter onto a
// printer or a PDF file, or as it is into a rich-text file.

#include <functional>
#include <string>

#include "output/print_rtf.h"
#include "platform/file_system.h"

class QPrinter;

namespace velmora {

struct PrintJob {
    std::string source;  // the composed rich-text source
    PrintLayout layout;
    std::string title;  // the user's title; empty: no page title
    bool twoColumns = false;
    bool doubleSpacing = false;
    int copies = 1;
    bool hebrewInReadingOrder = false;  // records; verse text has Hebrew letter-reversed
};

// Prints the job on a printer already set up; false when it could not be
// started or the device failed.
bool RenderPrintJob(QPrinter& printer, const PrintJob& job);
// Sets a printer to write a PDF file of the job's paper (US Letter for pages
// of up to 66 lines, A4 for longer ones), the page origin at the paper edge.
void SetUpPdf(QPrinter& printer, const PrintJob& job, const std::string& path);
// The same without the output: the paper and the page origin.
void SetUpPdfPage(QPrinter& printer, const PrintJob& job);
// Prints the job to a PDF file, written beside an old file of the name and
// put in its place only when the PDF writer finished it. False, with error
// saying what failed and the old file as it was, otherwise.
bool PrintJobToPdf(FileSystem& fs, const PrintJob& job, const std::string& path,
                   std::string& error);
// Writes a PDF file through a printer set to PDF output into a file beside
// the old one (render sets its page and prints), and puts it in place only
// when the PDF writer finished it. False, with error saying what failed and
// the old file as it was, otherwise.
bool WritePdfFile(FileSystem& fs, const std::string& path,
                  const std::function<bool(QPrinter&)>& render, std::string& error);
// True when a PDF file's last line is the "%%EOF" its writer ends it with.
bool PdfComplete(FileSystem& fs, const std::string& path);
// Writes the source to a rich-text file (platform/whole_file.h); false with
// error set when it could not be written whole.
bool WriteSourceFile(FileSystem& fs, const std::string& source, const std::string& path,
                     std::string& error);

}  // namespace velmora
