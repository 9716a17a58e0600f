// A note set marked read-only (its ".readonly" file) keeps its records
// whatever way a write comes: a record, a text file, a range import.

#include <filesystem>

#include "notes/note_sets.h"
#include "notes/store_keys.h"
#include "tests/notes/notes_fixture.h"

namespace velmora::testing {
namespace {

class ReadOnlyNoteSet : public NotesFixture {};

TEST_F(ReadOnlyNoteSet, RefusesEveryWriteAndLeavesItsFilesAlone) {
    const int verse = Verse("Ge 1:1");
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, verse, {"kept"}, false), kWriteOk);
    EXPECT_FALSE(store.ReadOnly(kStoreNotes, 0));
    tmp.Write("mynotes.readonly", "library commentary\n");
    EXPECT_TRUE(store.ReadOnly(kStoreNotes, 0));
    const std::string before = Slurp(NoteFile(verse));
    const std::string map = Slurp(notesDir + ".map");

    EXPECT_EQ(store.WriteRecordLines(kStoreNotes, 0, verse, {"new"}, false), kWriteReadOnly);
    EXPECT_EQ(store.WriteRecordLines(kStoreNotes, 0, verse, {"more"}, true), kWriteReadOnly);
    EXPECT_EQ(store.WriteRecordLines(kStoreNotes, 0, Verse("Ge 1:2"), {"new"}, false),
              kWriteReadOnly);
    const std::string file =
        tmp.Write(InterchangeName(store, kStoreNotes, Verse("Ge 1:2")), "from a file\n");
    EXPECT_EQ(store.WriteRecord(kStoreNotes, 0, Verse("Ge 1:2"), file, false), kWriteReadOnly);
    RangeRun run = ImportExportRange(store, kStoreNotes, 0, "Ge 1:2", tmp.path(), true, false, {});
    EXPECT_EQ(run.message, kMessageReadOnlySet);
    EXPECT_EQ(run.done, 0);
    EXPECT_TRUE(std::filesystem::exists(file));  // the import file stays

    EXPECT_EQ(Slurp(NoteFile(verse)), before);
    EXPECT_EQ(Slurp(notesDir + ".map"), map);
    EXPECT_EQ(Lines(kStoreNotes, 0, verse), (std::vector<std::string>{" kept"}));
    EXPECT_FALSE(std::filesystem::exists(NoteFile(verse) + ".$$$"));
    // Other kinds never carry the mark.
    EXPECT_FALSE(store.ReadOnly(kStoreTopics, 0));
    EXPECT_EQ(ReadOnlyMarkerName(notesDir + "/"), notesDir + ".readonly");
}

}  // namespace
}  // namespace velmora::testing
