/*
 * Tests SelectNotesModel, which builds a list of registered module names per kind with the current
 * choice selected, tracks which note sets are marked, and returns the new choice from Result.
 */
#include "notes/select_notes.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Names are each directory's base name cut to eight characters. Marked note sets come back sorted,
// and at most 26 can be marked, so marking a further one fails until one is unmarked. Selecting a
// module that does not exist leaves the choice unchanged.
TEST(SelectNotes, ListsShowTheModulesWithTheCurrentOnesSelected) {
    StoreModules stores;
    stores.Register(kStoreGreek, "/d/greek");
    stores.Register(kStoreHebrew, "/d/hebrew");
    stores.Register(kStoreTopics, "/d/topics");
    stores.Register(kStoreTopics, "/d/3topics");
    for (int i = 0; i < 30; ++i)
        stores.Register(kStoreNotes, "/d/notesetnumber" + std::to_string(i));
    CurrentModules current;
    current.topics = 1;
    current.noteSets = {3, 1};
    SelectNotesModel m(stores, current);
    EXPECT_EQ(m.topics().names, (std::vector<std::string>{"topics", "3topics"}));
    EXPECT_EQ(m.topics().selected, 1);
    EXPECT_EQ(m.greek().selected, 0);
    EXPECT_EQ(m.notes().names.size(), 30u);
    EXPECT_EQ(m.notes().names[0], "notesetn");
    EXPECT_EQ(m.marked(), (std::vector<int>{1, 3}));
    for (int i = 0; i < 30; ++i) m.MarkNoteSet(i, true);
    EXPECT_EQ(m.marked().size(), 26u);
    EXPECT_FALSE(m.MarkNoteSet(29, true));
    EXPECT_TRUE(m.MarkNoteSet(0, false));
    EXPECT_TRUE(m.MarkNoteSet(29, true));
    m.SelectTopics(0);
    m.SelectHebrew(5);  // not there: unchanged
    CurrentModules r = m.Result();
    EXPECT_EQ(r.topics, 0);
    EXPECT_EQ(r.hebrew, 0);
    EXPECT_EQ(r.noteSets.size(), 26u);
    EXPECT_EQ(r.noteSets.back(), 29);
}

}  // namespace
}  // namespace velmora
