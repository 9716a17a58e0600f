#include "search/occurrence_list.h"

#include <gtest/gtest.h>

#include <random>

#include "search/word_index.h"
#include "tests/search/search_fixture.h"

namespace velmora::testing {
namespace {

// Decodes bytes fed in pieces of `piece` bytes.
int Decode(const std::vector<uint8_t>& bytes, size_t piece, int maxVerse, int maxEntries,
           std::vector<int>& out) {
    OccurrenceDecoder d(maxVerse, maxEntries);
    auto sink = [&](int v) { out.push_back(v); };
    for (size_t at = 0; at < bytes.size(); at += piece) {
        const size_t n = std::min(piece, bytes.size() - at);
        if (int r = d.Feed(bytes.data() + at, n, sink); r != kReadListOk) return r;
    }
    return d.Finish(sink);
}

TEST(OccurrenceDecoder, BothEncodingsInAnyPieces) {
    struct Case {
        std::vector<uint8_t> bytes;
        std::vector<int> verses;
    } cases[] = {
        {{0x85, 0x02, 0x03}, {261, 264}},  // absolute 2 x 128 + 5, then a gap of 3
        {{0x01, 0x00, 0x05, 0x01, 0x22, 0x79}, {1, 261, 31010}},   // raw, little-endian
        {{0x81, 0x00, 0x00, 0x7F, 0x81, 0x01}, {1, 1, 128, 129}},  // a gap of 0, an absolute
        {{0x05, 0x00, 0x07}, {5}},  // a raw list of odd length ignores its tail
        {{0x90}, {16}},             // a value cut off takes 0 as its second byte
        {{}, {}},
    };
    for (const Case& c : cases) {
        for (size_t piece : {1, 2, 3, 64}) {
            std::vector<int> got;
            EXPECT_EQ(Decode(c.bytes, piece, 31102, 31102, got), kReadListOk);
            EXPECT_EQ(got, c.verses) << "piece " << piece;
        }
    }
}

TEST(OccurrenceDecoder, AgreesWithTheWritersEncoding) {
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<int> verses;
        int v = 0;
        const int n = static_cast<int>(random() % 300);
        for (int i = 0; i < n; ++i) {
            v += 1 + static_cast<int>(random() % (round % 2 ? 3 : 400));
            if (v > 31102) break;
            verses.push_back(v);
        }
        const std::vector<uint8_t> bytes = EncodeOccurrenceList(verses);
        std::vector<int> got;
        ASSERT_EQ(Decode(bytes, 1 + random() % 17, 31102, 31102, got), kReadListOk);
        EXPECT_EQ(got, verses);
    }
}

TEST(OccurrenceDecoder, StopsAtTheFirstBadVerseOrOneEntryTooMany) {
    std::vector<int> got;
    // 261 lies past a version of 260 verses: the list keeps what came before.
    EXPECT_EQ(Decode({0x81, 0x00, 0x85, 0x02, 0x01}, 1, 260, 31102, got), kReadListBadVerse);
    EXPECT_EQ(got, std::vector<int>{1});
    got.clear();
    EXPECT_EQ(Decode({0x00, 0x00}, 2, 260, 31102, got), kReadListBadVerse);  // verse 0
    got.clear();
    EXPECT_EQ(Decode({0x81, 0x00, 0x00, 0x00, 0x00}, 2, 260, 3, got), kReadListTooLong);
    EXPECT_EQ(got.size(), 3u);
    got.clear();
    std::vector<uint8_t> full = {0x81, 0x00};
    full.resize(31102 + 1, 0x00);  // verse 1, then 31101 gaps of 0: 31102 entries
    EXPECT_EQ(Decode(full, 4096, 5, 31102, got), kReadListOk);
    full.push_back(0x00);
    got.clear();
    EXPECT_EQ(Decode(full, 4096, 5, 31102, got), kReadListTooLong);
}

class ReadList : public SearchFixture {
  protected:
    // Appends bytes to the version's xref.dat; returns their location.
    ListLocation Append(const std::vector<uint8_t>& bytes) {
        const std::string path = dir_ + "xref.dat";
        std::string content = tmp_.Read(path.substr(tmp_.path().size() + 1));
        ListLocation where{static_cast<uint32_t>(content.size()),
                           static_cast<uint32_t>(bytes.size()), 0};
        content.append(bytes.begin(), bytes.end());
        tmp_.Write(path.substr(tmp_.path().size() + 1), content);
        return where;
    }
    // Opens the version again (xref.dat's size is taken when it opens).
    void Reopen() {
        engine_ = std::make_unique<Engine>(tp_.platform);
        ASSERT_GE(UseBuiltVersion(*engine_, dir_), 0);
    }
    int Read(const ListLocation& where, std::vector<int16_t>& list) {
        list.assign(31103, 0x7F7F);
        std::array<uint8_t, 16> buffer{};
        XrefWindow window(buffer.data(), buffer.size());
        return ReadOccurrenceList(IndexAccess(*engine_), where,
                                  IndexAccess(*engine_).Header().verseCount(), list.data(), 31102,
                                  window);
    }
};

TEST_F(ReadList, WordListsOfTheCompiledVersion) {
    Open(SearchBibleVerses());
    bool found = false;
    const int token = FindWord(IndexAccess(*engine_), "Faith", found);
    ASSERT_TRUE(found);
    WordAt(IndexAccess(*engine_), token - kFirstWordToken);
    std::vector<int16_t> list;
    EXPECT_EQ(Read(WordListLocation(IndexAccess(*engine_)), list), kReadListOk);
    EXPECT_EQ(std::vector<int16_t>(list.begin(), list.begin() + 5),
              (std::vector<int16_t>{4, 2, 4, 6, 9}));
    EXPECT_EQ(list[5], 0x7F7F);
}

TEST_F(ReadList, CorruptListsGiveTheirCodesWithoutReadingOutside) {
    Open(SearchBibleVerses());
    const ListLocation pastTheEnd = Append({0x81, 0x00, 0x0A, 0x01});  // 1, 11, 12 of 11 verses
    std::vector<uint8_t> bytes = {0x81, 0x00};
    bytes.resize(31104, 0x00);
    const ListLocation tooMany = Append(bytes);
    bytes.resize(31103);
    const ListLocation full = Append(bytes);
    ListLocation beyond = Append({0x01, 0x00});
    beyond.length = 40;
    Reopen();
    std::vector<int16_t> list;
    EXPECT_EQ(Read(pastTheEnd, list), kReadListBadVerse);
    EXPECT_EQ(list[0], -1);
    EXPECT_EQ(list[2], 11);  // the list stops before the bad verse
    EXPECT_EQ(list[3], 0x7F7F);
    EXPECT_EQ(Read(tooMany, list), kReadListTooLong);
    EXPECT_EQ(list[0], -1);
    EXPECT_EQ(Read(full, list), kReadListOk);
    EXPECT_EQ(list[0], 31102);
    EXPECT_EQ(list[31102], 1);
    // Locations reaching beyond the end of xref.dat are not read.
    EXPECT_EQ(Read(beyond, list), kReadListBadVerse);
    EXPECT_EQ(list[1], 0x7F7F);
    EXPECT_EQ(Read(ListLocation{0xFFFFFF00u, 200, 0}, list), kReadListBadVerse);
    // An empty list reads as a list of no verses.
    EXPECT_EQ(Read(ListLocation{0, 0, 0}, list), kReadListOk);
    EXPECT_EQ(list[0], 0);
}

}  // namespace
}  // namespace velmora::testing
