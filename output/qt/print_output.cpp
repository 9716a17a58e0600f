// Printing a composed document.

#include "output/qt/print_output.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "output/qt/painter_surface.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

constexpr int kLetterLines = 66;  // 11 inches of 6 lines
}  // namespace

bool PathWritable(const std::string& path, std::string& error) {
    QFile file(PathToQt(path));
    const bool existed = file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        error = "The file " + path + " cannot be written: " + FromQt(file.errorString());
        return false;
    }
    file.close();
    if (!existed) file.remove();
    return true;
}

bool RenderPrintJob(QPrinter& printer, const PrintJob& job) {
    printer.setCopyCount(std::max(1, job.copies));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    PainterSurface surface(painter, printer, job.hebrewInReadingOrder);
    TPrintRTF rtf(surface, job.layout);
    rtf.SetTwoColumns(job.twoColumns);
    rtf.SetLineSpacing(job.doubleSpacing);
    if (!job.title.empty()) rtf.SetTitle(PrintPageTitle(job.title));
    rtf.PrintSource(job.source);
    rtf.Finish();
    painter.end();
    return !rtf.failed();
}

void SetUpPdf(QPrinter& printer, const PrintJob& job, const std::string& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PathToQt(path));
    printer.setPageSize(
        QPageSize(job.layout.pageSize <= kLetterLines ? QPageSize::Letter : QPageSize::A4));
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

bool PrintJobToPdf(const PrintJob& job, const std::string& path, std::string& error) {
    if (!PathWritable(path, error)) return false;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, job, path);
    if (!RenderPrintJob(printer, job)) {
        error = "The file " + path + " could not be printed.";
        return false;
    }
    return true;
}

bool WriteSourceFile(const std::string& source, const std::string& path, std::string& error) {
    QFile file(PathToQt(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = "The file " + path + " cannot be written: " + FromQt(file.errorString());
        return false;
    }
    const qint64 n = file.write(source.data(), static_cast<qint64>(source.size()));
    if (n != static_cast<qint64>(source.size())) {
        error = "The file " + path + " could not be written completely.";
        file.close();
        file.remove();
        return false;
    }
    return true;
}

}  // namespace velmora
