#pragma once
// Printing a picture (a picture window's Print and Print As Is): scaled to
// fill the printable page with its proportions kept, or unscaled, one picture
// pixel to one printer dot, from the page's top left corner.

#include <QImage>
#include <string>

#include "platform/file_system.h"

class QPrinter;

namespace velmora {

struct PrintCommandServices;

// The resolution pictures are printed at (dots per inch).
constexpr int kPicturePrintDpi = 300;

// Draws the picture on one page of a printer already set up; false when the
// page could not be started.
bool RenderPicture(QPrinter& printer, const QImage& picture, bool asIs);
// The picture into a PDF file (US Letter). False with error set, and nothing
// written, when the file cannot be written.
bool PrintPictureToPdf(FileSystem& fs, const QImage& picture, bool asIs, const std::string& path,
                       std::string& error);
// The printer dialog first (a PDF file the user names when no printer is
// installed); cancelling it ends the command. Then the picture is printed.
void PrintPictureCommand(PrintCommandServices& s, const QImage& picture, const std::string& title,
                         bool asIs);

}  // namespace velmora
