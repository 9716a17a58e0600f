/*
 * Tests topic lookup over the topics store. TopicIndex reads the list of topic names from record
 * 0, following it into the record of each initial when the index is split. TopicByName,
 * OnlyTopicBeginning and TopicsLike search that list, and TopicTitle, PictureTitle and ShowRecord
 * captions name topic and picture records. The fixture writes records through the store, so every
 * lookup reads real files.
 */
#include "notes/topic_names.h"

#include <gtest/gtest.h>

#include "engine/font_map.h"
#include "notes/record_view.h"
#include "notes/store_keys.h"
#include "notes_fixture.h"

namespace velmora::testing {
namespace {

// Adds helpers that write topic records and build an index split by initial.
class TopicNames : public NotesFixture {
  protected:
    void Write(int key, const std::vector<std::string>& lines) {
        ASSERT_EQ(store.WriteRecordLines(kStoreTopics, 0, key, lines, false), kWriteOk);
    }
    // A split index: record 0 names the records of the initials.
    void WriteSplitIndex() {
        // Record 0 lists the records of the initials A, G 1 and G 2. Each of those lists the key
        // and name of its topics.
        Write(0, {"10 A", "11 G 1", "12 G 2"});
        Write(10, {"1 ABEL", "2 ABIJAH, 1.", "3 ABIJAH, 2."});
        Write(11, {"4 GALILEE"});
        Write(12, {"5 GALL", "6 GOD"});
        Write(1, {"ABEL", "Son of Adam # Ge 4:2"});
        Write(4, {"GALILEE", "1. The northern district"});
    }
    // Builds the character tables with the defaults of charset 0; TopicsLike uses them to compare
    // names by sound.
    CharTables Tables() {
        CharTables t;
        t.Reset();
        std::string font;
        ApplyCharsetDefaults(0, t, font);
        return t;
    }
};

TEST_F(TopicNames, TheIndexIsReadWholeAcrossItsInitials) {
    WriteSplitIndex();
    // The six entries come from the three initial records in order, and record 0 itself adds no
    // names.
    const std::vector<TopicName> index = TopicIndex(store, 0);
    ASSERT_EQ(index.size(), 6u);
    EXPECT_EQ(index[1], (TopicName{2, "ABIJAH, 1."}));
    EXPECT_EQ(index[3], (TopicName{4, "GALILEE"}));
    // When record 0 lists topics directly, those entries form the index as they are.
    Write(0, {"1 ABEL", "4 GALILEE"});  // an index in one record
    EXPECT_EQ(TopicIndex(store, 0), (std::vector<TopicName>{{1, "ABEL"}, {4, "GALILEE"}}));
}

// TopicByName needs the whole name, ignoring case and trailing blanks, and matches ABIJAH to the
// first name whose text before the comma equals it. OnlyTopicBeginning gives a key only when
// exactly one name starts with the text. TopicsLike also finds names that sound alike, such as
// Abyl for ABEL, and returns nothing for empty text.
TEST_F(TopicNames, NamesAreFoundWholeByTheirStartOrByTheirSound) {
    WriteSplitIndex();
    const std::vector<TopicName> index = TopicIndex(store, 0);
    struct Case {
        const char* typed;
        int named;      // TopicByName
        int beginning;  // OnlyTopicBeginning
        std::vector<int> like;
    } cases[] = {
        {"GALILEE", 4, 4, {4}},    {"galilee ", 4, 4, {4}}, {"galil", -1, 4, {4}},
        {"ABIJAH", 2, -1, {2, 3}},                         // the name before a comma
        {"ab", -1, -1, {1, 2, 3}}, {"Abyl", -1, -1, {1}},  // sounds like ABEL
        {"Gal", -1, -1, {4, 5}},   {"Xyzzy", -1, -1, {}},   {"", -1, -1, {}},
    };
    const CharTables tables = Tables();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(TopicByName(index, c.typed), c.named);
        EXPECT_EQ(OnlyTopicBeginning(index, c.typed), c.beginning);
        std::vector<int> keys;
        for (const TopicName& t : TopicsLike(index, c.typed, tables, 10)) keys.push_back(t.key);
        EXPECT_EQ(keys, c.like);
    }
    // The last argument caps the result: three names start with a, but only two are returned.
    EXPECT_EQ(TopicsLike(index, "a", tables, 2).size(), 2u);
}

// A topic window's caption names the topic; the index and its initials are
// named as the index; a record without a name keeps its number.
TEST_F(TopicNames, CaptionsNameTheTopic) {
    WriteSplitIndex();
    // Record 7 holds only an empty line, so it has no name.
    Write(7, {""});
    EXPECT_EQ(ShowRecord(store, kStoreTopics, 0, 4, false, "").caption, "GALILEE (topics)");
    EXPECT_EQ(ShowRecord(store, kStoreTopics, 0, 0, false, "").caption, "INDEX (topics)");
    EXPECT_EQ(ShowRecord(store, kStoreTopics, 0, 11, false, "").caption, "INDEX G 1 (topics)");
    EXPECT_EQ(ShowRecord(store, kStoreTopics, 0, 7, false, "").caption, "7 (topics)");
    EXPECT_EQ(ShowRecord(store, kStoreTopics, 0, 99, false, "").caption, "99 (topics)");
    Write(8, {std::string(70, 'N')});
    // Topic titles are cut to 60 characters.
    EXPECT_EQ(TopicTitle(store, 0, 8), std::string(60, 'N'));
}

TEST_F(TopicNames, PicturesAreNamedByTheMapsTopic) {
    Write(22019, {"MAPS OF THE BIBLE LANDS", "Double-click a map's number to open the map.",
                  "I00000  The Lands of the Bible", "I00005  The Journeys of Paul"});
    EXPECT_EQ(PictureTitle(store, 22019, 0, 5), "The Journeys of Paul");
    EXPECT_EQ(PictureTitle(store, 22019, 0, 0), "The Lands of the Bible");
    EXPECT_EQ(PictureTitle(store, 22019, 0, 3), "");
    EXPECT_EQ(PictureTitle(store, 22019, 1, 5), "");  // another collection
    EXPECT_EQ(PictureTitle(store, 100, 0, 5), "");    // no such topic
}

}  // namespace
}  // namespace velmora::testing
