// Two whole Bibles that number their verses differently (OTHER has a 3 John
// 1:15 and a Revelation 12:18 of its own): every step from one to the other
// lands on the same reference.

#include <gtest/gtest.h>

#include "platform/qt/qt_message_box.h"
#include "tests/gui/program_fixture.h"
#include "tests/support/standard_bible_fixture.h"
#include "tests/support/store_fixture.h"

namespace velmora {
namespace {

using testing::GuiProgram;
using testing::SaveScreenshot;
using testing::StandardBibleSource;

// The fixture starts one program with two versions, STD and OTHER, that share references but
// number their verses apart. Each test turns a reference into a verse number for one version
// through VerseIn.
class VerseNumberingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.AddVersion("STD", StandardBibleSource("STD"));
        p.AddVersion("OTHER", StandardBibleSource("OTHER", {{63, 1, 15}, {65, 12, 18}}));
        // The note set is built before Start so the program can load it at start-up. The last test
        // skips if no note module turns up.
        ASSERT_TRUE(testing::BuildNoteSet(p.platform, p.data.path(), "notes"));
        ASSERT_TRUE(p.Start());
        // The ids are looked up only after Start. The ASSERT_GE checks below stop the test when
        // either version was not found.
        standard = p.VersionId("STD");
        other = p.VersionId("OTHER");
        ASSERT_GE(standard, 0);
        ASSERT_GE(other, 0);
    }
    // The verse of a reference in a version.
    int VerseIn(int version, const std::string& reference) {
        EngineInterface& ops = p.objects->ops;
        // ReferenceToVerse takes no version, so SetVOpt selects one first. A failed switch is
        // recorded, but the lookup still runs against whatever version was selected before.
        EXPECT_EQ(ops.SetVOpt(version, false, false, false), kUseOk);
        return ops.ReferenceToVerse(reference);
    }
    // Captions read "<Book c:v> (VERSION)", and every assertion compares against that form.
    std::string Caption(TMdiChild* w) { return w->windowTitle().toStdString(); }
    GuiProgram p;
    int standard = -1, other = -1;
};

// With the windows tiled side by side and moving together, a move in either window must bring the
// other to the same reference, even though each uses its own verse numbers.
TEST_F(VerseNumberingTest, SynchronisedWindowsShowTheSameReference) {
    TMdiChild* a = p.window->OpenPassageWindow(other, VerseIn(other, "Re 1:1"), {});
    TMdiChild* b = p.window->OpenPassageWindow(standard, 1, {});
    p.window->RunCommand(61);  // side by side
    p.window->RunCommand(64);  // together
    p.Settle();
    p.Key(a, Qt::Key_Down);
    EXPECT_EQ(Caption(a), "<Revelation 1:2> (OTHER)");
    EXPECT_EQ(Caption(b), "<Revelation 1:2> (STD)");
    // Ctrl+PageDown goes to the next chapter in b, and a follows. This shows the link works in
    // both directions.
    p.Key(b, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Caption(b), "<Revelation 2:1> (STD)");
    EXPECT_EQ(Caption(a), "<Revelation 2:1> (OTHER)");
    SaveScreenshot(*p.window, "numbering_synchronised");
    // The verse only OTHER has: the other window stays on the verse before it.
    a->GoToVerse(VerseIn(other, "3Jo 1:15"));
    p.Settle();
    // STD has no 3 John 1:15, so the linked window stops on 1:14 rather than on whatever verse
    // number 1:15 has in OTHER.
    EXPECT_EQ(Caption(b), "<3 John 1:14> (STD)");
}

TEST_F(VerseNumberingTest, AnotherVersionOpensAtTheSameReference) {
    TMdiChild* a = p.window->OpenPassageWindow(other, VerseIn(other, "Re 1:1"), {});
    p.Settle();
    // OpenInVersion converts the window's verse through the reference, so STD opens at Revelation
    // 1:1.
    a->OpenInVersion(standard);
    p.Settle();
    EXPECT_EQ(Caption(p.Current()), "<Revelation 1:1> (STD)");

    // A list's verses are the same references in the other version.
    std::vector<int16_t> list = {3, static_cast<int16_t>(VerseIn(other, "3Jo 1:15")),
                                 static_cast<int16_t>(VerseIn(other, "Jude 1:25")),
                                 static_cast<int16_t>(VerseIn(other, "Re 13:1"))};
    // The list opens in OTHER with its second entry, 3 John 1:15, as the current verse.
    TMdiChild* l = p.window->OpenListWindow(list, other, list[1], {}, 0);
    p.Settle();
    l->OpenInVersion(standard);
    p.Settle();
    // The leading 3 is carried over unchanged. 3 John 1:15 becomes 1:14 because STD lacks 1:15,
    // and the other entries keep their references under STD's numbers.
    const std::vector<int16_t> expected = {3, static_cast<int16_t>(VerseIn(standard, "3Jo 1:14")),
                                           static_cast<int16_t>(VerseIn(standard, "Jude 1:25")),
                                           static_cast<int16_t>(VerseIn(standard, "Re 13:1"))};
    EXPECT_EQ(p.Current()->state().verseList, expected);
}

TEST_F(VerseNumberingTest, NextVersionReachesAVersionThatNumbersOtherwise) {
    auto& versions = p.objects->settings.options.Versions;
    // Filling with -1 clears every slot, so the Ctrl+F2 cycle holds only the two versions set
    // below.
    versions.fill(-1);
    versions[0] = standard;
    versions[1] = other;
    TMdiChild* w = p.window->OpenPassageWindow(standard, VerseIn(standard, "Re 1:1"), {});
    p.Settle();
    QTest::keyClick(w->mwpBox(), Qt::Key_F2, Qt::ControlModifier);
    p.Settle();
    EXPECT_EQ(Caption(w), "<Revelation 1:1> (OTHER)");
    // A second Ctrl+F2 wraps from OTHER back to STD, still on Revelation 1:1.
    QTest::keyClick(w->mwpBox(), Qt::Key_F2, Qt::ControlModifier);
    p.Settle();
    EXPECT_EQ(Caption(w), "<Revelation 1:1> (STD)");
}

TEST_F(VerseNumberingTest, AVersionThatNumbersOtherwiseIsNamedOnce) {
    // The message log is cleared so that anything shown during start-up does not count.
    p.messages.ClearShown();
    p.window->OpenPassageWindow(standard, 1, {});
    p.Settle();
    EXPECT_TRUE(p.messages.shown().empty());
    p.window->OpenPassageWindow(other, 1, {});
    p.window->OpenPassageWindow(other, 2, {});
    p.Settle();
    // The two OTHER windows give exactly one message, and the STD window gave none.
    ASSERT_EQ(p.messages.shown().size(), 1u);
    EXPECT_NE(p.messages.LastText().find("OTHER numbers its verses otherwise"), std::string::npos)
        << p.messages.LastText();
}

TEST_F(VerseNumberingTest, ANoteWrittenInOneVersionIsOnTheSameVerseInTheOther) {
    NoteStore& notes = p.objects->notes;
    // The test skips when note module 0 was not loaded.
    if (!notes.Module(kStoreNotes, 0)) GTEST_SKIP() << "no note set";
    const int written = VerseIn(other, "Re 1:1");
    ASSERT_EQ(notes.WriteRecordLines(kStoreNotes, 0, written, {"on the revelation"}, false), kWriteOk);
    std::vector<std::string> lines;
    // The record written under OTHER's number for Re 1:1 is found under STD's number for the same
    // reference.
    EXPECT_TRUE(notes.ReadRecord(kStoreNotes, 0, VerseIn(standard, "Re 1:1"), lines));
    // The line comes back with a leading space that was not in the text written.
    EXPECT_EQ(lines, std::vector<std::string>{" on the revelation"});
    lines.clear();
    // The neighbouring verse has no record, so the note landed on one verse only.
    EXPECT_FALSE(notes.ReadRecord(kStoreNotes, 0, VerseIn(standard, "Re 1:2"), lines));
}

}  // namespace
}  // namespace velmora
