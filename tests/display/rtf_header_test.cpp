/*
 * Tests the RTF header that BuildRtfHeader produces: a colour table, a font table and the opening
 * paragraph codes. RtfColourEntry and RtfFontEntry build single table entries from a colour value
 * or from font metrics. BuildRtfHeader combines them with RtfHeaderSettings, the engine's listed
 * font names and the installed version's charset and font name. Both a single font entry and the
 * whole header are cut at fixed capacities.
 */
#include "display/rtf_header.h"

#include <gtest/gtest.h>

#include "engine/engine_interface.h"
#include "tests/support/fixed_font_metrics.h"
#include "tests/support/header_fixture.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::FixedFontMetrics;
using testing::TestPlatform;

TEST(RtfColourEntryTest, RedIsTheLowByte) {
    // Red is the low byte: 0x00C08040 gives red 0x40 = 64, green 0x80 = 128 and blue 0xC0 = 192.
    EXPECT_EQ(RtfColourEntry(0x00C08040), "\\red64\\green128\\blue192;");
    EXPECT_EQ(RtfColourEntry(0), "\\red0\\green0\\blue0;");
}

TEST(RtfFontEntryTest, FamilyCharsetAndPitchFromTheMetrics) {
    struct Case {
        // In these cases the high nibble picks the family (1 roman through 5 decor, any other
        // value nil), and the low bits give the \fprq value: 0x21 gives swiss with prq1, and 0x71
        // gives nil with prq1.
        uint8_t pitchAndFamily, charSet;
        const char* entry;
    } cases[] = {
        {0x16, 0, "\\froman\\fcharset0\\fprq2 F"},  // TrueType wins over variable pitch
        {0x21, 0, "\\fswiss\\fcharset0\\fprq1 F"},
        {0x30, 0, "\\fmodern\\fcharset0\\fprq0 F"},
        {0x42, 161, "\\fscript\\fcharset161\\fprq2 F"},
        {0x5D, 2, "\\fdecor\\fcharset2\\fprq0 F"},  // a device font first
        {0x00, 177, "\\fnil\\fcharset177\\fprq0 F"},
        {0x71, 0, "\\fnil\\fcharset0\\fprq1 F"},
    };
    for (const Case& c : cases) {
        FixedFontMetrics metrics;
        metrics.Add("F", c.pitchAndFamily, c.charSet);
        // The message prints the pitch byte as a number, so the failing case can be told apart
        // from the others.
        EXPECT_EQ(RtfFontEntry(metrics, "F"), c.entry) << int(c.pitchAndFamily);
    }
}

TEST(RtfFontEntryTest, UnknownFontIsABlankAndTheName) {
    FixedFontMetrics metrics;
    // A font the metrics don't know gets no family keywords, only a blank before its name, and the
    // metrics are asked exactly once.
    EXPECT_EQ(RtfFontEntry(metrics, "Nowhere Sans"), " Nowhere Sans");
    ASSERT_EQ(metrics.asked.size(), 1u);
    EXPECT_EQ(metrics.asked[0], "Nowhere Sans");
}

TEST(RtfFontEntryTest, EntryIsCutAtSixtyFourCharacters) {
    FixedFontMetrics metrics;
    const std::string name(70, 'n');
    metrics.Add(name, 0x12, 0);
    std::string entry = RtfFontEntry(metrics, name);
    // The 70-character name pushes the entry past kRtfFontEntryCapacity, so the entry is cut, but
    // it still begins with its family keywords.
    EXPECT_EQ(entry.size(), kRtfFontEntryCapacity);
    EXPECT_EQ(entry.rfind("\\froman\\fcharset0\\fprq2 nnn", 0), 0u);
}

class RtfHeaderTest : public ::testing::Test {
  protected:
    // The metrics know only Fixed, VUDeva and ZURovi. Listed fonts 5 and 4 become \f2 and \f3 in a
    // Latin header, and Body gets no family keywords.
    RtfHeaderTest() {
        settings.bodyFontName = "Body";
        settings.fixedFontName = "Fixed";
        settings.defaultFontName = "Default";
        settings.sizePoints = 12;
        metrics.Add("Fixed", 0x31, 0);
        metrics.Add("VUDeva", 0x52, 2);
        metrics.Add("ZURovi", 0x52, 2);
        ops.SetListedFontName(4, "ZURovi");
        ops.SetListedFontName(5, "VUDeva");
    }
    // Installs the charset and the version's font name on the engine; the header depends on both,
    // so this must run before BuildRtfHeader.
    void UseVersion(uint8_t charset, const std::string& fontName) {
        testing::InstallCharset(engine, charset);
        testing::SetVersionFontName(engine, fontName);
    }

    TestPlatform tp;
    // Members initialise in declaration order, so tp exists before engine uses its platform, and
    // engine exists before ops wraps it.
    Engine engine{tp.platform};
    EngineInterface ops{engine};
    FixedFontMetrics metrics;
    RtfHeaderSettings settings;
};

TEST_F(RtfHeaderTest, LatinVersionHasFourFonts) {
    UseVersion(0, "");
    // With the default settings, the colour table holds black and then green. Twelve points
    // appears as \fs24, because \fs counts half-points.
    EXPECT_EQ(BuildRtfHeader(ops, metrics, settings),
              "{\\rtf\\ansi {\\colortbl;\\red0\\green0\\blue0;\\red0\\green128\\blue0;}\r\n"
              "{\\fonttbl {\\f1 Body;}{\\f2\\fdecor\\fcharset2\\fprq2 VUDeva;}"
              "{\\f3\\fdecor\\fcharset2\\fprq2 ZURovi;}{\\f4\\fmodern\\fcharset0\\fprq1 Fixed;}}"
              "\\pard\\plain\\f1\\fs24\\cf1\\b0 ");
}

TEST_F(RtfHeaderTest, ColoursSizeAndBold) {
    settings.textColour = 0x0000FF;
    settings.highlightColour = 0xFF0000;
    settings.sizePoints = 9;
    settings.bold = true;
    // The text colour is the first table entry and the highlight the second; 9 points becomes
    // \fs18, and bold becomes \b1.
    std::string h = BuildRtfHeader(ops, metrics, settings);
    EXPECT_EQ(
        h.rfind("{\\rtf\\ansi {\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n",
                0),
        0u);
    const std::string tail = ";}}\\pard\\plain\\f1\\fs18\\cf1\\b1 ";
    EXPECT_EQ(h.substr(h.size() - tail.size()), tail);
}

TEST_F(RtfHeaderTest, VersionsWithAScriptOfTheirOwnHaveFiveFonts) {
    // Only charsets 2, 6 and 7 add a fifth font, named by the version.
    for (uint8_t charset : {2, 6, 7}) {
        UseVersion(charset, "Own" + std::to_string(charset));
        std::string h = BuildRtfHeader(ops, metrics, settings);
        EXPECT_NE(h.find("{\\f5 Own" + std::to_string(charset) + ";}}"), std::string::npos) << h;
    }
    for (uint8_t charset : {0, 1, 3, 4, 5}) {
        UseVersion(charset, "Own");
        EXPECT_EQ(BuildRtfHeader(ops, metrics, settings).find("\\f5"), std::string::npos)
            << int(charset);
    }
}

TEST_F(RtfHeaderTest, ScriptFontsComeFromVersionTableOrDefault) {
    // A Greek version naming its own font uses it for \f3.
    UseVersion(4, "MyGreek");
    // A Greek version's own font replaces ZURovi as \f3, and \f2 stays unchanged.
    std::string h = BuildRtfHeader(ops, metrics, settings);
    EXPECT_NE(h.find("{\\f3 MyGreek;}"), std::string::npos) << h;
    EXPECT_NE(h.find("{\\f2\\fdecor\\fcharset2\\fprq2 VUDeva;}"), std::string::npos) << h;
    // Without a font table entry the Hebrew runs keep the legacy font their
    // glyphs were rewritten for.
    ops.SetListedFontName(5, "");
    UseVersion(0, "Ignored");
    h = BuildRtfHeader(ops, metrics, settings);
    EXPECT_NE(h.find("{\\f2\\fdecor\\fcharset2\\fprq2 VUDeva;}"), std::string::npos) << h;
    // A Cyrillic version without a font of its own takes the table's, then the default.
    UseVersion(2, "");
    // A Cyrillic version with no font of its own takes listed font 2 when that is set, and
    // otherwise the default font.
    EXPECT_NE(BuildRtfHeader(ops, metrics, settings).find("{\\f5 Default;}"), std::string::npos);
    ops.SetListedFontName(2, "Natasha");
    EXPECT_NE(BuildRtfHeader(ops, metrics, settings).find("{\\f5 Natasha;}"), std::string::npos);
}

TEST_F(RtfHeaderTest, HeaderIsCutAt512Characters) {
    settings.bodyFontName = std::string(600, 'b');
    // A 600-character body font name makes the header longer than kRtfHeaderCapacity, so it is cut
    // to exactly that length.
    EXPECT_EQ(BuildRtfHeader(ops, metrics, settings).size(), kRtfHeaderCapacity);
}

}  // namespace
}  // namespace velmora
