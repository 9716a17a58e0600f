/*
 * Checks that NoteMarker wraps the label of a verse holding a note in two backslashes on each
 * side, and leaves the labels of other verses as they are. The first test drives the marker
 * directly against the fixture's store while switching the current note set off, to a set that
 * does not exist, and to a list of several sets. The second test installs the marker on an
 * EngineInterface, so GetVerseText of a built two-verse version marks only the verse with a note.
 */
#include "notes/note_marker.h"

#include <gtest/gtest.h>

#include "notes_fixture.h"

namespace velmora::testing {
namespace {

using NoteMarkers = NotesFixture;

TEST_F(NoteMarkers, LabelsOfNotedVersesAreEnclosed) {
    NoteMarker marker(store);
    int v = Verse("Gen 1:3");
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, v, {"light"}, false), kWriteOk);
    std::string label = "3";
    marker.MarkLabel(v, label);
    EXPECT_EQ(label, "\\\\3\\\\");
    label = "4";
    marker.MarkLabel(v + 1, label);
    EXPECT_EQ(label, "4");
    // A current set of -1 stops the marking, even though the note is still in set 0.
    marker.SetCurrentNoteSet(-1);
    label = "3";
    marker.MarkLabel(v, label);
    EXPECT_EQ(label, "3");
    marker.SetCurrentNoteSet(5);  // no such note set
    marker.MarkLabel(v, label);
    EXPECT_EQ(label, "3");
    // Under the standard header StandardVerse returns the verse unchanged, and 0 stays 0.
    EXPECT_EQ(marker.StandardVerse(v), v);
    EXPECT_EQ(marker.StandardVerse(0), 0);
    // Several note sets: a note in any of them marks the verse.
    ops.RecordStores().Register(kStoreNotes, tmp.path() + "/other");
    // The first set in the list becomes current, yet the note in set 0 still marks the label.
    marker.SetNoteSets({1, 0});
    EXPECT_EQ(marker.currentNoteSet(), 1);
    label = "3";
    marker.MarkLabel(v, label);
    EXPECT_EQ(label, "\\\\3\\\\");
    marker.SetNoteSets({});
    label = "3";
    marker.MarkLabel(v, label);
    EXPECT_EQ(label, "3");
}

}  // namespace
}  // namespace velmora::testing

#include "engine/code_translation.h"
#include "engine/engine_interface.h"
#include "notes/note_sets.h"
#include "tests/support/version_fixture.h"

namespace velmora::testing {
namespace {

// Changes no text and returns the line's length as its result.
class PassThrough : public CodeTranslation {
  public:
    int OutputMode() const override { return kOutputPlain; }
    int TranslateCodes(std::string& line, int) override { return static_cast<int>(line.size()); }
};

TEST(NoteMarkerInVerseLines, TheLabelOfANotedVerseIsMarked) {
    TestPlatform tp;
    TempDir tmp;
    Engine engine(tp.platform);
    PassThrough codes;
    EngineInterface ops(engine, codes);
    std::string dir = BuildVersion(tp.platform, tmp.File("bible1"),
                                   SourceWithBooks({"Gen 1:1 In the beginning", "Gen 1:2 And"}));
    ASSERT_GE(UseBuiltVersion(engine, dir), 0);
    ASSERT_EQ(
        CreateNoteSet(ops.ModuleFiles(), tmp.path() + "/", "notes", kRadixCode50, true, nullptr),
        CreateResult::Created);
    ops.RecordStores().Register(kStoreNotes, tmp.path() + "/notes");
    NoteStore store(ops);
    NoteMarker marker(store);
    ops.SetNoteMarker(&marker);
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, 2, {"a note"}, false), kWriteOk);
    std::string line;
    ASSERT_EQ(ops.GetVerseText(2, line, kLabelVerseNumber), kVerseTextOk);
    EXPECT_NE(line.find("\\\\2\\\\"), std::string::npos) << line;
    ASSERT_EQ(ops.GetVerseText(1, line, kLabelVerseNumber), kVerseTextOk);
    EXPECT_EQ(line.find("\\\\"), std::string::npos) << line;
}

}  // namespace
}  // namespace velmora::testing
