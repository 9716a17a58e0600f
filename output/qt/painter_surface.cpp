// Measuring and drawing words on a printer page.

#include "output/qt/painter_surface.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

#include "platform/legacy_fonts.h"
#include "platform/qt/qt_text.h"
#include "platform/text_encoding.h"

namespace velmora {

PainterSurface::PainterSurface(QPainter& painter, QPagedPaintDevice& device,
                               bool hebrewInReadingOrder)
    : painter_(painter), device_(device), hebrewInReadingOrder_(hebrewInReadingOrder) {}

int PainterSurface::ResolutionX() const {
    return device_.logicalDpiX();
}
int PainterSurface::ResolutionY() const {
    return device_.logicalDpiY();
}
int PainterSurface::PageHeight() const {
    return device_.height();
}

QString PainterSurface::ToUnicode(const PrintFont& font, std::string_view text,
                                  bool hebrewInReadingOrder) {
    // Each byte is mapped through the named legacy font's table to a code point. Code points above
    // U+FFFF become U+FFFD, because one QChar holds a single UTF-16 unit. A Unicode escape in the
    // text supplies its unit directly, and its reader must move i past the escape, since the loop
    // does not.
    const LegacyFont legacy = LegacyFontByName(font.name);
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (size_t i = 0; i < text.size();) {
        char16_t unit = 0;
        if (ReadUnicodeEscape(text, i, &unit)) {
            out.append(QChar(unit));  // a character beyond the font's own set
            continue;
        }
        const char32_t cp = LegacyFontCodePoint(legacy, static_cast<unsigned char>(text[i++]));
        out.append(QChar(static_cast<char16_t>(cp <= 0xFFFF ? cp : 0xFFFD)));
    }
    // Letter-reversed Hebrew is turned back as a whole run, so "cba" becomes "abc". Text already
    // in reading order, and every other font, is left as it came.
    if (legacy == LegacyFont::Hebrew && !hebrewInReadingOrder) std::reverse(out.begin(), out.end());
    return out;
}

// The QFont and its metrics are rebuilt only when the font differs from the last one used, so
// repeated measuring in one font reuses them. The size is halfPoints / 2 with at least one half
// point: 24 gives 12 pt, and 0 gives 0.5 pt. The metrics are tied to the device, so widths come
// out in device dots.
const QFontMetricsF& PainterSurface::Use(const PrintFont& font) {
    if (!metrics_ || !(font == current_)) {
        current_ = font;
        qfont_ = QFont(font.name.empty() ? QString("DejaVu Sans") : SystemFontFamily(font.name));
        qfont_.setPointSizeF(std::max(1, font.halfPoints) / 2.0);
        qfont_.setBold(font.bold);
        qfont_.setItalic(font.italic);
        qfont_.setUnderline(font.underline);
        metrics_.emplace(qfont_, &device_);
    }
    return *metrics_;
}

int PainterSurface::TextWidth(const PrintFont& font, std::string_view text) {
    // The width is rounded up, so an advance of 10.2 dots counts as 11 and text never overruns the
    // room it was measured for.
    return static_cast<int>(
        std::ceil(Use(font).horizontalAdvance(ToUnicode(font, text, hebrewInReadingOrder_))));
}

int PainterSurface::LineHeight(const PrintFont& font) {
    return static_cast<int>(std::ceil(Use(font).lineSpacing()));
}

void PainterSurface::DrawText(const PrintFont& font, int x, int y, std::string_view text) {
    const QFontMetricsF& m = Use(font);
    // Use must run first, because it may replace qfont_ with the font asked for.
    painter_.setFont(qfont_);
    // The caller's y is the top of the line; adding the ascent gives the baseline that QPainter
    // draws at.
    painter_.drawText(QPointF(x, y + m.ascent()), ToUnicode(font, text, hebrewInReadingOrder_));
}

bool PainterSurface::NewPage() {
    return device_.newPage();
}

}  // namespace velmora
