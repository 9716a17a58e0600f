// Nothing written by the user may be lost: every failing step of a write
// leaves the previous record file whole.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "notes/record_format.h"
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        tp.fs.ClearFaults();
        tp.fs.FailNth(c.op, c.n, c.path);
        EXPECT_EQ(store.WriteRecordLines(kStoreNotes, 0, verse, {"new"}, false), c.code);
        tp.fs.ClearFaults();
        EXPECT_EQ(Slurp(file), before);
        // A write that did not happen leaves the presence bit as it was.
        EXPECT_TRUE(store.HasNote(0, verse));
        EXPECT_FALSE(FileExists(file + ".$$$"));
        EXPECT_FALSE(FileExists(file + ".%%%"));
        tmp.Write(file.substr(tmp.path().size() + 1), before);
    }
}

TEST_F(WriteSafety, AWriterThatCannotHaveTheLockWritesNothingAndSaysWhy) {
    tp.fs.FailNth(FsOp::Lock, 1);
    EXPECT_EQ(store.WriteRecordLines(kStoreNotes, 0, verse, {"new"}, false), kWriteInUse);
    EXPECT_EQ(store.LastWriteProblem(), "note set mynotes is in use by another program");
    EXPECT_EQ(Slurp(file), before);
    store.ForgetNoteMaps();
    EXPECT_TRUE(store.HasNote(0, verse));
    // The next write that has the lock goes through and forgets the problem.
    EXPECT_EQ(store.WriteRecordLines(kStoreNotes, 0, verse, {"new"}, false), kWriteOk);
    EXPECT_EQ(store.LastWriteProblem(), "");
    EXPECT_EQ(Lines(kStoreNotes, 0, verse), std::vector<std::string>{" new"});
}

TEST_F(WriteSafety, AWriterWaitsItsTurnWhileAnotherHoldsTheLock) {
    auto other = MakePosixFileSystem();
    std::unique_ptr<FileLock> held = other->Lock(notesDir + ".lock", 0);
    ASSERT_TRUE(held);
    // Held by another holder, the lock cannot be had twice.
    int error = 0;
    EXPECT_FALSE(other->Lock(notesDir + ".lock", 50, &error));
    EXPECT_EQ(error, EWOULDBLOCK);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        held.reset();
    });
    const int code = store.WriteRecordLines(kStoreNotes, 0, verse, {"after the wait"}, false);
    release.join();
    EXPECT_EQ(code, kWriteOk);
    EXPECT_EQ(Lines(kStoreNotes, 0, verse), std::vector<std::string>{" after the wait"});
    EXPECT_EQ(Lines(kStoreNotes, 0, neighbour), std::vector<std::string>{" neighbour"});
}

TEST_F(WriteSafety, TemporaryFilesOfAStoppedWriterAreRemovedByTheNextWrite) {
    const std::string relative = file.substr(tmp.path().size() + 1);
    for (const char* end : {".4242.$$$", ".$$$"}) tmp.Write(relative + end, "half a copy");
    tmp.Write(relative + ".keep.$$$", "not a writer's");
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, verse, {"new"}, false), kWriteOk);
    EXPECT_FALSE(FileExists(file + ".4242.$$$"));
    EXPECT_FALSE(FileExists(file + ".$$$"));
    EXPECT_TRUE(FileExists(file + ".keep.$$$"));
    EXPECT_EQ(Lines(kStoreNotes, 0, neighbour), std::vector<std::string>{" neighbour"});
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

TEST_F(WriteSafety, ACopyBesideAWholeFileIsTheFinishedSave) {
    // The commit succeeds but the copy cannot be deleted (as after a kill
    // between the last rename and the clean-up).
    tp.fs.FailNth(FsOp::Remove, 1, ".%%%");
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, verse, {"newer"}, false), kWriteOk);
    tp.fs.ClearFaults();
    ASSERT_TRUE(FileExists(file + ".%%%"));
    // The next save finishes the interrupted one and goes on.
    EXPECT_EQ(store.WriteRecordLines(kStoreNotes, 0, verse, {"newest"}, false), kWriteOk);
    EXPECT_TRUE(tp.messages.shown.empty());
    EXPECT_FALSE(FileExists(file + ".%%%"));
    EXPECT_EQ(Lines(kStoreNotes, 0, verse), std::vector<std::string>{" newest"});
    EXPECT_EQ(Lines(kStoreNotes, 0, neighbour), std::vector<std::string>{" neighbour"});
}

TEST_F(WriteSafety, ACopyBesideADamagedFileIsSetAsideAndSaid) {
    tmp.Write(file.substr(tmp.path().size() + 1) + ".%%%", before);
    const std::string cut = before.substr(0, before.size() - 7);  // no "99999"
    tmp.Write(file.substr(tmp.path().size() + 1), cut);
    EXPECT_EQ(store.WriteRecordLines(kStoreNotes, 0, verse, {"newest"}, true), kWriteOk);
    EXPECT_FALSE(FileExists(file + ".%%%"));
    EXPECT_EQ(Slurp(file + ".%%%.bad"), before);
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_NE(tp.messages.LastText().find(file + ".%%%.bad"), std::string::npos);
}

TEST_F(WriteSafety, TheNoteMapNeverHidesAWrittenNote) {
    const std::string mapPath = notesDir + ".map";
    const int mt11 = Verse("Mat 1:1");
    // A map cut short: the write succeeds and the map is rebuilt from the
    // records, the earlier notes included.
    tmp.Write("mynotes.map", std::string(8, '\0'));
    store.ForgetNoteMaps();
    EXPECT_EQ(store.WriteRecordLines(kStoreNotes, 0, mt11, {"first"}, false), kWriteOk);
    EXPECT_EQ(Slurp(mapPath).size(), presence_map_layout::kFileSize);
    store.ForgetNoteMaps();
    for (int v : {mt11, verse, neighbour}) EXPECT_TRUE(store.HasNote(0, v)) << v;
    EXPECT_FALSE(store.HasNote(0, mt11 + 1));

    // The map cannot be written: the note is saved all the same, and so said.
    const int mt12 = mt11 + 1;
    tp.fs.FailNth(FsOp::Open, 1, ".map");
    EXPECT_EQ(store.WriteRecordLines(kStoreNotes, 0, mt12, {"second"}, false), kWriteOk);
    tp.fs.ClearFaults();
    store.ForgetNoteMaps();
    EXPECT_TRUE(store.HasNote(0, mt12));

    // The bit goes on before the record is put in place: a save cut off
    // after its commit has its bit already.
    const int mt13 = mt11 + 2;
    tp.fs.FailNth(FsOp::Rename, 1, ".$$$");
    EXPECT_EQ(store.WriteRecordLines(kStoreNotes, 0, mt13, {"third"}, false), kWriteCommitFailed);
    tp.fs.ClearFaults();
    store.ForgetNoteMaps();
    EXPECT_FALSE(store.HasNote(0, mt13));  // not saved: the bit went off again
    EXPECT_EQ(store.WriteRecordLines(kStoreNotes, 0, mt13, {"third"}, false), kWriteOk);
    store.ForgetNoteMaps();
    EXPECT_TRUE(store.HasNote(0, mt13));
}

TEST_F(WriteSafety, APersonsTextNeverReadsAsStructure) {
    const int gen18 = Verse("Gen 1:8");
    const int gen19 = Verse("Gen 1:9");
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, gen18,
                                     {"before\rafter\r\n07966-Gen 1.9 key-like", std::string("nul\0x\x1Fy", 7),
                                      "See C:\\notes\\psalm.txt", "kept \\~greek\\~ \\\\"},
                                     false),
              kWriteOk);
    // A backslash as written is stored "\/"; the display's codes stay codes.
    EXPECT_EQ(Lines(kStoreNotes, 0, gen18),
              (std::vector<std::string>{" before", " after", " 07966-Gen 1.9 key-like", " nul x y",
                                        " See C:\\/notes\\/psalm.txt",
                                        " kept \\~greek\\~ \\\\"}));
    EXPECT_FALSE(store.HasNote(0, gen19));
    EXPECT_EQ(PlainRecordText(" See C:\\/notes\\/psalm.txt \\\\x\\\\"),
              " See C:\\notes\\psalm.txt \\\\x\\\\");

    // Exported for the editor, the text reads as the person wrote it; saved
    // again from there, it is stored as before.
    const std::string working = tmp.File("GE1.8");
    ASSERT_EQ(store.ExportRecord(kStoreNotes, 0, gen18, working, false), kExportOk);
    EXPECT_NE(tmp.Read("GE1.8").find("See C:\\notes\\psalm.txt"), std::string::npos);
    std::vector<std::string> again;
    for (const auto& l : Lines(kStoreNotes, 0, gen18)) again.push_back(PlainRecordText(l.substr(1)));
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, gen18, again, false), kWriteOk);
    EXPECT_EQ(Lines(kStoreNotes, 0, gen18)[4], " See C:\\/notes\\/psalm.txt");
    EXPECT_EQ(Lines(kStoreNotes, 0, gen18)[5], " kept \\~greek\\~ \\\\");
}

TEST_F(WriteSafety, LongLinesAreNeverCutInsideAnEscape) {
    const std::string text = std::string(253, 'a') + "\\x" + std::string(10, 'b');
    ASSERT_EQ(store.WriteRecordLines(kStoreTopics, 0, 3, {text}, false), kWriteOk);
    const auto back = Lines(kStoreTopics, 0, 3);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], " " + std::string(253, 'a'));
    EXPECT_EQ(back[1], " \\/x" + std::string(10, 'b'));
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
