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
    marker.SetCurrentNoteSet(-1);
    label = "3";
    marker.MarkLabel(v, label);
    EXPECT_EQ(label, "3");
    marker.SetCurrentNoteSet(5);  // no such note set
    marker.MarkLabel(v, label);
    EXPECT_EQ(label, "3");
    EXPECT_EQ(marker.StandardVerse(v), v);
    EXPECT_EQ(marker.StandardVerse(0), 0);
}

}  // namespace
}  // namespace velmora::testing
