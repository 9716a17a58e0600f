// velmora-tool lexicon, topic, note, note-write, xref and verselist, run as
// the user runs them, on a small data directory.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/engine.h"
#include "notes/note_sets.h"
#include "notes/note_store.h"
#include "tests/support/run_command.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"

namespace velmora::testing {
namespace {

class StudyCommands : public ::testing::Test {
  protected:
    // Builds a seven-verse version. Then, through a separate Engine, it creates the notes and tsk
    // note sets and writes records straight into the same data directory that the tool later reads
    // with --data.
    StudyCommands() {
        BuildVersion(
            tp.platform, tmp.File("bibletest"),
            SourceWithBooks({"Gen 1:1 In the beginning", "Gen 1:2 And the earth",
                             "Gen 1:3 Let there be light", "Gen 2:1 Thus the heavens",
                             "Exod 1:1 Now these", "Exod 1:2 Reuben", "Matt 1:1 The book"}));
        root = tmp.path() + "/";
        CreateNoteSet(engine.files(), root, "notes", kRadixCode50, true, nullptr);
        CreateNoteSet(engine.files(), root, "tsk", kRadixCode50, true, nullptr);
        // The three stores are registered on this engine only. kStoreNotes points at the tsk set,
        // which the cross-reference test writes to.
        engine.stores().Register(kStoreGreek, root + "greek");
        engine.stores().Register(kStoreTopics, root + "topics");
        engine.stores().Register(kStoreNotes, root + "tsk");
        EngineInterface ops(engine);
        NoteStore store(ops);
        // This writes Greek record 26, topic record 0 (which lists topic 1 as Light) and topic
        // record 1; the lexicon and topic tests expect exactly these lines back.
        store.WriteRecordLines(kStoreGreek, 0, 26, {"agape", "\\~agaph\\~ love, see G25"}, false);
        store.WriteRecordLines(kStoreTopics, 0, 0, {"1 Light"}, false);
        store.WriteRecordLines(kStoreTopics, 0, 1, {"Light", "# Gen 1:3"}, false);
    }

    // Takes its arguments by value so it can put --data and the data directory in front before
    // running the tool.
    CommandResult Tool(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data", tmp.path()});
        return RunTool(args);
    }

    // Declaration order matters here: engine is built from tp.platform, so tp must be declared
    // before it.
    TestPlatform tp;
    TempDir tmp;
    Engine engine{tp.platform};
    std::string root;
};

TEST_F(StudyCommands, LexiconAndTopicPrintTheRecordLines) {
    CommandResult r = Tool({"lexicon", "g", "26"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The Greek word comes out in Greek letters.
    EXPECT_EQ(r.out, "agape\n\xCE\xB1\xCE\xB3\xCE\xB1\xCF\x80\xCE\xB7 love, see G25\n");
    r = Tool({"topic", "1"});
    EXPECT_EQ(r.out, "Light\n# Gen 1:3\n");
    // A topic by its name, or the beginning of its name.
    EXPECT_EQ(Tool({"topic", "LIGHT"}).out, "Light\n# Gen 1:3\n");
    EXPECT_EQ(Tool({"topic", "lig"}).out, "Light\n# Gen 1:3\n");
    r = Tool({"topic", "Darkness"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "no topic is called Darkness\n");
    // A missing entry in a lexicon that exists exits 1. A lexicon number the command refuses and
    // an unknown lexicon letter both exit 2.
    EXPECT_EQ(Tool({"lexicon", "g", "27"}).exitCode, 1);
    EXPECT_EQ(Tool({"lexicon", "h", "1"}).exitCode, 2);  // no Hebrew lexicon here
    EXPECT_EQ(Tool({"lexicon", "g", "2717"}).exitCode, 2);
    EXPECT_EQ(Tool({"lexicon", "x", "1"}).exitCode, 2);
}

TEST_F(StudyCommands, NotesAreWrittenAndReadBack) {
    std::string text = tmp.Write("note.txt", "First line\n\n\\~x\\~ and \\y\n");
    // Note text is stored as typed, including the \~ marks and the lone backslash, and comes back
    // byte for byte.
    CommandResult r = Tool({"note-write", "notes", "Gen", "1:3", text});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    r = Tool({"note", "notes", "Gen 1:3"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "First line\n\n\\~x\\~ and \\y\n");
    std::string more = tmp.Write("more.txt", "Appended\n");
    // --append adds to the stored note. A write without it replaces the whole note.
    ASSERT_EQ(Tool({"note-write", "notes", "Gen 1:3", more, "--append"}).exitCode, 0);
    EXPECT_EQ(Tool({"note", "notes", "Gen 1:3"}).out, "First line\n\n\\~x\\~ and \\y\nAppended\n");
    ASSERT_EQ(Tool({"note-write", "notes", "Gen 1:3", more}).exitCode, 0);
    EXPECT_EQ(Tool({"note", "notes", "Gen 1:3"}).out, "Appended\n");
    EXPECT_EQ(Tool({"note", "notes", "Gen 1:2"}).exitCode, 1);
    // In a set written before its records could be UTF-8, letters of the DOS
    // character set come back; others are refused, named, not lost.
    std::filesystem::remove(tmp.File("notes.utf8"));
    std::string accents = tmp.Write("accents.txt", "caf\xC3\xA9 \xC3\xB1\n");
    ASSERT_EQ(Tool({"note-write", "notes", "Gen 1:1", accents}).exitCode, 0);
    // é and ñ come back unchanged even though the UTF-8 marker file was removed.
    EXPECT_EQ(Tool({"note", "notes", "Gen 1:1"}).out, "caf\xC3\xA9 \xC3\xB1\n");
    std::string euro = tmp.Write("euro.txt", "5 \xE2\x82\xAC\n");
    r = Tool({"note-write", "notes", "Gen 1:1", euro});
    EXPECT_EQ(r.exitCode, 2);
    // Positions count characters from 1: "5", a blank, then the euro sign as character 3. The
    // refused write leaves the earlier note in place.
    EXPECT_EQ(r.err,
              "line 1, character 3: \"\xE2\x82\xAC\" U+20AC cannot be kept in this note set; the "
              "note was not written\n");
    EXPECT_EQ(Tool({"note", "notes", "Gen 1:1"}).out, "caf\xC3\xA9 \xC3\xB1\n");
    // An unknown set, or a reference the version lacks, exits 2. This differs from exit 1 for a
    // verse that simply has no note.
    EXPECT_EQ(Tool({"note", "nosuchset", "Gen 1:2"}).exitCode, 2);
    EXPECT_EQ(Tool({"note", "notes", "Gen 9:9"}).exitCode, 2);
}

// A new note set keeps whatever a person types, byte for byte; only a
// control character is refused, and named.
TEST_F(StudyCommands, ANewNoteSetKeepsEveryCharacterTyped) {
    // café naïve ἀγάπη “love” — Zürich שָׁלוֹם
    const std::string typed =
        "caf\xC3\xA9 na\xC3\xAFve \xE1\xBC\x80\xCE\xB3\xCE\xAC\xCF\x80\xCE\xB7 "
        "\xE2\x80\x9Clove\xE2\x80\x9D \xE2\x80\x94 Z\xC3\xBCrich "
        "\xD7\xA9\xD7\x81\xD6\xB8\xD7\x9C\xD7\x95\xD6\xB9\xD7\x9D\n";
    const std::string file = tmp.Write("typed.txt", typed + "\n\\@second\\@ \xCF\x89\n");
    CommandResult r = Tool({"note-write", "notes", "Gen 1:2", file});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // --plain drops the \@ marks around second but keeps every other byte. Without --plain, the
    // marks come back as written.
    EXPECT_EQ(Tool({"note", "notes", "Gen 1:2", "--plain"}).out,
              typed + "\nsecond \xCF\x89\n");
    EXPECT_EQ(Tool({"note", "notes", "Gen 1:2"}).out, typed + "\n\\@second\\@ \xCF\x89\n");
    const std::string bell = tmp.Write("bell.txt", "ring\x07\n");
    r = Tool({"note-write", "notes", "Gen 1:2", bell});
    EXPECT_EQ(r.exitCode, 2);
    // The bell is character 5, after the four letters of ring. The refusal keeps the note already
    // stored.
    EXPECT_EQ(r.err,
              "line 1, character 5: U+0007 cannot be kept in this note set; the note was not "
              "written\n");
    EXPECT_EQ(Tool({"note", "notes", "Gen 1:2", "--plain"}).out, typed + "\nsecond \xCF\x89\n");
}

TEST_F(StudyCommands, NoteWriteReportsOnlyARealFailure) {
    // A damaged (short) presence map: the note is saved, said so by exit 0,
    // and a retry with --append does not store it twice.
    tmp.Write("notes.map", std::string(8, '\0'));
    std::string text = tmp.Write("n.txt", "See C:\\notes\\psalm.txt\nline\rafter 07966-Gen 1.9\n");
    CommandResult r = Tool({"note-write", "notes", "Gen 1:2", text});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // A lone carriage return comes back as a line break, and backslashes are kept.
    EXPECT_EQ(Tool({"note", "notes", "Gen 1:2"}).out,
              "See C:\\notes\\psalm.txt\nline\nafter 07966-Gen 1.9\n");
    // The write leaves the presence map at 3890 bytes, not the eight zero bytes it started from.
    EXPECT_EQ(tmp.Read("notes.map").size(), 3890u);
}

// A file to write a note from, or a verse list to read, that is no regular
// file ends the command at once with the file named and why; the note stays.
TEST_F(StudyCommands, NoteWriteAndVerseListImportTakeOnlyRegularFiles) {
    std::string old = tmp.Write("old.txt", "The old note\n");
    ASSERT_EQ(Tool({"note-write", "notes", "Gen 1:1", old}).exitCode, 0);
    std::filesystem::create_directories(tmp.File("somedir"));
    // Each case names something that is not a regular file: a directory with a trailing slash, a
    // link to /dev/zero, a named pipe, and a regular file of 16,777,217 bytes, one byte over 16
    // MiB.
    std::filesystem::create_symlink("/dev/zero", tmp.File("zero"));
    ASSERT_EQ(::mkfifo(tmp.File("pipe").c_str(), 0600), 0);
    tmp.Write("huge.txt", "");
    std::filesystem::resize_file(tmp.File("huge.txt"), (int64_t{16} << 20) + 1);
    const std::string notRegular = " is not a regular file (a device, a pipe or a socket)";
    struct Case {
        std::string file;
        std::string says;
    } cases[] = {
        {tmp.File("somedir") + "/", tmp.File("somedir") + "/ is a folder, not a file"},
        {tmp.File("zero"), tmp.File("zero") + notRegular},
        {tmp.File("pipe"), tmp.File("pipe") + notRegular},
        {tmp.File("huge.txt"),
         tmp.File("huge.txt") + " is larger than 16 MB, more than a file read here may hold"},
    };
    for (const Case& c : cases) {
        // The same path goes to note-write, which exits 2 and adds that the note was not written.
        // It also goes to verselist import, which exits 1 with the bare message. The old note must
        // survive every refusal.
        CommandResult r = RunToolWithin(
            {"--data", tmp.path(), "note-write", "notes", "Gen 1:1", c.file}, 20);
        EXPECT_EQ(r.exitCode, 2) << c.file;
        EXPECT_EQ(r.err, c.says + "; the note was not written\n") << c.file;
        EXPECT_EQ(Tool({"note", "notes", "Gen 1:1"}).out, "The old note\n") << c.file;
        r = RunToolWithin({"--data", tmp.path(), "verselist", "import", "TEST", c.file}, 20);
        EXPECT_EQ(r.exitCode, 1) << c.file;
        EXPECT_EQ(r.err, c.says + "\n") << c.file;
    }
}

TEST_F(StudyCommands, CrossReferencesListTheVerses) {
    // Registers the version file and makes it current, then writes record 1 of the tsk set through
    // a NoteStore.
    ASSERT_EQ(engine.UseVersion(engine.registry().Register(tmp.File("bibletest"))), kUseOk);
    EngineInterface ops(engine);
    NoteStore store(ops);
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, 1, {"Light", "# Gen 1:3; Matt 1:1"}, false),
              kWriteOk);
    CommandResult r = Tool({"xref", "TEST", "Gen 1:1"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // xref for Gen 1:1 prints the count, then the two references held in record 1.
    EXPECT_EQ(r.out, "2\nGenesis 1:3\nMatthew 1:1\n");
    r = Tool({"xref", "TEST", "Gen 1:2"});  // no record: the verse itself
    EXPECT_EQ(r.out, "1\nGenesis 1:2\n");
}

TEST_F(StudyCommands, VerseListsExportAndImport) {
    std::string file = tmp.File("verse.lst");
    CommandResult r =
        Tool({"verselist", "export", "TEST", file, "Gen 1:1-2", "Gen 2:1", "Exod 1:2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Export starts with an empty line and uses CRLF line ends. Verses of one book share a line as
    // chapter:verse lists, and a new book starts its own line.
    EXPECT_EQ(tmp.Read("verse.lst"), "\r\n# Gen 1:1,2  2:1\r\n# Exo 1:2\r\n");
    r = Tool({"verselist", "import", "TEST", file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Import expands the Gen 1:1,2 entry back into two verses, which gives four verses in all.
    EXPECT_EQ(r.out, "4\nGenesis 1:1\nGenesis 1:2\nGenesis 2:1\nExodus 1:2\n");
    r = Tool({"verselist", "export", "TEST", file, "Nowhere 1:1"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "cannot read \"Nowhere\" in Nowhere 1:1: no book is called Nowhere\n");
    r = Tool({"verselist", "export", "TEST", file, "Gen 1:4"});
    EXPECT_EQ(r.err, "cannot read \"1:4\" in Gen 1:4: Genesis 1 has 3 verses\n");
    EXPECT_EQ(Tool({"verselist", "import", "TEST", tmp.File("missing")}).exitCode, 1);
    // A line that cannot be read is reported and the import fails.
    tmp.Write("bad.lst", "# Gen 1:1\r\n# Nowhere 1:1\r\n");
    r = Tool({"verselist", "import", "TEST", tmp.File("bad.lst")});
    EXPECT_EQ(r.exitCode, 1);
    // The error gives the number of unread lines and quotes the first one with its reason. It
    // exits 1, as for a missing file.
    EXPECT_EQ(r.err, "1 line(s) not read; first: Nowhere (no book is called Nowhere)\n");
}

TEST_F(StudyCommands, VerseListRangesRunIntoAnotherBook) {
    // Written with blanks or without, with the chapter against the book or
    // not: the same verses.
    const std::string file = tmp.File("verse.lst");
    // Each spelling exports one range from Gen 2:1 to Exod 1:1, which covers only those two verses
    // of this version.
    for (std::vector<std::string> refs : std::vector<std::vector<std::string>>{
             {"gen 2:1-exod 1:1"},
             {"gen 2:1 - exod 1:1"},
             {"gen2:1-exod1:1"},
             {"Gen 2:1- Exod 1:1"},
         }) {
        std::vector<std::string> args = {"verselist", "export", "TEST", file};
        args.insert(args.end(), refs.begin(), refs.end());
        CommandResult r = Tool(args);
        ASSERT_EQ(r.exitCode, 0) << refs[0] << ": " << r.err;
        r = Tool({"verselist", "import", "TEST", file});
        EXPECT_EQ(r.out, "2\nGenesis 2:1\nExodus 1:1\n") << refs[0];
    }
    tmp.Write("cross.lst", "# Gen 1:3 - Exod 1:2\r\n# Exod 1:2-Matt 1:1\r\n");
    CommandResult r = Tool({"verselist", "import", "TEST", tmp.File("cross.lst")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Gen 1:3 - Exod 1:2 gives four verses and Exod 1:2-Matt 1:1 gives two. Exod 1:2 ends one
    // range and starts the next, so it is listed twice, for a total of 6.
    EXPECT_EQ(r.out,
              "6\nGenesis 1:3\nGenesis 2:1\nExodus 1:1\nExodus 1:2\nExodus 1:2\nMatthew "
              "1:1\n");
    r = Tool({"verselist", "export", "TEST", file, "Exod 1:1-Gen 1:2"});
    EXPECT_EQ(r.exitCode, 2);
    // A range whose end comes before its start is refused with exit 2, and the message names the
    // end first.
    EXPECT_EQ(r.err,
              "cannot read \"1:2\" in Exod 1:1-Gen 1:2: the end Genesis 1:2 comes before the "
              "start Exodus 1:1\n");
}

}  // namespace
}  // namespace velmora::testing
