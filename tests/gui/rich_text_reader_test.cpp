/*
 * Tests that RichTextReader turns rich-text source into a QTextDocument and a RichTextMap, and
 * that RichTextSlice cuts pieces of that source which read back unchanged. Most cases append a
 * body to the shared kHeader, whose colour, font and paragraph defaults the expectations depend
 * on, and read it through Read. Read starts the GUI application, sets a DejaVu Serif 10 base font
 * and an optional right-to-left flag, and keeps both document and map. The map is checked against
 * TextBox's own display counting, so positions in the source, the display and the document agree.
 */
#include "display/qt/rich_text_reader.h"

#include "display/qt/rich_text_slice.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include "display/text_box.h"
#include "tests/gui/gui_support.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

// Every case that uses this header sees colour 1 as black and colour 2 as red, fonts 1 to 5 as
// listed, and starting text that is plain, font 1, size 20 half-points (10 pt), colour 1 and not
// bold.
const char kHeader[] =
    "{\\rtf\\ansi {\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\r\n"
    "{\\fonttbl {\\f1 Times New Roman;}{\\f2 \\fnil\\fcharset177\\fprq2 VUDeva;}"
    "{\\f3 \\fswiss\\fcharset161\\fprq2 ZURovi;}{\\f4 \\fmodern\\fcharset0\\fprq1 Courier New;}"
    "{\\f5 Natasha;}}\\pard\\plain\\f1\\fs20\\cf1\\b0 ";

// Reads one source into its own document and map when constructed, so each test sees the finished
// result.
struct Read {
    QTextDocument doc;
    RichTextMap map;
    explicit Read(const std::string& source, bool rtl = false) {
        // QTextDocument font and layout work needs the application object, so it must exist before
        // the read.
        testing::GuiApp();
        RichTextOptions options;
        options.baseFont = QFont("DejaVu Serif", 10);
        options.rightToLeft = rtl;
        // The return value is ignored here; the slice test checks it with ASSERT_TRUE.
        RichTextReader::Read(source, doc, map, options);
    }
    QTextBlock Block(int n) const { return doc.findBlockByNumber(n); }
    // The character format at a document position (the character after it).
    QTextCharFormat At(int position) const {
        // charFormat gives the format of the character before the cursor, so the cursor goes one
        // past position to read the character at position. Example: At(0) reads the first
        // character.
        QTextCursor c(const_cast<QTextDocument*>(&doc));
        c.setPosition(position + 1);
        return c.charFormat();
    }
};

// Nothing in the header becomes text, and each \par ends one block.
TEST(RichTextReader, HeaderShowsNothingAndParagraphsFollow) {
    Read r(std::string(kHeader) +
           "\r\n\\li360\\fi-360 1 In the beginning\\par \r\n"
           "\\li360\\fi-360 2 And the earth\\par \r\n}");
    EXPECT_EQ(r.doc.toPlainText().toStdString(), "1 In the beginning\n2 And the earth\n");
    // Two paragraphs plus the empty block after the final \par.
    EXPECT_EQ(r.doc.blockCount(), 3);
    QTextBlockFormat f = r.Block(0).blockFormat();
    // \li360 is 360 twips, a quarter inch, and comes out as 24.0, which is 96 units per inch.
    // \fi-360 gives the matching negative first-line indent.
    EXPECT_DOUBLE_EQ(f.leftMargin(), 24.0);
    EXPECT_DOUBLE_EQ(f.textIndent(), -24.0);
    // \fs20 is in half-points, so it gives 10 pt.
    EXPECT_DOUBLE_EQ(r.At(0).fontPointSize(), 10.0);
    EXPECT_EQ(r.At(0).fontFamilies().toStringList().value(0), "Times New Roman");
}

TEST(RichTextReader, CharacterFormats) {
    Read r(std::string(kHeader) +
           "a\\b1 b\\b0 c\\i d\\i0 \\ul e\\ul0 \\cf2 f\\cf1 \\fs30 g\\plain h{\\b i}j\\par }");
    EXPECT_EQ(r.doc.toPlainText().toStdString(), "abcdefghij\n");
    EXPECT_EQ(r.At(0).fontWeight(), QFont::Normal);
    EXPECT_EQ(r.At(1).fontWeight(), QFont::Bold);
    EXPECT_EQ(r.At(2).fontWeight(), QFont::Normal);
    EXPECT_TRUE(r.At(3).fontItalic());
    EXPECT_FALSE(r.At(4).fontItalic());
    EXPECT_TRUE(r.At(4).fontUnderline());
    // \cf2 picks the header's second colour table entry, which is 255,0,0.
    EXPECT_EQ(r.At(5).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(r.At(4).foreground().color(), QColor(0, 0, 0));
    // \fs30 in half-points gives 15 pt.
    EXPECT_DOUBLE_EQ(r.At(6).fontPointSize(), 15.0);
    EXPECT_DOUBLE_EQ(r.At(7).fontPointSize(), 10.0);  // \plain: the base size
    EXPECT_EQ(r.At(8).fontWeight(), QFont::Bold);     // the group's own bold
    EXPECT_EQ(r.At(9).fontWeight(), QFont::Normal);   // ends with the group
}

TEST(RichTextReader, EscapesAndCodePage) {
    // Escaped braces and backslash become literal characters. A raw high byte and a \' hex escape
    // of the same value decode to the same character.
    Read r(std::string(kHeader) + "\\{x\\} \\\\ caf\xE9 \\'e9\\par }");
    EXPECT_EQ(r.doc.toPlainText(), QString::fromUtf8("{x} \\ caf\xC3\xA9 \xC3\xA9\n"));
}

TEST(RichTextReader, LegacyFontsBecomeUnicode) {
    // Hebrew words come letter-reversed and are put back in reading order:
    // "ba" is alef bet.
    Read r(std::string(kHeader) + "\\f3 logos\\f1  \\f2 ba dg\\f1  \\f5 Mir\\par }");
    EXPECT_EQ(r.doc.toPlainText(), QString::fromUtf8("\xCE\xBB\xCE\xBF\xCE\xB3\xCE\xBF\xCF\x83 "
                                                     "\xD7\x90\xD7\x91 \xD7\x92\xD7\x93 "
                                                     "\xD0\x9C\xD0\xB8\xD1\x80\n"));
    // Every character keeps its place: 15 characters and the paragraph end.
    EXPECT_EQ(r.map.displayLength(), 17);
    // The first converted letter carries the DejaVu Sans family, not the legacy face's name.
    EXPECT_EQ(r.At(0).fontFamilies().toStringList().value(0), "DejaVu Sans");
}

TEST(RichTextReader, RightToLeftParagraphs) {
    // With rightToLeft on, the \li360 indent moves to the right margin and keeps its 24.0 width.
    Read r(std::string(kHeader) + "\\li360 \\f2 ab\\par }", true);
    EXPECT_EQ(r.Block(0).blockFormat().layoutDirection(), Qt::RightToLeft);
    EXPECT_DOUBLE_EQ(r.Block(0).blockFormat().rightMargin(), 24.0);
}

TEST(RichTextReader, SkipsUnknownDestinations) {
    // Neither the \* group nor the stylesheet group adds text.
    Read r(std::string(kHeader) + "{\\*\\generator x;}{\\stylesheet {\\s0 Normal;}}ok\\par }");
    EXPECT_EQ(r.doc.toPlainText().toStdString(), "ok\n");
}

TEST(RichTextReader, NotRichTextIsShownPlain) {
    // Source without the rich-text opening is shown as it is. Its display length is its 11
    // characters, with no paragraph end added.
    Read r("plain words");
    EXPECT_EQ(r.doc.toPlainText().toStdString(), "plain words");
    EXPECT_EQ(r.map.displayLength(), 11);
}

TEST(RichTextReader, PositionsFollowTheTextBoxCounting) {
    testing::RecordingMessageBox messages;
    TextBox box(messages);
    // Paragraph 0 holds the header, so content paragraph p lands on document block p - 1.
    box.ClearBox(kHeader, true);
    const char* verses[] = {"\\li360\\fi-360 1 \\cf2 In\\cf1  the \\{beginning\\}\\par ",
                            "\\li360\\fi-360 2 {\\i x}And\\par ",
                            "\\li360\\fi-360 3 \\ul1 \\cf2 God\\cf1 \\ul0  said\\par "};
    // Inserting at paragraphCount() appends each verse in order.
    for (const char* v : verses) box.ParaInsert(box.paragraphCount(), v);
    Read r(box.source());
    ASSERT_EQ(r.doc.blockCount(), 3 + 30 + 1);
    for (int p = 1; p <= 3; ++p) {
        // The start of each content paragraph is the start of its block.
        int doc = r.map.DocPosition(box.DisplayOffset(p));
        EXPECT_EQ(doc, r.Block(p - 1).position()) << p;
        EXPECT_EQ(r.map.DisplayPosition(r.Block(p - 1).position()), box.DisplayOffset(p)) << p;
    }
    // The whole document: the text box's total equals the reader's.
    int total = 0;
    // Paragraph 0 through paragraphCount() inclusive, so the header's share is counted too.
    for (int p = 0; p <= box.paragraphCount(); ++p) total += box.DisplayLengthOf(p);
    EXPECT_EQ(r.map.displayLength(), total);
    // A character in the middle: "the" of verse 1 starts at display 6.
    EXPECT_EQ(r.doc.characterAt(r.map.DocPosition(5)), QChar('t'));
}

// Every piece of a document, cut from its source, reads back as that piece
// with its looks: escapes, \uN with the letter it skips, Greek, letter-
// reversed Hebrew, groups and paragraph ends.
TEST(RichTextSlice, EveryPieceReadsBackAsItself) {
    const std::string sources[] = {
        std::string(kHeader) + "1 \\{a\\} caf\\'e9 \\u945?b\\par 2 {\\b bold}\\i it\\i0 \\par }",
        std::string(kHeader) + "\\f3 logos\\f1  \\f2 ba dg\\f1  x\\par \\f2 abc\\par }",
    };
    for (const std::string& source : sources) {
        // Each source is checked with Hebrew both as stored and in reading order, because the
        // slicer must honour the map either way.
        for (bool readingOrder : {false, true}) {
            testing::GuiApp();
            RichTextOptions options;
            options.baseFont = QFont("DejaVu Serif", 10);
            options.hebrewInReadingOrder = readingOrder;
            QTextDocument doc;
            RichTextMap map;
            ASSERT_TRUE(RichTextReader::Read(source, doc, map, options));
            const QString text = doc.toPlainText();
            // Every from/to pair, including empty pieces and the whole text, is cut and read
            // again. The number of reads grows with the square of the text length.
            for (int from = 0; from <= text.size(); ++from) {
                for (int to = from; to <= text.size(); ++to) {
                    const std::string piece = RichTextSlice(source, map, from, to);
                    QTextDocument cut;
                    RichTextMap cutMap;
                    RichTextReader::Read(piece, cut, cutMap, options);
                    ASSERT_EQ(cut.toPlainText(), text.mid(from, to - from))
                        << from << " " << to << " " << piece;
                    // Each letter keeps its font and weight.
                    for (int i = 0; i < to - from; ++i) {
                        // Both cursors sit one past the letter so that charFormat reads that
                        // letter.
                        QTextCursor a(&doc), b(&cut);
                        a.setPosition(from + i + 1);
                        b.setPosition(i + 1);
                        // A paragraph end has no character format to compare.
                        if (text[from + i] == QChar('\n')) continue;
                        ASSERT_EQ(a.charFormat().fontFamilies(), b.charFormat().fontFamilies())
                            << from << " " << i;
                        ASSERT_EQ(a.charFormat().fontWeight(), b.charFormat().fontWeight());
                        ASSERT_EQ(a.charFormat().fontItalic(), b.charFormat().fontItalic());
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace velmora
