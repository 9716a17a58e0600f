#pragma once
// The print interpreter's surface on a QPainter over a paged device (a
// printer or a PDF file). Words in the legacy Greek, Hebrew and Cyrillic
// fonts are drawn as their Unicode letters in a system font, as the screen
// shows them; Hebrew words (stored letter-reversed) are put back in reading
// order so that they run right to left.

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <optional>

#include "output/print_surface.h"

class QPainter;
class QPagedPaintDevice;

namespace velmora {

class PainterSurface : public PrintSurface {
  public:
    // hebrewInReadingOrder: Hebrew words are stored in reading order (records),
    // not letter-reversed as a version's decoded text has them.
    PainterSurface(QPainter& painter, QPagedPaintDevice& device, bool hebrewInReadingOrder);

    int ResolutionX() const override;
    int ResolutionY() const override;
    int PageHeight() const override;
    int TextWidth(const PrintFont& font, std::string_view text) override;
    int LineHeight(const PrintFont& font) override;
    void DrawText(const PrintFont& font, int x, int y, std::string_view text) override;
    bool NewPage() override;

    // The Unicode text of bytes in a font of the program.
    static QString ToUnicode(const PrintFont& font, std::string_view text,
                             bool hebrewInReadingOrder);

  private:
    const QFontMetricsF& Use(const PrintFont& font);

    QPainter& painter_;
    QPagedPaintDevice& device_;
    bool hebrewInReadingOrder_;
    PrintFont current_;
    QFont qfont_;
    std::optional<QFontMetricsF> metrics_;
};

}  // namespace velmora
