// The commentaries of the default library in record windows: a note opened
// by verse, its reference line followed into a list of verses, a range's
// lead followed to the note that covers it. Skipped when the library or its
// commentaries are not built.

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>

#include "display/qt/list_kind.h"
#include "engine/verse_reference.h"
#include "tests/gui/program_fixture.h"

namespace velmora {
namespace {

using testing::GuiProgram;
using testing::LibraryDir;
using testing::SaveScreenshot;

class CommentaryWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        library = LibraryDir();
        if (library.empty() || !std::filesystem::exists(library + "/Scofield.map") ||
            !std::filesystem::exists(library + "/TDavid.map")) {
            GTEST_SKIP() << "the commentaries of the default library are not built";
        }
        p.LinkVersion(library + "/bibleKJV", "bibleKJV");
        for (const auto& entry : std::filesystem::directory_iterator(library)) {
            const std::string name = entry.path().filename().string();
            for (const char* stem : {"Scofie", "TDavid"}) {
                if (name.rfind(stem, 0) == 0) p.LinkModule(entry.path().string());
            }
        }
        ASSERT_TRUE(p.Start());
        const int kjv = p.VersionId("KJV");
        p.objects->settings.modules.Range(kBibleVersion).current = kjv;
        p.window->OpenPassageWindow(kjv, 1, {false, false, false});
    }
    std::string Text(TMdiChild* w) { return w->mwpBox()->document()->toPlainText().toStdString(); }
    std::string Caption(TMdiChild* w) { return w->windowTitle().toStdString(); }
    // A double click on the text: the caret there, then the window's action.
    bool FollowAt(TMdiChild* w, const QString& text) {
        QTextCursor c = w->mwpBox()->document()->find(text);
        if (c.isNull()) return false;
        c.setPosition(c.selectionStart() + 1);
        w->mwpBox()->setTextCursor(c);
        const bool taken = w->behaviour().Activate();
        p.Settle();
        return taken;
    }
    int Verse(const std::string& reference) { return p.services->ops.ReferenceToVerse(reference); }

    std::string library;
    GuiProgram p;
};

TEST_F(CommentaryWindows, ScofieldsNoteFollowsItsReferences) {
    // The note sets are found in name order: Scofield, then TDavid.
    TMdiChild* note = p.window->OpenNoteWindow(kStoreNotes, 0, Verse("Rom 3:23"));
    p.Settle();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(Caption(note), "Romans 3:23 (Scofield)");
    EXPECT_NE(Text(note).find("Sin, Summary: The literal meanings"), std::string::npos)
        << Text(note);
    SaveScreenshot(*p.window, "commentary_scofield_romans_3_23");
    ASSERT_TRUE(FollowAt(note, "# Ps 51:1"));
    TMdiChild* list = p.Current();
    ASSERT_NE(list, note);
    EXPECT_EQ(list->kind(), kVerseListWindow);
    const std::string text = Text(list);
    // The seven verses of the line, shown from the note's own verse on.
    EXPECT_NE(text.find("7 verses"), std::string::npos) << text;
    EXPECT_NE(text.find("Ro 3:23 For all have sinned"), std::string::npos) << text;
    EXPECT_NE(text.find("Joh 16:9 Of sin"), std::string::npos) << text;
}

TEST_F(CommentaryWindows, AVerseOfARangeLeadsToTheNoteThatCoversIt) {
    TMdiChild* note = p.window->OpenNoteWindow(kStoreNotes, 1, Verse("Ps 23:3"));
    p.Settle();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(Caption(note), "Psalms 23:3 (TDavid)");
    ASSERT_TRUE(FollowAt(note, "N:Ps.23.1"));
    TMdiChild* led = p.Current();
    EXPECT_EQ(Caption(led), "Psalms 23:1 (TDavid)");
    EXPECT_EQ(Text(led).find("Psalm 23 OVERVIEW"), 0u) << Text(led).substr(0, 200);
    SaveScreenshot(*p.window, "commentary_treasury_psalm_23");
}

}  // namespace
}  // namespace velmora
