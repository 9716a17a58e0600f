// Many velmora-tool note-write processes at once on notes that share one
// record file: every write that reported success is there, every writer that
// did not get its turn says so and wrote nothing, and no other note changes.

#include <gtest/gtest.h>

#include <map>

#include "engine/engine.h"
#include "notes/note_sets.h"
#include "notes/note_store.h"
#include "platform/path_util.h"
#include "tests/support/run_command.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"

namespace velmora::testing {
namespace {

constexpr int kWriters = 8;  // on Gen 1:1 to 1:8
constexpr int kRounds = 6;
const std::vector<int> kBystanders = {9, 10, 11, 12};  // Gen 1:9 to 1:12, never written

class ConcurrentWriters : public ::testing::Test {
  protected:
    ConcurrentWriters() {
        std::vector<std::string> verses;
        for (int v = 1; v <= 12; ++v) verses.push_back("Gen 1:" + std::to_string(v) + " Text");
        verses.push_back("Matt 1:1 The book");
        version = BuildVersion(tp.platform, tmp.File("bibletest"), SourceWithBooks(verses));
        CreateNoteSet(engine.files(), tmp.path() + "/", "notes", kRadixCode50, true, nullptr);
    }

    std::string Ref(int verse) { return "Gen 1:" + std::to_string(verse); }

    // The note on Gen 1:verse as the tool prints it ("" when there is none).
    std::string Note(int verse) {
        CommandResult r = RunTool({"--data", tmp.path(), "note", "notes", Ref(verse)});
        return r.exitCode == 0 ? r.out : std::string();
    }

    std::vector<std::string> WriteArgs(int verse, const std::string& file) {
        return {"--data", tmp.path(), "note-write", "notes", Ref(verse), file};
    }

    TestPlatform tp;
    TempDir tmp;
    Engine engine{tp.platform};
    std::string version;
};

TEST_F(ConcurrentWriters, EveryReportedWriteIsKeptAndNoOtherNoteChanges) {
    ASSERT_FALSE(version.empty());
    std::map<int, std::string> expected;
    for (int v : kBystanders) {
        const std::string text = "bystander " + std::to_string(v) + "\nsecond line\n";
        const std::string file = tmp.Write("by" + std::to_string(v) + ".txt", text);
        ASSERT_EQ(RunTool(WriteArgs(v, file)).exitCode, 0);
        expected[v] = text;
    }
    // All of them lie in one record file.
    EngineInterface ops(engine);
    ASSERT_GE(UseBuiltVersion(engine, version), 0);
    engine.stores().Register(kStoreNotes, tmp.File("notes"));
    NoteStore store(ops);
    std::string first, file;
    ASSERT_TRUE(store.RecordFile(kStoreNotes, 0, 1, first));
    for (int v = 2; v <= 12; ++v) {
        ASSERT_TRUE(store.RecordFile(kStoreNotes, 0, v, file));
        ASSERT_EQ(file, first);
    }

    int succeeded = 0, turnedAway = 0;
    for (int round = 1; round <= kRounds; ++round) {
        std::vector<std::vector<std::string>> runs;
        std::map<int, std::string> texts;
        for (int v = 1; v <= kWriters; ++v) {
            texts[v] = "round " + std::to_string(round) + " writer " + std::to_string(v) +
                       "\nwith a second line\n";
            runs.push_back(WriteArgs(v, tmp.Write("w" + std::to_string(v) + ".txt", texts[v])));
        }
        const std::vector<CommandResult> results = RunToolsTogether(runs);
        for (int v = 1; v <= kWriters; ++v) {
            const CommandResult& r = results[static_cast<size_t>(v - 1)];
            if (r.exitCode == 0) {
                expected[v] = texts[v];
                ++succeeded;
            } else {
                EXPECT_EQ(r.exitCode, 1) << r.err;
                EXPECT_NE(r.err.find("note set notes is in use by another program"),
                          std::string::npos)
                    << r.err;
                ++turnedAway;
            }
        }
        for (int v = 1; v <= 12; ++v) {
            EXPECT_EQ(Note(v), expected[v]) << "round " << round << ", Gen 1:" << v;
        }
        // The presence map kept every writer's bit.
        store.ForgetNoteMaps();
        for (int v = 1; v <= 12; ++v) {
            EXPECT_EQ(store.HasNote(0, v), expected.count(v) > 0) << "round " << round << ", " << v;
        }
    }
    EXPECT_GT(succeeded, 0);
    RecordProperty("succeeded", succeeded);
    RecordProperty("turnedAway", turnedAway);
    // Nothing of the writers is left beside the record file.
    for (const DirEntry& e : tp.fs.List(std::string(DirName(first)), nullptr)) {
        EXPECT_EQ(e.name.find(".$$$"), std::string::npos) << e.name;
        EXPECT_EQ(e.name.find(".%%%"), std::string::npos) << e.name;
    }
}

}  // namespace
}  // namespace velmora::testing
