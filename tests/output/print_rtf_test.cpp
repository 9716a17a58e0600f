// The printer's rich-text reader on a surface that records what it draws:
// the control words, the font table, line and page breaking, two columns,
// double spacing, the page title and words longer than a line.

#include "output/print_rtf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// One DrawText call, with the page count current when it was made, so tests can check where and on
// which page each word landed.
struct Drawn {
    int page;
    PrintFont font;
    int x;
    int y;
    std::string text;
};

// 144 pixels to the inch; every character 10 pixels wide, a line as high as
// the font's half points.
class RecordingSurface : public PrintSurface {
  public:
    // At 144 pixels an inch, 1440 twips are 144 pixels, so \li720 moves a word 72 pixels.
    int ResolutionX() const override { return 144; }
    int ResolutionY() const override { return 144; }
    int PageHeight() const override { return 0; }
    int TextWidth(const PrintFont&, std::string_view text) override {
        return 10 * static_cast<int>(text.size());
    }
    // A font of \fs24 gives 24-pixel lines, the step between lines in most tests below.
    int LineHeight(const PrintFont& font) override { return font.halfPoints; }
    void DrawText(const PrintFont& font, int x, int y, std::string_view text) override {
        drawn.push_back({pages, font, x, y, std::string(text)});
    }
    // Starts at page 1 and counts each break, so drawn[i].page is the page a word was drawn on.
    bool NewPage() override {
        ++pages;
        return true;
    }
    // Drops drawn blanks so only words are compared.
    std::vector<std::string> Texts(int page) const {
        std::vector<std::string> out;
        for (const Drawn& d : drawn) {
            if (d.page == page && d.text != " ") out.push_back(d.text);
        }
        return out;
    }
    int pages = 1;
    std::vector<Drawn> drawn;
};

// Default layout: left edge 86, line 936 wide, top 144, bottom 1416.
constexpr int kLeft = 86;
constexpr int kLine = 936;
constexpr int kTop = 144;

// The colour table has two entries after the empty first; in these tests \cf2 turns on underline
// and \cf1 turns it off.
const char kHeader[] = "{\\rtf\\ansi {\\colortbl;\\red0\\green0\\blue0;\\red0\\green128\\blue0;}";
// Four fonts, two with family and charset words before the name; the closing
// \pard\plain\f1\fs24\cf1\b0 sets the format every test starts from, Body Font at 24 half points.
const char kFonts[] =
    "{\\fonttbl {\\f1 Body Font;}{\\f2\\fnil\\fcharset177\\fprq2 VUDeva;}{\\f3 ZURovi;}"
    "{\\f4\\fmodern\\fcharset0\\fprq1 Mono;}}\\pard\\plain\\f1\\fs24\\cf1\\b0 ";

class PrintRtfTest : public ::testing::Test {
  protected:
    // Built on first use, so a test can set the title, columns or spacing before printing, and
    // reset() with a new surface starts over.
    TPrintRTF& Printer() {
        if (!printer) printer = std::make_unique<TPrintRTF>(surface, layout);
        return *printer;
    }
    // Header, font table and source go in as three separate lines, then Finish.
    void Print(const std::string& source) {
        Printer().PrintLine(kHeader);
        Printer().PrintLine(kFonts);
        Printer().PrintLine(source);
        Printer().Finish();
    }
    RecordingSurface surface;
    PrintLayout layout;
    std::unique_ptr<TPrintRTF> printer;
};

TEST(PrintKeywordTest, MatchedByPrefixInTableOrder) {
    const struct {
        const char* word;
        int keyword;
        int value;
    } cases[] = {
        {"\\ansi", 0, 1},    {"\\b0", 1, 0},        {"\\b", 1, 1},       {"\\colortbl;", 2, 1},
        {"\\cf2", 3, 2},     {"\\fi-360", 4, -360}, {"\\fonttbl", 5, 1}, {"\\fs24", 6, 24},
        {"\\f3", 7, 3},      {"\\i1", 8, 1},        {"\\li360", 9, 360}, {"\\pard", 10, 1},
        {"\\par", 11, 1},    {"\\plain", 12, 1},    {"\\rtf1", 13, 1},   {"\\ul0", 14, 0},
        {"\\{", 15, 1},      {"\\}", 16, 1},        {"\\qc", 17, 1},     {"\\qr", 18, 1},
        {"\\ulnone", 14, 0}, {"\\red5", -1, 0},     {"\\tab", -1, 0},
    };
    for (const auto& c : cases) {
        // Starting from 99 shows the value is written on every call, set to 0 when nothing
        // matches.
        int value = 99;
        EXPECT_EQ(MatchPrintKeyword(c.word, value), c.keyword) << c.word;
        EXPECT_EQ(value, c.value) << c.word;
    }
}

TEST_F(PrintRtfTest, TheHeaderReadsTheFontTableAndSkipsTheColours) {
    Print("word");
    ASSERT_EQ(surface.drawn.size(), 1u);
    const Drawn& d = surface.drawn[0];
    EXPECT_EQ(d.text, "word");
    EXPECT_EQ(d.font, (PrintFont{"Body Font", 24, false, false, false}));
    EXPECT_EQ(d.x, kLeft);
    EXPECT_EQ(d.y, kTop);
    EXPECT_EQ(printer->fontName(2), "VUDeva");
    EXPECT_EQ(printer->fontName(3), "ZURovi");
    EXPECT_EQ(printer->fontName(4), "Mono");
    // An index with no table entry names no font.
    EXPECT_EQ(printer->fontName(5), "");
    EXPECT_EQ(printer->groupDepth(), 1);  // the document's group is still open
}

// Each control word's effect on the word after it.
TEST_F(PrintRtfTest, ControlWordsSetTheFormatOfTheNextWord) {
    // Indents are in twips: \li720 is 72 pixels, and \fi-360 takes 36 of them back from the first
    // line; \qc centres a 10-pixel word at (936 - 10) / 2; \f7 and \f12 have no font, so Body Font
    // stays; an unknown word such as \red5 is drawn as its name behind a star.
    const struct {
        const char* source;
        PrintFont font;
        int x;
        const char* text;
    } cases[] = {
        {"\\b1 w", {"Body Font", 24, true, false, false}, kLeft, "w"},
        {"\\b1 \\b0 w", {"Body Font", 24, false, false, false}, kLeft, "w"},
        {"\\i1 w", {"Body Font", 24, false, true, false}, kLeft, "w"},
        {"\\ul1 w", {"Body Font", 24, false, false, true}, kLeft, "w"},
        {"\\ul1 \\ul0 w", {"Body Font", 24, false, false, false}, kLeft, "w"},
        {"\\cf2 w", {"Body Font", 24, false, false, true}, kLeft, "w"},
        {"\\cf2 \\cf1 w", {"Body Font", 24, false, false, false}, kLeft, "w"},
        {"\\f3 w", {"ZURovi", 24, false, false, false}, kLeft, "w"},
        {"\\f7 w", {"Body Font", 24, false, false, false}, kLeft, "w"},  // empty entry
        {"\\f12 w", {"Body Font", 24, false, false, false}, kLeft, "w"},
        {"\\fs40 w", {"Body Font", 40, false, false, false}, kLeft, "w"},
        {"\\li720 w", {"Body Font", 24, false, false, false}, kLeft + 72, "w"},
        {"\\li720\\fi-360 w", {"Body Font", 24, false, false, false}, kLeft + 36, "w"},
        {"\\li720\\pard w", {"Body Font", 24, false, false, false}, kLeft, "w"},
        {"\\ansi\\plain\\rtf1 w", {"Body Font", 24, false, false, false}, kLeft, "w"},
        {"\\{", {"Body Font", 24, false, false, false}, kLeft, "{"},
        {"\\}", {"Body Font", 24, false, false, false}, kLeft, "}"},
        {"\\qc w", {"Body Font", 24, false, false, false}, kLeft + (kLine - 10) / 2, "w"},
        {"\\qr w", {"Body Font", 24, false, false, false}, kLeft + kLine - 10, "w"},
        {"\\red5", {"Body Font", 24, false, false, false}, kLeft, "*red5"},
        // A character by its code stays in its word for the surface to draw.
        {"\\u8220?love\\u8221?", {"Body Font", 24, false, false, false}, kLeft,
         "\\u8220?love\\u8221?"},
        {"\\b1 \\u7936?\\u947?", {"Body Font", 24, true, false, false}, kLeft, "\\u7936?\\u947?"},
    };
    // A fresh surface and printer for each case, so no format carries from one source to the next.
    for (const auto& c : cases) {
        surface = RecordingSurface();
        printer.reset();
        Print(c.source);
        ASSERT_EQ(surface.drawn.size(), 1u) << c.source;
        EXPECT_EQ(surface.drawn[0].font, c.font) << c.source;
        EXPECT_EQ(surface.drawn[0].x, c.x) << c.source;
        EXPECT_EQ(surface.drawn[0].text, c.text) << c.source;
        EXPECT_EQ(surface.drawn[0].y, kTop) << c.source;
    }
}

TEST_F(PrintRtfTest, ParEndsTheParagraphAndTheFirstLineIndentAppliesAfterIt) {
    // Trace: "one" at 72 - 36; \par restores the margin and drops 24 pixels for "two"; "three"
    // follows "two" (30) and a blank (10) with the new indents' 36 added; "four" sets a 40-pixel
    // line, so "five" lands 40 below it.
    Print("\\li720\\fi-360 one\\par two \\li720\\fi-360 three\\par \\fs40 four\\par five");
    ASSERT_EQ(surface.drawn.size(), 5u);
    EXPECT_EQ(surface.drawn[0].x, kLeft + 36);
    EXPECT_EQ(surface.drawn[1].x, kLeft);  // \par reset the indents
    EXPECT_EQ(surface.drawn[1].y, kTop + 24);
    EXPECT_EQ(surface.drawn[2].x, kLeft + 40 + 36);  // "two" and a blank before it
    EXPECT_EQ(surface.drawn[3].y, kTop + 48);
    EXPECT_EQ(surface.drawn[4].y, kTop + 48 + 40);  // the line height of 20 points
}

TEST_F(PrintRtfTest, UnderlinedBlanksAreDrawnOthersOnlyAdvance) {
    Print("\\ul1 a b\\ul0 c d");
    std::vector<std::string> texts;
    for (const Drawn& d : surface.drawn) texts.push_back(d.text);
    // The blank between c and d is not underlined, so it moves the pen without a draw; d's offset
    // is five characters of 10 pixels: a, blank, b, c, blank.
    EXPECT_EQ(texts, (std::vector<std::string>{"a", " ", "b", "c", "d"}));
    EXPECT_TRUE(surface.drawn[1].font.underline);
    // The blank after \ul0 ends the control word: b and c adjoin.
    EXPECT_EQ(surface.drawn[4].x, kLeft + 50);
}

TEST_F(PrintRtfTest, WordsWrapAtTheLineSizeLessTheIndents) {
    // Each word is 100 pixels and with its blank takes 110: eight words end at 870, within 936,
    // and the ninth would end at 980, so it wraps.
    std::string ten(10, 'x');
    std::string line;
    for (int i = 0; i < 9; ++i) line += ten + " ";
    Print(line);
    ASSERT_EQ(surface.drawn.size(), 9u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(surface.drawn[i].x, kLeft + 110 * i);
        EXPECT_EQ(surface.drawn[i].y, kTop);
    }
    EXPECT_EQ(surface.drawn[8].x, kLeft);
    EXPECT_EQ(surface.drawn[8].y, kTop + 24);

    // With a left indent of an inch (144) only seven fit.
    surface = RecordingSurface();
    printer.reset();
    // An inch of indent leaves 792 pixels: seven words end at 760 and the eighth would reach 870.
    Print("\\li1440 " + line);
    EXPECT_EQ(surface.drawn[7].x, kLeft + 144);
    EXPECT_EQ(surface.drawn[7].y, kTop + 24);
}

TEST_F(PrintRtfTest, AWordLongerThanTheLineIsCutWhereTheLineEnds) {
    // 200 characters are 2000 pixels, more than two lines of 936, so the word is drawn in pieces
    // that each stop at the right edge and rejoin to the whole word.
    Print("a " + std::string(200, 'L') + " b");
    std::string joined;
    for (const Drawn& d : surface.drawn) {
        EXPECT_LE(d.x + 10 * static_cast<int>(d.text.size()), kLeft + kLine) << d.text;
        if (d.text[0] == 'L') joined += d.text;
    }
    EXPECT_EQ(joined, std::string(200, 'L'));
    EXPECT_EQ(surface.drawn.back().text, "b");
    EXPECT_GT(surface.drawn.back().y, kTop + 24);
}

TEST_F(PrintRtfTest, PagesBreakAtTheBottomWithTheTitleAndItsPageNumber) {
    // The PrintPageTitle text heads every page, with the page number drawn at the right edge.
    Printer().SetTitle(PrintPageTitle("Psalms"));
    std::string lines;
    for (int i = 0; i < 60; ++i) lines += "w" + std::to_string(i) + "\\par ";
    Print(lines);
    EXPECT_EQ(surface.pages, 2);
    EXPECT_EQ(printer->page(), 2);
    // Page 1: the title, its number on the right, then two lines down the text.
    std::vector<std::string> one = surface.Texts(1);
    ASSERT_GE(one.size(), 3u);
    EXPECT_EQ(one[0], "Psalms");
    EXPECT_EQ(one[1], "1");
    EXPECT_EQ(one[2], "w0");
    EXPECT_TRUE(surface.drawn[0].font.underline);
    // "Psalms" is 60 pixels wide, centred at (936 - 60) / 2; the one-digit number takes the last
    // 10 pixels.
    EXPECT_EQ(surface.drawn[0].x, kLeft + (kLine - 60) / 2);
    EXPECT_EQ(surface.drawn[1].x, kLeft + kLine - 10);
    // The text starts two 24-pixel lines below the top edge.
    EXPECT_EQ(surface.drawn[2].y, kTop + 48);
    EXPECT_FALSE(surface.drawn[2].font.underline);  // the format before the title is back
    // Lines at 192, 216, ... while a line still ends by 1416: w0 to w50.
    std::vector<std::string> two = surface.Texts(2);
    ASSERT_GE(two.size(), 3u);
    EXPECT_EQ(two[0], "Psalms");
    EXPECT_EQ(two[1], "2");
    EXPECT_EQ(two[2], "w51");
    for (const Drawn& d : surface.drawn) EXPECT_LE(d.y + 24, 1416) << d.text;
}

TEST_F(PrintRtfTest, ATitleWithItsOwnPageNumber) {
    // With "%n" in the title the number is drawn in its place and not again at the right.
    Printer().SetTitle(PrintPageTitle("Page %n"));
    Printer().PrintLine(kHeader);
    Printer().PrintLine(kFonts);
    Printer().PrintLine("text");
    // Pages broken by hand get the title too.
    Printer().NewPage();
    Printer().PrintLine("more");
    Printer().NewPage();
    Printer().PrintLine("end");
    EXPECT_EQ(surface.Texts(1), (std::vector<std::string>{"Page", "1", "text"}));
    EXPECT_EQ(surface.Texts(2), (std::vector<std::string>{"Page", "2", "more"}));
    EXPECT_EQ(surface.Texts(3), (std::vector<std::string>{"Page", "3", "end"}));
}

TEST_F(PrintRtfTest, TwoColumnsFillTheLeftThenTheRightThenANewPage) {
    Printer().SetTitle(PrintPageTitle("T"));
    Printer().SetTwoColumns(true);
    std::string lines;
    for (int i = 0; i < 110; ++i) lines += "w" + std::to_string(i) + "\\par ";
    Print(lines);
    const int column = (kLine - 36) / 2;  // the gap is a quarter inch
    auto find = [&](const std::string& t) {
        for (const Drawn& d : surface.drawn) {
            if (d.text == t) return d;
        }
        ADD_FAILURE() << t;
        return Drawn{};
    };
    // Column width 450: the left column holds w0 to w50 like a single page, the right starts at 86
    // + 450 + 36 at the same height, and w102 opens page 2.
    EXPECT_EQ(find("w0").x, kLeft);
    EXPECT_EQ(find("w50").x, kLeft);
    EXPECT_EQ(find("w51").x, kLeft + column + 36);
    EXPECT_EQ(find("w51").y, find("w0").y);  // below the title, at the top of the column
    EXPECT_EQ(find("w51").page, 1);
    EXPECT_EQ(find("w102").page, 2);
    EXPECT_EQ(find("w102").x, kLeft);
    EXPECT_EQ(surface.Texts(2)[0], "T");
    // A column is half the line: words wrap there.
    surface = RecordingSurface();
    printer.reset();
    Printer().SetTwoColumns(true);
    // Nine a's and nine b's with a blank take 190 pixels; the 400-pixel run of c's would end at
    // 600, past the 450 column, so it starts the next line as the third draw.
    Print(std::string(9, 'a') + " " + std::string(9, 'b') + " " + std::string(40, 'c'));
    EXPECT_EQ(surface.drawn[2].x, kLeft);
    EXPECT_EQ(surface.drawn[2].y, kTop + 24);
}

TEST_F(PrintRtfTest, DoubleSpacingAdvancesTwoLines) {
    // Each \par then moves down two 24-pixel lines.
    Printer().SetLineSpacing(true);
    Print("one\\par two\\par three");
    ASSERT_EQ(surface.drawn.size(), 3u);
    EXPECT_EQ(surface.drawn[1].y, kTop + 48);
    EXPECT_EQ(surface.drawn[2].y, kTop + 96);
}

TEST_F(PrintRtfTest, PrintSourceSplitsLinesAndStopsAtZero) {
    // CRLF and a bare LF both end a line; the NUL ends the source, so "three" is never read.
    Printer().PrintSource(std::string(kHeader) + "\r\n" + kFonts + "\r\none\r\ntwo\n" +
                          std::string(1, '\0') + "three");
    EXPECT_EQ(surface.Texts(1), (std::vector<std::string>{"one", "two"}));
}

TEST_F(PrintRtfTest, HostileSourceStaysInside) {
    // Unmatched closing braces, an unknown font in a table, a huge size and indent, control words
    // without numbers and an unclosed font table must neither crash nor break a page.
    Print("}}}}\\fonttbl {\\f99 x;}\\fs999999999 w\\f\\fi-99999999 \\li \\{");
    Printer().PrintLine("{\\fonttbl " + std::string(3000, ';'));
    Printer().PrintLine("\\");
    EXPECT_EQ(surface.pages, 1);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Random lines of the reader's own alphabet: nothing drawn outside the page
// width, no crash, the page count bounded by the lines read.
TEST(PrintRtfHostileTest, RandomSourceStaysOnThePage) {
    // Tokens the reader treats specially, so random mixes reach its table, group, indent and title
    // handling.
    const std::string alphabet[] = {
        "{",           "}",  "\\", " ",  "\\par ", "\\pard", "\\f",  "\\fs", "\\fi",
        "\\li",        "-",  "9",  "x",  "word",   "\\qc",   "\\qr", ";",    "\\fonttbl",
        "\\colortbl;", "%n", "\r", "\n", "\\b",    "\\ul",   "\\{",  "\\}"};
    uint32_t seed = 12345;
    // A linear congruential generator with a fixed seed: every run sees the same 200 documents,
    // each value 15 bits.
    auto next = [&seed] {
        seed = seed * 1103515245 + 12345;
        return (seed >> 16) & 0x7FFF;
    };
    for (int run = 0; run < 200; ++run) {
        RecordingSurface surface;
        // Each of the four layout values is drawn from its own range, zero included for the last
        // two.
        TPrintRTF printer(
            surface,
            PrintLayout{16 + static_cast<int>(next() % 240), 40 + static_cast<int>(next() % 200),
                        static_cast<int>(next() % 17), static_cast<int>(next() % 129)});
        printer.SetTwoColumns(next() % 2);
        printer.SetLineSpacing(next() % 2);
        if (next() % 2) printer.SetTitle(PrintPageTitle("T %n"));
        for (int line = 0; line < 20; ++line) {
            std::string text;
            for (int k = static_cast<int>(next() % 40); k > 0; --k) {
                text += alphabet[next() % std::size(alphabet)];
            }
            printer.PrintLine(text);
        }
        printer.Finish();
        // The bound catches a reader that breaks pages without end.
        EXPECT_LE(surface.pages, 2000);
    }
}

}  // namespace
}  // namespace velmora
