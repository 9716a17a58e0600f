/*
 * Tests the record view helpers. StepKey finds the next or previous key of a store kind, and
 * RecordCaption and ShowRecord build what a window shows for one record. StepKey's last argument
 * limits how many keys are tried. Verse notes step to verses that hold a note, topics follow next
 * records, and the other kinds step through their valid keys with wrap-around. ShowRecord returns
 * the caption, the key actually shown, whether the record exists, and its lines in plain or rich
 * form.
 */
#include <gtest/gtest.h>

#include "notes/record_view.h"
#include "notes_fixture.h"

namespace velmora::testing {
namespace {

using RecordView = NotesFixture;

// Greek steps skip 2717 and the block from 3203 to 3302. Each listed kind wraps from its top key
// to 0, and stepping back from 0 reaches the top key for Greek and Hebrew.
TEST_F(RecordView, StepKeySkipsTheGreekGapsAndWraps) {
    struct Case {
        int kind;
        int key;
        int direction;
        int result;
    } cases[] = {
        {kStoreGreek, 2716, 1, 2718},      {kStoreGreek, 3202, 1, 3303},
        {kStoreGreek, 3303, -1, 3202},     {kStoreGreek, 5999, 1, 0},
        {kStoreGreek, 0, -1, 5999},        {kStoreHebrew, 0, -1, 8853},
        {kStoreHebrew, 8853, 1, 0},        {kStoreImages, 32766, 1, 0},
        {kVerseKeyedDisplay, 31102, 1, 0}, {kVerseKeyedDisplay, 5, -1, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StepKey(store, c.kind, 0, c.key, c.direction, 1), c.result)
            << c.kind << " " << c.key;
    }
}

// A record whose text is "next N" sends the step on to N. Records that are missing, or whose next
// line has no readable number, are passed over up to the given number of tries.
TEST_F(RecordView, TopicsFollowTheirNextRecords) {
    ASSERT_EQ(store.WriteRecordLines(kStoreTopics, 0, 5, {"next 120"}, false), kWriteOk);
    ASSERT_EQ(store.WriteRecordLines(kStoreTopics, 0, 6, {"Aaron"}, false), kWriteOk);
    ASSERT_EQ(store.WriteRecordLines(kStoreTopics, 0, 8, {"next"}, false), kWriteOk);
    ASSERT_EQ(store.WriteRecordLines(kStoreTopics, 0, 9, {"next x12"}, false), kWriteOk);
    ASSERT_EQ(store.WriteRecordLines(kStoreTopics, 0, 11, {"Abel"}, false), kWriteOk);
    EXPECT_EQ(StepKey(store, kStoreTopics, 0, 4, 1, 10), 120);
    EXPECT_EQ(StepKey(store, kStoreTopics, 0, 5, 1, 10), 6);
    EXPECT_EQ(StepKey(store, kStoreTopics, 0, 6, 1, 10), 11);  // 7 missing, 8..9 unreadable "next"
    EXPECT_EQ(StepKey(store, kStoreTopics, 0, 12, 1, 3), 13);  // tries run out: one step
    // For topics too, stepping forward from 32766 wraps to 0.
    EXPECT_EQ(StepKey(store, kStoreTopics, 0, 32766, 1, 1), 0);
    EXPECT_EQ(StepKey(store, kStoreTopics, 0, 12, -1, 10), 11);
}

// Notes step only to verses whose record holds text, and with none written the result is -1.
// Stepping past the last note wraps to the first, and stepping back from the first wraps to the
// last.
TEST_F(RecordView, VerseNotesStepToTheNextVerseWithANote) {
    int a = Verse("Gen 1:3");
    int b = Verse("Rev 22:21");
    EXPECT_EQ(StepKey(store, kStoreNotes, 0, 1, 1, 1), -1);
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, a, {"light"}, false), kWriteOk);
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, b, {"amen"}, false), kWriteOk);
    EXPECT_EQ(StepKey(store, kStoreNotes, 0, 1, 1, 1), a);
    EXPECT_EQ(StepKey(store, kStoreNotes, 0, a, 1, 1), b);
    EXPECT_EQ(StepKey(store, kStoreNotes, 0, b, 1, 1), a);  // wraps
    EXPECT_EQ(StepKey(store, kStoreNotes, 0, a, -1, 1), b);
}

// Hebrew keys are shown with four digits, and module names are cut to eight characters. Notes show
// the reference instead of the number.
TEST_F(RecordView, CaptionsNameTheKeyAndTheModule) {
    EXPECT_EQ(RecordCaption(kStoreHebrew, 430, "", "hebrew"), "0430 (hebrew)");
    EXPECT_EQ(RecordCaption(kStoreGreek, 25, "", "LongModuleName"), "25 (LongModu)");
    EXPECT_EQ(RecordCaption(kStoreNotes, 7, "Gen 1:3", "mynotes"), "Gen 1:3 (mynotes)");
    // Record 430 was never written, so a caption is built but exists is false and there are no
    // lines.
    RecordText t = ShowRecord(store, kStoreHebrew, 0, 430, false, "");
    EXPECT_EQ(t.caption, "0430 (hebrew)");
    EXPECT_FALSE(t.exists);
    EXPECT_TRUE(t.lines.empty());
}

// Plain lines get || around the text, as in the display reader. Rich lines come from the note rich
// text converter and are closed by \par.
TEST_F(RecordView, ShowRecordReadsPlainOrRichLines) {
    ASSERT_EQ(store.WriteRecordLines(kStoreGreek, 0, 26, {"love", "of God"}, false), kWriteOk);
    RecordText plain = ShowRecord(store, kStoreGreek, 0, 26, false, "");
    EXPECT_TRUE(plain.exists);
    EXPECT_EQ(plain.lines, (std::vector<std::string>{"|| love||", "|| of God||"}));
    RecordText rich = ShowRecord(store, kStoreGreek, 0, 26, true, "");
    EXPECT_EQ(rich.lines, (std::vector<std::string>{"\\li0 \\fi0 love", " of God", "\\par "}));
}

// ShowRecord follows record 5's next line to 120. The window therefore reports key 120 and takes
// its caption from that record's first line.
TEST_F(RecordView, ATopicWindowMovesToTheRecordItsNextLineNames) {
    ASSERT_EQ(store.WriteRecordLines(kStoreTopics, 0, 5, {"next 120"}, false), kWriteOk);
    ASSERT_EQ(store.WriteRecordLines(kStoreTopics, 0, 120, {"Abraham"}, false), kWriteOk);
    RecordText t = ShowRecord(store, kStoreTopics, 0, 5, false, "");
    EXPECT_EQ(t.key, 120);
    EXPECT_EQ(t.caption, "Abraham (topics)");
    EXPECT_EQ(t.lines, std::vector<std::string>{"|| Abraham||"});
}

// 1600 lines are written, and both plain and rich output are cut at 1500.
TEST_F(RecordView, AtMost1500LinesAreShown) {
    std::vector<std::string> text(1600, "line");
    ASSERT_EQ(store.WriteRecordLines(kStoreTopics, 0, 3, text, false), kWriteOk);
    EXPECT_EQ(ShowRecord(store, kStoreTopics, 0, 3, false, "").lines.size(), 1500u);
    EXPECT_EQ(ShowRecord(store, kStoreTopics, 0, 3, true, "").lines.size(), 1500u);
}

}  // namespace
}  // namespace velmora::testing
