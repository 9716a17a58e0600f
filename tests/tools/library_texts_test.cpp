// The texts and topics of the default library as a reader meets them: the
// punctuation of the Bibles, Nave's topics item by item. Runs when the
// library has been built beside the tests (scripts/build-library).

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/engine.h"
#include "engine/engine_interface.h"
#include "notes/note_store.h"
#include "notes/record_view.h"
#include "notes/store_keys.h"
#include "notes/topic_names.h"
#include "tests/support/run_command.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::RunTool;

const std::string kLibrary = VELMORA_LIBRARY_DIR;

bool Built(const std::string& module) {
    return std::ifstream(kLibrary + "/" + module).good();
}

// No verse of a Bible has a blank between a closing quotation mark and the
// punctuation after it (62 WEB verses had one after a double quote, 10 after
// a single quote, and a few KJV and RV1909 verses one after an apostrophe).
TEST(LibraryTexts, NoBlankBeforePunctuationAfterAClosingQuote) {
    const struct {
        const char* version;
        const char* range;
    } bibles[] = {{"KJV", "Gen 1:1-Rev 22:21"},
                  {"WEB", "Gen 1:1-Rev 22:21"},
                  {"RV1909", "G\xC3\xA9nesis 1:1-Apocalipsis 22:21"}};
    const std::regex blank(R"([^ ]["'] [,.;:?!)])");
    for (const auto& bible : bibles) {
        SCOPED_TRACE(bible.version);
        if (!Built(std::string("bible") + bible.version + "/version.dat")) {
            GTEST_SKIP() << "the default library is not built in " << kLibrary;
        }
        for (bool strongs : {false, true}) {
            std::vector<std::string> args = {"--data", kLibrary, "passage", bible.version,
                                             "--form", "plain",  "--style", "3",
                                             bible.range};
            if (strongs) args.insert(args.begin() + 4, "--strongs");
            auto out = RunTool(args);
            ASSERT_EQ(out.exitCode, 0) << out.err;
            std::istringstream lines(out.out);
            std::string line, found;
            int count = 0, verses = 0;
            while (std::getline(lines, line)) {
                ++verses;
                if (std::regex_search(line, blank) && ++count <= 3) found += line + "\n";
            }
            EXPECT_GT(verses, 31000);
            EXPECT_EQ(count, 0) << found;
        }
    }
    auto gen15 = RunTool({"--data", kLibrary, "passage", "WEB", "--form", "plain", "Gen 1:5"});
    EXPECT_NE(gen15.out.find("God called the light \"day\", and the darkness he called "
                             "\"night\". There was evening"),
              std::string::npos)
        << gen15.out;
    auto acts = RunTool({"--data", kLibrary, "passage", "KJV", "--form", "plain", "Acts 1:12"});
    EXPECT_NE(acts.out.find("a sabbath day's journey."), std::string::npos) << acts.out;
}

class LibraryTopics : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!Built("topics00")) GTEST_SKIP() << "the topics are not built in " << kLibrary;
        ASSERT_EQ(ops.RecordStores().Register(kStoreTopics, kLibrary + "/topics"), 0);
    }
    testing::TestPlatform tp;
    Engine engine{tp.platform};
    EngineInterface ops{engine};
    NoteStore store{ops};
};

// GALILEE pairs each item with its own references, under its heading, as
// diatheke -b Nave -k GALILEE shows them; no record is longer than a window.
TEST_F(LibraryTopics, GalileeItemByItem) {
    const std::vector<TopicName> index = TopicIndex(store, 0);
    ASSERT_GT(index.size(), 5000u);
    const int galilee = TopicByName(index, "GALILEE");
    ASSERT_GT(galilee, 0);
    std::vector<std::string> lines;
    ASSERT_TRUE(store.ReadRecord(kStoreTopics, 0, galilee, lines));
    auto at = [&lines](const std::string& text) {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] == " " + text) return static_cast<int>(i);
        }
        return -1;
    };
    const int heading = at("1. The northern district of Palestine");
    ASSERT_GT(heading, 0);
    EXPECT_EQ(at("  A city of refuge in # Jos 20:7; 21:32; 1Ch 6:76"), heading + 1);
    EXPECT_EQ(at("  Cities in, given to Hiram # 1Ki 9:11; 9:12"), heading + 2);
    EXPECT_EQ(at("  Taken by king of Assyria # 2Ki 15:29"), heading + 3);
    const int sea = at("2. Sea (Lake) of Galilee");
    ASSERT_GT(sea, heading);
    EXPECT_EQ(at("  Called SEA OF TIBERIAS # Joh 21:1"), sea + 1);
    EXPECT_EQ(ShowRecord(store, kStoreTopics, 0, galilee, false, "").caption, "GALILEE (topics)");

    size_t longest = 0;
    for (int key = 0; key <= index.back().key + 100; ++key) {
        std::vector<std::string> record;
        if (store.ReadRecord(kStoreTopics, 0, key, record)) {
            longest = std::max(longest, record.size());
        }
    }
    EXPECT_LE(longest, kRecordWindowLines);
}

}  // namespace
}  // namespace velmora
