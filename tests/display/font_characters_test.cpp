/*
 * Checks that ToFontCharacters sends text bytes through a 256-entry map while control words,
 * escaped braces and escaped backslashes keep their bytes. It also checks which character sets
 * show through map 0.
 */
#include "display/font_characters.h"

#include <gtest/gtest.h>

#include "engine/charset_maps.h"

namespace velmora {
namespace {

TEST(FontCharacters, TextGoesThroughMap0AndSyntaxStays) {
    // The DOS-to-Windows map, as character set 0 uses it.
    const auto& map0 = DosToWindowsMap();
    std::string line =
        "\\li360\\fi-360 3 He left Jud\x91"
        "a \\{x\\} {\\i \x82}\x14\\par ";
    EXPECT_EQ(ToFontCharacters(line, map0),
              "\\li360\\fi-360 3 He left Jud\xE6"
              "a \\{x\\} {\\i \xE9}\xB6\\par ");
    std::array<uint8_t, 256> swap{};
    for (int i = 0; i < 256; ++i) swap[i] = static_cast<uint8_t>(i);
    // Remapping 'i' and backslash shows that only text changes. The control word \i1 and the
    // escaped backslash pair keep their bytes, while the plain 'i' becomes 'j'.
    swap['i'] = 'j';
    swap['\\'] = '/';
    EXPECT_EQ(ToFontCharacters("\\i1 i\\\\", swap), "\\i1 j\\\\");
}

// Among the sets checked, only 0 and 2 use map 0.
TEST(FontCharacters, WhichCharacterSets) {
    EXPECT_TRUE(ShowsThroughMap0(0));
    EXPECT_TRUE(ShowsThroughMap0(2));
    EXPECT_FALSE(ShowsThroughMap0(1));
    EXPECT_FALSE(ShowsThroughMap0(4));
    EXPECT_FALSE(ShowsThroughMap0(5));
}

}  // namespace
}  // namespace velmora
