/*
 * Covers the note set helpers: cleaning a set's name and building its configuration line, and
 * creating a set's folders and presence map and handing that line to a registrar. It also covers
 * rebuilding a map from the record files on disk, naming records for interchange, importing and
 * exporting a range of records, and exporting one record as an editor's working file. Most tests
 * run on NotesFixture, whose store reads through ops, so a set created here becomes readable only
 * once its directory is registered with ops.RecordStores(), which returns the new set's index.
 */
#include "notes/note_sets.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "engine/message_service.h"
#include "notes_fixture.h"
#include "tests/support/recording_messages.h"

namespace velmora::testing {
namespace {

// Keeps every line and directory that CreateNoteSet hands it and accepts each one, so a test can
// register the directory itself.
class RecordingRegistrar : public NoteSetRegistrar {
  public:
    bool AddNoteSet(const std::string& line, const std::string& dir) override {
        lines.push_back(line);
        dirs.push_back(dir);
        return true;
    }
    std::vector<std::string> lines, dirs;
};

using NoteSets = NotesFixture;

// Each character that is not a letter or digit becomes an underscore, and the result is cut to
// eight characters, so "../x" gives "___x".
TEST(NoteSetNames, OnlyLettersAndDigitsStay) {
    EXPECT_EQ(CleanNoteSetName("my n!tes"), "my_n_tes");
    EXPECT_EQ(CleanNoteSetName("a b!cdef"), "a_b_cdef");
    EXPECT_EQ(CleanNoteSetName("LongerThanEight"), "LongerTh");
    EXPECT_EQ(CleanNoteSetName("../x"), "___x");
    EXPECT_EQ(CleanNoteSetName(""), "");
    EXPECT_EQ(NoteSetConfigLine("/data/", "study"), "2n=\"/data/study\"");
}

// The folders take the name less its last character, "study2", followed by 00 to 30 in steps of
// three, eleven in all; the map is 3888 zero bytes and then a two-byte trailer.
TEST_F(NoteSets, CreateMakesElevenDirectoriesTheMapAndTheConfigurationLine) {
    RecordingRegistrar reg;
    std::string root = tmp.path() + "/";
    ASSERT_EQ(CreateNoteSet(ops.ModuleFiles(), root, "study25", kRadixCode25, false, &reg),
              CreateResult::Created);
    for (const char* d : {"00", "03", "06", "09", "12", "15", "18", "21", "24", "27", "30"}) {
        EXPECT_TRUE(tp.fs.IsDirectory(root + "study2" + d)) << d;
    }
    std::string map = Slurp(root + "study25.map");
    ASSERT_EQ(map.size(), 3890u);
    EXPECT_EQ(map.substr(0, 3888), std::string(3888, '\0'));
    EXPECT_EQ(map.substr(3888), std::string("\x25\0", 2));
    EXPECT_EQ(reg.lines, std::vector<std::string>{"2n=\"" + root + "study25\""});

    // The new set reads with radix 25.
    ASSERT_EQ(ops.RecordStores().Register(kStoreNotes, reg.dirs[0]), 1);
    EXPECT_EQ(store.Radix(kStoreNotes, 1), 25);

    // A second creation changes nothing.
    tmp.Write("study25.map", "keep");
    // An existing map makes creation stop with MapExists, which keeps the file and does not call
    // the registrar again.
    EXPECT_EQ(CreateNoteSet(ops.ModuleFiles(), root, "study25", kRadixCode50, false, &reg),
              CreateResult::MapExists);
    EXPECT_EQ(Slurp(root + "study25.map"), "keep");
    EXPECT_EQ(reg.lines.size(), 1u);
}

TEST_F(NoteSets, RebuildSetsTheBitsOfEveryRecordAndReportsStrayLines) {
    RecordingMessages messages;
    ops.SetMessageService(&messages);
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, Verse("Mat 1:1"), {"a"}, false), kWriteOk);
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, Verse("Gen 1:1"), {"b"}, false), kWriteOk);
    // A hand-written record file holds key 24000, a line outside any record and a trailing 99999
    // line; the rebuild counts three records in all, so that last line adds none, and it reports
    // only the stray line.
    tmp.Write("mynote24/v24000", "24000\r\n text\r\nstray\r\n\r\n99999\r\n");
    // A map whose bits are wrong and whose radix code is 18.
    PresenceMap wrong;
    wrong.path = notesDir + ".map";
    wrong.code = kRadixCode12;
    // Bit 5 belongs to no record, so the rebuild has to clear it.
    wrong.Set(5, true);
    ASSERT_TRUE(WritePresenceMap(tp.fs, wrong));
    std::vector<std::string> status;
    RebuildResult r = RebuildPresenceMap(ops, notesDir + ".map",
                                         [&](const std::string& s) { status.push_back(s); });
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.files, 3);
    EXPECT_EQ(r.records, 3);
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{"966:" + tmp.path() + "/mynote24/v24000 - stray"});
    ASSERT_EQ(status.size(), 4u);
    EXPECT_EQ(status.back(), "");
    PresenceMap map;
    ASSERT_TRUE(ReadPresenceMap(tp.fs, notesDir + ".map", map));
    EXPECT_TRUE(map.Test(1));
    EXPECT_TRUE(map.Test(7958));
    EXPECT_TRUE(map.Test(24000));
    EXPECT_FALSE(map.Test(5));
    // The rebuild rewrites the bits but keeps the radix code the map already had.
    EXPECT_EQ(map.code, kRadixCode12);
    // FindNoteSetMap looks in the first folder, then in the second, and gives "" when neither
    // holds the map.
    EXPECT_EQ(FindNoteSetMap(tp.fs, tmp.path() + "/", "/nowhere/", "mynotes"), notesDir + ".map");
    EXPECT_EQ(FindNoteSetMap(tp.fs, "/nowhere/", tmp.path() + "/", "mynotes"), notesDir + ".map");
    EXPECT_EQ(FindNoteSetMap(tp.fs, "/nowhere/", "/nowhere/", "mynotes"), "");
}

// Lexicon and topic keys become a letter and five zero-padded digits, and a verse becomes its
// upper-case abbreviation, its chapter, a dot and its verse; Greek 2717 and verse 0 give no name.
TEST_F(NoteSets, InterchangeNames) {
    EXPECT_EQ(InterchangeName(store, kStoreGreek, 123), "G00123");
    EXPECT_EQ(InterchangeName(store, kStoreHebrew, 430), "H00430");
    EXPECT_EQ(InterchangeName(store, kStoreTopics, 7), "T00007");
    EXPECT_EQ(InterchangeName(store, kStoreNotes, Verse("Joh 3:16")), "JOH3.16");
    EXPECT_EQ(InterchangeName(store, kStoreGreek, 2717), "");
    EXPECT_EQ(InterchangeName(store, kStoreNotes, 0), "");
}

// Export writes each record as CRLF-ended lines, blank lines kept, to a file named by
// InterchangeName, and it skips verses with no note, such as Gen 1:2.
TEST_F(NoteSets, ExportAndImportARangeOfNotes) {
    int a = Verse("Gen 1:1"), b = Verse("Gen 1:3");
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, a, {"first", "", "x"}, false), kWriteOk);
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, b, {"third"}, false), kWriteOk);
    std::string out = tmp.path() + "/out";
    ops.ModuleFiles().ForceDirectories(out);
    std::vector<std::string> status;
    RangeRun run = ImportExportRange(store, kStoreNotes, 0, "Gen 1:1-5", out, false, false,
                                     [&](const std::string& s) { status.push_back(s); });
    EXPECT_EQ(run.message, 0);
    EXPECT_EQ(run.done, 2);
    EXPECT_EQ(tmp.Read("out/GEN1.1"), "first\r\n\r\nx\r\n");
    EXPECT_EQ(tmp.Read("out/GEN1.3"), "third\r\n");
    EXPECT_FALSE(FileExists(out + "/GEN1.2"));
    EXPECT_EQ(status.front(), "Expt GEN1.1");

    // Import them into a second note set, appending, and the files go.
    RecordingRegistrar reg;
    ASSERT_EQ(
        CreateNoteSet(ops.ModuleFiles(), tmp.path() + "/", "second", kRadixCode5, false, &reg),
        CreateResult::Created);
    ASSERT_EQ(ops.RecordStores().Register(kStoreNotes, reg.dirs[0]), 1);
    run = ImportExportRange(store, kStoreNotes, 1, "Gen 1", out, true, true, nullptr);
    EXPECT_EQ(run.message, 0);
    EXPECT_EQ(run.done, 2);
    // Read back, each imported line carries a leading space, as the store's records do.
    EXPECT_EQ(Lines(kStoreNotes, 1, a), (std::vector<std::string>{" first", " ", " x"}));
    EXPECT_FALSE(FileExists(out + "/GEN1.1"));
    EXPECT_TRUE(store.HasNote(1, b));
}

// Each kind of store refuses its own bad range with its own message: 935 for "Xyz 1-2" with the
// text as detail, 932 for the Greek range "9-3" and 938 for the topics range "x".
TEST_F(NoteSets, RangeAndImportFailures) {
    RangeRun run =
        ImportExportRange(store, kStoreNotes, 0, "Xyz 1-2", tmp.path(), false, false, nullptr);
    EXPECT_EQ(run.message, 935);
    EXPECT_EQ(run.detail, "Xyz 1-2");
    EXPECT_EQ(
        ImportExportRange(store, kStoreGreek, 0, "9-3", tmp.path(), false, false, nullptr).message,
        932);
    EXPECT_EQ(
        ImportExportRange(store, kStoreTopics, 0, "x", tmp.path(), false, false, nullptr).message,
        938);
    // A file that cannot be imported stops the run; the file stays.
    tmp.Write("in/G00005", "five\r\n");
    tmp.Write("in/G00007", "seven\r\n");
    // The first open of a file ending ".$$$" fails with ENOSPC, so G00005 cannot write its record
    // file and no import is counted done.
    tp.fs.FailNth(FsOp::Open, 1, ".$$$", ENOSPC);
    run =
        ImportExportRange(store, kStoreGreek, 0, "1-10", tmp.path() + "/in", true, false, nullptr);
    EXPECT_EQ(run.message, kMessageImportFailed);
    EXPECT_EQ(run.detail, "G00005 - 0 of 2 records written - " + tmp.path() +
                              "/greek00/g00000 could not be written: the disk is full");
    EXPECT_EQ(run.done, 0);
    EXPECT_TRUE(FileExists(tmp.path() + "/in/G00005"));
    // Lexicon ranges skip the keys the lexicon lacks.
    run = ImportExportRange(store, kStoreGreek, 0, "2710-2720", tmp.path(), false, false, nullptr);
    EXPECT_EQ(run.message, 0);
}

// ExportForEditing parses the key text ("0430" gives 430), writes the record to the folder under
// its interchange name and returns that path; a verse with no note gets an empty file, while Rev
// 23:1, Greek 2717 and a missing folder each give their own message.
TEST_F(NoteSets, TheEditorsWorkingFile) {
    ASSERT_EQ(store.WriteRecordLines(kStoreHebrew, 0, 430, {"God"}, false), kWriteOk);
    EditorFile f = ExportForEditing(store, kStoreHebrew, 0, "0430", tmp.path());
    EXPECT_EQ(f.message, 0);
    EXPECT_EQ(f.key, 430);
    EXPECT_EQ(f.path, tmp.path() + "/H00430");
    EXPECT_EQ(tmp.Read("H00430"), "God\r\n");
    f = ExportForEditing(store, kStoreNotes, 0, "Rev 22:21", tmp.path());
    EXPECT_EQ(f.message, 0);
    EXPECT_EQ(tmp.Read("REV22.21"), "");  // a new note: an empty working file
    EXPECT_EQ(ExportForEditing(store, kStoreNotes, 0, "Rev 23:1", tmp.path()).message, 935);
    EXPECT_EQ(ExportForEditing(store, kStoreGreek, 0, "2717", tmp.path()).message, 932);
    EXPECT_EQ(ExportForEditing(store, kStoreTopics, 0, "12", tmp.path() + "/none").message, 928);
}

}  // namespace
}  // namespace velmora::testing
