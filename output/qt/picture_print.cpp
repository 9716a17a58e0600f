/*
 * Prints a picture through the system print dialog, or into a PDF file the user names when no
 * printer is installed. SetUp gives each printer used here 300 dots per inch, the full page and
 * zero margins, so drawing coordinates start at the paper corner. RenderPicture draws one page,
 * either unscaled from that corner or scaled into half-inch margins. PrintPictureToPdf runs the
 * same rendering on US Letter through WritePdfFile, which keeps the old file unless the new one is
 * complete.
 */
#include "output/qt/picture_print.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "config/settings_program.h"
#include "output/pdf_file_name.h"
#include "output/qt/print_command.h"
#include "output/qt/print_output.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/file_dialogs.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

// The margin of a scaled picture, in inches: half an inch on every side.
constexpr double kMarginInches = 0.5;

void SetUp(QPrinter& printer) {
    printer.setResolution(kPicturePrintDpi);
    printer.setFullPage(true);
    // With zero margins and the full page, point (0,0) is the paper corner, which is where the
    // as-is branch draws the picture.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

}  // namespace

bool RenderPicture(QPrinter& printer, const QImage& picture, bool asIs) {
    if (picture.isNull()) return false;
    QPainter p;
    // If the painter cannot begin, nothing is drawn and there is nothing to end.
    if (!p.begin(&printer)) return false;
    if (asIs) {
        p.drawImage(QPoint(0, 0), picture);
    } else {
        // The page's dots per inch across and down (they may differ) turn
        // the margin into dots; the picture then fills the rest, its
        // proportions kept, centred across the page.
        const QRect page = printer.pageLayout().fullRectPixels(printer.resolution());
        const double dpiX = printer.logicalDpiX();
        const double dpiY = printer.logicalDpiY();
        const double marginX = kMarginInches * dpiX;
        const double marginY = kMarginInches * dpiY;
        const double roomW = std::max(1.0, page.width() - 2 * marginX);
        // The max keeps the room at one dot or more, even on a page smaller than its margins, so
        // the division below stays positive.
        const double roomH = std::max(1.0, page.height() - 2 * marginY);
        // Scale in inches per picture pixel, the same both ways on paper.
        const double inches = std::min(roomW / dpiX / picture.width(), roomH / dpiY / picture.height());
        const double w = inches * picture.width() * dpiX;
        const double h = inches * picture.height() * dpiY;
        // Only the horizontal position is centred. The top sits on the margin, so any spare height
        // is left below the picture.
        const QRectF target(marginX + (roomW - w) / 2, marginY, w, h);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, picture);
    }
    // The result of end is returned, so a device that fails while finishing reports false.
    return p.end();
}

bool PrintPictureToPdf(FileSystem& fs, const QImage& picture, bool asIs, const std::string& path,
                       std::string& error) {
    return WritePdfFile(
        fs, path,
        [&](QPrinter& printer) {
            printer.setPageSize(QPageSize(QPageSize::Letter));
            SetUp(printer);
            return RenderPicture(printer, picture, asIs);
        },
        error);
}

void PrintPictureCommand(PrintCommandServices& s, const QImage& picture, const std::string& title,
                         bool asIs) {
    std::string error;
    // With no printer installed there is nothing to choose in a print dialog. The picture goes to
    // a PDF file instead, and an empty name from the save dialog ends the command.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        const std::string path = PdfFileName(
            s.files.SaveFile(s.parent, "Print to a PDF file", s.settings.window.WorkingPath,
                             "PDF files (*.pdf);;All files (*)"));
        if (path.empty()) return;
        if (!PrintPictureToPdf(s.platform.fs, picture, asIs, path, error)) {
            s.platform.messages.Show(MessageKind::Error, "Print", error);
        }
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    SetUp(printer);
    printer.setDocName(ToQt(title));
    QPrintDialog dialog(&printer, s.parent);
    dialog.setObjectName("PrintPictureDialog");
    // Cancelling the print dialog ends the command without a message.
    if (s.dialogs.Run(dialog) != QDialog::Accepted) return;
    if (!RenderPicture(printer, picture, asIs)) {
        s.platform.messages.Show(MessageKind::Error, "Print",
                                 "The printer could not print the picture.");
    }
}

}  // namespace velmora
