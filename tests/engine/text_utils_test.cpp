/*
 * Checks the engine's text helpers, mostly one routine per test: tokens, character sets,
 * translation, blank handling, whole-text integers, path pieces, case tables, soundex codes and
 * StrongsKind. Routines given a TestPlatform report bad arguments through it. For those, the tests
 * expect an OperationAbort throw and the exact message left in tp.messages. Case and soundex
 * routines read a CharTables value, so the same word can give different results under ASCII
 * defaults, a character set's defaults, or Reset alone.
 */
#include "engine/text_utils.h"

#include <gtest/gtest.h>

#include "engine/case_routines.h"
#include "engine/fatal.h"
#include "engine/font_map.h"
#include "engine/soundex.h"
#include "engine/strongs_kind.h"
#include "platform/path_util.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::TestPlatform;

// Applies the ASCII defaults after Reset; later tests also use tables left at Reset alone, or
// given a character set's defaults.
CharTables AsciiTables() {
    CharTables t;
    t.Reset();
    t.AsciiDefaults();
    return t;
}

// Tokens break at blanks and line ends but not at tabs, so x\ty stays one token. A quote opens a
// token that runs to the next quote or the end of the text. Text right after a closing quote
// starts a new token: in "ab"cd token 2 is cd. Asking past the last token gives an empty string.
TEST(TokenTest, SplitsAtBlanksAndLineEndsAndHonoursQuotes) {
    TestPlatform tp;
    struct Case {
        const char* text;
        int n;
        const char* expected;
    } cases[] = {
        {"a \"b c\" d", 1, "a"},
        {"a \"b c\" d", 2, "b c"},
        {"a \"b c\" d", 3, "d"},
        {"a \"b c\" d", 4, ""},
        {"  gen   3 ", 1, "gen"},
        {"  gen   3 ", 2, "3"},
        {"one\r\ntwo", 2, "two"},
        {"x\ty z", 1, "x\ty"},
        {"\"open to end", 1, "open to end"},
        {"\"ab\"cd", 2, "cd"},
        {"\"\" x", 1, ""},
        {"\"\" x", 2, "x"},
        {"", 1, ""},
        {"   ", 1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Token(tp.platform, c.text, c.n), c.expected) << c.text << " #" << c.n;
    }
}

TEST(TokenTest, TokenNumberBelowOneIsFatal) {
    TestPlatform tp;
    EXPECT_THROW(Token(tp.platform, "a b", 0), OperationAbort);
    EXPECT_EQ(tp.messages.LastText(), "Token - Tokenid < 1");
}

// Only the first 255 characters are read. 254 a's and a blank fill them, so bc falls outside and
// token 2 is empty. With a blank at index 250, token 2 is the three a's from index 251 to 253.
TEST(TokenTest, LooksOnlyAtTheFirst255Characters) {
    TestPlatform tp;
    std::string text(254, 'a');
    text += " bc";
    EXPECT_EQ(Token(tp.platform, text, 2), "");
    text[250] = ' ';
    EXPECT_EQ(Token(tp.platform, text, 2), "aaa");
}

// Gives the 1-based position of the first character not in the set, or 0 when every character is
// in it, as with empty text.
TEST(VerifyTest, FirstCharacterOutsideTheSet) {
    EXPECT_EQ(Verify("3:16", "0123456789:-"), 0);
    EXPECT_EQ(Verify("Gen", "0123456789:-"), 1);
    EXPECT_EQ(Verify("12a", "0123456789"), 3);
    EXPECT_EQ(Verify("", "abc"), 0);
}

// Each character found in the from set is replaced by the to character at the same position.
// Because a repeats in "aab", its first position wins, so a becomes x, not y.
TEST(TranslateTest, ReplacesByPositionFirstOccurrenceWins) {
    TestPlatform tp;
    EXPECT_EQ(Translate(tp.platform, "gen 3.16", ".:#", "   "), "gen 3 16");
    EXPECT_EQ(Translate(tp.platform, "abca", "aab", "xyz"), "xzcx");
    EXPECT_EQ(Translate(tp.platform, "unchanged", "", ""), "unchanged");
}

TEST(TranslateTest, DifferentLengthsAreFatal) {
    TestPlatform tp;
    EXPECT_THROW(Translate(tp.platform, "abc", "ab", "x"), OperationAbort);
    EXPECT_EQ(tp.messages.LastText(), "Invalid Translate Lengths *ab**x*");
}

TEST(StringRoutinesTest, RemoveReverseTrim) {
    EXPECT_EQ(RemoveChars("a,b;c d", ",; "), "abcd");
    EXPECT_EQ(RemoveChars("", "x"), "");
    EXPECT_EQ(Reverse("abc"), "cba");
    EXPECT_EQ(Reverse(""), "");
    EXPECT_EQ(TrimBlanks("  gen 3  "), "gen 3");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(SqueezeBlanks("  gen   3 :  16 "), "gen 3 : 16");
    EXPECT_EQ(SqueezeBlanks(""), "");
}

// The whole text must be an optional sign and digits within int32. A leading blank, a trailing
// letter or 2147483648 fail, and IntegerValue gives 0 for any text that ParseInteger rejects.
TEST(NumberTest, ParseIntegerReadsTheWholeText) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    } cases[] = {
        {"42", true, 42},
        {"-7", true, -7},
        {"+3", true, 3},
        {"007", true, 7},
        {"", false, 0},
        {"-", false, 0},
        {"3a", false, 0},
        {" 3", false, 0},
        {"2147483647", true, 2147483647},
        {"2147483648", false, 0},
        {"-2147483648", true, INT32_MIN},
        {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        int32_t v = 0;
        EXPECT_EQ(ParseInteger(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
        EXPECT_EQ(IntegerValue(c.text), c.ok ? c.value : 0) << c.text;
    }
    EXPECT_TRUE(AllDigits("0123"));
    EXPECT_FALSE(AllDigits(""));
    EXPECT_FALSE(AllDigits("12:3"));
}

// PathBaseName drops trailing slashes, the directory and an extension, and a dot in the directory
// part is not taken as an extension. FiveDigitNumber pads to five digits but does not cut a longer
// number.
TEST(PathTest, BaseNameDirectoryAndFiveDigits) {
    EXPECT_EQ(PathBaseName("/data/kjv/"), "kjv");
    EXPECT_EQ(PathBaseName("/data/Notes.map"), "Notes");
    EXPECT_EQ(PathBaseName("verse.lst"), "verse");
    EXPECT_EQ(PathBaseName("/a.b/c"), "c");
    EXPECT_EQ(PathBaseName(""), "");
    EXPECT_EQ(PathBaseName("/data/kjv//"), "kjv");
    EXPECT_EQ(DirName("/data/kjv/text.dat"), "/data/kjv");
    EXPECT_EQ(WithoutTrailingSlash("/data/kjv/"), "/data/kjv");
    EXPECT_EQ(DirName("text.dat"), "");
    EXPECT_EQ(FiveDigitNumber(42), "00042");
    EXPECT_EQ(FiveDigitNumber(0), "00000");
    EXPECT_EQ(FiveDigitNumber(123456), "123456");
}

TEST(CaseRoutinesTest, AsciiTables) {
    CharTables t = AsciiTables();
    EXPECT_EQ(LowerString(t, "Genesis 1:1"), "genesis 1:1");
    EXPECT_EQ(UpperString(t, "Genesis 1:1"), "GENESIS 1:1");
    EXPECT_EQ(ToLower(t, 'Q'), 'q');
    EXPECT_EQ(ToUpper(t, 'q'), 'Q');
    EXPECT_TRUE(IsSmallLetter(t, 'a'));
    EXPECT_FALSE(IsSmallLetter(t, 'A'));
    EXPECT_FALSE(IsSmallLetter(t, '1'));
    EXPECT_FALSE(IsSmallLetter(t, 200));  // no capital: not a small letter by this test
    // LowerString keeps at most 255 characters.
    EXPECT_EQ(LowerString(t, std::string(300, 'A')).size(), 255u);
}

TEST(CaseRoutinesTest, FollowTheVersionsOwnLetters) {
    // A Cyrillic version lowers its own pairs only: 57 is the small letter of 172.
    CharTables cyr;
    cyr.Reset();
    std::string font;
    ApplyCharsetDefaults(2, cyr, font);
    EXPECT_EQ(ToUpper(cyr, 57), 172);
    EXPECT_EQ(ToLower(cyr, 172), 57);
    EXPECT_TRUE(IsSmallLetter(cyr, 57));
    // A version of character set 1 has no letters at all.
    CharTables none;
    none.Reset();
    ApplyCharsetDefaults(1, none, font);
    EXPECT_EQ(LowerString(none, "ABC"), "ABC");
    EXPECT_FALSE(IsSmallLetter(none, 'a'));
}

TEST(CaseRoutinesTest, MapStringPassesEveryByte) {
    CharTables t;
    t.Reset();
    t.map1['Q'] = 'Y';
    t.map1['Y'] = 'Q';
    EXPECT_EQ(MapString(t.map1, "QYZ"), "YQZ");
}

// The cases pin the code's layout: the first letter's alphabet position times 512, then up to
// three group digits weighted 64, 8 and 1. Leading non-letters are skipped, a text with no letter
// gives 0, and a letter in the same group as the one before it, the first letter included, adds
// nothing.
TEST(SoundexTest, Codes) {
    CharTables t = AsciiTables();
    struct Case {
        const char* word;
        uint16_t code;
    } cases[] = {
        {"Robert", 18 * 512 + 1 * 64 + 6 * 8 + 3},
        {"Rupert", 9331},
        {"a", 512},
        {"", 0},
        {"1234", 0},
        {"--Lord", 12 * 512 + 6 * 64 + 3 * 8},
        {"Ashcraft", 1 * 512 + 2 * 64 + 2 * 8 + 6},  // the h between s and c separates them
        {"Tymczak", 20 * 512 + 5 * 64 + 2 * 8 + 2},
        {"Pfister", 16 * 512 + 2 * 64 + 3 * 8 + 6},  // f repeats p's group
        {"Lee", 12 * 512},
        {"bb", 2 * 512},
        {"ab2c", 1 * 512 + 1 * 64},  // the digit is ignored, and c repeats it
    };
    for (const Case& c : cases) EXPECT_EQ(Soundex(t, c.word), c.code) << c.word;
    EXPECT_EQ(Soundex(t, "Robert"), Soundex(t, "Rupert"));
}

// Soundex lowers the first letter through the tables. With Reset alone, R is not lowered and the
// code is 0, while robert gives Robert's ASCII code 9331.
TEST(SoundexTest, FirstLetterThatDoesNotLowerGivesZero) {
    // Without ASCII case maps "R" stays below "a".
    CharTables none;
    none.Reset();
    EXPECT_EQ(Soundex(none, "Robert"), 0);
    EXPECT_EQ(Soundex(none, "robert"), 9331);
}

// In these cases digits with a leading zero are Hebrew up to 8853. Digits without one are Greek
// below 6000 and Hebrew from 6000 to 8853. 2717, 3203 to 3302, signs, letters and empty text are
// invalid.
TEST(StrongsKindTest, GreekHebrewInvalid) {
    struct Case {
        const char* text;
        int kind;
    } cases[] = {
        {"0430", kStrongsHebrew},   {"6000", kStrongsHebrew},  {"430", kStrongsGreek},
        {"2717", kStrongsInvalid},  {"8854", kStrongsInvalid}, {"8853", kStrongsHebrew},
        {"5999", kStrongsGreek},    {"3203", kStrongsInvalid}, {"3302", kStrongsInvalid},
        {"3202", kStrongsGreek},    {"3303", kStrongsGreek},   {"0", kStrongsHebrew},
        {"000", kStrongsHebrew},    {"1", kStrongsGreek},      {"abc", kStrongsInvalid},
        {"", kStrongsInvalid},      {"-5", kStrongsInvalid},   {"-0", kStrongsInvalid},
        {"08854", kStrongsInvalid}, {"12x", kStrongsInvalid},
    };
    for (const Case& c : cases) EXPECT_EQ(StrongsKind(c.text), c.kind) << c.text;
}

}  // namespace
}  // namespace velmora
