#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notes/note_rich_text.h"

namespace velmora {
namespace {

// Numbers the lines from 1, as a record read would, and adds End's output as the last element.
std::vector<std::string> Convert(const std::vector<std::string>& lines) {
    RichTextConverter c;
    std::vector<std::string> out;
    int n = 0;
    for (const std::string& l : lines) out.push_back(c.Line(++n, l));
    out.push_back(c.End());
    return out;
}

// After the first line of a paragraph, lines are appended as they are, blank included. An empty
// line closes the paragraph with \par.
TEST(NoteToRichText, ReflowJoinsLinesIntoParagraphs) {
    EXPECT_EQ(Convert({" The first", " line goes on.", "", " Second paragraph."}),
              (std::vector<std::string>{"\\li0 \\fi0 The first", " line goes on.", "\\par ",
                                        "\\li0 \\fi0 Second paragraph.", "\\par "}));
}

// Rule lines, lines starting with #, numbered or lettered labels, lines starting with { and deeply
// indented lines each begin a new paragraph. A three-character label such as "1. " sets a hanging
// indent of 240 twips. Later brace lines and deep lines in that block keep the left indent of 240.
TEST(NoteToRichText, ParagraphsStartAtRulesReferencesLabelsAndDeepIndents) {
    EXPECT_EQ(
        Convert({" Text", " ++++", " # Ge 1:1", " 1. Label text", "    goes on", " a) letter",
                 " {brace", "              deep"}),
        (std::vector<std::string>{
            "\\li0 \\fi0 Text", "\\par \\li0 \\fi0 ++++", "\\par \\li0 \\fi0 # Ge 1:1",
            "\\par \\li240\\fi-240 1. Label text", " goes on", "\\par \\li240\\fi-240 a) letter",
            "\\par \\li240\\fi0 {brace", "\\par \\li240\\fi0 deep", "\\par "}));
}

// "   Indented" has two blanks beyond the stored one, so its first-line indent is 160. "   12)
// Hanging" has two blanks and a five-character label, so the left indent is 7 times 80, which is
// 560, and the first line hangs back 400.
TEST(NoteToRichText, IndentsAreEightyTwipsPerCharacter) {
    EXPECT_EQ(Convert({"   Indented", "", "   12)  Hanging"}),
              (std::vector<std::string>{"\\li0 \\fi160 Indented", "\\par ",
                                        "\\li560\\fi-400 12)  Hanging", "\\par "}));
    // An empty line ends the hanging block.
    EXPECT_EQ(Convert({" 1. a", "", "             deep"}),
              (std::vector<std::string>{"\\li240\\fi-240 1. a", "\\par ", "\\li0 \\fi960 deep",
                                        "\\par "}));
}

// "ab." with two letters and "3" without a mark are not labels. A brace line closed on the same
// line continues the paragraph.
TEST(NoteToRichText, WordsThatAreNoLabels) {
    EXPECT_EQ(Convert({" Text", " ab. not a label", " 3 neither", " {first}"}),
              (std::vector<std::string>{"\\li0 \\fi0 Text", " ab. not a label", " 3 neither",
                                        " {first}", "\\par "}));
    // "{" at the very start is no new paragraph of its own.
    EXPECT_EQ(Convert({" {x", " y"})[1], " y");
}

// \- turns reflow off, so each following line starts with \par. \+ turns reflow back on, and the
// next line opens a new paragraph.
TEST(NoteToRichText, MinusSwitchesReflowOffAndPlusOn) {
    EXPECT_EQ(Convert({" text", " \\-", " one", " two", " \\+", " joined", " too"}),
              (std::vector<std::string>{"\\li0 \\fi0 text", "\\par \\- \\fi0\\li0 ", "\\-\\par one",
                                        "\\par two", "\\+ \\fi0\\li0 ", "\\par \\li0 \\fi0 joined",
                                        " too", "\\par "}));
    EXPECT_EQ(Convert({"\\-"})[0], "\\- \\fi0\\li0 ");  // no "\par " on the first line
}

// A line of 130 characters turns reflow off for the rest of the record, so it and each later line
// get their own \par.
TEST(NoteToRichText, LongLinesSwitchReflowOffForTheRecord) {
    std::string longLine = " " + std::string(130, 'w');
    std::vector<std::string> out = Convert({" short", longLine, " after"});
    EXPECT_EQ(out[1], "\\par " + longLine.substr(1));
    EXPECT_EQ(out[2], "\\par after");
    // A new record (line 1) starts with reflow on again.
    RichTextConverter c;
    c.Line(1, longLine);
    EXPECT_FALSE(c.reflow());
    // Line number 1 marks a new record and turns reflow back on.
    c.Line(1, " x");
    EXPECT_TRUE(c.reflow());
}

// Trailing blanks are dropped. A line of only slashes and a line of only blanks each produce \par.
// With no input, End produces a single empty string.
TEST(NoteToRichText, EmptyMarksAndTrailingBlanks) {
    EXPECT_EQ(
        Convert({" a  ", " ////", "    ", " b"}),
        (std::vector<std::string>{"\\li0 \\fi0 a", "\\par ", "\\par ", "\\li0 \\fi0 b", "\\par "}));
    EXPECT_EQ(Convert({}), std::vector<std::string>{""});
}

}  // namespace
}  // namespace velmora
