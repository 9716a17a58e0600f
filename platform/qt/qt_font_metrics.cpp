/*
 * Fills FontTextMetrics for a font name by mapping it to a system family and reading that family
 * from QFontDatabase. pitchAndFamily joins a family kind, guessed from the fixed-pitch flag and
 * words in the family name, with pitch bits. charSet comes from the name's LegacyFont kind alone.
 * Fails on an empty name or on a family the database lacks.
 */
#include "platform/qt/qt_font_metrics.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include "platform/legacy_fonts.h"
#include "platform/qt/qt_text.h"

namespace velmora {

bool QtFontMetrics::GetTextMetrics(const std::string& fontName, FontTextMetrics& out) {
    if (fontName.empty()) return false;
    const LegacyFont legacy = LegacyFontByName(fontName);
    const QString family = SystemFontFamily(fontName);
    if (!QFontDatabase::hasFamily(family)) return false;

    const bool fixed = QFontDatabase::isFixedPitch(family);
    const bool scalable = QFontDatabase::isScalable(family);
    uint8_t kind = 0x20;  // sans serif unless the name says otherwise
    const QString lower = family.toLower();
    // The tests run in order, so a fixed-pitch family gets 0x30 whatever its name, and a name
    // holding both serif and sans falls through to the later tests.
    if (fixed) {
        kind = 0x30;
    } else if (lower.contains("serif") && !lower.contains("sans")) {
        kind = 0x10;
    } else if (lower.contains("times") || lower.contains("roman") || lower.contains("georgia")) {
        kind = 0x10;
    } else if (lower.contains("script")) {
        kind = 0x40;
    }
    uint8_t pitch = 0;
    if (!fixed) pitch |= 0x01;
    if (scalable) pitch |= 0x04;
    // A fixed, scalable family gives 0x30 | 0x04 = 0x34; a proportional, scalable serif one gives
    // 0x10 | 0x01 | 0x04 = 0x15.
    out.pitchAndFamily = static_cast<uint8_t>(kind | pitch);
    // The legacy kind, not the system family, decides the character set.
    switch (legacy) {
        case LegacyFont::Greek:
            out.charSet = 161;
            break;
        case LegacyFont::Hebrew:
            out.charSet = 177;
            break;
        case LegacyFont::Cyrillic:
            out.charSet = 204;
            break;
        case LegacyFont::None:
            out.charSet = 0;
            break;
    }
    return true;
}

}  // namespace velmora
