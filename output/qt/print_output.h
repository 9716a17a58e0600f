#pragma once
// Where a composed document goes: through the print interpreter onto a
// printer or a PDF file, or as it is into a rich-text file.

#include <string>

#include "output/print_rtf.h"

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
// Prints the job to a PDF file. False, with error set and nothing written,
// when the file cannot be written.
bool PrintJobToPdf(const PrintJob& job, const std::string& path, std::string& error);
// True when the file can be written (it is left as it was); false with
// error set when it cannot.
bool PathWritable(const std::string& path, std::string& error);
// Writes the source to a rich-text file; false with error set when it cannot.
bool WriteSourceFile(const std::string& source, const std::string& path, std::string& error);

}  // namespace velmora
