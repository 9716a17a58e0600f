/*
 * Tests HTRep, which rewrites marker keys in a line, in place, into on and off texts chosen by
 * output mode and character set. The fixture loads the built-in display codes for a non-bold body
 * font. Translate sets the mode, translates within a capacity, and checks that the returned count
 * equals the new length. The tests cover the loaded table, group masks per mode, toggling,
 * placeholder bytes, capacity limits, footnote marks, and adding or clearing codes.
 */
#include "display/ht_rep.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/engine_interface.h"
#include "engine/fatal.h"
#include "tests/support/header_fixture.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::TestPlatform;

class HTRepTest : public ::testing::Test {
  protected:
    // false selects the body-font codes ending in \b0; the bold test reloads the table with true.
    HTRepTest() { rep.LoadDisplayCodes(false); }

    // Installs the character set in the engine that the rep reads through ops, so later mode and
    // translation calls see it.
    void SetCharset(uint8_t charset) { testing::InstallCharset(engine, charset); }
    // The line is taken by value, so the caller's string stays as it was. The expectation ties the
    // returned count to the translated length.
    std::string Translate(int mode, std::string line, int capacity = kVerseLineCapacity) {
        rep.SetOutputMode(mode);
        int n = rep.TranslateCodes(line, capacity);
        EXPECT_EQ(n, static_cast<int>(line.size()));
        return line;
    }

    TestPlatform tp;
    // Members are built in declaration order: the platform first, then the engine on it, the
    // interface over the engine, and the rep using both.
    Engine engine{tp.platform};
    EngineInterface ops{engine};
    HTRep rep{tp.platform, ops};
};

struct ExpectedEntry {
    uint16_t group;
    const char* key;
    const char* on;
    const char* off;
};

// Entries fill from 0 upward in the order listed, each with its group, key and on and off texts.
// Every later entry is empty, and the mask starts as the rich-text group.
TEST_F(HTRepTest, DisplayCodesAreLoadedInTableOrder) {
    const ExpectedEntry expected[] = {
        {0x02, "||", "\\li360\\fi-360 ", "\\par "},
        {0x20, "||", "", ""},
        {0x20, "\\\\", "\\ul1 ", "\\ul0 "},
        {0x20, "\\_", "\\ul1 \\b1 ", "\\ul0 \\b0 "},
        {0x40, "||", "", "\\par "},
        {0x04, "||", "", ""},
        {0x04, "\\_", "", ""},
        {0x04, "\\\\", "'", "'"},
        {0x04, "\\~", "~", "~"},
        {0x04, "\\^", "^", "^"},
        {0x04, "\\n", " ", " "},
        {0x04, "\\m", "", ""},
        {0x04, "\\=", "", ""},
        {0x04, "\\+", "", ""},
        {0x04, "\\-", "", ""},
        {0x10, "[", "\\i1 ", "\\i1 "},
        {0x10, "]", "\\i0 ", "\\i0 "},
        {0x08, "\\\\", "\\cf2 ", "\\cf1 "},
        {0x08, "\\_", "\\ul1 \\cf2 ", "\\cf1 \\ul0 "},
        {0x08, "\\~", "\\f3 \\b0 ", "\\f1 \\b0 "},
        {0x08, "\\^", "\\f2 \\b0 ", "\\f1 \\b0 "},
        {0x08, "{", "\\{", "\\{"},
        {0x08, "}", "\\}", "\\}"},
        {0x08, "\\%", "\\ul1 ", " \\ul0 "},
        {0x08, "\\@", "\\i1 ", "\\i0 "},
        {0x08, "\\=", "\\f5 ", "\\f1 \\b0 "},
        {0x08, "\\-", "\\f4 ", "\\f4 "},
        {0x08, "\\+", "\\f1 \\b0 ", "\\f1 \\b0 "},
        {0x20, "\\/", "\\\\", "\\\\"},
        {0x04, "\\/", "\\", "\\"},
        {0x08, "\\/", "\\\\", "\\\\"},
    };
    const int count = static_cast<int>(std::size(expected));
    ASSERT_EQ(rep.highestUsed(), count - 1);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rep.entry(i).group, expected[i].group);
        EXPECT_EQ(rep.entry(i).key, expected[i].key);
        EXPECT_EQ(rep.entry(i).onText, expected[i].on);
        EXPECT_EQ(rep.entry(i).offText, expected[i].off);
    }
    for (int i = count; i < kCodeEntries; ++i) EXPECT_EQ(rep.entry(i).group, 0);
    EXPECT_EQ(rep.mask(), kGroupRichText);
}

TEST_F(HTRepTest, BoldDisplayFontChangesTheBodyFontCode) {
    rep.LoadDisplayCodes(true);
    // Entries 19 and 27 are the off text of "\~" and the on text of "\+". Both restore the body
    // font, and with a bold body font they end in \b1.
    EXPECT_EQ(rep.entry(19).offText, "\\f1 \\b1 ");
    EXPECT_EQ(rep.entry(27).onText, "\\f1 \\b1 ");
    EXPECT_EQ(Translate(kOutputWindow, "\\~abc\\~"), "\\f3 \\b0 abc\\f1 \\b1 ");
}

// Mode 0 gains the 0x01 bit with character sets 4 and 5 but not with 0 or 2. The other modes
// checked keep the same mask whatever the set.
TEST_F(HTRepTest, OutputModesSetTheirMasks) {
    struct Case {
        int mode;
        uint8_t charset;
        uint16_t mask;
    } cases[] = {{0, 0, 0x1A}, {0, 2, 0x1A}, {0, 4, 0x1B}, {0, 5, 0x1B},
                 {1, 0, 0x49}, {1, 4, 0x49}, {2, 0, 0x39}, {3, 0, 0x05}};
    for (const Case& c : cases) {
        SetCharset(c.charset);
        rep.SetOutputMode(c.mode);
        EXPECT_EQ(rep.mask(), c.mask) << "mode " << c.mode << " charset " << int(c.charset);
        EXPECT_EQ(rep.OutputMode(), c.mode);
    }
}

TEST_F(HTRepTest, VerseLineInWindowAndPlainForm) {
    // The blank after "\fi-360" ends the control word; the line's own blank follows.
    const std::string line = "|| 1 In the beginning||";
    EXPECT_EQ(Translate(kOutputWindow, line), "\\li360\\fi-360  1 In the beginning\\par ");
    EXPECT_EQ(Translate(kOutputPlain, line), " 1 In the beginning");
    EXPECT_EQ(Translate(kOutputRichText, line), " 1 In the beginning");
    EXPECT_EQ(Translate(kOutputTopic, line), " 1 In the beginning\\par ");
}

// Repeated keys alternate between on and off texts. The alternation restarts at the on text for
// every new line.
TEST_F(HTRepTest, ToggleStartsAfreshForEveryLine) {
    const std::string line = "\\\\a\\\\b\\\\c";
    EXPECT_EQ(Translate(kOutputWindow, line), "\\cf2 a\\cf1 b\\cf2 c");
    EXPECT_EQ(Translate(kOutputWindow, line), "\\cf2 a\\cf1 b\\cf2 c");
}

TEST_F(HTRepTest, MarkersByOutputMode) {
    struct Case {
        int mode;
        std::string in, out;
    } cases[] = {
        // A search hit.
        {kOutputRichText, "\\_word\\_", "\\ul1 \\b1 word\\ul0 \\b0 "},
        {kOutputWindow, "\\_word\\_", "\\ul1 \\cf2 word\\cf1 \\ul0 "},
        {kOutputPlain, "\\_word\\_", "word"},
        // The label of a verse with a note.
        {kOutputWindow, "\\\\3\\\\", "\\cf2 3\\cf1 "},
        {kOutputRichText, "\\\\3\\\\", "\\ul1 3\\ul0 "},
        {kOutputPlain, "\\\\3\\\\", "'3'"},
        // A backslash a person wrote, after a highlighted word.
        {kOutputWindow, "\\\\C:\\\\\\/x", "\\cf2 C:\\cf1 \\\\x"},
        {kOutputTopic, "C:\\/x", "C:\\\\x"},
        {kOutputRichText, "C:\\/x", "C:\\\\x"},
        {kOutputPlain, "C:\\/x", "C:\\x"},
        // Literal braces.
        {kOutputWindow, "{x}", "\\{x\\}"},
        {kOutputTopic, "{x}", "\\{x\\}"},
        {kOutputRichText, "{x}", "\\{x\\}"},
        {kOutputPlain, "{x}", "{x}"},
        // Translators' additions: italics except in plain text.
        {kOutputWindow, "[was]", "\\i1 was\\i0 "},
        {kOutputRichText, "[was]", "\\i1 was\\i0 "},
        {kOutputPlain, "[was]", "[was]"},
        // Underline and italics spans, fixed pitch, the version's font.
        {kOutputWindow, "\\%u\\%", "\\ul1 u \\ul0 "},
        {kOutputWindow, "\\@i\\@", "\\i1 i\\i0 "},
        {kOutputWindow, "\\-f\\+", "\\f4 f\\f1 \\b0 "},
        {kOutputWindow, "\\=1:1", "\\f5 1:1"},
        {kOutputPlain, "\\=1:1 a\\nb\\mc\\-d\\+", "1:1 a bcd"},
        {kOutputPlain, "\\~a\\~ \\^b\\^", "~a~ ^b^"},
    };
    // Each case translates afresh from the loaded table. The mode alone decides which groups
    // apply.
    for (const Case& c : cases) {
        EXPECT_EQ(Translate(c.mode, c.in), c.out) << "mode " << c.mode << " line " << c.in;
    }
}

// In character set 3, backslash keys stay as text in every mode, while "||" and braces still
// translate.
TEST_F(HTRepTest, BackslashesAreTextInCharsetThree) {
    SetCharset(3);
    for (int mode : {0, 1, 2, 3}) {
        EXPECT_EQ(Translate(mode, "a\\\\b\\_c\\\\"), "a\\\\b\\_c\\\\") << "mode " << mode;
    }
    EXPECT_EQ(Translate(kOutputWindow, "||x{y}||"), "\\li360\\fi-360 x\\{y\\}\\par ");
}

// The line holds every byte from 255 down to 2. The only free byte is therefore 1, which the rep
// must use as its placeholder and leave nowhere in the output.
TEST_F(HTRepTest, PlaceholderIsTheHighestAbsentByte) {
    std::string bytes;
    for (int v = 255; v >= 2; --v) bytes.push_back(static_cast<char>(v));
    std::string out = Translate(kOutputPlain, "||" + bytes + "||");
    // Plain text includes the glyph group, which gives character 28 back as "[".
    std::string expected = bytes;
    // In the descending run, byte 28 sits at index 255 - 28.
    expected[255 - 28] = '[';
    EXPECT_EQ(out, expected);
    EXPECT_EQ(out.find('\x01'), std::string::npos);

    // With a "||" pair among them the markers still translate.
    out = Translate(kOutputWindow, "||" + bytes + "||");
    EXPECT_EQ(out.rfind("\\li360\\fi-360 ", 0), 0u);
    EXPECT_EQ(out.substr(out.size() - 5), "\\par ");
}

// With every byte from 1 up present, no placeholder is free, so even window mode returns the line
// unchanged.
TEST_F(HTRepTest, LineUsingEveryByteIsLeftAlone) {
    std::string line = "||";
    for (int v = 255; v >= 1; --v) line.push_back(static_cast<char>(v));
    line += "||";
    EXPECT_EQ(Translate(kOutputWindow, line), line);
}

// The string holds 11 bytes including an embedded zero. Only the part before the zero is
// translated and kept.
TEST_F(HTRepTest, LineEndsAtItsFirstZeroByte) {
    std::string line("||a||\0||b||", 11);
    EXPECT_EQ(Translate(kOutputPlain, line), "a");
}

TEST_F(HTRepTest, TranslationStopsBeforeTheCapacity) {
    // "||ab||": the codes grow the line from 7 (terminator counted) to 19 and 22.
    EXPECT_EQ(Translate(kOutputWindow, "||ab||", 25), "\\li360\\fi-360 ab\\par ");
    // At 24 the closing "\par " no longer fits; at 21 neither code fits and both markers simply
    // vanish.
    EXPECT_EQ(Translate(kOutputWindow, "||ab||", 24), "\\li360\\fi-360 ab");
    EXPECT_EQ(Translate(kOutputWindow, "||ab||", 21), "ab");
    // Stopping in the key pass leaves the later keys as text.
    EXPECT_EQ(Translate(kOutputWindow, "[[[[", 9), "[[[");
    // Whatever the capacity, no internal placeholder survives.
    std::string line = "|| 1 \\\\x\\\\ {a} [b] \\_c\\_ \\~d\\~||";
    // Sweeps capacities 1 to 119 in all four modes. A 0xFF byte in the output would be a leftover
    // placeholder.
    for (int capacity = 1; capacity < 120; ++capacity) {
        for (int mode : {0, 1, 2, 3}) {
            std::string out = Translate(mode, line, capacity);
            EXPECT_EQ(out.find('\xff'), std::string::npos) << capacity << " " << mode;
            EXPECT_LT(static_cast<int>(out.size()) + 1,
                      std::max(capacity - 2, static_cast<int>(line.size()) + 2));
        }
    }
}

// A "\*" pair with no footnote code becomes brackets, wrapped in the highlight colour codes except
// in plain output. An unpaired mark still opens a bracket, and a lone "*" stays text.
TEST_F(HTRepTest, FootnotesWithoutACodeBecomeBracketedNotesInTheHighlightColour) {
    const struct {
        int mode;
        const char* line;
        const char* out;
    } cases[] = {
        {kOutputWindow, "|| 1 dark. \\*Heb. between\\*||",
         "\\li360\\fi-360  1 dark. \\cf2 [Heb. between]\\cf1 \\par "},
        {kOutputRichText, "|| 1 dark. \\*Heb. between\\*||", " 1 dark. \\cf2 [Heb. between]\\cf1 "},
        {kOutputPlain, "|| 1 dark. \\*Heb. between\\*||", " 1 dark. [Heb. between]"},
        // A search hit inside the note; the brackets are not italics.
        {kOutputWindow, "a \\*\\_b\\_ [c]\\* d",
         "a \\cf2 [\\ul1 \\cf2 b\\cf1 \\ul0  \\i1 c\\i0 ]\\cf1  d"},
        {kOutputPlain, "\\*a\\* \\*b", "[a] [b"},
        {kOutputPlain, "a \\* b*", "a [ b*"},
    };
    for (const auto& c : cases) EXPECT_EQ(Translate(c.mode, c.line), c.out) << c.line;
    // Without room for the codes the marks go from there on.
    EXPECT_EQ(Translate(kOutputWindow, "ab\\*c\\*", 19), "ab\\cf2 [c]\\cf1 ");
    EXPECT_EQ(Translate(kOutputWindow, "ab\\*c\\*", 15), "ab\\cf2 [c");
    EXPECT_EQ(Translate(kOutputWindow, "ab\\*c\\*", 14), "abc");
    // A table with a code of its own for the mark sets footnotes apart its way.
    rep.SetCodeMask(kGroupPlain);
    rep.AddCode(kFootnoteMark, "(", ")");
    EXPECT_EQ(Translate(kOutputPlain, "a \\*b\\* c"), "a (b) c");
}

TEST_F(HTRepTest, RandomLinesStayWithinTheirBounds) {
    // Lines made of marker characters and text, in every mode and character
    // set, at capacities from tiny to ample: the line never grows past the
    // capacity and no internal placeholder (255: no line here holds bytes
    // from 240 up) is left behind.
    std::mt19937 random(12345);
    // Every character used by a marker key, some text, a blank and byte 0x14.
    const std::string alphabet = "||\\\\_~^%@=+-nm[]{}ab \x14";
    for (int round = 0; round < 3000; ++round) {
        SetCharset(static_cast<uint8_t>(round % 8));
        std::string line;
        // Lines of 0 to 79 characters, capacities of 0 to 199 and all four modes, over character
        // sets 0 to 7 in turn.
        const int n = static_cast<int>(random() % 80);
        for (int i = 0; i < n; ++i) line.push_back(alphabet[random() % alphabet.size()]);
        const int capacity = static_cast<int>(random() % 200);
        const int mode = static_cast<int>(random() % 4);
        const std::string out = Translate(mode, line, capacity);
        // For example, capacity 3 gives a bound of the input length, and capacity 50 gives
        // max(length, 46).
        ASSERT_LE(out.size(), std::max<size_t>(line.size(), capacity > 4 ? capacity - 4 : 0))
            << line << " " << capacity << " " << mode;
        for (char c : out) ASSERT_LT(static_cast<uint8_t>(c), 0xF0) << line << " " << mode;
    }
}

TEST_F(HTRepTest, GreekAndHebrewRunsTakeTheirFontsGlyphs) {
    SetCharset(4);
    // Q and Y swap places in the Greek font; "[" moves to 206.
    EXPECT_EQ(Translate(kOutputWindow, "|| 1 \\~QY[\\~ [a]||"),
              "\\li360\\fi-360  1 \\f3 \\b0 YQ\xce\\f1 \\b0  \\i1 a\\i0 \\par ");
    SetCharset(5);
    // Hebrew "e" sits at the font's "[": it must not turn into italics.
    EXPECT_EQ(Translate(kOutputWindow, "\\^e\\_e\\_\\^"),
              "\\f2 \\b0 [\\ul1 \\cf2 [\\cf1 \\ul0 \\f1 \\b0 ");
    EXPECT_EQ(Translate(kOutputPlain, "\\^e\\^"), "^[^");
    // A Latin version shows its runs unchanged in a window.
    SetCharset(0);
    EXPECT_EQ(Translate(kOutputWindow, "\\~Q\\~"), "\\f3 \\b0 Q\\f1 \\b0 ");
    // Definitions use the built-in Greek font map.
    EXPECT_EQ(Translate(kOutputTopic, "\\~Q\\~"), "\\f3 \\b0 Y\\f1 \\b0 ");
}

// Clearing one group empties only its entries and leaves that group as the mask. highestUsed stays
// 30 because entry 30 belongs to another group.
TEST_F(HTRepTest, ClearCodesFreesOneGroupOrAll) {
    rep.ClearCodes(kGroupPlain);
    EXPECT_EQ(rep.mask(), kGroupPlain);
    for (int i : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 29}) EXPECT_EQ(rep.entry(i).group, 0) << i;
    EXPECT_EQ(rep.entry(4).group, kGroupTopicLayout);
    EXPECT_EQ(rep.highestUsed(), 30);
    // New codes take the lowest free entries.
    rep.AddCode("<<", "a", "b");
    EXPECT_EQ(rep.entry(5).key, "<<");
    EXPECT_EQ(rep.entry(5).group, kGroupPlain);
    rep.SetOutputMode(kOutputPlain);
    std::string line = "<<x<<";
    // After the clear, only the new plain code applies, turning the first key into "a" and the
    // second into "b".
    rep.TranslateCodes(line, kVerseLineCapacity);
    EXPECT_EQ(line, "axb");

    // Group 0 clears every entry and the mask.
    rep.ClearCodes(0);
    EXPECT_EQ(rep.highestUsed(), -1);
    EXPECT_EQ(rep.mask(), 0);
    EXPECT_TRUE(rep.entry(0).key.empty());
}

TEST_F(HTRepTest, CodeTextsAreCutToTheirCapacity) {
    rep.SetCodeMask(kGroupPlain);
    const std::string longText(40, 'x');
    rep.AddCode(longText, longText, longText);
    // Entry 31 is the first free one after the 31 built-in codes. Each over-long text is cut to
    // kCodeTextCapacity.
    const CodeEntry& e = rep.entry(31);
    EXPECT_EQ(e.key.size(), kCodeTextCapacity);
    EXPECT_EQ(e.onText.size(), kCodeTextCapacity);
    EXPECT_EQ(e.offText.size(), kCodeTextCapacity);
}

// An empty key and a full table each show a message, throw OperationAbort and request a close,
// hence two requests in all.
TEST_F(HTRepTest, BadCodesAreFatal) {
    EXPECT_THROW(rep.AddCode("", "a", "b"), OperationAbort);
    EXPECT_EQ(tp.messages.LastText(), "HTRep - null input key");
    // Distinct keys fill entries 31 through the last, so the next AddCode finds no room.
    for (int i = 31; i < kCodeEntries; ++i) rep.AddCode("k" + std::to_string(i), "", "");
    EXPECT_EQ(rep.highestUsed(), kCodeEntries - 1);
    EXPECT_THROW(rep.AddCode("one more", "", ""), OperationAbort);
    EXPECT_EQ(tp.messages.LastText(), "HTRep - Out of String Space");
    EXPECT_EQ(tp.close.requests, 2);
}

}  // namespace
}  // namespace velmora
