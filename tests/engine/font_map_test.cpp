/*
 * Tests LoadFontMap, which fills CharTables (lower, upper, cls, map0, map1, keyMap) and the
 * default font name, either from a Fonts.Map file in the folder given or from built-in defaults
 * for the character set number. Lines starting with "*" are comments, "DefaultFont" names the
 * font, "SetEuropeanDefaults" loads the European tables, and each other line is a mapping of four
 * numbers. Bad lines are reported and skipped, and a second line for the same internal code is
 * fatal. The last test checks the DOS and Windows character maps, which are not exact inverses of
 * each other.
 */
#include "engine/font_map.h"

#include <gtest/gtest.h>

#include "engine/charset_maps.h"
#include "engine/fatal.h"
#include "engine/file_layer.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::TempDir;
using testing::TestPlatform;

class FontMapTest : public ::testing::Test {
  protected:
    TestPlatform tp;
    FileLayer files{tp.platform};
    FontNameTable fontNames;
    CharTables t;
    std::string font;
    TempDir tmp;

    // Fonts.Map is written only when text is given; otherwise the folder, fresh for each test, has
    // none and the defaults for charset apply. The folder is passed with a trailing slash.
    void Load(uint8_t charset, const std::string& fontsMap = "") {
        if (!fontsMap.empty()) tmp.Write("Fonts.Map", fontsMap);
        LoadFontMap(files, tmp.path() + "/", charset, t, font, fontNames);
    }
};

TEST_F(FontMapTest, MappingLineMakesALetterPair) {
    // Line "65 97 97 65" sets lower[65] = 97, upper[97] = 65, the capital and small classes,
    // map0[97] and map1[97] both to 97, and keyMap[65] = 97. The comment line changes nothing.
    Load(0, "* a comment\r\nDefaultFont DejaVu Sans\r\n65 97 97 65\r\n");
    EXPECT_EQ(font, "DejaVu Sans");
    EXPECT_EQ(fontNames.names[0], "DejaVu Sans");
    EXPECT_EQ(t.lower[65], 97);
    EXPECT_EQ(t.upper[97], 65);
    EXPECT_EQ(t.upper[65], 65);
    EXPECT_EQ(t.cls[65], kClassCapital);
    EXPECT_EQ(t.cls[97], kClassSmall);
    EXPECT_EQ(t.map0[97], 97);
    EXPECT_EQ(t.map1[97], 97);
    EXPECT_EQ(t.keyMap[65], 97);
    // Everything else keeps the reset tables: no ASCII defaults from a Fonts.Map.
    EXPECT_EQ(t.lower['B'], 'B');
    EXPECT_EQ(t.cls['5'], kClassDigit);
}

TEST_F(FontMapTest, CaseFieldCodes) {
    // Here the last field chooses the class: 0 and 995 give capital, 996 special, 997 small, 998
    // other and 999 digit. For "0 21 22 999", map0[21] = 22 and map1[22] = 21.
    Load(0, "0 10 11 0\n0 12 13 995\n0 14 15 996\n0 16 17 997\n0 18 19 998\n0 21 22 999\n");
    EXPECT_EQ(t.cls[10], kClassCapital);
    EXPECT_EQ(t.cls[12], kClassCapital);
    EXPECT_EQ(t.cls[14], kClassSpecial);
    EXPECT_EQ(t.cls[16], kClassSmall);
    EXPECT_EQ(t.cls[18], kClassOther);
    EXPECT_EQ(t.cls[21], kClassDigit);
    EXPECT_EQ(t.map0[21], 22);
    EXPECT_EQ(t.map1[22], 21);
}

TEST_F(FontMapTest, DuplicateInternalCodeIsFatalNamingTheSecondLine) {
    std::string path = tmp.path() + "/Fonts.Map";
    EXPECT_THROW(Load(0, "0 20 182 998\n* c\n0 20 183 998\n"), OperationAbort);
    EXPECT_EQ(tp.messages.LastText(),
              "Duplicate Font Mapping at line 3 for Internal Code 20 for File " + path);
    EXPECT_EQ(files.OpenCount(), 0u);
}

TEST_F(FontMapTest, UnreadableOrOutOfRangeEntriesAreReportedAndSkipped) {
    // The first three lines fail ("2x" is no number, 300 is out of range, the third has three
    // fields), and each is shown. The fourth is still applied.
    Load(0, "0 2x 5 998\n0 300 5 998\n0 40 41\n0 50 51 998\n");
    ASSERT_EQ(tp.messages.shown.size(), 3u);
    EXPECT_EQ(tp.messages.shown[0].text, "Invalid Font Entry *0 2x 5 998");
    EXPECT_EQ(t.map0[50], 51);
}

TEST_F(FontMapTest, SetEuropeanDefaults) {
    // The font name set in advance survives, since SetEuropeanDefaults sets no font.
    fontNames.names[0] = "DejaVu Serif";
    Load(0, "SetEuropeanDefaults\n");
    EXPECT_EQ(font, "DejaVu Serif");
    EXPECT_EQ(t.lower['Q'], 'q');
    EXPECT_EQ(t.map0[20], 182);
    EXPECT_EQ(t.cls[20], kClassOther);
}

TEST_F(FontMapTest, GreekDefaults) {
    // Character set 4 with no Fonts.Map gives the Greek font and tables, including a swap of 'Y'
    // and 'Q' in the maps.
    Load(4);
    EXPECT_EQ(font, "ZURovi");
    EXPECT_EQ(t.map0[81], 89);
    EXPECT_EQ(t.map1[89], 81);
    EXPECT_EQ(t.map0['Y'], 'Q');
    EXPECT_EQ(t.map1['Q'], 'Y');
    EXPECT_EQ(t.map0[20], 182);
    EXPECT_EQ(t.lower['A'], 'a');
}

TEST_F(FontMapTest, HebrewDefaults) {
    // Character set 5 makes code 75 a small letter without a capital: its lower entry stays 75.
    Load(5);
    EXPECT_EQ(font, "VUDeva");
    EXPECT_EQ(t.cls[75], kClassSmall);
    EXPECT_EQ(t.lower[75], 75);
    EXPECT_EQ(t.map0[85], 35);
    EXPECT_EQ(t.map1[35], 85);
    EXPECT_EQ(t.map0[34], 185);
}

TEST_F(FontMapTest, CyrillicDefaults) {
    // Character set 2 gives Cyrillic pairs only; 'a' keeps its reset entry.
    Load(2);
    EXPECT_EQ(font, "Natasha");
    EXPECT_EQ(t.upper[57], 172);
    EXPECT_EQ(t.lower[92], 48);
    EXPECT_EQ(t.cls[96], kClassSmall);
    EXPECT_EQ(t.lower['a'], 'a');  // no ASCII defaults
}

TEST_F(FontMapTest, CharacterSetOneKeepsIdentityMaps) {
    // Character set 1 classes letters as other and leaves lower as identity, but still maps 20 to
    // 182.
    Load(1);
    EXPECT_EQ(t.cls['A'], kClassOther);
    EXPECT_EQ(t.cls['a'], kClassOther);
    EXPECT_EQ(t.cls['7'], kClassDigit);
    EXPECT_EQ(t.map0[20], 182);
    EXPECT_EQ(t.lower['A'], 'A');
}

TEST_F(FontMapTest, LatinDefaultsUseTheDosMaps) {
    Load(0);
    EXPECT_EQ(t.map0[130], 233);  // é
    EXPECT_EQ(t.map1[233], 130);
    EXPECT_EQ(t.lower[144], 130);  // É -> é
    EXPECT_EQ(t.upper[130], 144);
    EXPECT_EQ(t.cls[144], kClassCapital);
    EXPECT_EQ(t.cls[164], kClassSmall);  // ñ
    EXPECT_EQ(t.lower[165], 164);
    EXPECT_EQ(t.cls[225], kClassSmall);
}

TEST(CharsetMaps, DosAndWindowsMaps) {
    // DosToWindows sends both 166 and 170 to 170, and WindowsToDos sends 170 back to 166, so a
    // round trip does not return DOS 170. DosToWindows also sends 161 to 237.
    EXPECT_EQ(DosToWindowsMap()[20], 182);
    EXPECT_EQ(DosToWindowsMap()[166], 170);
    EXPECT_EQ(DosToWindowsMap()[170], 170);
    EXPECT_EQ(DosToWindowsMap()[225], 223);
    EXPECT_EQ(DosToWindowsMap()[255], 160);
    EXPECT_EQ(DosToWindowsMap()[200], 200);
    EXPECT_EQ(WindowsToDosMap()[20], 20);
    EXPECT_EQ(WindowsToDosMap()[182], 20);
    EXPECT_EQ(WindowsToDosMap()[170], 166);
    EXPECT_EQ(WindowsToDosMap()[166], 166);
    EXPECT_EQ(WindowsToDosMap()[241], 164);
    EXPECT_EQ(DosToWindows("Espa\xA4"
                           "a"),
              "Espa\xF1"
              "a");
    // The inverted exclamation mark goes both ways.
    EXPECT_EQ(WindowsToDosMap()[161], 173);
    EXPECT_EQ(DosToWindowsMap()[173], 161);
    EXPECT_EQ(DosToWindowsMap()[161], 237);
}

}  // namespace
}  // namespace velmora
