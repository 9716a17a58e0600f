/*
 * Tests how window sections of a desktop file are read into window descriptions and written back.
 * Read feeds text through the reader, and the windows it creates are collected in the fixture's
 * registry. With puts a head before the lines so the release check passes. LimitedWindows replaces
 * that registry to count sections and refuse windows past a limit. The round-trip tests save
 * sample windows with WriteDeskTopFile, load them back, and compare a second save with the first,
 * while the writer tests check WriteMdiChildSection's exact lines.
 */
#include <gtest/gtest.h>

#include <set>

#include "config/desktop_file.h"
#include "config/desktop_keys.h"
#include "config/desktop_section.h"
#include "tests/config/desktop_test_fixture.h"

namespace velmora {
namespace {

using testing::DeskTopFixture;
using testing::Lines;

// Release 703 keeps FormId 7 as it is, unlike the older releases in
// OldReleasesTurnSearchWindowsIntoListWindows.
const std::vector<std::string> kHeader = {"RunNumber=4", "DeskTop=Study", "VLRVersion=703"};

// Puts the head lines before the given lines. The second argument lets a test choose another
// release.
std::vector<std::string> With(std::vector<std::string> lines,
                              const std::vector<std::string>& header = kHeader) {
    lines.insert(lines.begin(), header.begin(), header.end());
    return lines;
}

// A window registry that refuses to create more than `limit` windows.
class LimitedWindows : public CollectedWindows {
  public:
    explicit LimitedWindows(size_t limit) : limit_(limit) {}
    // Refuses once limit windows exist; otherwise the base registry still records the window.
    bool CreateWindow(const WindowDescription& w) override {
        if (windows.size() >= limit_) return false;
        return CollectedWindows::CreateWindow(w);
    }
    // Counts BeginWindowSection calls; two sections give 2 here.
    int sections = 0;
    void BeginWindowSection() override { ++sections; }

  private:
    size_t limit_;
};

class DeskTopSectionTest : public ::testing::Test, public DeskTopFixture {};

TEST_F(DeskTopSectionTest, ReadsEveryKeyOfASection) {
    // NotePtr and VersionId names are stored as module indices (Torrey as 1, WEB as 1), not as
    // text. Blank lines inside the section are skipped. TopicLine=65535 is accepted, the upper
    // bound that MalformedSectionLines confirms by rejecting 65536.
    auto r = Read(Lines(With({"[MdiChild Form]",
                              "",
                              "FormId=4",
                              "HelpId=93",
                              "NoteLang=ENG",
                              "NoteType=2",
                              "NotePtr=Torrey",
                              "NoteNmbr=1234",
                              "NoteLine=7",
                              "NoteChar=12",
                              "NoteStack=2",
                              "VersionId=WEB",
                              "FileName=/tmp/x.txt",
                              "StrongsFlg=T",
                              "VariantsFlg=T",
                              "FootNotesFlg=T",
                              "ChildWordWrap=F",
                              "DebugFlg=T",
                              "VertPosn=33",
                              "Top=1",
                              "Left=2",
                              "Height=300",
                              "Width=400",
                              "",
                              "[Mdi Topic Stack]",
                              "TopicLang=ENG",
                              "TopicType=2",
                              "TopicPtr=Torrey",
                              "TopicNmbr=55",
                              "TopicLine=65535",
                              "TopicLang=GRK",
                              "TopicType=0",
                              "TopicPtr=Strong",
                              "TopicNmbr=-3",
                              "TopicLine=0",
                              "[MdiChild End]"})));
    ASSERT_EQ(r.status, ReadStatus::Complete) << r.reason;
    ASSERT_EQ(windows.windows.size(), 1u);
    const WindowDescription& w = windows.windows[0];
    EXPECT_EQ(w.formId, 4);
    EXPECT_EQ(w.helpId, 93);
    EXPECT_EQ(w.noteLang, "ENG");
    EXPECT_EQ(w.noteType, 2);
    EXPECT_EQ(w.notePtr, 1);
    EXPECT_EQ(w.noteNmbr, 1234);
    EXPECT_EQ(w.noteLine, 7);
    EXPECT_EQ(w.noteChar, 12);
    EXPECT_EQ(w.noteStack, 2);
    EXPECT_EQ(w.versionId, 1);
    EXPECT_EQ(w.fileName, "/tmp/x.txt");
    EXPECT_TRUE(w.strongs);
    EXPECT_TRUE(w.variants);
    EXPECT_TRUE(w.footNotes);
    EXPECT_FALSE(w.wordWrap);
    EXPECT_TRUE(w.debug);
    EXPECT_EQ(w.vertPosn, 33);
    EXPECT_EQ(w.top, 1);
    EXPECT_EQ(w.left, 2);
    EXPECT_EQ(w.height, 300);
    EXPECT_EQ(w.width, 400);
    // The first group read is entry 12, the second entry 11.
    EXPECT_EQ(w.topicStack[11].lang, "ENG");
    EXPECT_EQ(w.topicStack[11].module, 1);
    EXPECT_EQ(w.topicStack[11].number, 55);
    EXPECT_EQ(w.topicStack[11].line, 65535);
    EXPECT_EQ(w.topicStack[10].lang, "GRK");
    EXPECT_EQ(w.topicStack[10].type, 0);
    EXPECT_EQ(w.topicStack[10].module, 0);
    EXPECT_EQ(w.topicStack[10].number, -3);
    // Entry 0 is not named in the file, yet it holds type 2.
    EXPECT_EQ(w.topicStack[0].type, 2);
    // The window's debug flag becomes the program's.
    EXPECT_TRUE(settings.window.Debug);
    EXPECT_TRUE(headless.debugChecked);
}

TEST_F(DeskTopSectionTest, VerseListsAndSearchWindows) {
    // VL values are kept in the order read, and the search text is also copied into the program
    // settings.
    auto r = Read(Lines(With({"[MdiChild Form]", "FormId=7", "SearchPtr=2", "SearchText=faith",
                              "XrefVerseNo=31102", "[Mdi Verse List]", "", "VL=2", "VL=10", "VL=20",
                              "VL=1", "VL=30", "", "[MdiChild End]"})));
    ASSERT_EQ(r.status, ReadStatus::Complete);
    const WindowDescription& w = windows.windows.at(0);
    EXPECT_EQ(w.formId, 7);
    EXPECT_TRUE(w.hasVerseList);
    EXPECT_EQ(w.searchPtr, 2);
    EXPECT_EQ(w.searchText, "faith");
    EXPECT_EQ(settings.window.SearchText, "faith");
    EXPECT_EQ(w.xrefVerseNo, 31102);
    EXPECT_EQ(w.verseList, (VerseNumbers{2, 10, 20, 1, 30}));
}

TEST_F(DeskTopSectionTest, OldReleasesTurnSearchWindowsIntoListWindows) {
    // Release 650 turns FormId 7 into 6, while release 703 leaves it at 7.
    Read(Lines(With({"[MdiChild Form]", "FormId=7", "[MdiChild End]"},
                    {"RunNumber=1", "DeskTop=x", "VLRVersion=650"})));
    EXPECT_EQ(windows.windows.at(0).formId, 6);
    windows.windows.clear();
    // A file without a release line counts as 699.
    Read(Lines({"[MdiChild Form]", "FormId=7", "[MdiChild End]"}));
    EXPECT_EQ(windows.windows.at(0).formId, 6);
    windows.windows.clear();
    Read(Lines(With({"[MdiChild Form]", "FormId=7", "[MdiChild End]"})));
    EXPECT_EQ(windows.windows.at(0).formId, 7);
}

TEST_F(DeskTopSectionTest, ValuesNotResetCarryOverToTheNextSection) {
    LimitedWindows limited(10);
    ctx.windows = &limited;
    // The second, empty section inherits FormId, HelpId, VersionId (YLT as 2), position and size
    // from the first. NoteLang, StrongsFlg, ChildWordWrap and XrefVerseNo go back to their
    // defaults.
    Read(Lines(With({"[MdiChild Form]", "FormId=5", "HelpId=92", "NoteLang=ENG", "VersionId=YLT",
                     "StrongsFlg=T", "ChildWordWrap=F", "Top=5", "Left=6", "Height=7", "Width=8",
                     "XrefVerseNo=9", "[MdiChild End]", "[MdiChild Form]", "[MdiChild End]"})));
    ASSERT_EQ(limited.windows.size(), 2u);
    EXPECT_EQ(limited.sections, 2);
    const WindowDescription& second = limited.windows[1];
    EXPECT_EQ(second.formId, 5);
    EXPECT_EQ(second.helpId, 92);
    EXPECT_EQ(second.versionId, 2);
    EXPECT_EQ(second.top, 5);
    EXPECT_EQ(second.width, 8);
    EXPECT_EQ(second.noteLang, "");
    EXPECT_FALSE(second.strongs);
    EXPECT_TRUE(second.wordWrap);
    EXPECT_EQ(second.xrefVerseNo, 0);
}

TEST_F(DeskTopSectionTest, UnknownModulesLeaveTheValue) {
    // Study and WEB set the values. The unknown names and the numbers -1 and 250 that follow leave
    // both values at 1.
    Read(Lines(
        With({"[MdiChild Form]", "NoteType=4", "NotePtr=Study", "VersionId=WEB", "NotePtr=Unknown",
              "NotePtr=-1", "VersionId=Unknown", "VersionId=250", "[MdiChild End]"})));
    const WindowDescription& w = windows.windows.at(0);
    EXPECT_EQ(w.notePtr, 1);
    EXPECT_EQ(w.versionId, 1);
}

TEST_F(DeskTopSectionTest, ARefusedWindowEndsTheRead) {
    LimitedWindows limited(1);
    ctx.windows = &limited;
    auto r = Read(Lines(With({"[MdiChild Form]", "FormId=5", "[MdiChild End]", "[MdiChild Form]",
                              "FormId=6", "[MdiChild End]", "TextColour=9"})));
    EXPECT_EQ(r.status, ReadStatus::WindowRefused);
    EXPECT_FALSE(r.DeletesFile());
    EXPECT_EQ(r.lineNumber, 9);
    EXPECT_EQ(limited.windows.size(), 1u);
    EXPECT_NE(settings.options.TextColour, 9);
    EXPECT_TRUE(defaults.calls.empty());  // no end-of-file steps
}

TEST_F(DeskTopSectionTest, MalformedSectionLines) {
    std::vector<std::string> vl(31104, "VL=1");
    std::vector<std::string> topics(13, "TopicLang=ENG");
    std::vector<std::string> topicLines(13, "TopicLine=1");
    // Each case follows NoteType=4 inside an otherwise valid section and must abandon the read and
    // mark the file for removal. The cases are non-numbers, empty values, values outside the
    // signed 16-bit range, TopicLine outside 0 to 65535, bad module numbers, 31104 VL lines, and
    // 13 topic groups, one more than the 12 stack entries.
    const std::vector<std::vector<std::string>> cases = {
        {"FormId=five"}, {"HelpId="},     {"NoteNmbr=40000"},  {"XrefVerseNo=-40000"},
        {"VL=x"},        {"VL=32768"},    {"TopicLine=65536"}, {"TopicLine=-1"},
        {"NotePtr=100"}, {"TopicPtr=-5"}, {"Top=1e3"},         vl,
        topics,          topicLines,
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = With({"[MdiChild Form]", "NoteType=4"});
        lines.insert(lines.end(), c.begin(), c.end());
        lines.push_back("[MdiChild End]");
        auto r = Read(Lines(lines));
        EXPECT_EQ(r.status, ReadStatus::Abandoned) << c.front() << " x" << c.size();
        EXPECT_TRUE(r.DeletesFile());
    }
    EXPECT_TRUE(windows.windows.empty());
    // Each flag has a single accepted value, its non-default one (T, T, T for the first three, F
    // for ChildWordWrap), so the opposite value is an unknown keyword.
    for (const char* line : {"StrongsFlg=F", "ChildWordWrap=T", "DebugFlg=F"}) {
        auto r = Read(Lines(With({"[MdiChild Form]", line})));
        EXPECT_EQ(r.status, ReadStatus::InvalidKeyword) << line;
    }
}

TEST_F(DeskTopSectionTest, LastWindowListAndUserListFillEachOther) {
    // UL lines in the head fill the last window's list when that window has none, coming back with
    // a leading 2 that matches the two UL lines. A window's own VL lines instead replace the user
    // list as read.
    auto r = Read(Lines(With({"UL=5", "UL=6", "[MdiChild Form]", "FormId=6", "[MdiChild End]"})));
    EXPECT_EQ(r.windowVerseList, (VerseNumbers{2, 5, 6}));
    EXPECT_EQ(settings.window.UserVerseList, (VerseNumbers{2, 5, 6}));
    r = Read(Lines(With({"[MdiChild Form]", "FormId=6", "VL=1", "VL=77", "[MdiChild End]"})));
    EXPECT_EQ(r.windowVerseList, (VerseNumbers{1, 77}));
    EXPECT_EQ(settings.window.UserVerseList, (VerseNumbers{1, 77}));
}

// One window of each saved kind with every field away from its default, in
// registry order: picture, topic (active), editor, search, passage.
std::vector<OpenWindow> SampleWindows() {
    WindowDescription passage;
    passage.formId = kPassageWindow;
    passage.helpId = 92;
    passage.noteType = 5;
    passage.notePtr = 2;
    passage.noteNmbr = 23145;
    passage.noteLine = 3;
    passage.noteChar = 17;
    passage.versionId = 2;
    passage.strongs = true;
    passage.wordWrap = false;
    passage.top = 10;
    passage.left = 20;
    passage.height = 300;
    passage.width = 500;

    WindowDescription search;
    search.formId = kSearchWindow;
    search.helpId = 90;
    search.noteType = 7;
    search.notePtr = 12;
    search.variants = search.footNotes = true;
    search.hasVerseList = true;
    search.searchPtr = 3;
    search.searchText = "grace";
    search.xrefVerseNo = 77;
    search.verseList = {2, 100, 200, 2, 300, 400};

    WindowDescription topic;
    topic.formId = kRecordWindow;
    topic.noteType = kTopics;
    topic.notePtr = 1;
    topic.noteLang = "ENG";
    topic.noteStack = 2;
    topic.vertPosn = 44;
    topic.debug = true;
    topic.topicStack[11] = {"ENG", 2, 1, 500, 3};
    topic.topicStack[10] = {"GRK", 0, 0, 12, 65535};

    WindowDescription picture;
    picture.formId = kPictureWindow;
    picture.fileName = "/data/image00/i00001.VLR";

    WindowDescription editor;
    editor.formId = kEditorWindow;

    return {{picture, false}, {topic, true}, {editor, false}, {search, false}, {passage, false}};
}

class DeskTopRoundTripTest : public DeskTopSectionTest {
  protected:
    DeskTopRoundTripTest() {
        // Settings as a read leaves them: the first list slots taken, the
        // note editor inside the main window.
        settings.options.Versions[0] = 0;
        settings.options.Notes[0] = 0;
        settings.window.EditorTop = settings.window.EditorLeft = 1;
    }
    // Saves the desktop, from run 0 each time.
    std::string Save() {
        // Starting every save from run 0 makes both saves carry the same run number, so their
        // texts can be compared directly.
        settings.window.RunNumber = 0;
        EXPECT_TRUE(WriteDeskTopFile(ctx, dir.File("DeskTop.000")));
        return dir.Read("DeskTop.000");
    }
};

// Windows written with WriteDeskTopFile read back as windows that write the
// same text again.
TEST_F(DeskTopRoundTripTest, SectionsRoundTrip) {
    windows.open = SampleWindows();
    const std::string text = Save();
    EXPECT_NE(text.find("[Mdi Topic Stack]"), std::string::npos);

    windows.open.clear();
    windows.windows.clear();
    auto r = LoadDeskTopFile(ctx, dir.File("DeskTop.000"), false);
    ASSERT_EQ(r.status, ReadStatus::Complete) << r.line << " " << r.reason;
    // Kinds 4 to 7 in order with the active one last, then pictures; editors are not saved.
    ASSERT_EQ(windows.windows.size(), 4u);
    EXPECT_EQ(windows.windows[0].formId, kSearchWindow);
    EXPECT_EQ(windows.windows[1].formId, kPassageWindow);
    EXPECT_EQ(windows.windows[2].formId, kRecordWindow);
    EXPECT_EQ(windows.windows[3].formId, kPictureWindow);

    // A window describes itself with a verse list when its kind has one (a
    // read carries the flag over from the section before).
    windows.open.clear();
    for (WindowDescription w : windows.windows) {
        w.hasVerseList = w.formId == kVerseListWindow || w.formId == kSearchWindow;
        windows.open.push_back({w, false});
    }
    // The second save must equal the first byte for byte.
    EXPECT_EQ(Save(), text);
}

// Every key of the section tables is written for some window, so that a key
// the reader takes is never one the writer leaves out.
TEST_F(DeskTopRoundTripTest, EveryKeyIsWritten) {
    windows.open = SampleWindows();
    std::set<std::string> written;
    // AddKeysOf collects every key in the saved text, and each key of both reader tables must be
    // among them.
    testing::AddKeysOf(Save(), written);
    for (const auto& k : SectionKeys()) EXPECT_TRUE(written.count(k.key)) << k.key;
    for (const auto& k : TopicKeys()) EXPECT_TRUE(written.count(k.key)) << k.key;
}

TEST_F(DeskTopSectionTest, SectionWriterKeys) {
    WindowDescription w;
    w.formId = kVerseListWindow;
    w.helpId = 91;
    w.noteLang = "ENG";
    w.noteType = 6;
    w.notePtr = 4;
    w.versionId = 1;
    w.footNotes = true;
    w.hasVerseList = true;
    w.verseList = {1, 42};
    VBFile* fp = nullptr;
    // VBOpen fills fp, the section writer works on that open handle, and the test closes it
    // itself.
    ASSERT_TRUE(files.VBOpen(dir.File("s.txt"), kTextWrite, fp));
    // Only non-default flags are written (FootNotesFlg=T). NotePtr stays numeric for note type 6,
    // while VersionId 1 is written as WEB. A window with a verse list also gets the search keys
    // and the [Mdi Verse List] block.
    ASSERT_TRUE(WriteMdiChildSection(files, fp, settings.modules, w));
    files.VBClose(fp);
    EXPECT_EQ(dir.Read("s.txt"), Lines({"[MdiChild Form]",
                                        "",
                                        "FormId=6",
                                        "HelpId=91",
                                        "NoteLang=ENG",
                                        "NoteType=6",
                                        "NotePtr=4",
                                        "NoteNmbr=0",
                                        "NoteLine=0",
                                        "NoteChar=0",
                                        "NoteStack=0",
                                        "VersionId=WEB",
                                        "FileName=",
                                        "FootNotesFlg=T",
                                        "Top=0",
                                        "Left=0",
                                        "Height=0",
                                        "Width=0",
                                        "",
                                        "SearchPtr=0",
                                        "SearchText=",
                                        "XrefVerseNo=0",
                                        "[Mdi Verse List]",
                                        "",
                                        "VL=1",
                                        "VL=42",
                                        "",
                                        "[MdiChild End]"}));
}

TEST_F(DeskTopSectionTest, ListsClaimingMoreThanTheyHoldAreWrittenAsHeld) {
    WindowDescription w;
    w.formId = kSearchWindow;
    w.hasVerseList = true;
    w.verseList = {5, 1, 2};  // claims five entries, holds two
    VBFile* fp = nullptr;
    ASSERT_TRUE(files.VBOpen(dir.File("s.txt"), kTextWrite, fp));
    ASSERT_TRUE(WriteMdiChildSection(files, fp, settings.modules, w));
    files.VBClose(fp);
    std::string text = dir.Read("s.txt");
    // The claimed count 5 is written first, followed only by the two held values, with no padding
    // up to five.
    EXPECT_NE(text.find("VL=5\r\nVL=1\r\nVL=2\r\n\r\n[MdiChild End]"), std::string::npos);
}

}  // namespace
}  // namespace velmora
