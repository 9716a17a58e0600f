/*
 * Checks three legacy fonts: a font is found by name with case ignored, a single byte under a font
 * is turned into a Unicode code point, and a whole byte string is turned into UTF-8.
 */
#include "platform/legacy_fonts.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(LegacyFonts, NamesAreRecognisedWithoutRegardToCase) {
    EXPECT_EQ(LegacyFontByName("ZURovi"), LegacyFont::Greek);
    EXPECT_EQ(LegacyFontByName("zurovi"), LegacyFont::Greek);
    EXPECT_EQ(LegacyFontByName("VUDeva"), LegacyFont::Hebrew);
    EXPECT_EQ(LegacyFontByName("NATASHA"), LegacyFont::Cyrillic);
    EXPECT_EQ(LegacyFontByName("Times New Roman"), LegacyFont::None);
    // An empty or unknown name gives None.
    EXPECT_EQ(LegacyFontByName(""), LegacyFont::None);
}

// Letters do not follow the Latin alphabet one to one (Y and Q are noted below), punctuation keys
// give Hebrew letters, some bytes above 127 give ASCII punctuation, and Cyrillic uses digits for
// letters while Greek passes digits and blanks through. With no font, 0x80 becomes U+20AC rather
// than U+0080.
TEST(LegacyFonts, CharactersBecomeTheirScript) {
    struct Case {
        LegacyFont font;
        unsigned char byte;
        char32_t expected;
    } cases[] = {
        {LegacyFont::Greek, 'a', U'\u03B1'},    {LegacyFont::Greek, 'A', U'\u0391'},
        {LegacyFont::Greek, 'y', U'\u03B8'},  // the font's Y is theta
        {LegacyFont::Greek, 'q', U'\u03C8'},  // and its Q psi
        {LegacyFont::Greek, 'j', U'\u03C2'},    {LegacyFont::Greek, 'J', U'\u03A3'},
        {LegacyFont::Greek, 191, U'('},         {LegacyFont::Greek, 182, U'\u00B6'},
        {LegacyFont::Greek, ' ', U' '},         {LegacyFont::Greek, '1', U'1'},
        {LegacyFont::Hebrew, 'a', U'\u05D0'},   {LegacyFont::Hebrew, 'c', U'\u05E6'},
        {LegacyFont::Hebrew, '#', U'\u05E5'},  // final tsadi
        {LegacyFont::Hebrew, '$', U'\u05DA'},   {LegacyFont::Hebrew, '[', U'\u05E2'},
        {LegacyFont::Hebrew, 206, U'['},        {LegacyFont::Cyrillic, 'A', U'\u0410'},
        {LegacyFont::Cyrillic, 'a', U'\u0430'}, {LegacyFont::Cyrillic, '7', U'\u0416'},
        {LegacyFont::Cyrillic, '8', U'\u0436'}, {LegacyFont::Cyrillic, 172, U'\u042C'},
        {LegacyFont::Cyrillic, '9', U'\u044C'}, {LegacyFont::Cyrillic, 'Q', U'\u042F'},
        {LegacyFont::Cyrillic, 'q', U'\u044F'}, {LegacyFont::Cyrillic, '`', U'\u0451'},
        {LegacyFont::None, 0x80, U'\u20AC'},    {LegacyFont::None, 'a', U'a'},
    };
    for (const Case& c : cases) {
        // Both sides are cast to uint32_t so that a failure prints numbers rather than char32_t
        // values.
        EXPECT_EQ(static_cast<uint32_t>(LegacyFontCodePoint(c.font, c.byte)),
                  static_cast<uint32_t>(c.expected))
            << static_cast<int>(c.font) << " byte " << static_cast<int>(c.byte);
    }
}

TEST(LegacyFonts, WholeTextAsUtf8) {
    // Five Greek bytes become ten UTF-8 bytes, two for each letter, and under None the single byte
    // 0xE9 also becomes two bytes.
    EXPECT_EQ(LegacyFontToUtf8(LegacyFont::Greek, "logos"),
              "\xCE\xBB\xCE\xBF\xCE\xB3\xCE\xBF\xCF\x83");
    EXPECT_EQ(LegacyFontToUtf8(LegacyFont::None, "\xE9"), "\xC3\xA9");
}

}  // namespace
}  // namespace velmora
