/*
 * Converts the program's 8-bit text to QString byte by byte through LegacyFontCodePoint, and back
 * through UTF-8 and Utf8ToCp1252; it also turns the program's font settings and file paths into Qt
 * values.
 */
#include "platform/qt/qt_text.h"

#include "platform/text_encoding.h"

namespace velmora {

QString ToQt(std::string_view text) {
    return ToQt(LegacyFont::None, text);
}

QString ToQt(LegacyFont font, std::string_view text) {
    QString out;
    // Each byte gives at least one UTF-16 unit, so the byte count is a lower bound of the final
    // size.
    out.reserve(static_cast<qsizetype>(text.size()));
    for (unsigned char c : text) {
        char32_t cp = LegacyFontCodePoint(font, c);
        // A code point above 0xFFFF takes two UTF-16 units, which fromUcs4 builds; anything lower
        // fits in one QChar.
        if (cp > 0xFFFF) {
            out.append(QString::fromUcs4(&cp, 1));
        } else {
            out.append(QChar(static_cast<char16_t>(cp)));
        }
    }
    return out;
}

std::string FromQt(const QString& text) {
    return Utf8ToCp1252(text.toStdString());
}

QString SystemFontFamily(std::string_view programFontName) {
    if (LegacyFontByName(programFontName) != LegacyFont::None) return QStringLiteral("DejaVu Sans");
    if (programFontName.empty()) return QStringLiteral("DejaVu Serif");
    return ToQt(programFontName);
}

QFont ProgramFont(std::string_view name, int points, int styleBits) {
    QFont font(SystemFontFamily(name));
    // A size of zero or below falls back to 10 points.
    font.setPointSize(points > 0 ? points : 10);
    font.setBold(styleBits & 1);
    font.setItalic(styleBits & 2);
    font.setUnderline(styleBits & 4);
    font.setStrikeOut(styleBits & 8);
    return font;
}

QString PathToQt(const std::string& path) {
    return QString::fromLocal8Bit(path);
}

std::string PathFromQt(const QString& path) {
    return path.toLocal8Bit().toStdString();
}

}  // namespace velmora
