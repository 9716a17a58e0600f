#pragma once
// The Unicode boundary of the desktop program: the program's 8-bit text
// (code page 1252, or a legacy font's positions) to QString and back.

#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "platform/legacy_fonts.h"

namespace velmora {

// Code page 1252 text as a QString.
QString ToQt(std::string_view text);
// A QString as code page 1252 ("?" for characters without a place).
std::string FromQt(const QString& text);
// Text shown in a (possibly legacy) font.
QString ToQt(LegacyFont font, std::string_view text);

// The family to ask the system for when the program names a font: the legacy
// fonts are shown with a system font that holds Greek, Hebrew and Cyrillic.
QString SystemFontFamily(std::string_view programFontName);

// A font of the program's settings (name, size in points, style bits 1 bold,
// 2 italic, 4 underline, 8 strike-out) as a QFont.
QFont ProgramFont(std::string_view name, int points, int styleBits = 0);

// File names: bytes of the local file system (UTF-8 on this platform).
QString PathToQt(const std::string& path);
std::string PathFromQt(const QString& path);

}  // namespace velmora
