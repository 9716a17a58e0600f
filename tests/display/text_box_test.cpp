/*
 * Checks TextBox, which holds a rich-text source as a list of paragraphs, each stored with a
 * trailing CR LF, and counts how many characters of that source are visible. ClearBox must run
 * first. It leaves a header paragraph at index 0 and a trailer after it. paragraphCount() is one
 * less than the number of paragraphs, so body paragraphs sit at 1 to paragraphCount() - 1.
 * ParaInsert and ParaDelete edit that list within a source capacity and a paragraph limit, and a
 * refusal for lack of space is reported to the message box, which RecordingMessageBox records for
 * checking.
 */
#include "display/text_box.h"

#include <gtest/gtest.h>

#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::RecordingMessageBox;

TEST(TextBoxDisplayLength, CountsVisibleCharacters) {
    struct Case {
        const char* source;
        int length;
    } cases[] = {
        {"\\f1 \\b0 ", 0},
        {"\\par ", 2},
        {"\\{", 1},
        {"\\}", 1},
        {"C:\\\\notes x", 10},  // an escaped backslash is one character
        {"abc", 3},
        {"a b", 3},
        {"{\\i hidden}x", 1},
        {"\\li360\\fi-360 1 In\\par ", 6},
        {"\\cf2 word\\cf1 \r\n", 4},
        {"\\par\\par ", 4},  // the character after \par is kept when it starts a control word
        {"x\r\ny", 2},
        {"\\u7936?\\u947?ab cd", 7},  // a character by its code is one character
        {"\\u-3?x\\ul1 y", 3},
        {"{\\rtf\\ansi {\\colortbl;\\red0\\green0\\blue0;}}\\pard\\plain\\f1\\fs20 ", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextBox::DisplayLength(c.source), c.length) << c.source;
    }
}

TEST(TextBox, ClearBoxLeavesHeaderAndTrailer) {
    RecordingMessageBox messages;
    TextBox box(messages);
    box.ClearBox("{\\rtf1 ", true);
    EXPECT_EQ(box.paragraphCount(), 1);
    EXPECT_EQ(box.Paragraph(0), "{\\rtf1 \r\n");
    std::string trailer;
    for (int i = 0; i < 30; ++i) trailer += "\\par ";
    EXPECT_EQ(box.Paragraph(1), trailer + "}\r\n");
    // Thirty \par at two each give 60; the closing brace and CR LF add nothing.
    EXPECT_EQ(box.DisplayLengthOf(1), 60);

    ASSERT_TRUE(box.ParaInsert(1, "\\li360\\fi-360 1 In the beginning\\par "));
    EXPECT_EQ(box.paragraphCount(), 2);
    EXPECT_EQ(box.Paragraph(1), "\\li360\\fi-360 1 In the beginning\\par \r\n");
    EXPECT_EQ(box.Paragraph(2), trailer + "}\r\n");

    TextBox topic(messages);
    topic.ClearBox("{\\rtf1 ", false);
    EXPECT_EQ(topic.Paragraph(1), "}\r\n");
}

TEST(TextBox, InsertPlacesAndClamps) {
    RecordingMessageBox messages;
    TextBox box(messages);
    box.ClearBox("H", true);
    box.ParaInsert(1, "b");
    box.ParaInsert(1, "a");    // before b
    box.ParaInsert(3, "c");    // before the trailer
    box.ParaInsert(99, "z");   // beyond the end: appended after the trailer
    box.ParaInsert(-5, "h0");  // negative: at the front
    // Seven paragraphs exist, yet the count is 6: z went past the trailer, which stays at index 5.
    ASSERT_EQ(box.paragraphCount(), 6);
    EXPECT_EQ(box.Paragraph(0), "h0\r\n");
    EXPECT_EQ(box.Paragraph(1), "H\r\n");
    EXPECT_EQ(box.Paragraph(2), "a\r\n");
    EXPECT_EQ(box.Paragraph(3), "b\r\n");
    EXPECT_EQ(box.Paragraph(4), "c\r\n");
    EXPECT_EQ(box.Paragraph(6), "z\r\n");
    // SourceOffset adds up the source lengths of the paragraphs before the index: "h0" plus CR LF
    // is 4 bytes and "H" plus CR LF is 3, so paragraph 2 starts at 7, while an index past the last
    // paragraph gives 0.
    EXPECT_EQ(box.SourceOffset(2), 4 + 3);
    EXPECT_EQ(box.SourceOffset(0), 0);
    EXPECT_EQ(box.SourceOffset(7), 0);
}

TEST(TextBox, LongParagraphsAreBrokenAtBlanks) {
    RecordingMessageBox messages;
    TextBox box(messages);
    box.ClearBox("H", true);

    std::string fits(254, 'x');  // 256 with its line break: not broken
    fits[200] = ' ';
    box.ParaInsert(1, fits);
    EXPECT_EQ(box.SourceLength(1), 256);

    std::string longer(255, 'x');
    longer[200] = ' ';
    box.ParaInsert(1, longer);
    // 255 bytes plus CR LF make 257, over the limit, so a CR LF goes in after the blank at
    // position 200 and the blank is kept: 255 + 2 + 2 = 259.
    EXPECT_EQ(box.SourceLength(1), 259);
    EXPECT_EQ(box.Paragraph(1).substr(199, 4), "x \r\n");
    EXPECT_EQ(box.DisplayLengthOf(1), 255);

    std::string noBlank(600, 'y');
    box.ParaInsert(1, noBlank);
    EXPECT_EQ(box.SourceLength(1), 602);

    // Header paragraphs are never broken.
    TextBox other(messages);
    std::string header(300, 'h');
    header[200] = ' ';
    other.ClearBox(header, true);
    EXPECT_EQ(other.SourceLength(0), 302);
}

TEST(TextBox, DeleteKeepsHeaderAndTrailer) {
    RecordingMessageBox messages;
    TextBox box(messages);
    box.ClearBox("H", true);
    box.ParaInsert(1, "a");
    box.ParaInsert(2, "b");
    // Index 0 is the header and index 3 is the trailer, so both deletes are ignored and the count
    // stays 3.
    box.ParaDelete(0);
    box.ParaDelete(3);  // the trailer
    EXPECT_EQ(box.paragraphCount(), 3);
    box.ParaDelete(1);
    EXPECT_EQ(box.paragraphCount(), 2);
    EXPECT_EQ(box.Paragraph(1), "b\r\n");
    EXPECT_EQ(box.source().substr(0, 6), "H\r\nb\r\n");
}

TEST(TextBox, SourceSpaceExhaustedIsRefusedWithMessage) {
    RecordingMessageBox messages;
    TextBox box(messages);
    box.ClearBox("H", true);
    std::string verse(250, 'v');
    int inserted = 0;
    while (box.ParaInsert(box.paragraphCount(), verse)) ++inserted;
    // Each 250-byte verse costs 252 source bytes with its CR LF, so more than 100 fit before space
    // runs out; the first refusal shows the warning and ends the loop.
    EXPECT_GT(inserted, 100);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "MWPBox_ParaInsert");
    EXPECT_EQ(messages.shown[0].text, "Note truncated, too large too load.");
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_LT(static_cast<int>(box.source().size()), TextBox::kSourceCapacity);
    // A paragraph at the front is refused as well: the document stays whole.
    const std::string before = box.source();
    EXPECT_FALSE(box.ParaInsert(1, verse));
    EXPECT_EQ(box.source(), before);
}

TEST(TextBox, AtMost1500ParagraphsSilently) {
    RecordingMessageBox messages;
    TextBox box(messages);
    box.ClearBox("H", true);
    while (box.ParaInsert(box.paragraphCount(), "x")) {
    }
    EXPECT_EQ(box.paragraphCount(), TextBox::kMaxParagraphs);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(TextBox, CaretParagraphAndOffsets) {
    RecordingMessageBox messages;
    TextBox box(messages);
    box.ClearBox("{\\rtf1 ", true);      // 0 display characters
    box.ParaInsert(1, "\\b1 ab\\par ");  // 4
    box.ParaInsert(2, "cde\\par ");      // 5
    EXPECT_EQ(box.DisplayOffset(1), 0);
    EXPECT_EQ(box.DisplayOffset(2), 4);
    EXPECT_EQ(box.DisplayOffset(3), 0);  // the trailer is outside 1 .. count - 1
    // Paragraph 1 covers carets 0 to 3 and paragraph 2 covers 4 to 8, while the trailer's 60
    // characters take 9 to 68. Any caret beyond that maps to the last body paragraph, 2.
    struct Case {
        int caret, paragraph;
    } cases[] = {{0, 1}, {3, 1}, {4, 2}, {8, 2}, {9, 3}, {68, 3}, {69, 2}, {5000, 2}};
    for (const Case& c : cases) {
        box.caret = c.caret;
        EXPECT_EQ(box.CaretParagraph(), c.paragraph) << c.caret;
    }
}

TEST(TextBox, TextAroundCaretTakesTheCaretParagraph) {
    RecordingMessageBox messages;
    TextBox box(messages);
    box.ClearBox("H", true);
    box.ParaInsert(1, "\\cf2 one two\\par ");
    // Caret 3 falls in paragraph 1, and the result is that paragraph's source without its CR LF.
    box.caret = 3;
    EXPECT_EQ(box.TextAroundCaret(), "\\cf2 one two\\par ");
}

TEST(TextBox, DebugStateShowsTheSource) {
    RecordingMessageBox messages;
    TextBox box(messages);
    box.ClearBox("H", true);
    box.ParaInsert(1, "\\b1 ab\\par ");
    box.SetDebug(true);
    // With debug on, the raw source is what shows, so a paragraph's display length is its source
    // length with CR LF included: 11 + 2 = 13 here.
    EXPECT_EQ(box.DisplayLengthOf(1), box.SourceLength(1));
    box.SetDebug(false);
    EXPECT_EQ(box.DisplayLengthOf(1), 4);
}

}  // namespace
}  // namespace velmora
