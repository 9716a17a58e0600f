#include "display/record_follow.h"

#include <gtest/gtest.h>

#include "notes/store_keys.h"
#include "search/reference_list_reader.h"
#include "tests/notes/notes_fixture.h"

namespace velmora::testing {
namespace {

class RecordFollow : public NotesFixture {
  protected:
    // The window's lines from the one at the caret: piece 0 is that line
    // from its "#" on, as the record window cuts it.
    FollowOutcome FollowLines(std::vector<std::string> lines, std::string_view shortName) {
        lines[0] = lines[0].substr(lines[0].find('#'));
        auto piece = [&lines](int n) {
            return n < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(n)]
                                                      : std::string();
        };
        return FollowReference(ops, piece, kStoreTopics, 0, shortName, false);
    }
};

// A topic's item is followed to its own references, with the lines of
// references that go on under it, and not into the next item's.
TEST_F(RecordFollow, AnItemsReferencesStopAtTheNextItem) {
    const std::vector<std::string> lines = {
        "  A city of refuge in # Jos 20:7; 21:32",
        "  # 1Ch 6:76",
        "  Cities in, given to Hiram # 1Ki 9:11; 9:12",
        "  Taken by king of Assyria # 2Ki 15:29",
    };
    FollowOutcome out = FollowLines(lines, "topics");
    ASSERT_EQ(out.result, FollowResult::Open);
    EXPECT_EQ(out.kind, kEntryVerseList);
    EXPECT_EQ(out.list,
              (std::vector<int>{Verse("Jos 20:7"), Verse("Jos 21:32"), Verse("1Ch 6:76")}));
    out = FollowLines({lines[2], lines[3]}, "topics");
    EXPECT_EQ(out.list, (std::vector<int>{Verse("1Ki 9:11"), Verse("1Ki 9:12")}));
    // Other modules take the line alone.
    out = FollowLines(lines, "mynotes");
    EXPECT_EQ(out.list, (std::vector<int>{Verse("Jos 20:7"), Verse("Jos 21:32")}));
}

TEST_F(RecordFollow, ALineNamesATopicOfTheIndex) {
    ASSERT_EQ(store.WriteRecordLines(kStoreTopics, 0, 0, {"10 A", "11 G"}, false), kWriteOk);
    ASSERT_EQ(store.WriteRecordLines(kStoreTopics, 0, 10, {"1 ABIAH", "2 ABIJAH, 1."}, false),
              kWriteOk);
    ASSERT_EQ(store.WriteRecordLines(kStoreTopics, 0, 11, {"4 GALILEE"}, false), kWriteOk);
    EXPECT_EQ(TopicOfLine(store, 0, "12 ABIJAH"), 12);
    EXPECT_EQ(TopicOfLine(store, 0, "See GALILEE"), 4);
    EXPECT_EQ(TopicOfLine(store, 0, "2. ABIJAH See ABIAH"), 1);
    EXPECT_EQ(TopicOfLine(store, 0, "See ABIAH, 3."), 1);  // the name before the comma
    EXPECT_EQ(TopicOfLine(store, 0, "See ABIJAH"), 2);     // a name with a comma
    EXPECT_EQ(TopicOfLine(store, 0, "galilee"), 4);
    EXPECT_EQ(TopicOfLine(store, 0, "Taken by king of Assyria"), -1);
}

}  // namespace
}  // namespace velmora::testing
