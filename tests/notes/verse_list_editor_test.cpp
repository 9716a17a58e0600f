/*
 * Tests the verse list editor, which keeps a saved list of verse numbers beside a current list,
 * works out the enabled buttons from their sizes, and applies add, insert, change, delete, sort,
 * merge and clear at the selected entry. Reference text is read by a ReferenceLineParser built on
 * the fixture's ops, and the editor calls a callback to ask whether the version can be used before
 * it reads anything. The load tests read list files in replace or append mode, count bad lines,
 * and check that a read failing partway loads nothing and leaves no module file open.
 */
#include "notes/verse_list_editor.h"

#include <gtest/gtest.h>

#include "notes/verse_list_file.h"
#include "notes/verse_list_transfer.h"
#include "notes_fixture.h"
#include "search/reference_list_reader.h"

namespace velmora::testing {
namespace {

// The callback given to the editor counts its calls in asked and answers with usable, so a test
// can both switch the version off and see when the editor consults it.
class VerseListEditorTest : public NotesFixture {
  protected:
    ReferenceLineParser parser{ops};
    bool usable = true;
    int asked = 0;
    VerseListEditor editor{ops, parser, [this] {
                               ++asked;
                               return usable;
                           }};
};

// Every expected state is built up from none: with saved entries the editing buttons come on, two
// or more add sort, a non-empty current list adds merge, and a list of kStandardVerses entries
// turns add and insert off.
TEST_F(VerseListEditorTest, ButtonStatesFollowTheLists) {
    struct Case {
        size_t saved;
        size_t current;
        VerseListButtons expected;
        int selected;
    };
    const VerseListButtons none{.add = true, .insert = true};
    const VerseListButtons one{.add = true,
                               .insert = true,
                               .clear = true,
                               .remove = true,
                               .change = true,
                               .context = true,
                               .save = true};
    VerseListButtons two = one;
    two.sort = true;
    VerseListButtons twoMerge = two;
    twoMerge.merge = true;
    VerseListButtons full = two;
    full.add = full.insert = false;
    VerseListButtons mergeOnly = none;
    mergeOnly.merge = true;
    // The selection is -1 when the saved list is empty and 0 otherwise, whatever the current list
    // holds.
    const Case cases[] = {
        {0, 0, none, -1}, {0, 3, mergeOnly, -1}, {1, 0, one, 0},
        {2, 0, two, 0},   {2, 1, twoMerge, 0},   {static_cast<size_t>(kStandardVerses), 0, full, 0},
    };
    for (const Case& c : cases) {
        // Only the sizes matter here, so the saved list is filled with 7s and the current list
        // with 9s.
        editor.Open(std::vector<int>(c.saved, 7), std::vector<int>(c.current, 9));
        const VerseListButtons b = editor.Buttons();
        SCOPED_TRACE(std::to_string(c.saved) + " saved, " + std::to_string(c.current) + " current");
        EXPECT_EQ(b.add, c.expected.add);
        EXPECT_EQ(b.insert, c.expected.insert);
        EXPECT_EQ(b.clear, c.expected.clear);
        EXPECT_EQ(b.remove, c.expected.remove);
        EXPECT_EQ(b.change, c.expected.change);
        EXPECT_EQ(b.context, c.expected.context);
        EXPECT_EQ(b.save, c.expected.save);
        EXPECT_EQ(b.merge, c.expected.merge);
        EXPECT_EQ(b.sort, c.expected.sort);
        EXPECT_EQ(editor.selected(), c.selected);
    }
}

TEST_F(VerseListEditorTest, EditsAtTheSelectedEntry) {
    struct Case {
        std::vector<int> start;
        int selected;
        VerseListEditor::Edit edit;
        std::string text;
        bool ok;
        std::vector<int> expected;
    };
    using E = VerseListEditor::Edit;
    // Insert with nothing selected appends, and Change with nothing selected fails; a text with
    // any bad reference, such as "Gen 1:9 Nowhere", adds none of its verses.
    const Case cases[] = {
        {{1, 2}, 0, E::Add, "Gen 1:5-6", true, {1, 2, 5, 6}},
        {{1, 2}, 1, E::Insert, "Gen 1:5", true, {1, 5, 2}},
        {{1, 2}, -1, E::Insert, "Gen 1:5", true, {1, 2, 5}},
        {{1, 2}, 0, E::Change, "Gen 1:7 1:8", true, {7, 8, 2}},
        {{1, 2}, -1, E::Change, "Gen 1:7", false, {1, 2}},
        {{1, 2}, 1, E::Add, "Gen 1:9 Nowhere", false, {1, 2}},
        {{1, 2}, 1, E::Insert, "Nowhere", false, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        editor.Open(c.start, {});
        editor.Select(c.selected);
        std::string failing;
        EXPECT_EQ(editor.Apply(c.edit, c.text, &failing), c.ok);
        EXPECT_EQ(editor.verses(), c.expected);
        // The failing word is checked only where something was selected.
        if (!c.ok && c.selected >= 0) {
            EXPECT_EQ(failing, "Nowhere");
        }
    }
    // What is wrong with the text is told with the word.
    editor.Open({1}, {});
    std::string failing, reason;
    // The failing part is just the chapter and verse, and the reason gives the chapter's verse
    // count: Genesis 50 has 26, so 50:27 is refused.
    EXPECT_FALSE(editor.Apply(E::Add, "Gen 50:27", &failing, &reason));
    EXPECT_EQ(failing, "50:27");
    EXPECT_EQ(reason, "Genesis 50 has 26 verses");
    EXPECT_FALSE(editor.Apply(E::Add, "Xyzzy 1:1", &failing, &reason));
    EXPECT_EQ(reason, "no book is called Xyzzy");
    // A range into another book, with blanks.
    EXPECT_TRUE(editor.Apply(E::Add, "Mal 4:6 - Mt 1:1", &failing, &reason));
    EXPECT_EQ(editor.verses(), (std::vector<int>{1, Verse("Mal 4:6"), Verse("Mt 1:1")}));
    // A version that cannot be used reads nothing.
    usable = false;
    editor.Open({1}, {});
    EXPECT_FALSE(editor.Apply(E::Add, "Gen 1:2", nullptr));
    EXPECT_EQ(editor.verses(), std::vector<int>{1});
}

TEST_F(VerseListEditorTest, DeleteSortMergeAndClear) {
    // Deleting the last entry (index 3) moves the selection to the new last index, 2; sorting then
    // puts the Exodus verse after 2 and 9.
    editor.Open({Verse("Exo 3:4"), 9, 2, 9}, {5, 1});
    editor.Select(3);
    ASSERT_TRUE(editor.Delete());
    EXPECT_EQ(editor.selected(), 2);  // the last entry stays selected
    editor.Sort();
    EXPECT_EQ(editor.verses(), (std::vector<int>{2, 9, Verse("Exo 3:4")}));
    editor.Merge();
    editor.Merge();  // duplicates stay
    EXPECT_EQ(editor.verses(), (std::vector<int>{2, 9, Verse("Exo 3:4"), 5, 1, 5, 1}));
    editor.Clear();
    EXPECT_TRUE(editor.verses().empty());
    EXPECT_TRUE(editor.current().empty());
    // After Clear the current list is empty, so merge is off and Delete has nothing to remove.
    EXPECT_FALSE(editor.Buttons().merge);
    EXPECT_FALSE(editor.Delete());
}

TEST_F(VerseListEditorTest, MergeStopsAtAWholeVersion) {
    for (size_t saved :
         {static_cast<size_t>(kStandardVerses) - 3, static_cast<size_t>(kStandardVerses)}) {
        // With three places left, merging {1, 2, 3, 5, 6} adds only 1, 2 and 3, so the last entry
        // is 3; a full list takes none and keeps its last 4.
        editor.Open(std::vector<int>(saved, 4), {1, 2, 3, 5, 6});
        editor.Merge();
        ASSERT_EQ(editor.verses().size(), static_cast<size_t>(kStandardVerses));
        EXPECT_EQ(editor.verses().back(), saved < static_cast<size_t>(kStandardVerses) ? 3 : 4);
    }
}

TEST_F(VerseListEditorTest, EntriesAreReferencesAndThePreviewFollowsTheSelection) {
    editor.Open({1, Verse("Exo 3:4")}, {});
    // Entries spells each verse number as a reference: verse 1 is "Gen 1:1".
    EXPECT_EQ(editor.Entries(), (std::vector<std::string>{"Gen 1:1", "Exo 3:4"}));
    EXPECT_EQ(editor.SelectedVerse(), 0);
    EXPECT_EQ(editor.Preview(), "");
    editor.Select(1);
    EXPECT_EQ(editor.SelectedVerse(), Verse("Exo 3:4"));
    asked = 0;
    // Preview calls the callback exactly once.
    editor.Preview();
    EXPECT_EQ(asked, 1);  // the version is made current before the text is read
}

class VerseListLoadTest : public VerseListEditorTest {};

TEST_F(VerseListLoadTest, ReplaceOrAppendToTheSavedList) {
    // A "*" line holds the query, a blank line follows, and each "#" line lists one chapter's
    // verses; "Gen 1:3,4" gives verses 3 and 4.
    const std::string path =
        tmp.Write("verse.lst", "* a query\r\n\r\n# Gen 1:3,4\r\n# Exo 3:4\r\n");
    const std::vector<int> saved = {9, 8};
    VerseListLoad r = LoadVerseList(ops, path, parser, VerseListLoadMode::Replace, saved);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.verses, (std::vector<int>{3, 4, Verse("Exo 3:4")}));
    r = LoadVerseList(ops, path, parser, VerseListLoadMode::Append, saved);
    EXPECT_EQ(r.verses, (std::vector<int>{9, 8, 3, 4, Verse("Exo 3:4")}));
    // Appending to a full list adds nothing.
    const std::vector<int> full(kStandardVerses, 1);
    r = LoadVerseList(ops, path, parser, VerseListLoadMode::Append, full);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.verses.size(), static_cast<size_t>(kStandardVerses));
}

TEST_F(VerseListLoadTest, BadLinesAreCountedAndTheGoodOnesKept) {
    // Two lines fail, the unknown book and the line that is not a reference; the first of them is
    // the one reported.
    const std::string path =
        tmp.Write("bad.lst", "# Gen 1:1\r\n# Nowhere 2:2\r\nnot a reference\r\n# Gen 1:2\r\n");
    const VerseListLoad r = LoadVerseList(ops, path, parser, VerseListLoadMode::Replace, {});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.failedLines, 2);
    EXPECT_EQ(r.firstFailure, "Nowhere");
    EXPECT_EQ(r.firstReason, "no book is called Nowhere");
    EXPECT_EQ(r.verses, (std::vector<int>{1, 2}));
}

TEST_F(VerseListLoadTest, AFileThatCannotBeReadToItsEndChangesNothing) {
    EXPECT_FALSE(
        LoadVerseList(ops, tmp.File("missing.lst"), parser, VerseListLoadMode::Append, {5}).ok);
    // Lines enough for several reads of the text buffer; the second read fails.
    std::string text;
    // Four hundred lines of about nineteen bytes each need more than one read, so the second read
    // can be made to fail midway; even in append mode the result then has no verses and no module
    // file stays open.
    for (int i = 0; i < 400; ++i) text += "# Gen 1:1,2,3,4,5\r\n";
    const std::string path = tmp.Write("long.lst", text);
    tp.fs.FailNth(FsOp::Read, 2, "long.lst");
    const VerseListLoad r = LoadVerseList(ops, path, parser, VerseListLoadMode::Append, {5});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.verses.empty());
    EXPECT_EQ(ops.ModuleFiles().OpenCount(), 0u);
}

}  // namespace
}  // namespace velmora::testing
