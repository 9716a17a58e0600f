// Nothing written by the user may be lost: every failing step of a write
// leaves the previous record file whole.

#include <gtest/gtest.h>

#include "notes_fixture.h"

namespace velmora::testing {
namespace {

class WriteSafety : public NotesFixture {
  protected:
    void SetUp() override {
        verse = Verse("Mat 5:3");
        neighbour = verse + 1;
        ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, verse, {"old text", "second"}, false),
                  kWriteOk);
        ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, neighbour, {"neighbour"}, false),
                  kWriteOk);
        file = NoteFile(verse);
        before = Slurp(file);
        tp.fs.ClearFaults();
    }

    std::vector<std::string> OldLines() { return {" old text", " second"}; }

    int verse = 0;
    int neighbour = 0;
    std::string file;
    std::string before;
};

// Every operation of every kind that a write performs, failed one at a time.
TEST_F(WriteSafety, EachFailingStepLeavesTheOldFileOrTheNewOne) {
    const std::vector<std::string> newText = {"new text"};
    // A successful write counts the operations a write performs.
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, verse, newText, false), kWriteOk);
    const std::string after = Slurp(file);
    struct Op {
        FsOp op;
        const char* name;
    } ops[] = {{FsOp::Open, "open"},
               {FsOp::Read, "read"},
               {FsOp::Write, "write"},
               {FsOp::Close, "close"},
               {FsOp::Remove, "remove"},
               {FsOp::Rename, "rename"},
               {FsOp::CreateDirectory, "mkdir"}};
    int counts[7];
    for (int i = 0; i < 7; ++i) counts[i] = tp.fs.Count(ops[i].op);
    for (int i = 0; i < 7; ++i) {
        for (int n = 1; n <= counts[i]; ++n) {
            SCOPED_TRACE(std::string(ops[i].name) + " #" + std::to_string(n));
            tmp.Write(file.substr(tmp.path().size() + 1), before);
            tp.fs.ClearFaults();
            tp.fs.FailNth(ops[i].op, n);
            int code = store.WriteRecordLines(kStoreNotes, 0, verse, newText, false);
            tp.fs.ClearFaults();
            std::string now = Slurp(file);
            if (code == kWriteOk || code == kWriteMapFailed) {
                EXPECT_EQ(now, after);
            } else if (FileExists(file)) {
                EXPECT_EQ(now, before) << "code " << code;
            } else {
                // Both renames failed: the old contents wait in F.%%%.
                EXPECT_EQ(Slurp(file + ".%%%"), before) << "code " << code;
                std::remove((file + ".%%%").c_str());
            }
            std::remove((file + ".%%%").c_str());
            std::remove((file + ".$$$").c_str());
        }
    }
}

TEST_F(WriteSafety, CodesOfTheSteps) {
    struct Case {
        FsOp op;
        int n;
        const char* path;
        int code;
    } cases[] = {
        {FsOp::Open, 1, ".$$$", kWriteNoTemporary},
        {FsOp::Read, 1, "v00050", kWriteCopyFailed},
        {FsOp::Close, 1, ".$$$", kWriteCopyFailed},
        {FsOp::Write, 1, ".$$$", kWriteCopyFailed},
        {FsOp::Rename, 1, "v00050", kWriteCommitFailed},  // F -> F.%%%
        {FsOp::Rename, 1, ".$$$", kWriteCommitFailed},    // F.$$$ -> F, F restored
        {FsOp::Open, 1, ".map", kWriteMapFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        tp.fs.ClearFaults();
        tp.fs.FailNth(c.op, c.n, c.path);
        EXPECT_EQ(store.WriteRecordLines(kStoreNotes, 0, verse, {"new"}, false), c.code);
        tp.fs.ClearFaults();
        if (c.code != kWriteMapFailed) {
            EXPECT_EQ(Slurp(file), before);
        }
        EXPECT_FALSE(FileExists(file + ".$$$"));
        EXPECT_FALSE(FileExists(file + ".%%%"));
        tmp.Write(file.substr(tmp.path().size() + 1), before);
    }
}

TEST_F(WriteSafety, ALeftOverCopyIsRecoveredByTheNextWrite) {
    // Both renames of the commit fail: the file is gone, its copy waits.
    tp.fs.FailNth(FsOp::Rename, 2);  // F.$$$ -> F
    tp.fs.FailNth(FsOp::Rename, 2);  // F.%%% -> F (rules count side by side)
    EXPECT_EQ(store.WriteRecordLines(kStoreNotes, 0, verse, {"lost?"}, false), kWriteCommitFailed);
    tp.fs.ClearFaults();
    ASSERT_FALSE(FileExists(file));
    ASSERT_EQ(Slurp(file + ".%%%"), before);
    // Until then the records read from the copy.
    EXPECT_EQ(Lines(kStoreNotes, 0, neighbour), std::vector<std::string>{" neighbour"});
    // The next write to the file puts the copy back first and keeps every record.
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, verse, {"again"}, true), kWriteOk);
    EXPECT_EQ(Lines(kStoreNotes, 0, verse),
              (std::vector<std::string>{" old text", " second", " again"}));
    EXPECT_EQ(Lines(kStoreNotes, 0, neighbour), std::vector<std::string>{" neighbour"});
    EXPECT_FALSE(FileExists(file + ".%%%"));
}

TEST_F(WriteSafety, ACopyBesideTheFileIsReportedAndKept) {
    // The commit succeeds but the copy cannot be deleted.
    tp.fs.FailNth(FsOp::Remove, 1, ".%%%");
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, verse, {"newer"}, false), kWriteOk);
    tp.fs.ClearFaults();
    ASSERT_TRUE(FileExists(file + ".%%%"));
    std::string current = Slurp(file);
    EXPECT_EQ(store.WriteRecordLines(kStoreNotes, 0, verse, {"newest"}, false), kWriteCommitFailed);
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_NE(tp.messages.LastText().find(".%%%"), std::string::npos);
    EXPECT_EQ(Slurp(file + ".%%%"), before);
    EXPECT_EQ(Slurp(file), current);
}

TEST_F(WriteSafety, TwoWritesInARowDoNotInterleave) {
    // A reader standing on the file while it is rewritten is closed first.
    ASSERT_TRUE(store.RecordPosition(kStoreNotes, 0, verse));
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, verse, {"first write"}, false), kWriteOk);
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, neighbour, {"second write"}, true), kWriteOk);
    std::string line;
    EXPECT_FALSE(store.ReadRecordLine(1, line, true));
    EXPECT_EQ(Slurp(file),
              "00093-Mat 5.3\r\n first write\r\n00094-Mat 5.4\r\n neighbour\r\n second "
              "write\r\n99999\r\n");
    EXPECT_EQ(ops.ModuleFiles().OpenCount(), 0u);
}

TEST_F(WriteSafety, AnUnreadableOldFileIsNeverReplaced) {
    tp.fs.FailNth(FsOp::Open, 1, "v00050");
    EXPECT_EQ(store.WriteRecordLines(kStoreNotes, 0, verse, {"x"}, false), kWriteCopyFailed);
    EXPECT_EQ(Slurp(file), before);
}

}  // namespace
}  // namespace velmora::testing
