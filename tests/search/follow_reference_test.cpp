/*
 * Tests FollowReference, which takes the pieces of a followed reference and returns a verse list,
 * an entry of a keyed store, or nothing with a message code. Whether reading goes past the first
 * reference line depends on the window's short name. An entry takes the window's module only when
 * its kind matches the window's kind.
 */
#include "search/follow_reference.h"
#include "search/reference_list_reader.h"

#include <gtest/gtest.h>

#include "tests/notes/notes_fixture.h"

namespace velmora::testing {
namespace {

using Follow = NotesFixture;

TEST_F(Follow, ReferenceLinesOfCrossReferenceAndTopicModulesGoOnToTheNextPiece) {
    FollowRequest req;
    req.pieces = {"# Ge 1:1", "# Ge 1:3", "Ex 1:1"};
    req.windowKind = kStoreTopics;
    req.shortName = "Topics";
    FollowResult r = FollowReference(ops, req);
    EXPECT_FALSE(r.nothing);
    EXPECT_EQ(r.kind, kEntryVerseList);
    // "Ex 1:1" is a single verse: it stops the reading, the list stands.
    EXPECT_EQ(r.verses, (std::vector<int>{1, 3}));

    req.shortName = "mynotes";  // other modules stop after the first list
    r = FollowReference(ops, req);
    EXPECT_EQ(r.verses, std::vector<int>{1});
}

TEST_F(Follow, EntriesTakeTheWindowsModuleWhenTheKindsAgree) {
    FollowRequest req;
    req.pieces = {"T12"};
    req.windowKind = kStoreTopics;
    // Used only because "T12" is a topics entry and the window is topics; from a Greek window the
    // module is 0.
    req.windowModule = 1;
    FollowResult r = FollowReference(ops, req);
    EXPECT_EQ(r.kind, kStoreTopics);
    EXPECT_EQ(r.module, 1);
    EXPECT_EQ(r.key, 12);
    EXPECT_TRUE(r.sameWindow);
    req.windowKind = kStoreGreek;
    r = FollowReference(ops, req);
    EXPECT_EQ(r.module, 0);
    EXPECT_FALSE(r.sameWindow);
}

TEST_F(Follow, NothingReadAndUnreadableReferenceLines) {
    FollowRequest req;
    req.pieces = {""};
    EXPECT_TRUE(FollowReference(ops, req).nothing);
    req.pieces = {"hello"};
    FollowResult r = FollowReference(ops, req);
    EXPECT_TRUE(r.nothing);
    // A plain word gives no message, while an unknown book inside a reference line gives code 947
    // and names the failing word as detail.
    EXPECT_EQ(r.message, 0);
    req.pieces = {"# Xyz 4:5"};
    r = FollowReference(ops, req);
    EXPECT_TRUE(r.nothing);
    EXPECT_EQ(r.message, 947);
    EXPECT_EQ(r.detail, "Xyz");
}

TEST_F(Follow, PiecesShownTranslatedAreTranslatedBack) {
    FollowRequest req;
    req.pieces = {"G26"};
    // The translated-back "G26" still resolves to key 26.
    req.translatedFromDos = true;
    EXPECT_EQ(FollowReference(ops, req).key, 26);
}

}  // namespace
}  // namespace velmora::testing
