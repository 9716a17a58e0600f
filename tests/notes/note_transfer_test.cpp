// Import and export of a range of records: UTF-8 files, records in their
// store's character set, nothing written when a file cannot be taken whole,
// and an import cut short leaving each record old or new.

#include "notes/note_transfer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "notes/note_sets.h"
#include "notes/record_charset.h"
#include "notes_fixture.h"

namespace velmora::testing {
namespace {

// Runs TransferRange on the fixture's note store with tmp/files as the folder, collecting every
// status line in status; the defaults are append off, the DOS character set and note set 0.
class NoteTransfer : public NotesFixture {
  protected:
    RangeRun Run(const std::string& range, bool import, bool append = false,
                 RecordCharset charset = RecordCharset::Dos, int index = 0) {
        TransferRequest r;
        r.kind = kStoreNotes;
        r.index = index;
        r.rangeText = range;
        r.folder = tmp.path() + "/files";
        r.import = import;
        r.append = append;
        r.charset = charset;
        r.status = [this](const std::string& s) { status.push_back(s); };
        return TransferRange(store, r);
    }
    std::vector<std::string> status;
};

// Every byte from 1 to 255 survives a trip to UTF-8 and back in both character sets; the cases
// that follow check conversions from UTF-8 alone.
TEST(RecordCharsets, EveryByteRoundTripsAndForeignCharactersAreRefused) {
    for (RecordCharset cs : {RecordCharset::Dos, RecordCharset::Windows}) {
        std::string all;
        for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
        RecordLineResult back = Utf8ToRecord(RecordToUtf8(all, cs), cs);
        ASSERT_TRUE(back.ok);
        EXPECT_EQ(back.text, all);
    }
    struct Case {
        RecordCharset cs;
        std::string utf8;
        bool ok;
        std::string bytes;
        // On refusal, column is the 1-based position of the first character that cannot be taken,
        // counting characters rather than bytes ("a " and then the euro sign give 3), and text is
        // empty; on success column is 0.
        size_t column;
    } cases[] = {
        {RecordCharset::Dos, "caf\xC3\xA9", true, "caf\x82", 0},      // é is 0x82 in DOS
        {RecordCharset::Windows, "caf\xC3\xA9", true, "caf\xE9", 0},  // and 0xE9 in Windows
        {RecordCharset::Windows, "\xE2\x82\xAC", true, "\x80", 0},    // the euro sign
        {RecordCharset::Dos, "a \xE2\x82\xAC", false, "", 3},         // DOS has no euro sign
        {RecordCharset::Dos, "ab\xD7\x90", false, "", 3},             // nor Hebrew letters
        {RecordCharset::Windows, "\xE2\x95\x94", false, "", 1},       // nor Windows box lines
        {RecordCharset::Dos, "x\xFF", false, "", 2},                  // not UTF-8
    };
    for (const Case& c : cases) {
        RecordLineResult r = Utf8ToRecord(c.utf8, c.cs);
        EXPECT_EQ(r.ok, c.ok) << c.utf8;
        EXPECT_EQ(r.text, c.bytes) << c.utf8;
        EXPECT_EQ(r.column, c.column) << c.utf8;
    }
    // Set 0 of the notes takes the Windows set unless the third argument is true, while set 1
    // takes DOS either way.
    EXPECT_EQ(RecordCharsetOf(kStoreNotes, 0, false), RecordCharset::Windows);
    EXPECT_EQ(RecordCharsetOf(kStoreNotes, 0, true), RecordCharset::Dos);
    EXPECT_EQ(RecordCharsetOf(kStoreNotes, 1, false), RecordCharset::Dos);
}

// Export converts each record from the DOS set to UTF-8, byte 0x82 becoming C3 A9 and 0x9B
// becoming C2 A2, ends lines in CRLF and keeps blank lines and leading spaces; Mat 1:1 lies
// outside Gen 1 and is not written.
TEST_F(NoteTransfer, ExportWritesUtf8AndImportGivesTheSameRecordsBack) {
    const int a = Verse("Gen 1:1"), b = Verse("Gen 1:2"), c = Verse("Mat 1:1");
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, a, {"caf\x82 \x9B", "", "  two"}, false),
              kWriteOk);
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, b, {"\xE0\xE1 (alpha beta)"}, false),
              kWriteOk);
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, c, {"outside"}, false), kWriteOk);
    ops.ModuleFiles().ForceDirectories(tmp.path() + "/files");
    RangeRun run = Run("Gen 1", false);
    EXPECT_EQ(run.message, 0);
    EXPECT_EQ(run.done, 2);
    EXPECT_EQ(tmp.Read("files/GEN1.1"), "caf\xC3\xA9 \xC2\xA2\r\n\r\n  two\r\n");
    EXPECT_EQ(tmp.Read("files/GEN1.2"), "\xCE\xB1\xC3\x9F (alpha beta)\r\n");
    EXPECT_FALSE(FileExists(tmp.path() + "/files/MAT1.1"));
    // There is one status line per file, then an empty one.
    EXPECT_EQ(status, (std::vector<std::string>{"Expt GEN1.1", "Expt GEN1.2", ""}));

    // Into a second set: the same records, and the files are gone.
    ASSERT_EQ(
        CreateNoteSet(ops.ModuleFiles(), tmp.path() + "/", "second", kRadixCode50, true, nullptr),
        CreateResult::Created);
    ASSERT_EQ(ops.RecordStores().Register(kStoreNotes, tmp.path() + "/second"), 1);
    status.clear();
    run = Run("Gen 1", true, false, RecordCharset::Dos, 1);
    EXPECT_EQ(run.message, 0);
    EXPECT_EQ(run.done, 2);
    EXPECT_EQ(status, (std::vector<std::string>{"Impt GEN1.1", "Impt GEN1.2", ""}));
    EXPECT_EQ(Lines(kStoreNotes, 1, a), Lines(kStoreNotes, 0, a));
    EXPECT_EQ(Lines(kStoreNotes, 1, b), Lines(kStoreNotes, 0, b));
    std::string first, second;
    store.RecordFile(kStoreNotes, 0, a, first);
    store.RecordFile(kStoreNotes, 1, a, second);
    // The second set's record file matches the first set's up to its own length.
    EXPECT_EQ(Slurp(second), Slurp(first).substr(0, Slurp(second).size()));
    EXPECT_FALSE(FileExists(tmp.path() + "/files/GEN1.1"));
    EXPECT_TRUE(store.HasNote(1, b));
}

// Every file of the range is checked before any record is written, so a bad GEN1.2 leaves Gen 1:1
// untouched and GEN1.1 in place; the detail names the file, the line and the 1-based character,
// with its code point or "not UTF-8 text".
TEST_F(NoteTransfer, AFileThatCannotBeTakenStopsTheImportBeforeAnyWrite) {
    const int a = Verse("Gen 1:1");
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, a, {"old"}, false), kWriteOk);
    const std::string before = Slurp(NoteFile(a));
    struct Case {
        const char* name;
        std::string gen12;  // the second file of the range
        int message;
        std::string detail;
    } cases[] = {
        {"a character DOS lacks", "one\r\nshalom \xD7\xA9\r\n", kMessageCharacterRefused,
         "/files/GEN1.2, line 2, character 8 (U+05E9)"},
        {"not UTF-8", "\xE9t\xE9\r\n", kMessageCharacterRefused,
         "/files/GEN1.2, line 1, character 1 (not UTF-8 text)"},
    };
    for (const Case& c : cases) {
        // The files are rewritten on each pass so that both cases start from the same pair of
        // files.
        tmp.Write("files/GEN1.1", "new\r\n");
        tmp.Write("files/GEN1.2", c.gen12);
        RangeRun run = Run("Gen 1:1-3", true);
        EXPECT_EQ(run.message, c.message) << c.name;
        EXPECT_EQ(run.detail, tmp.path() + c.detail) << c.name;
        EXPECT_EQ(run.done, 0) << c.name;
        EXPECT_EQ(Slurp(NoteFile(a)), before) << c.name;
        EXPECT_TRUE(FileExists(tmp.path() + "/files/GEN1.1")) << c.name;
    }
    // A file that cannot be read to its end.
    tmp.Write("files/GEN1.2", "fine\r\n");
    // The first read of GEN1.2 fails with an input/output error, which gives the unreadable-file
    // message instead of the refused-character one.
    tp.fs.FailNth(FsOp::Read, 1, "GEN1.2");
    RangeRun run = Run("Gen 1:1-3", true);
    EXPECT_EQ(run.message, kMessageImportUnreadable);
    EXPECT_EQ(run.detail, tmp.path() + "/files/GEN1.2 could not be read: an input/output error");
    EXPECT_EQ(Slurp(NoteFile(a)), before);
    // A byte order mark is not text.
    tmp.Write("files/GEN1.2", "\xEF\xBB\xBFmark\r\n");
    // A leading UTF-8 byte order mark is dropped, so the record holds " mark" and nothing else.
    run = Run("Gen 1:1-3", true);
    EXPECT_EQ(run.message, 0);
    EXPECT_EQ(Lines(kStoreNotes, 0, Verse("Gen 1:2")), std::vector<std::string>{" mark"});
}

// A folder, a device or a pipe by the name of an import file is no file to
// take: the run ends at once, says which and why, and writes nothing.
TEST_F(NoteTransfer, AnImportFileThatIsNoFileStopsTheImportAtOnce) {
    const int a = Verse("Gen 1:1");
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, a, {"old"}, false), kWriteOk);
    const std::string before = Slurp(NoteFile(a));
    const std::string gen12 = tmp.path() + "/files/GEN1.2";
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string detail;
    } cases[] = {
        {"a folder", [&] { std::filesystem::create_directories(gen12); },
         gen12 + " is a folder, not a file"},
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", gen12); },
         gen12 + " is not a regular file (a device, a pipe or a socket)"},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(gen12.c_str(), 0600), 0); },
         gen12 + " is not a regular file (a device, a pipe or a socket)"},
    };
    for (const Case& c : cases) {
        tmp.Write("files/GEN1.1", "new\r\n");
        // Whatever the previous case left at that name, whether a folder, a link or a pipe, is
        // removed before the next one is made.
        std::filesystem::remove_all(gen12);
        c.make();
        RangeRun run = Run("Gen 1:1-3", true);
        // A folder gets its own wording, while a link to a device and a pipe share the
        // not-a-regular-file wording.
        EXPECT_EQ(run.message, kMessageImportUnreadable) << c.name;
        EXPECT_EQ(run.detail, c.detail) << c.name;
        EXPECT_EQ(run.done, 0) << c.name;
        EXPECT_EQ(Slurp(NoteFile(a)), before) << c.name;
    }
    std::filesystem::remove_all(gen12);
    // A file larger than a note may be.
    tmp.Write("files/GEN1.2", "");
    // One byte over kPersonFileLimit is enough for the size refusal, and the record of Gen 1:1
    // stays as it was.
    std::filesystem::resize_file(gen12, kPersonFileLimit + 1);
    RangeRun run = Run("Gen 1:1-3", true);
    EXPECT_EQ(run.detail, gen12 + " is larger than 16 MB, more than a file read here may hold");
    EXPECT_EQ(Slurp(NoteFile(a)), before);
}

TEST_F(NoteTransfer, AnImportCutShortLeavesEachRecordOldOrNewAndSaysHowMany) {
    // Three records in three files (radix 50: Gen 1:1 and 1:2 share a file,
    // Exodus lies in another).
    const int a = Verse("Gen 1:1"), b = Verse("Gen 1:2"), c = Verse("Exo 1:1");
    for (int v : {a, b, c})
        ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, v, {"old"}, false), kWriteOk);
    tmp.Write("files/GEN1.1", "new a\r\n");
    tmp.Write("files/GEN1.2", "new b\r\n");
    tmp.Write("files/EXO1.1", "new c\r\n");
    tp.fs.FailNth(FsOp::Rename, 3);  // the second record's commit
    RangeRun run = Run("Gen 1:1 - Exo 1:1", true);
    EXPECT_EQ(run.message, kMessageImportFailed);
    std::string file;
    store.RecordFile(kStoreNotes, 0, b, file);
    EXPECT_EQ(run.detail,
              "GEN1.2 - 1 of 3 records written - " + file +
                  " could not be replaced by its new copy");
    EXPECT_EQ(run.done, 1);
    EXPECT_EQ(Lines(kStoreNotes, 0, a), std::vector<std::string>{" new a"});
    EXPECT_EQ(Lines(kStoreNotes, 0, b), std::vector<std::string>{" old"});
    EXPECT_EQ(Lines(kStoreNotes, 0, c), std::vector<std::string>{" old"});
    EXPECT_FALSE(FileExists(tmp.path() + "/files/GEN1.1"));
    EXPECT_TRUE(FileExists(tmp.path() + "/files/GEN1.2"));
    EXPECT_TRUE(FileExists(tmp.path() + "/files/EXO1.1"));
    // Run again: the rest goes in.
    run = Run("Gen 1:1 - Exo 1:1", true);
    // Only GEN1.2 and EXO1.1 are left in the folder, so the second run takes those two.
    EXPECT_EQ(run.message, 0);
    EXPECT_EQ(run.done, 2);
    EXPECT_EQ(Lines(kStoreNotes, 0, c), std::vector<std::string>{" new c"});
}

// A failed write of GEN1.2 ends the export, and the detail gives the count of files already
// written, here 1.
TEST_F(NoteTransfer, AnExportThatCannotWriteSaysSo) {
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, Verse("Gen 1:1"), {"a"}, false), kWriteOk);
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, Verse("Gen 1:2"), {"b"}, false), kWriteOk);
    ops.ModuleFiles().ForceDirectories(tmp.path() + "/files");
    tp.fs.FailNth(FsOp::Write, 1, "GEN1.2");
    RangeRun run = Run("Gen 1", false);
    EXPECT_EQ(run.message, kMessageExportFailed);
    EXPECT_EQ(run.detail, tmp.path() + "/files/GEN1.2 - 1 records exported");
    EXPECT_EQ(run.done, 1);
    // A file of a record the set lacks is left alone.
    tmp.Write("files/GEN1.5", "mine\r\n");
    // Export writes only the records the set holds, so a file for Gen 1:5, which has no note, is
    // neither overwritten nor removed.
    EXPECT_EQ(Run("Gen 1", false).message, 0);
    EXPECT_EQ(tmp.Read("files/GEN1.5"), "mine\r\n");
}

// ALL is accepted in any case, and OT, NT and "N T" each pick one testament; with one note at each
// end of both testaments, ALL exports 4 and each testament 2.
TEST_F(NoteTransfer, AllOtAndNtAreRangesOfNotes) {
    for (const char* ref : {"Gen 1:1", "Mal 4:6", "Mat 1:1", "Rev 22:21"}) {
        ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, Verse(ref), {ref}, false), kWriteOk);
    }
    ops.ModuleFiles().ForceDirectories(tmp.path() + "/files");
    struct Case {
        const char* range;
        int done;
    } cases[] = {{"ALL", 4}, {"all", 4}, {"OT", 2}, {"NT", 2}, {"N T", 2}};
    for (const Case& c : cases) {
        RangeRun run = Run(c.range, false);
        EXPECT_EQ(run.message, 0) << c.range;
        EXPECT_EQ(run.done, c.done) << c.range;
    }
    EXPECT_EQ(tmp.Read("files/REV22.21"), "Rev 22:21\r\n");
}

TEST_F(NoteTransfer, ARefusedRangeOfVersesSaysWhatIsWrong) {
    // Gen 50:27 lies past the chapter's end, so the run is refused with the store's range message,
    // the range as detail and a reason naming the chapter's verse count.
    RangeRun run = Run("Gen 1:1-Gen 50:27", false);
    EXPECT_EQ(run.message, RangeErrorMessage(kStoreNotes));
    EXPECT_EQ(run.detail, "Gen 1:1-Gen 50:27");
    EXPECT_EQ(run.reason, "Genesis 50 has 26 verses");
}

TEST_F(NoteTransfer, NoteSetNamesThatWouldShareFolders) {
    const std::string root = tmp.path() + "/";
    // A name clashes when its folders would be those of an existing set, and the result is that
    // set's name; the set's own name and an unrelated name both give "".
    EXPECT_EQ(ClashingNoteSet(tp.fs, root, "mynotes2"), "mynotes");  // both use mynote00..30
    EXPECT_EQ(ClashingNoteSet(tp.fs, root, "mynotes"), "");          // itself
    EXPECT_EQ(ClashingNoteSet(tp.fs, root, "study"), "");
}

// Refuses every registration, so a test can see what CreateNoteSet leaves behind when the
// configuration line cannot be added.
class RefusingRegistrar : public NoteSetRegistrar {
  public:
    bool AddNoteSet(const std::string&, const std::string&) override { return false; }
};

TEST_F(NoteTransfer, ASetWhoseRegistrationFailedCanBeCreatedAgain) {
    RefusingRegistrar refuse;
    const std::string root = tmp.path() + "/";
    EXPECT_EQ(CreateNoteSet(ops.ModuleFiles(), root, "study", kRadixCode25, false, &refuse),
              CreateResult::Failed);
    // No map is left after the failure, so the next creation is not stopped by MapExists.
    EXPECT_FALSE(FileExists(root + "study.map"));
    EXPECT_EQ(CreateNoteSet(ops.ModuleFiles(), root, "study", kRadixCode25, true, nullptr),
              CreateResult::Created);
}

}  // namespace
}  // namespace velmora::testing
