// Verse lines from the engine through the formatting table.

#include <gtest/gtest.h>

#include "display/ht_rep.h"
#include "engine/engine_interface.h"
#include "tests/support/small_token_version.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::SmallTokenVersion;
using testing::TempDir;
using testing::TestPlatform;

// Marks verse 1 by putting two backslash characters on each side of its label and leaves other
// verses alone. NotedVerseLabelByMode shows that marking turned into colour, underline or quotes
// according to the output mode.
class NoteOnVerseOne : public VerseNoteMarker {
  public:
    void MarkLabel(int verse, std::string& label) override {
        if (verse == 1) label = "\\\\" + label + "\\\\";
    }
    int StandardVerse(int verse) override { return verse; }
};

class VerseDisplayTest : public ::testing::Test {
  protected:
    // The display codes are loaded and handed to the engine interface before any test opens a
    // version.
    VerseDisplayTest() {
        codes.LoadDisplayCodes(false);
        ops.SetCodeTranslation(codes);
    }
    void Open(const SmallTokenVersion& v) {
        const std::string dir = v.WriteTo(tmp.File("biblet"));
        const int n = ops.RegisterVersion(dir);
        // The registered version gets display slot 1, and its options must be accepted or the test
        // stops here.
        ASSERT_EQ(ops.SetVOpt(ops.AddDisplaySlot(n, 1), false, false, false), kUseOk);
    }
    std::string Line(int mode, int verse, int label) {
        // The output mode is kept in the formatting table, so it is set before each GetVerseText
        // call, which formats by the current mode.
        codes.SetOutputMode(mode);
        std::string out;
        EXPECT_EQ(ops.GetVerseText(verse, out, label), kVerseTextOk);
        return out;
    }

    // Members are built in declaration order: engine uses tp's platform, ops uses engine, and
    // codes uses both. Moving a declaration above what it uses breaks construction.
    TempDir tmp;
    TestPlatform tp;
    Engine engine{tp.platform};
    EngineInterface ops{engine};
    HTRep codes{tp.platform, ops};
};

TEST_F(VerseDisplayTest, VerseInEveryOutputMode) {
    Open(SmallTokenVersion::Standard());
    EXPECT_EQ(Line(kOutputWindow, 1, kLabelVerseNumber),
              "\\li360\\fi-360  1 In the beginning\\par ");
    EXPECT_EQ(Line(kOutputPlain, 1, kLabelVerseNumber), " 1 In the beginning");
    EXPECT_EQ(Line(kOutputRichText, 1, kLabelFullName), " Genesis 1:1 In the beginning");
    EXPECT_EQ(Line(kOutputTopic, 1, kLabelNone), " In the beginning\\par ");
}

TEST_F(VerseDisplayTest, NotedVerseLabelByMode) {
    Open(SmallTokenVersion::Standard());
    NoteOnVerseOne notes;
    ops.SetNoteMarker(&notes);
    EXPECT_EQ(Line(kOutputWindow, 1, kLabelVerseNumber),
              "\\li360\\fi-360  \\cf2 1\\cf1  In the beginning\\par ");
    EXPECT_EQ(Line(kOutputRichText, 1, kLabelVerseNumber), " \\ul1 1\\ul0  In the beginning");
    EXPECT_EQ(Line(kOutputPlain, 1, kLabelVerseNumber), " '1' In the beginning");
}

TEST_F(VerseDisplayTest, MarkedVerseKeepsItsParagraphSign) {
    VerseMarks marks;
    marks.Set(1, true);
    ASSERT_TRUE(marks.Save(tp.fs, tmp.File("versemrk.dat")));
    Open(SmallTokenVersion::Standard());
    ops.LoadLibraryVerseMarks(tmp.path());
    // The mark file is written before the version is opened and is loaded from the temporary
    // directory; a marked verse gets \x14 right after its label.
    EXPECT_EQ(Line(kOutputPlain, 1, kLabelFullName), " Genesis 1:1\x14 In the beginning");
    // The program's character map shows it as the Windows pilcrow.
    EXPECT_EQ(ops.TranslateCharacters(Line(kOutputPlain, 1, kLabelVerseNumber), kTranslateMap0),
              " 1\xb6 In the beginning");
}

TEST_F(VerseDisplayTest, GreekRunsInTheGreekFont) {
    SmallTokenVersion v = SmallTokenVersion::Standard();
    v.spec.charset = 4;
    v.words[11] = "qeov";
    v.verses[1] = "\x0a\x0b";
    Open(v);
    // Words of this charset switch to font \f3 in window output and are set between tildes in
    // plain output.
    EXPECT_EQ(Line(kOutputWindow, 1, kLabelVerseNumber),
              "\\li360\\fi-360  1 In \\f3 \\b0 yeoj\\f1 \\b0 \\par ");
    EXPECT_EQ(Line(kOutputPlain, 1, kLabelVerseNumber), " 1 In ~yeoj~");
}

TEST_F(VerseDisplayTest, OwnScriptLabelInTheVersionsFont) {
    SmallTokenVersion v = SmallTokenVersion::Standard();
    v.spec.charset = 2;
    Open(v);
    // With charset 2 the window line switches to font \f5 before the label and stays there, while
    // plain output carries no font codes.
    EXPECT_EQ(Line(kOutputWindow, 1, kLabelVerseNumber),
              "\\li360\\fi-360  \\f5 1 In the beginning\\par ");
    EXPECT_EQ(Line(kOutputPlain, 1, kLabelVerseNumber), " 1 In the beginning");
}

}  // namespace
}  // namespace velmora
