/*
 * Checks how EngineInterface turns one decoded verse into a display line. The label chosen by the
 * prefix mode and the verse text go between "||" markers, are handed to a CodeTranslation, and
 * come back with a kVerseText status. The same fixture also covers verse-mark bitmaps, a
 * VerseNoteMarker that encloses labels and renumbers verses for mark lookups, character-set-1
 * conversion and the interface's thin pass-through operations. VerseLineTest registers a
 * SmallTokenVersion and selects sub-text 1 through a display slot before any line is built.
 */
#include <gtest/gtest.h>

#include "engine/engine_interface.h"
#include "engine/verse_decoder.h"
#include "tests/support/small_token_version.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::NewTestamentHeaderSpec;
using testing::SmallTokenVersion;
using testing::TempDir;
using testing::TestPlatform;

// Leaves lines as they are and remembers what it was given.
class RecordingTranslation : public CodeTranslation {
  public:
    // Tests switch this between kOutputPlain and kOutputWindow to change how GetVerseText prepares
    // charset-1 lines.
    int OutputMode() const override { return mode; }
    // Leaves the line untouched and reports its length, so the returned text is exactly what
    // GetVerseText built.
    int TranslateCodes(std::string& line, int capacity) override {
        lines.push_back(line);
        capacities.push_back(capacity);
        return static_cast<int>(line.size());
    }
    int mode = kOutputPlain;
    std::vector<std::string> lines;
    std::vector<int> capacities;
};

class NoteMarker : public VerseNoteMarker {
  public:
    // Only the verse numbered noted gets two backslashes on each side of its label.
    void MarkLabel(int verse, std::string& label) override {
        if (verse == noted) label = "\\\\" + label + "\\\\";
    }
    // Maps a version verse to the numbering used for mark lookups by adding shift.
    int StandardVerse(int verse) override { return verse + shift; }
    int noted = 0;
    int shift = 0;
};

class VerseLineTest : public ::testing::Test {
  protected:
    // Opens the version as the tools and windows do: registered, through a display slot.
    void Open(const SmallTokenVersion& v, const std::string& name = "biblet") {
        // Tests that open several versions pass different names so that each gets its own
        // directory.
        dir = v.WriteTo(tmp.File(name));
        const int n = engine.registry().Register(dir);
        const int slot = engine.registry().AddDisplaySlot(n, 1);
        // sub-text 1 with both variant switches and Strong's numbers off, the same view the
        // decoder tests start from.
        ASSERT_EQ(engine.SetVOpt(slot, false, false, false), kUseOk);
    }
    std::string Line(int verse, int mode) {
        std::string out;
        // The verse number is streamed with a failed expectation so a bad case can be told apart.
        EXPECT_EQ(ops.GetVerseText(verse, out, mode), kVerseTextOk) << verse;
        return out;
    }

    TempDir tmp;
    TestPlatform tp;
    // Member order matters: tp must exist before engine, and engine and codes before ops, which
    // holds references to both.
    Engine engine{tp.platform};
    RecordingTranslation codes;
    EngineInterface ops{engine, codes};
    std::string dir;
};

// Lines take the form "|| label text||". kLabelAbbrev and kLabelAbbrev2 give the same label for
// this version, and kLabelNone keeps only the blank.
TEST_F(VerseLineTest, LabelByPrefixMode) {
    Open(SmallTokenVersion::Standard());
    EXPECT_EQ(Line(1, kLabelVerseNumber), "|| 1 In the beginning||");
    EXPECT_EQ(Line(1, kLabelAbbrev), "|| Gen 1:1 In the beginning||");
    EXPECT_EQ(Line(1, kLabelAbbrev2), "|| Gen 1:1 In the beginning||");
    EXPECT_EQ(Line(1, kLabelFullName), "|| Genesis 1:1 In the beginning||");
    EXPECT_EQ(Line(1, kLabelNone), "|| In the beginning||");
    EXPECT_EQ(Line(26137, kLabelVerseNumber), "|| 16 For God so||");
    EXPECT_EQ(Line(26137, kLabelFullName), "|| John 3:16 For God so||");
    // An empty verse still has its label.
    EXPECT_EQ(Line(2, kLabelFullName), "|| Genesis 1:2 ||");
}

TEST_F(VerseLineTest, EveryLineIsTranslatedWithinTheLineCapacity) {
    Open(SmallTokenVersion::Standard());
    std::string out;
    ASSERT_EQ(ops.GetVerseText(1, out, kLabelVerseNumber), kVerseTextOk);
    ASSERT_EQ(codes.lines.size(), 1u);
    EXPECT_EQ(codes.lines[0], "|| 1 In the beginning||");
    // The translation is offered 32001 characters of room regardless of the line's length.
    EXPECT_EQ(codes.capacities[0], 32001);
}

// The version uses the New Testament header, so its verse 1 is Matthew 1:1.
TEST_F(VerseLineTest, VersesTheVersionLacks) {
    SmallTokenVersion v = SmallTokenVersion::Standard();
    v.spec = NewTestamentHeaderSpec();
    v.verses = {{1, "\x0d\x0e"}};
    Open(v);
    // Starting from "old" shows that a failed call empties the output.
    std::string out = "old";
    EXPECT_EQ(ops.GetVerseText(0, out, kLabelFullName), kVerseTextNoVerse);
    EXPECT_EQ(out, "");
    EXPECT_EQ(ops.GetVerseText(-3, out, kLabelFullName), kVerseTextNoVerse);
    // Verses this version lacks but below 31102, such as 7958 and 31101, still return kVerseTextOk
    // as their number followed by "\par ". Verse 0, negative verses and 31102 return
    // kVerseTextNoVerse.
    EXPECT_EQ(ops.GetVerseText(31101, out, kLabelFullName), kVerseTextOk);
    EXPECT_EQ(out, "31101\\par ");
    EXPECT_EQ(ops.GetVerseText(7958, out, kLabelFullName), kVerseTextOk);
    EXPECT_EQ(out, "7958\\par ");
    EXPECT_EQ(ops.GetVerseText(31102, out, kLabelFullName), kVerseTextNoVerse);
    EXPECT_EQ(out, "");
    EXPECT_TRUE(codes.lines.empty());  // nothing of this is translated
    EXPECT_EQ(Line(1, kLabelFullName), "|| Matthew 1:1 For God||");
}

TEST_F(VerseLineTest, NoteMarkerEnclosesTheLabel) {
    Open(SmallTokenVersion::Standard());
    NoteMarker notes;
    notes.noted = 1;
    ops.SetNoteMarker(&notes);
    EXPECT_EQ(Line(1, kLabelVerseNumber), "|| \\\\1\\\\ In the beginning||");
    EXPECT_EQ(Line(1, kLabelFullName), "|| \\\\Genesis 1:1\\\\ In the beginning||");
    // Without a label there is nothing to mark.
    EXPECT_EQ(Line(1, kLabelNone), "|| In the beginning||");
    // Verse 26137 is not the noted verse, so its label stays as it is.
    EXPECT_EQ(Line(26137, kLabelVerseNumber), "|| 16 For God so||");
}

class VerseMarkTest : public VerseLineTest {
  protected:
    // Sets each listed verse in a fresh bitmap and saves it, failing the test if the write fails.
    void WriteMarks(const std::string& path, std::initializer_list<int> verses) {
        VerseMarks marks;
        for (int v : verses) marks.Set(v, true);
        ASSERT_TRUE(marks.Save(tp.fs, path));
    }
};

// A marked verse gets the \x14 sign directly after its label. With kLabelNone there is no label,
// so the sign is left out as well.
TEST_F(VerseMarkTest, MarkedVerseShowsTheParagraphSignAfterItsLabel) {
    SmallTokenVersion v = SmallTokenVersion::Standard();
    WriteMarks(tmp.File("versemrk.dat"), {1});
    Open(v);
    // The library directory is the temp root, where versemrk.dat was written.
    ASSERT_TRUE(ops.LoadLibraryVerseMarks(tmp.path()));
    EXPECT_EQ(Line(1, kLabelVerseNumber), "|| 1\x14 In the beginning||");
    EXPECT_EQ(Line(1, kLabelFullName), "|| Genesis 1:1\x14 In the beginning||");
    EXPECT_EQ(Line(1, kLabelNone), "|| In the beginning||");
    EXPECT_EQ(Line(26137, kLabelVerseNumber), "|| 16 For God so||");
    EXPECT_TRUE(ops.VerseMarked(1));
    EXPECT_FALSE(ops.VerseMarked(2));
}

// The version directory's own VerseMrk.dat is written after Open yet before loading. Its marks
// (26137) replace the library's (verse 1).
TEST_F(VerseMarkTest, VersionFileComesBeforeTheLibraryFile) {
    WriteMarks(tmp.File("versemrk.dat"), {1});
    SmallTokenVersion v = SmallTokenVersion::Standard();
    Open(v);
    WriteMarks(dir + "VerseMrk.dat", {26137});
    ASSERT_TRUE(ops.LoadLibraryVerseMarks(tmp.path()));
    EXPECT_FALSE(ops.VerseMarked(1));
    EXPECT_TRUE(ops.VerseMarked(26137));
}

// With shift 2, asking about verse 1 reads the mark stored for verse 3, and verse 3 reads verse 5,
// which is unmarked.
TEST_F(VerseMarkTest, MarksGoThroughTheNotesEnginesStandardNumbering) {
    WriteMarks(tmp.File("versemrk.dat"), {3});
    Open(SmallTokenVersion::Standard());
    ops.LoadLibraryVerseMarks(tmp.path());
    NoteMarker notes;
    notes.shift = 2;
    ops.SetNoteMarker(&notes);
    EXPECT_TRUE(ops.VerseMarked(1));
    EXPECT_FALSE(ops.VerseMarked(3));
}

// Marks apply only when the charset is 0 or 7 and the version has the standard verse count; the
// New Testament size and charsets 2 and 4 read as unmarked.
TEST_F(VerseMarkTest, OnlyLatinOrCodeSevenVersionsOfTheStandardSize) {
    WriteMarks(tmp.File("versemrk.dat"), {1});
    struct Case {
        uint8_t charset;
        bool standardSize;
        bool marked;
    } cases[] = {{0, true, true},  {7, true, true},   {2, true, false},
                 {4, true, false}, {0, false, false}, {7, false, false}};
    int n = 0;
    for (const Case& c : cases) {
        SmallTokenVersion v = SmallTokenVersion::Standard();
        v.spec.charset = c.charset;
        // The comma operator replaces the whole spec first and then restores the charset being
        // tested.
        if (!c.standardSize) v.spec = NewTestamentHeaderSpec(), v.spec.charset = c.charset;
        Open(v, "bible" + std::to_string(n++));
        ops.LoadLibraryVerseMarks(tmp.path());
        EXPECT_EQ(ops.VerseMarked(1), c.marked) << int(c.charset) << " " << c.standardSize;
    }
}

// In a right-to-left line the leading blank precedes the opening markers, and the sign comes
// before the reversed words. An empty verse keeps the same framing.
TEST_F(VerseMarkTest, RightToLeftLines) {
    WriteMarks(tmp.File("versemrk.dat"), {1});
    SmallTokenVersion v = SmallTokenVersion::Standard();
    v.rightToLeft = 1;
    Open(v);
    ops.LoadLibraryVerseMarks(tmp.path());
    // Words of right-to-left text come reversed from the decoder.
    EXPECT_EQ(Line(1, kLabelVerseNumber), " ||1 \x14nI eht gninnigeb||");
    EXPECT_EQ(Line(2, kLabelVerseNumber), " ||2 ||");
}

// Word 10 carries a \x14 so the two output modes can be told apart.
TEST_F(VerseLineTest, CharsetOneWindowLinesGoThroughMapZero) {
    SmallTokenVersion v = SmallTokenVersion::Standard();
    v.spec.charset = 1;
    v.words[10] = "I\x14n";
    Open(v);
    // Character set 1 sets its label in its own font ("\=").
    codes.mode = kOutputPlain;
    EXPECT_EQ(Line(1, kLabelVerseNumber), "|| \\=1 I\x14n the beginning||");
    // In window mode the text goes through map zero, which in this version turns \x14 into \xb6;
    // plain mode leaves it alone.
    codes.mode = kOutputWindow;
    EXPECT_EQ(Line(1, kLabelVerseNumber), "|| \\=1 I\xb6n the beginning||");
}

TEST_F(VerseLineTest, CharsetOneRightToLeftLabelIsReversed) {
    SmallTokenVersion v = SmallTokenVersion::Standard();
    v.spec.charset = 1;
    v.rightToLeft = 1;
    Open(v);
    // The charset-1 label is reversed along with the text, and its "\=" font switch moves to the
    // end.
    EXPECT_EQ(Line(1, kLabelFullName), " ||1:1 siseneG nI eht gninnigeb \\=||");
}

TEST_F(VerseLineTest, DecoderFailureGives999) {
    SmallTokenVersion v = SmallTokenVersion::Standard();
    v.verses[2] = "\x0a\xc8\x01";  // token 200: no token lies in 128..255
    Open(v);
    std::string out;
    // A fatal decoder error maps to kVerseTextFailed and its message is still shown. The next call
    // decodes normally, so the engine stays usable.
    EXPECT_EQ(ops.GetVerseText(2, out, kLabelFullName), kVerseTextFailed);
    EXPECT_EQ(tp.messages.LastText(), "GETEXT-Word Number > 127 & < 256");
    EXPECT_EQ(Line(1, kLabelNone), "|| In the beginning||");
}

TEST_F(VerseLineTest, HighlightsOfAnEarlierSearchAreCleared) {
    Open(SmallTokenVersion::Standard());
    // A highlight left in the verse buffer by an earlier search must not reach the next line.
    engine.decoder().verse.MarkHighlight(0);
    EXPECT_EQ(Line(1, kLabelNone), "|| In the beginning||");
}

// ConvertCharsetOneLine maps only text characters. The "||", "\=" and "\\" markers survive even
// though map0 would change '|', '\' and '='. A lone '|' inside the text is still mapped.
TEST(CharsetOneConversionTest, MarkersStayAsTheyAre) {
    CharTables t;
    t.Reset();
    t.map0['a'] = 'A';
    t.map0['|'] = '!';
    t.map0['\\'] = '/';
    t.map0['='] = '#';
    std::string line = "|| \\=a|a\\\\a||";
    ConvertCharsetOneLine(t, line);
    EXPECT_EQ(line, "|| \\=A!A\\\\A||");
}

class EngineInterfaceTest : public VerseLineTest {};

TEST_F(EngineInterfaceTest, ThinOperations) {
    Open(SmallTokenVersion::Standard());
    EXPECT_EQ(ops.CharsetCode(), 0);
    // 31102 is the last valid verse of the standard version and 31103 the first invalid one.
    EXPECT_TRUE(ops.VerseValid(31102));
    EXPECT_FALSE(ops.VerseValid(31103));
    EXPECT_EQ(ops.ReferenceOfVerse(26137, 3), "John 3:16");
    EXPECT_EQ(ops.ReferenceOfVerse(0, 3), "");
    EXPECT_EQ(ops.ReferenceToVerse("jn 3:16"), 26137);
    // A whole-chapter range of Genesis 1 spans verses 1 through 31.
    RangeResult r = ops.ParseRange("gen 1", kRangeVerses);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.from, 1);
    EXPECT_EQ(r.to, 31);
    EXPECT_EQ(ops.MessageLine(10, 0), "");
}

TEST_F(EngineInterfaceTest, CharacterTranslationModes) {
    Open(SmallTokenVersion::Standard());
    const std::string text = "a\x14\x82\xe9";
    // kTranslateMap0 and kTranslateDosToWindows give the same result, as do kTranslateMap1 and
    // kTranslateWindowsToDos. Both \x82 and \xe9 come out as \xe9, so the reverse map returns \x82
    // for it, and an unknown mode such as 7 returns the text unchanged.
    EXPECT_EQ(ops.TranslateCharacters(text, kTranslateMap0), "a\xb6\xe9\xe9");
    EXPECT_EQ(ops.TranslateCharacters(text, kTranslateDosToWindows), "a\xb6\xe9\xe9");
    EXPECT_EQ(ops.TranslateCharacters("a\xb6\xe9", kTranslateMap1), "a\x14\x82");
    EXPECT_EQ(ops.TranslateCharacters("a\xb6\xe9", kTranslateWindowsToDos), "a\x14\x82");
    EXPECT_EQ(ops.TranslateCharacters(text, 7), text);
}

// ElapsedTime rounds ticks to tens, (t + 5) / 10, and reports the difference from the previous
// call or from construction. 1239 / 10 − 1005 / 10 = 123 − 100 = 23, then 1245 / 10 − 123 = 1,
// then 0.
TEST_F(EngineInterfaceTest, ElapsedTimeInHundredths) {
    tp.clock.ticks = 1000;
    EngineInterface timed(engine, codes);
    tp.clock.ticks = 1234;
    EXPECT_EQ(timed.ElapsedTime(), 23);  // (1234 + 5) div 10 - (1000 + 5) div 10
    tp.clock.ticks = 1240;
    EXPECT_EQ(timed.ElapsedTime(), 1);
    EXPECT_EQ(timed.ElapsedTime(), 0);
}

TEST_F(EngineInterfaceTest, ShutdownClosesEveryVersion) {
    Open(SmallTokenVersion::Standard());
    ASSERT_NE(engine.registry().versions[0].saved, nullptr);
    ops.Shutdown();
    // Shutdown releases the saved state the registry holds for the opened version.
    EXPECT_EQ(engine.registry().versions[0].saved, nullptr);
}

}  // namespace
}  // namespace velmora
