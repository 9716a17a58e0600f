/*
 * Tests the record store, which keeps keyed text records in numbered files under a module's
 * directory, together with a presence map whose bits mark the records that hold text. Each test
 * writes through the store and then checks either the raw file bytes with Slurp or the lines read
 * back through Lines and ReadRecord, so the file layout and the read path are checked against each
 * other. Stored lines carry one leading blank, records stay in ascending key order and end with a
 * 99999 line, and invalid keys are refused before any file is opened. Later tests cover the
 * display and buffer readers, export, the map radix and the map cache.
 */
#include <gtest/gtest.h>

#include "notes/record_format.h"
#include "notes_fixture.h"

namespace velmora::testing {
namespace {

using RecordStore = NotesFixture;

// New Testament verses come first, so Mat 1:1 is record 1. With radix 50, record 1 falls in file
// v00000 of directory 00.
TEST_F(RecordStore, FirstRecordOfANewFileEndsWith99999) {
    int mt11 = Verse("Mat 1:1");
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, mt11, {"In the beginning", "", "end"}, false),
              kWriteOk);
    std::string file = NoteFile(mt11);
    EXPECT_EQ(file, notesDir.substr(0, notesDir.size() - 1) + "00/v00000");
    // Each record starts with a key line: the number padded to five digits, then the reference
    // with its colon turned into a dot. Each text line gets one leading blank, but an empty line
    // stays empty on disk. Lines end in CRLF and the file closes with 99999.
    EXPECT_EQ(Slurp(file), "00001-Mat 1.1\r\n In the beginning\r\n\r\n end\r\n99999\r\n");
    // Reading adds the blank back to the empty line, so all three lines return with one leading
    // blank.
    EXPECT_EQ(Lines(kStoreNotes, 0, mt11),
              (std::vector<std::string>{" In the beginning", " ", " end"}));
    EXPECT_TRUE(store.HasNote(0, mt11));
    // The bit went to the map file too.
    EXPECT_EQ(static_cast<uint8_t>(Slurp(notesDir + ".map")[0]), 0x80);
}

// Keys 5, 12, 20 and 49 are all below the radix of 50, so they share file g00000. The store sorts
// them into ascending order even though they were written as 20, 5, 49, 12.
TEST_F(RecordStore, RecordsStayInAscendingKeyOrder) {
    for (int key : {20, 5, 49, 12}) {
        ASSERT_EQ(
            store.WriteRecordLines(kStoreGreek, 0, key, {"entry " + std::to_string(key)}, false),
            kWriteOk);
    }
    EXPECT_EQ(Slurp(tmp.path() + "/greek00/g00000"),
              "00005\r\n entry 5\r\n00012\r\n entry 12\r\n00020\r\n entry 20\r\n00049\r\n entry "
              "49\r\n99999\r\n");
    EXPECT_EQ(Lines(kStoreGreek, 0, 12), std::vector<std::string>{" entry 12"});
    std::vector<std::string> none;
    // Key 13 lies between stored keys in the same file and is reported missing; no neighbouring
    // record is returned instead.
    EXPECT_FALSE(store.ReadRecord(kStoreGreek, 0, 13, none));
    EXPECT_FALSE(store.ReadRecord(kStoreGreek, 0, 50, none));  // another file, missing
}

// Gen 1:1 is record 7958. Text made only of blanks still stores its lines and its key line, but it
// clears the record's presence bit.
TEST_F(RecordStore, ReplacingByBlankTextKeepsTheKeyLineAndClearsThePresenceBit) {
    int gen11 = Verse("Gen 1:1");
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, gen11, {"a note"}, false), kWriteOk);
    ASSERT_TRUE(store.HasNote(0, gen11));
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, gen11, {"", "   "}, false), kWriteOk);
    EXPECT_FALSE(store.HasNote(0, gen11));
    EXPECT_EQ(Lines(kStoreNotes, 0, gen11), (std::vector<std::string>{" ", "    "}));
    EXPECT_NE(Slurp(NoteFile(gen11)).find("07958-Gen 1.1\r\n"), std::string::npos);
    // Record 7958 uses bit 7957, which sits in byte 994. No other bit is set in that byte, so the
    // whole byte reads as zero.
    EXPECT_EQ(Slurp(notesDir + ".map")[7957 / 8], 0);
}

// Appending adds lines after the existing ones instead of replacing them. Blank text appended to a
// note keeps its bit set, and appending to a missing key creates the record.
TEST_F(RecordStore, AppendKeepsTheOldLinesAndAddsTheNewOnes) {
    int v = Verse("Joh 3:16");
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, v, {"one", "two"}, false), kWriteOk);
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, v, {"three"}, true), kWriteOk);
    EXPECT_EQ(Lines(kStoreNotes, 0, v), (std::vector<std::string>{" one", " two", " three"}));
    // Appending blank text to a note with text keeps its presence bit.
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, v, {""}, true), kWriteOk);
    EXPECT_TRUE(store.HasNote(0, v));
    // Appending to a record that does not exist yet makes it.
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, v + 1, {"new"}, true), kWriteOk);
    EXPECT_EQ(Lines(kStoreNotes, 0, v + 1), std::vector<std::string>{" new"});
}

// 254 text characters plus the stored blank make 255, the longest line a record holds without
// splitting. Every known escape must come back unchanged.
TEST_F(RecordStore, LongLinesBlankLinesAndEveryEscapeSurviveAWrite) {
    std::string longLine(254, 'x');
    longLine[0] = 'L';
    longLine[253] = 'R';
    std::vector<std::string> text = {
        longLine,        "",      "   ",   "\\^hebrew\\^",       "\\~greek\\~",
        "\\@\\%\\_\\\\", " lead", "tail ", std::string(254, ' ')};
    int v = Verse("Rev 22:21");
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, v, text, false), kWriteOk);
    std::vector<std::string> back = Lines(kStoreNotes, 0, v);
    ASSERT_EQ(back.size(), text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        std::string expected = " " + text[i];
        EXPECT_EQ(back[i], expected) << i;
    }
    // And again after another record was written into the same file.
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, v - 1, {"neighbour"}, false), kWriteOk);
    // Writing v - 1 rewrites the shared file, so this checks that a rewrite around the record
    // leaves its lines as they were.
    EXPECT_EQ(Lines(kStoreNotes, 0, v), back);
}

// A 600-character line is split into pieces of at most 254 characters, each with its own leading
// blank: 254, 254 and 92. The last line read is therefore 93 characters long.
TEST_F(RecordStore, LinesLongerThanARecordLineGoOnInTheNextLine) {
    std::string text(600, 'a');
    ASSERT_EQ(store.WriteRecordLines(kStoreTopics, 0, 7, {text}, false), kWriteOk);
    std::vector<std::string> back = Lines(kStoreTopics, 0, 7);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].size(), 255u);
    EXPECT_EQ(back[2].size(), 1u + 600 - 2 * 254);
}

// When read, an unknown escape such as \x becomes a bar, while \~ is kept.
TEST_F(RecordStore, EscapesAreNormalisedWhenRead) {
    tmp.Write("greek00/g00000", "00003\r\n a\\xb \\~c\\~\r\n99999\r\n");
    EXPECT_EQ(Lines(kStoreGreek, 0, 3), std::vector<std::string>{" a|xb \\~c\\~"});
}

// A line that starts with neither a blank nor a digit stops the record, and only the lines before
// it are returned. The message appears only after SetDiagnostics(true), and once per read.
TEST_F(RecordStore, ALineBeginningWithNeitherBlankNorDigitEndsTheRecord) {
    tmp.Write("greek00/g00000", "00003\r\n one\r\nbad line\r\n two\r\n99999\r\n");
    EXPECT_EQ(Lines(kStoreGreek, 0, 3), std::vector<std::string>{" one"});
    EXPECT_TRUE(tp.messages.shown.empty());
    store.SetDiagnostics(true);
    EXPECT_EQ(Lines(kStoreGreek, 0, 3), std::vector<std::string>{" one"});
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_EQ(tp.messages.LastText(), "Invalid Note Format");
}

// RecordPosition selects record 430 once, and ReadRecordLine then fetches lines by number in any
// order. With false as the last argument, the line passes through the display conversion and is
// wrapped in ||, giving || TWO||. With true, the stored form comes back.
TEST_F(RecordStore, ReadingLinesOutOfOrderAndWrappedForDisplay) {
    ASSERT_EQ(store.WriteRecordLines(kStoreHebrew, 0, 430, {"one", "two", "three"}, false),
              kWriteOk);
    store.SetDisplayConversion([](std::string& s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    ASSERT_TRUE(store.RecordPosition(kStoreHebrew, 0, 430));
    std::string line;
    EXPECT_TRUE(store.ReadRecordLine(2, line, false));
    EXPECT_EQ(line, "|| TWO||");
    EXPECT_TRUE(store.ReadRecordLine(1, line, true));
    EXPECT_EQ(line, " one");
    EXPECT_TRUE(store.ReadRecordLine(3, line, true));
    EXPECT_FALSE(store.ReadRecordLine(4, line, true));
    EXPECT_EQ(store.currentKey(), 430);
}

// OpenBuffer reads a record from a string whose lines are separated by 0x1F. An empty piece reads
// as a single blank, and a piece starting with digits counts as a key line.
TEST_F(RecordStore, BufferSourceSplitsAt0x1F) {
    store.OpenBuffer(std::string(" first\x1F\x1F third\x1F") + "00012\x1F ignored");
    std::string line;
    EXPECT_TRUE(store.ReadRecordLine(1, line, true));
    EXPECT_EQ(line, " first");
    EXPECT_TRUE(store.ReadRecordLine(2, line, true));
    EXPECT_EQ(line, " ");
    EXPECT_TRUE(store.ReadRecordLine(3, line, true));
    EXPECT_EQ(line, " third");
    EXPECT_FALSE(store.ReadRecordLine(4, line, true));  // the key line ends it
    EXPECT_TRUE(store.ReadRecordLine(1, line, true));   // back to the start
    EXPECT_EQ(line, " first");
}

// 2717 is in the gap of Greek keys, 0 and 31103 are outside the verse range 1 to 31102, and 9000
// is above the last Hebrew key, 8853. The open count of zero and the missing output file show that
// each rejection happens before the file system is used.
TEST_F(RecordStore, InvalidKeysFailBeforeAnyFileIsTouched) {
    tp.fs.ClearFaults();
    EXPECT_EQ(store.WriteRecordLines(kStoreGreek, 0, 2717, {"x"}, false), kWriteInvalidKey);
    EXPECT_EQ(store.WriteRecordLines(kStoreGreek, 1, 1, {"x"}, false), kWriteInvalidKey);
    EXPECT_EQ(store.WriteRecordLines(kStoreNotes, 0, 0, {"x"}, false), kWriteInvalidKey);
    EXPECT_EQ(store.WriteRecordLines(kStoreNotes, 0, 31103, {"x"}, false), kWriteInvalidKey);
    EXPECT_EQ(store.ExportRecord(kStoreHebrew, 0, 9000, tmp.File("out"), false), kExportInvalidKey);
    EXPECT_EQ(tp.fs.Count(FsOp::Open), 0);
    EXPECT_FALSE(FileExists(tmp.File("out")));
}

// Export removes only the blank the store added, so " beta" keeps its own blank. Passing true
// appends to the output file. A missing key still leaves an empty file and gives kExportNotFound,
// a path that cannot be opened gives kExportNotOpened, and a failed write gives kExportWriteError.
TEST_F(RecordStore, ExportWritesTheTextWithoutLeadingBlanks) {
    ASSERT_EQ(store.WriteRecordLines(kStoreTopics, 0, 4, {"alpha", "", " beta"}, false), kWriteOk);
    EXPECT_EQ(store.ExportRecord(kStoreTopics, 0, 4, tmp.File("out.txt"), false), kExportOk);
    EXPECT_EQ(tmp.Read("out.txt"), "alpha\r\n\r\n beta\r\n");
    EXPECT_EQ(store.ExportRecord(kStoreTopics, 0, 4, tmp.File("out.txt"), true), kExportOk);
    EXPECT_EQ(tmp.Read("out.txt"), "alpha\r\n\r\n beta\r\nalpha\r\n\r\n beta\r\n");
    EXPECT_EQ(store.ExportRecord(kStoreTopics, 0, 5, tmp.File("new.txt"), false), kExportNotFound);
    EXPECT_EQ(tmp.Read("new.txt"), "");  // the working file exists, empty
    EXPECT_EQ(store.ExportRecord(kStoreTopics, 0, 4, tmp.File("no/such/dir/x"), false),
              kExportNotOpened);
    // Makes the first write to the file named out2 fail.
    tp.fs.FailNth(FsOp::Write, 1, "out2");
    EXPECT_EQ(store.ExportRecord(kStoreTopics, 0, 4, tmp.File("out2"), false), kExportWriteError);
}

// WriteRecord takes its text from a CRLF file, one record line per file line. A missing file gives
// kWriteTextFailed.
TEST_F(RecordStore, WriteRecordReadsTheWorkingFile) {
    std::string work = tmp.Write("work.txt", "line one\r\n\r\nline three\r\n");
    ASSERT_EQ(store.WriteRecord(kStoreTopics, 0, 9, work, false), kWriteOk);
    EXPECT_EQ(Lines(kStoreTopics, 0, 9),
              (std::vector<std::string>{" line one", " ", " line three"}));
    EXPECT_EQ(store.WriteRecord(kStoreTopics, 0, 9, tmp.File("missing.txt"), false),
              kWriteTextFailed);
}

// A map written with kRadixCode25 gives the new set a radix of 25. Record 26 (Mat 2:1) therefore
// goes to file v00025, the multiple of 25 just below it.
TEST_F(RecordStore, NoteSetRadixComesFromItsMap) {
    PresenceMap map;
    map.path = tmp.path() + "/small.map";
    map.code = kRadixCode25;
    ASSERT_TRUE(WritePresenceMap(tp.fs, map));
    ASSERT_EQ(ops.RecordStores().Register(kStoreNotes, tmp.path() + "/small"), 1);
    EXPECT_EQ(store.Radix(kStoreNotes, 1), 25);
    int v = Verse("Mat 2:1");  // record 26
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 1, v, {"x"}, false), kWriteOk);
    EXPECT_TRUE(FileExists(tmp.path() + "/small00/v00025"));
    // A map without its radix code means radix 50.
    tmp.Write("old.map", std::string(3888, '\0'));
    // A map of 3888 zero bytes has radix code 0, which is read as radix 50.
    ASSERT_EQ(ops.RecordStores().Register(kStoreNotes, tmp.path() + "/old"), 2);
    EXPECT_EQ(store.Radix(kStoreNotes, 2), 50);
}

// Get opens a map file only on the first request. Later requests are served from the cache and
// move that path to the front. Close drops one entry, and a missing file yields nullptr.
TEST_F(RecordStore, MapsAreCachedMostRecentFirst) {
    PresenceMap other;
    other.path = tmp.path() + "/other.map";
    ASSERT_TRUE(WritePresenceMap(tp.fs, other));
    PresenceMapCache cache;
    ASSERT_NE(cache.Get(tp.fs, notesDir + ".map"), nullptr);
    ASSERT_NE(cache.Get(tp.fs, other.path), nullptr);
    EXPECT_EQ(cache.MostRecent(), other.path);
    int opens = tp.fs.Count(FsOp::Open);
    ASSERT_NE(cache.Get(tp.fs, notesDir + ".map"), nullptr);
    EXPECT_EQ(tp.fs.Count(FsOp::Open), opens);  // from the cache
    EXPECT_EQ(cache.MostRecent(), notesDir + ".map");
    cache.Close(notesDir + ".map");
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.Get(tp.fs, tmp.path() + "/missing.map"), nullptr);
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// Each malformed file is written as greek00/g00000 and read as key 3. Every line returned must
// start with a blank and be at most 255 characters long, and writing key 40 into the same file
// must still succeed.
TEST_F(RecordStore, HostileFilesNeverCrashTheReader) {
    // Random bytes, long lines, stray key lines and no final line break.
    std::string cases[] = {
        std::string(70000, 'x'),
        "00003" + std::string(5000, '9') + "\r\n " + std::string(9000, 'y') + "\r\n",
        std::string("00003\r\n \\"),
        std::string("\0\0\0\r\n00003\0\r\n \0\\\r\n", 18),
        "00003\r\n a\n\r\n\r\r\n b",
    };
    unsigned seed = 7;
    std::string noise;
    for (int i = 0; i < 20000; ++i) {
        // The fixed seed makes the generator give the same 20000 noise bytes on every run. Each
        // byte takes bits 16 to 23 of the state.
        seed = seed * 1103515245u + 12345u;
        noise.push_back(static_cast<char>(seed >> 16));
    }
    for (const std::string& bytes : {cases[0], cases[1], cases[2], cases[3], cases[4], noise}) {
        tmp.Write("greek00/g00000", bytes);
        std::vector<std::string> lines;
        store.ReadRecord(kStoreGreek, 0, 3, lines);
        for (const std::string& l : lines) {
            EXPECT_LE(l.size(), 255u);
            EXPECT_EQ(l[0], ' ');
        }
        // Writing into such a file still works.
        EXPECT_EQ(store.WriteRecordLines(kStoreGreek, 0, 40, {"new"}, false), kWriteOk);
        EXPECT_LE(Lines(kStoreGreek, 0, 40).size(), 1u);
    }
}

}  // namespace
}  // namespace velmora::testing
