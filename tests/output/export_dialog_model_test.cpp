// The export dialog's OK: what it reads, copies and tells.

#include <gtest/gtest.h>

#include "output/export_dialog_model.h"
#include "tests/output/export_fixture.h"
#include "tests/support/memory_clipboard.h"
#include "tests/support/recording_messages.h"

namespace velmora {
namespace {

using testing::MemoryClipboard;
using testing::RecordingMessages;

// Builds export dialog models over the fixture's compiled version; the fake messages, history and
// clipboard are fields, so a test can read what Ok left in them after the call.
class ExportDialogTest : public testing::ExportFixture {
  protected:
    // currentVerse picks the reference the dialog starts with: in the three-chapter version 7 is
    // the second verse of Genesis 2, since Genesis 1 holds verses 1 to 5.
    ExportDialogModel Model(int currentVerse = 0) {
        return ExportDialogModel(
            ExportDialogServices{ops, codes, fonts, messages, settings, history, clipboard},
            currentVerse);
    }
    // Stores the list as its count followed by the verses, each narrowed to int16_t, so {1, 12}
    // becomes {2, 1, 12}.
    void SetUserList(const std::vector<int>& verses) {
        settings.window.UserVerseList = {static_cast<int16_t>(verses.size())};
        for (int v : verses) settings.window.UserVerseList.push_back(static_cast<int16_t>(v));
    }

    NoFontMetrics fonts;
    RecordingMessages messages;
    ProgramSettings settings;
    EntryHistory history;
    MemoryClipboard clipboard;
};

TEST_F(ExportDialogTest, AReferenceIsCopiedAndRemembered) {
    Open(testing::ThreeChapterVerses());
    ExportDialogModel model = Model(7);
    EXPECT_EQ(model.InitialText(), "Genesis 2:2");
    EXPECT_FALSE(model.UserListAvailable());
    // The two flags choose rich text and the user verse list; with both false the typed text is
    // parsed, its verses go out as plain text, and the typed form is kept in the history.
    ASSERT_TRUE(model.Ok("Gen 1:1-3", false, false));
    EXPECT_EQ(clipboard.text(),
              " Gen 1:1 text and [more] words.\r\n"
              "  Gen 1:2 text and [more] words.\r\n"
              "  Gen 1:3 text and [more] words.\r\n"
              " (Genesis 1:1-3 TEST)\r\n\r\n  ");
    EXPECT_EQ(history.Entries(kExportHistoryCode), std::vector<std::string>{"Gen 1:1-3"});
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ExportDialogTest, RichTextGoesOutAsOneDocument) {
    Open(testing::ThreeChapterVerses());
    settings.options.PrinterFontName = "Serif Body";
    ExportDialogModel model = Model();
    ASSERT_TRUE(model.Ok("Exod 1:2", true, false));
    EXPECT_TRUE(clipboard.rich().starts_with("{\\rtf\\ansi {\\colortbl;"));
    EXPECT_NE(clipboard.rich().find("{\\f1 Serif Body;}"), std::string::npos);
    EXPECT_TRUE(
        clipboard.rich().ends_with(" Exod 1:2 text and \\i1 more\\i0  words.\r\n\r\n"
                                   " (Exodus 1:2 TEST)\\par \\par }"));
}

TEST_F(ExportDialogTest, AnUnreadableReferenceCopiesNothing) {
    Open(testing::ThreeChapterVerses());
    // Text put on the clipboard beforehand shows whether a failed Ok wrote anything.
    clipboard.PutText("kept");
    ExportDialogModel model = Model();
    EXPECT_FALSE(model.Ok("Nowhere 3:4", false, false));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].starts_with("947:")) << messages.shown[0];
    EXPECT_EQ(clipboard.text(), "kept");
}

TEST_F(ExportDialogTest, TheUserVerseListGivesItsFirstThousand) {
    Open(testing::ThreeChapterVerses());
    // 1000 times Gen 1:1, then Exod 1:3, which is not copied.
    std::vector<int> verses(1000, 1);
    // Growing to 1200 appends 200 entries of verse 12, the third verse of Exodus 1.
    verses.resize(1200, 12);
    SetUserList(verses);
    ExportDialogModel model = Model();
    EXPECT_TRUE(model.UserListAvailable());
    // The typed text is empty; the verses come from the stored list.
    ASSERT_TRUE(model.Ok("", false, true));
    EXPECT_TRUE(
        clipboard.text().starts_with(" Gen 1:1 text and [more] words.\r\n"
                                     " (Genesis 1:1 TEST)\r\n\r\n"));
    EXPECT_EQ(clipboard.text().find("Exod"), std::string::npos);
    // The list is too long, and 1000 copies of the verse do not fit.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0], "994:");
    EXPECT_TRUE(messages.shown[1].starts_with("946:Genesis 1:1, Genesis 1:1,"));
    EXPECT_EQ(messages.shown[1].find("Exod"), std::string::npos);
}

TEST_F(ExportDialogTest, VersesThatDoNotFitAreNamed) {
    Open(testing::LongVerses(800));
    ExportDialogModel model = Model();
    // Each verse carries 800 words of five characters counting their blanks, about 4000
    // characters; seven verses fit and the other five are named as one range.
    ASSERT_TRUE(model.Ok("Gen 1:1-12", false, false));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "946:Genesis 1:8-12");
}

}  // namespace
}  // namespace velmora
