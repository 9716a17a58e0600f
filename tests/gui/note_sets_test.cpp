// Note sets from the menus: New Note Set, Select Notes, Export and Import
// Notes, each dialog's Cancel, an import cut short by a failing write, a
// character the notes cannot keep, and a read-only set.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "notes/note_sets.h"
#include "notes/note_transfer.h"
#include "notes/qt/create_notes_dialog.h"
#include "notes/qt/import_notes_dialog.h"
#include "notes/qt/select_notes_dialog.h"
#include "notes/store_keys.h"
#include "tests/gui/program_fixture.h"
#include "tests/support/store_fixture.h"

namespace velmora {
namespace {

using testing::FsOp;
using testing::GuiProgram;
using testing::SaveScreenshot;
using testing::SevenChapterSource;

// Fixture for the note-set tests: each test starts the program with one Bible version and one note
// set, "notes", which is set 0 and row 0 in the transfer dialogs.
class NoteSetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SevenChapterSource supplies the version whose references, such as "Gen 1:1" or "Exo
        // 1:1", the tests turn into verse numbers.
        p.AddVersion("ALPHA", SevenChapterSource("ALPHA"));
        // Set 0 is built on disk before the program starts, so Start finds it among the installed
        // sets.
        ASSERT_TRUE(testing::BuildNoteSet(p.platform, p.data.path(), "notes"));
        // "notes" stands for a set written before records could be UTF-8:
        // its records are in the DOS character set.
        std::filesystem::remove(p.data.File("notes.utf8"));
        // Start runs after the ".utf8" file is gone, so the running store sees set 0 without it; a
        // set the program creates gets one, as the first test checks.
        ASSERT_TRUE(p.Start());
        // Startup may show messages; clearing them lets each test count only the messages its own
        // steps cause.
        p.messages.ClearShown();
    }

    NoteStore& store() { return p.objects->notes; }
    int Verse(const std::string& ref) { return p.objects->ops.ReferenceToVerse(ref); }
    // Reads back one record; an absent record leaves the vector empty, which several tests check.
    // Every stored line comes back with a leading space, as each expectation here shows.
    std::vector<std::string> Lines(int set, int verse) {
        std::vector<std::string> lines;
        store().ReadRecord(kStoreNotes, set, verse, lines);
        return lines;
    }
    // Every export writes into, and every import reads from, this one folder under the data
    // directory.
    std::string Folder() { return p.data.File("transfer"); }

    // New Note Set with a name and a radix option (0..3: 50, 25, 12, 5).
    void Create(const std::string& name, int radix, const std::string& screenshot = "") {
        // The lambda captures by reference; the script runs while RunCommand(74) shows the dialog,
        // before Create returns, so name, radix and screenshot are still alive.
        p.window->dialogs().QueueScript([&](QDialog& d) {
            auto& box = static_cast<TCreateNotes&>(d);
            box.status()->setText(QString::fromStdString(name));
            // The radix argument indexes the radio buttons; 1 selects the option the store later
            // reports as 25.
            box.radio(radix)->setChecked(true);
            if (!screenshot.empty()) SaveScreenshot(box, screenshot);
            box.PressOk();
        });
        // An ASSERT here only leaves Create; the calling test goes on after it.
        ASSERT_TRUE(p.window->RunCommand(74));
        // Settle lets work queued by the command finish before the caller looks at disk and store.
        p.Settle();
    }

    // Import (code 3) or export (code 8) of a range of notes of set `row`.
    bool Transfer(int code, int row, const std::string& range, bool append = false,
                  const std::string& screenshot = "") {
        bool closed = false;
        // One dialog class serves both commands; row picks the set by its position in the names
        // list.
        p.window->dialogs().QueueScript([&](QDialog& d) {
            auto& box = static_cast<TImportNotes&>(d);
            box.names()->setCurrentRow(row);
            box.range()->setText(QString::fromStdString(range));
            box.folder()->setText(QString::fromStdString(Folder()));
            // append() can be null, so it is checked before use.
            if (box.append()) box.append()->setChecked(append);
            if (!screenshot.empty()) SaveScreenshot(box, screenshot);
            box.PressOk();
            // Read right after PressOk: a refused or failed transfer leaves the dialog not
            // Accepted, so Transfer returns false, as the failure tests expect.
            closed = d.result() == QDialog::Accepted;
        });
        // EXPECT rather than ASSERT, because this helper returns a value.
        EXPECT_TRUE(p.window->RunCommand(code));
        p.Settle();
        return closed;
    }

    GuiProgram p;
};

TEST_F(NoteSetsTest, CreateSelectExportAndImportIntoTheNewSet) {
    // Gen 1:1 and Gen 1:3 lie inside the range "Gen 1" used below; Exo 1:1 lies outside it and
    // must be neither exported nor imported.
    const int a = Verse("Gen 1:1"), b = Verse("Gen 1:3"), c = Verse("Exo 1:1");
    // These bytes go into set 0 unconverted, so the export below must turn them into UTF-8; the
    // empty middle line checks that blank lines survive both ways.
    ASSERT_EQ(store().WriteRecordLines(kStoreNotes, 0, a, {"In the beginning", "", "caf\x82"}, false),
              kWriteOk);
    ASSERT_EQ(store().WriteRecordLines(kStoreNotes, 0, b, {"Light \xE0\xE1"}, false), kWriteOk);
    ASSERT_EQ(store().WriteRecordLines(kStoreNotes, 0, c, {"not in the range"}, false), kWriteOk);
    // The passage window stays open through the whole test, so creating and importing happen while
    // a window shows the text.
    TMdiChild* passage = p.window->OpenPassageWindow(p.VersionId("ALPHA"), a, {});
    p.Settle();

    // New Note Set: the name is cleaned, the set is on disk, in Davuv.Ira
    // and in the running program.
    Create("my set!", 1, "new_note_set_dialog");
    const std::string root = p.data.path() + "/";
    // Both the "!" and the space became "_", giving "my_set_" as the file stem.
    ASSERT_TRUE(p.fs->Exists(root + "my_set_.map"));
    EXPECT_TRUE(p.fs->IsDirectory(root + "my_set30"));
    EXPECT_EQ(p.data.Read("my_set_.map").substr(3888), std::string("\x25\0", 2));
    // The settings file Davuv.Ira gains an entry holding the new set's full path without
    // extension.
    EXPECT_NE(p.data.Read("Davuv.Ira").find("2n=\"" + root + "my_set_\""), std::string::npos);
    const ModuleNameTable& names = p.objects->settings.modules;
    ASSERT_EQ(names.Count(kNoteSet), 2);
    // The new set follows the existing one within the note-set range of the name table.
    EXPECT_EQ(names.NameAt(names.Range(kNoteSet).first + 1), "my_set_");
    EXPECT_EQ(store().Radix(kStoreNotes, 1), 25);

    // Select Notes lists it; both sets are marked.
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& box = static_cast<TSelectNotes&>(d);
        // Only set 0 starts selected; the script adds the new set before pressing OK.
        ASSERT_EQ(box.notes()->count(), 2);
        EXPECT_TRUE(box.notes()->item(0)->isSelected());
        EXPECT_FALSE(box.notes()->item(1)->isSelected());
        box.notes()->item(1)->setSelected(true);
        SaveScreenshot(box, "select_notes_dialog");
        box.okButton()->click();
    });
    ASSERT_TRUE(p.window->RunCommand(41));
    // After OK both sets are marked, and the option for set 1 is switched on.
    EXPECT_EQ(p.objects->marker.noteSets(), (std::vector<int>{0, 1}));
    EXPECT_EQ(p.objects->settings.options.Notes[1], 1);

    // Export Genesis 1 of the first set, import it into the new one.
    EXPECT_TRUE(Transfer(8, 0, "Gen 1", false, "export_notes_dialog"));
    // Each file is named by book, chapter and verse; every line, the blank one included, ends with
    // CR LF, and the set-0 bytes arrive as UTF-8.
    EXPECT_EQ(p.data.Read("transfer/GEN1.1"), "In the beginning\r\n\r\ncaf\xC3\xA9\r\n");
    EXPECT_EQ(p.data.Read("transfer/GEN1.3"), "Light \xCE\xB1\xC3\x9F\r\n");
    EXPECT_FALSE(p.fs->Exists(Folder() + "/EXO1.1"));
    // Imports from the same folder into row 1, the new set.
    EXPECT_TRUE(Transfer(3, 1, "Gen 1", false, "import_notes_dialog"));
    // The new set's records are UTF-8: the same text in its characters.
    EXPECT_TRUE(p.fs->Exists(root + "my_set_.utf8"));
    EXPECT_EQ(Lines(1, a), (std::vector<std::string>{" In the beginning", " ", " caf\xC3\xA9"}));
    EXPECT_EQ(Lines(1, b), std::vector<std::string>{" Light \xCE\xB1\xC3\x9F"});
    EXPECT_TRUE(Lines(1, c).empty());
    // A successfully imported file is removed from the folder.
    EXPECT_FALSE(p.fs->Exists(Folder() + "/GEN1.1"));
    // The set's presence map is updated along with the record.
    EXPECT_TRUE(store().HasNote(1, b));
    EXPECT_TRUE(p.messages.shown().empty());
    SaveScreenshot(*p.window, "note_sets_after_import");
    (void)passage;
}

// All four dialogs are opened and cancelled, each after values are filled in that would change
// something if applied.
TEST_F(NoteSetsTest, EachDialogsCancelChangesNothing) {
    // Snapshot of the settings file, compared once all four cancels are done.
    const std::string config = p.data.Read("Davuv.Ira");
    for (int code : {74, 3, 8, 41}) {
        bool shown = false;
        p.window->dialogs().QueueScript([&](QDialog& d) {
            shown = true;
            // dynamic_cast because one script answers dialogs of different classes; the name
            // "never" is looked for on disk afterwards.
            if (auto* create = dynamic_cast<TCreateNotes*>(&d)) create->status()->setText("never");
            if (auto* transfer = dynamic_cast<TImportNotes*>(&d)) {
                transfer->range()->setText("ALL");
                transfer->folder()->setText(QString::fromStdString(Folder()));
            }
            // Every dialog here derives from ProgramDialog, so one cast reaches each Cancel
            // button.
            static_cast<ProgramDialog&>(d).cancelButton()->click();
        });
        ASSERT_TRUE(p.window->RunCommand(code)) << code;
        EXPECT_TRUE(shown) << code;
    }
    EXPECT_EQ(p.data.Read("Davuv.Ira"), config);
    EXPECT_FALSE(p.fs->Exists(p.data.File("never.map")));
    // Not even the transfer folder is created when Cancel is pressed.
    EXPECT_FALSE(p.fs->Exists(Folder()));
    EXPECT_EQ(p.objects->marker.noteSets(), std::vector<int>{0});
    EXPECT_TRUE(p.messages.shown().empty());
    // Notes can be imported and exported; with no topics or lexicons
    // installed, topics and definitions cannot.
    for (int code : {3, 8}) EXPECT_TRUE(p.window->MenuItem(code)->isEnabled()) << code;
    for (int code : {4, 5, 9, 10}) EXPECT_FALSE(p.window->MenuItem(code)->isEnabled()) << code;
}

// Three source files replace three old records; one failing rename stops the import partway.
TEST_F(NoteSetsTest, AnImportCutShortByAFailingWriteSaysHowManyWereWritten) {
    const int a = Verse("Gen 1:1"), b = Verse("Gen 1:2"), c = Verse("Exo 1:1");
    for (int v : {a, b, c}) {
        ASSERT_EQ(store().WriteRecordLines(kStoreNotes, 0, v, {"old"}, false), kWriteOk);
    }
    p.data.Write("transfer/GEN1.1", "new a\r\n");
    p.data.Write("transfer/GEN1.2", "new b\r\n");
    p.data.Write("transfer/EXO1.1", "new c\r\n");
    p.fs->FailNth(FsOp::Rename, 3);  // the commit of the second record
    // After the failure the dialog is not accepted.
    EXPECT_FALSE(Transfer(3, 0, "Gen 1:1 - Exo 1:1"));
    ASSERT_EQ(p.messages.shown().size(), 1u);
    EXPECT_EQ(p.messages.shown()[0].title, "Import Failed");
    // The message names the file where the import stopped and how many records were committed:
    // only GEN1.1.
    EXPECT_NE(p.messages.LastText().find("->GEN1.2 - 1 of 3 records written - "), std::string::npos)
        << p.messages.LastText();
    EXPECT_EQ(Lines(0, a), std::vector<std::string>{" new a"});
    // The record whose commit failed keeps its old text, and the record after it is never tried.
    EXPECT_EQ(Lines(0, b), std::vector<std::string>{" old"});
    EXPECT_EQ(Lines(0, c), std::vector<std::string>{" old"});
    // GEN1.1 was committed and so removed; GEN1.2 stays in the folder.
    EXPECT_FALSE(p.fs->Exists(Folder() + "/GEN1.1"));
    EXPECT_TRUE(p.fs->Exists(Folder() + "/GEN1.2"));
}

// GEN1.1 is valid and comes first, yet the whole import is refused because of GEN1.2.
TEST_F(NoteSetsTest, ACharacterTheNotesCannotKeepIsRefusedByFileAndLine) {
    const int a = Verse("Gen 1:1");
    ASSERT_EQ(store().WriteRecordLines(kStoreNotes, 0, a, {"old"}, false), kWriteOk);
    p.data.Write("transfer/GEN1.1", "new\r\n");
    p.data.Write("transfer/GEN1.2", "fine\r\nshalom \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\r\n");
    EXPECT_FALSE(Transfer(3, 0, "Gen 1"));
    ASSERT_EQ(p.messages.shown().size(), 1u);
    EXPECT_EQ(p.messages.shown()[0].title, "Character Not Available");
    // The message gives the path, the line, the character position and the code point.
    EXPECT_NE(p.messages.LastText().find(Folder() + "/GEN1.2, line 2, character 8 (U+05E9)"),
              std::string::npos)
        << p.messages.LastText();
    // Though GEN1.1 comes before the bad file, its record is unchanged and its file kept, so every
    // file is checked before any record is written.
    EXPECT_EQ(Lines(0, a), std::vector<std::string>{" old"});
    EXPECT_TRUE(Lines(0, Verse("Gen 1:2")).empty());
    EXPECT_TRUE(p.fs->Exists(Folder() + "/GEN1.1"));
}

// A "notes.readonly" file beside the set makes the import refuse to write to it.
TEST_F(NoteSetsTest, AReadOnlySetIsNotWritten) {
    p.data.Write("notes.readonly", "library commentary\n");
    p.data.Write("transfer/GEN1.1", "new\r\n");
    EXPECT_FALSE(Transfer(3, 0, "Gen 1"));
    ASSERT_EQ(p.messages.shown().size(), 1u);
    EXPECT_EQ(p.messages.shown()[0].title, "Note Set Is Read-Only");
    // Nothing is written, and the source file stays.
    EXPECT_TRUE(Lines(0, Verse("Gen 1:1")).empty());
    EXPECT_TRUE(p.fs->Exists(Folder() + "/GEN1.1"));
}

// Rebuild, pressed in New Note Set's dialog, rebuilds a set's presence map from its records; then
// the name checks made when a set is created.
TEST_F(NoteSetsTest, RebuildAndNamesThatCannotBeUsed) {
    const int a = Verse("Gen 1:1");
    ASSERT_EQ(store().WriteRecordLines(kStoreNotes, 0, a, {"text"}, false), kWriteOk);
    // A wrong map: Rebuild puts the bit back.
    PresenceMap empty;
    // A default PresenceMap written over notes.map leaves the record on disk with its bit cleared.
    empty.path = p.data.File("notes.map");
    ASSERT_TRUE(WritePresenceMap(*p.fs, empty));
    // Without this the store would keep answering from the map it had already loaded.
    store().ForgetNoteMaps();
    EXPECT_FALSE(store().HasNote(0, a));
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& box = static_cast<TCreateNotes&>(d);
        box.status()->setText("notes");
        // Rebuild keeps the dialog open and the typed name as it was, so the script can go on to a
        // second name.
        box.PressRebuild();
        EXPECT_EQ(box.status()->text().toStdString(), "notes");
        // No set has this name, which gives the one "Map Not Found" message.
        box.status()->setText("nomap");
        box.PressRebuild();
    });
    // The script never presses OK; the command still reports that it ran.
    ASSERT_TRUE(p.window->RunCommand(74));
    EXPECT_TRUE(store().HasNote(0, a));
    ASSERT_EQ(p.messages.shown().size(), 1u);
    EXPECT_EQ(p.messages.shown()[0].title, "Map Not Found");

    // A set that exists already, and one whose folders another set uses.
    p.messages.ClearShown();
    // Succeeds without a message, so "mynotes" exists for the clash checked next.
    Create("mynotes", 0);
    EXPECT_TRUE(p.messages.shown().empty());
    // "notes" exists already, and "mynote2" would share folders with "mynotes"; each gives one
    // message and creates nothing.
    for (const char* name : {"notes", "mynote2"}) Create(name, 0);
    ASSERT_EQ(p.messages.shown().size(), 2u);
    EXPECT_EQ(p.messages.shown()[0].title, "Note Set Exists");
    EXPECT_EQ(p.messages.shown()[1].title, "Note Set Not Created");
    EXPECT_NE(p.messages.LastText().find("mynote2 - its folders would be those of the note set mynotes"),
              std::string::npos);
    // Still two sets: "notes" and "mynotes".
    EXPECT_EQ(p.objects->settings.modules.Count(kNoteSet), 2);
    EXPECT_FALSE(p.fs->Exists(p.data.File("mynote2.map")));
}

}  // namespace
}  // namespace velmora
