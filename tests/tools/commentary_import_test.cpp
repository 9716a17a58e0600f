// A commentary export made by hand, imported by the library step into a
// read-only note set and read back through velmora-tool note and the
// reference reader of the record windows.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/module_discovery.h"
#include "display/record_follow.h"
#include "engine/engine.h"
#include "engine/verse_reference.h"
#include "notes/note_sets.h"
#include "notes/note_store.h"
#include "search/reference_list_reader.h"
#include "tests/support/run_command.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"
#include "tools/commentary_library.h"
#include "tools/commentary_markup.h"

namespace velmora::testing {
namespace {

// Genesis 1:1 has a heading, italics, bold, two references, a Greek and a
// Hebrew word and a character the DOS set lacks; Genesis 1:2 is exported
// again for 1:3 (a range); Genesis 2:1 has unknown and unclosed markup;
// Exodus 1:1 is empty and comes after Genesis 2:1's out-of-order neighbour;
// Exodus 1:2 holds invalid UTF-8; Matthew 1:1 labels its verses; Matthew 1:3
// is longer than a window shows.
std::string Export() {
    std::string s =
        "$$$[ Module Heading ]\n"
        "<milestone type=\"x-importer\"/>\n"
        "$$$Genesis 1:0\n"
        "<chapter n=\"1\" osisID=\"Gen.1\" sID=\"Gen.1\"/>\n"
        "$$$Genesis 1:1\n"
        "<title type=\"x-s\">Creation</title> <div sID=\"a\" type=\"x-p\"/>In the <hi "
        "type=\"italic\">beginning</hi> God, <hi type=\"bold\">Elohim</hi>; see <reference "
        "osisRef=\"mt 1:1\">Matthew 1:1</reference> and <reference "
        "osisRef=\"Exod.1.1-Exod.1.2\">Exodus 1:1-2</reference>.<div eID=\"a\" type=\"x-p\"/> "
        "The word <w lemma=\"strong:G746\">\xE1\xBC\x80\xCF\x81\xCF\x87\xE1\xBD\xB5</w> and "
        "<w>\xD7\x91\xD7\xA8\xD7\x90</w>.<lb/>It cost 5 \xE2\x82\xAC.\n"
        "$$$Genesis 1:2\n"
        "A note on verses two and three.\n"
        "$$$Genesis 1:3\n"
        "A note on verses two and three.\n"
        "$$$Genesis 2:1\n"
        "<foo>Unknown</foo> markup and <hi type=\"italic\">an element left open\n"
        "$$$Genesis 1:2\n"
        "Out of order.\n"
        "$$$Exodus 1:1\n"
        "<div type=\"x-p\" sID=\"b\"/>\n"
        "$$$Exodus 1:2\n"
        "Bad \xFF bytes.\n"
        "$$$Matthew 1:1\n"
        "<title type=\"x-s\">EXPOSITION</title><div sID=\"c\" type=\"x-p\"/><hi "
        "type=\"bold\">Verse 1.</hi> The first.<div eID=\"c\" type=\"x-p\"/><div sID=\"d\" "
        "type=\"x-p\"/><hi type=\"bold\">Verses 2, 3.</hi> The other two.<div eID=\"d\" "
        "type=\"x-p\"/><div sID=\"e\" type=\"x-p\"/><hi type=\"bold\">Verse 9.</hi> No such "
        "verse.<div eID=\"e\" type=\"x-p\"/>\n"
        "$$$Matthew 1:3\n";
    for (int i = 0; i < 800; ++i) s += "Line<lb/>";
    return s + "\n";
}

class CommentaryImport : public ::testing::Test {
  protected:
    CommentaryImport() {
        BuildVersion(tp.platform, tmp.File("bibleKJV"),
                     SourceWithBooks({"Gen 1:1 In the beginning", "Gen 1:2 And the earth",
                                      "Gen 1:3 Let there be light", "Gen 2:1 Thus the heavens",
                                      "Exod 1:1 Now these", "Exod 1:2 Reuben", "Matt 1:1 The book",
                                      "Matt 1:2 Abraham", "Matt 1:3 And Judas"}));
        exportPath = tmp.Write("comm.imp", Export());
        tmp.Write("mods/comm.conf",
                  "[Comm]\nVersion=1.5\nDistributionLicense=Public Domain\n"
                  "TextSource=https://example.org/comm\nDescription=A test commentary\n");
        options.dataDir = tmp.path();
        options.exportFile = exportPath;
        options.confDir = tmp.File("mods");
    }

    bool Build(std::string& error) {
        progress.clear();
        return BuildLibraryCommentary(
            tp.platform, kComm, options, [&](const std::string& line) { progress += line + "\n"; },
            error);
    }

    CommandResult Tool(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data", tmp.path()});
        return RunTool(args);
    }

    // Every text line of the set's record files.
    std::string RecordFiles() {
        std::string all;
        for (const auto& e : std::filesystem::recursive_directory_iterator(tmp.path())) {
            const std::string name = e.path().filename().string();
            if (e.is_regular_file() && name[0] == 'v' &&
                e.path().parent_path().filename().string().rfind("Comm", 0) == 0) {
                std::ifstream in(e.path(), std::ios::binary);
                std::ostringstream s;
                s << in.rdbuf();
                all += s.str();
            }
        }
        return all;
    }

    static constexpr LibraryCommentary kComm{"Comm", "Comm", "sword-comm-test", "A Test Commentary",
                                             true};
    TestPlatform tp;
    TempDir tmp;
    std::string exportPath;
    CommentaryLibraryOptions options;
    std::string progress;
};

TEST_F(CommentaryImport, EntriesReadBackAsNotesWithTheirMarkupMapped) {
    std::string error;
    ASSERT_TRUE(Build(error)) << error;
    // As stored: italics, bold, Greek and Hebrew between their marks, a
    // reference line after the paragraph that cites, the euro replaced.
    CommandResult r = Tool({"note", "Comm", "Gen 1:1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "\\_Creation\\_\n\nIn the \\@beginning\\@ God, \\_Elohim\\_; see Matthew 1:1 and "
              "Exodus 1:1-2.\n# Mat 1:1; Exo 1:1-2\n\nThe word \\~arxh\\~ and \\^BRA\\^.\n\nIt "
              "cost 5 \xC2\xBF.\n");
    // As read: the marks gone, the words in Greek and Hebrew letters.
    r = Tool({"note", "Comm", "Gen 1:1", "--plain"});
    EXPECT_EQ(r.out,
              "Creation\n\nIn the beginning God, Elohim; see Matthew 1:1 and Exodus 1:1-2.\n# Mat "
              "1:1; Exo 1:1-2\n\nThe word \xCE\xB1\xCF\x81\xCF\x87\xCE\xB7 and "
              "\xD7\x91\xD7\xA8\xD7\x90.\n\nIt cost 5 \xC2\xBF.\n");
    // Labelled verses of one entry go to their verses; "Verses 2, 3." is kept
    // on verse 2 and verse 3 leads to it; "Verse 9." names no verse and stays.
    EXPECT_EQ(Tool({"note", "Comm", "Mat 1:1", "--plain"}).out,
              "EXPOSITION\n\nVerse 1. The first.\n");
    EXPECT_EQ(Tool({"note", "Comm", "Mat 1:2", "--plain"}).out,
              "EXPOSITION\n\nVerses 2, 3. The other two.\n\nVerse 9. No such verse.\n");
    // The read-me names the source and the licence.
    EXPECT_EQ(tmp.Read("Comm.doc"),
              "A Test Commentary\nA note set of the Velmora library, one note per verse; "
              "read-only.\n\nSource: the SWORD module Comm, version 1.5, from the Debian package "
              "sword-comm-test, exported with mod2imp and converted by velmora-tool library.\nText "
              "source: https://example.org/comm\nLicence: Public Domain\nModule description: A "
              "test commentary\n");
}

TEST_F(CommentaryImport, ARangeIsStoredOnceAndTheOtherVersesLeadToIt) {
    std::string error;
    ASSERT_TRUE(Build(error)) << error;
    const std::string files = RecordFiles();
    size_t count = 0;
    for (size_t at = files.find("verses two and three"); at != std::string::npos;
         at = files.find("verses two and three", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 1u);
    CommandResult r = Tool({"note", "Comm", "Gen 1:3"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "See N:Gen.1.2 for the note on Gen 1:2-3.\n");
    // velmora-tool note --plain follows the lead; a verse with a note of its
    // own names the note that covers it too.
    EXPECT_EQ(Tool({"note", "Comm", "Gen 1:3", "--plain"}).out,
              "See N:Gen.1.2 for the note on Gen 1:2-3.\n\nA note on verses two and three.\n\nOut "
              "of order.\n");
    EXPECT_EQ(Tool({"note", "Comm", "Mat 1:3", "--plain"}).out.substr(0, 53),
              "See also N:Mat.1.2 for the note on Mat 1:2-3.\n\nLine\n\n");
}

TEST_F(CommentaryImport, TheRecordWindowFollowsItsReferencesAndLeads) {
    std::string error;
    ASSERT_TRUE(Build(error)) << error;
    Engine engine(tp.platform);
    const int version = engine.registry().Register(tmp.File("bibleKJV"));
    ASSERT_EQ(engine.UseVersion(version), kUseOk);
    engine.stores().Register(kStoreNotes, tmp.File("Comm"));
    EngineInterface ops(engine);
    NoteStore store(ops);
    const int gen11 = ReferenceToVerse(engine, "Gen 1:1");
    std::vector<std::string> lines;
    ASSERT_TRUE(store.ReadRecord(kStoreNotes, 0, gen11, lines));
    std::string referenceLine;
    for (const std::string& l : lines) {
        if (l.find('#') != std::string::npos) referenceLine = l.substr(1);
    }
    // The reference line, as a double click on it hands it over.
    auto pieces = [](std::string first) {
        return [first](int n) { return n == 0 ? first : std::string(); };
    };
    FollowOutcome out =
        FollowReference(ops, pieces(referenceLine), kStoreNotes, gen11, "Comm", false);
    ASSERT_EQ(out.result, FollowResult::Open);
    EXPECT_EQ(out.kind, kEntryVerseList);
    EXPECT_EQ(out.list, (std::vector<int>{ReferenceToVerse(engine, "Mat 1:1"),
                                          ReferenceToVerse(engine, "Ex 1:1"),
                                          ReferenceToVerse(engine, "Ex 1:2")}));
    // The lead's word opens the note it names, in the same note set.
    out = FollowReference(ops, pieces("N:Gen.1.2"), kStoreNotes, gen11, "Comm", false);
    ASSERT_EQ(out.result, FollowResult::Open);
    EXPECT_EQ(out.kind, kStoreNotes);
    EXPECT_EQ(out.key, ReferenceToVerse(engine, "Gen 1:2"));
    // The set is found by module discovery like any note set.
    bool listed = false;
    for (const ModuleLine& m : DiscoverModules(tp.platform, tmp.path(), "")) {
        listed |= m.value == tmp.File("Comm");
    }
    EXPECT_TRUE(listed);
}

TEST_F(CommentaryImport, BadInputIsLoggedAndTheRestImported) {
    std::string error;
    ASSERT_TRUE(Build(error)) << error;
    const std::string log = tmp.Read("Comm.log");
    for (const char* line :
         {"Genesis 2:1 (line 11): unknown element <foo> (its text is kept)\n",
          "Genesis 2:1 (line 11): <hi> is not closed\n",
          "Genesis 1:2 (line 13): key out of order (imported all the same)\n",
          "Exodus 1:1 (line 15): empty entry\n",
          "Exodus 1:2 (line 17): invalid UTF-8 (its bytes replaced)\n",
          "Matthew 1:1 (line 19): \"Verse 9. No \" names no verse of the chapter (kept with the "
          "verse before)\n",
          "Mat 1:3: cut to 1500 lines (102 lines left out)\n",
          "2 characters the DOS character set lacks (shown as \xC2\xBF)\n"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << "\nin\n" << log;
    }
    EXPECT_NE(progress.find("Comm: done, "), std::string::npos) << progress;
    EXPECT_EQ(Tool({"note", "Comm", "Gen 2:1", "--plain"}).out,
              "Unknown markup and an element left open\n");
    EXPECT_EQ(Tool({"note", "Comm", "Ex 1:2", "--plain"}).out, "Bad \xC2\xBF bytes.\n");
    EXPECT_EQ(Tool({"note", "Comm", "Ex 1:1"}).exitCode, 1);
    const std::string cut = Tool({"note", "Comm", "Mat 1:3"}).out;
    EXPECT_EQ(std::count(cut.begin(), cut.end(), '\n'), 1500);
    EXPECT_NE(cut.find("[102 more lines are left out: a note holds at most 1500 lines]\n"),
              std::string::npos);
}

TEST_F(CommentaryImport, TheSetIsReadOnlyAndAPersonsOwnNotesAreNeverTouched) {
    // A note set of one's own, with a note, before the library is built.
    Engine engine(tp.platform);
    CreateNoteSet(engine.files(), tmp.path() + "/", "mine", kRadixCode50, true, nullptr);
    const std::string text = tmp.Write("note.txt", "My own note\n");
    ASSERT_EQ(Tool({"note-write", "mine", "Gen 1:1", text}).exitCode, 0);
    std::string error;
    ASSERT_TRUE(Build(error)) << error;
    ASSERT_TRUE(Build(error)) << error;  // a rebuild swaps the set in again

    CommandResult r = Tool({"note-write", "Comm", "Gen 1:1", text});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err,
              "Comm is a read-only note set (a commentary of the library): its notes cannot be "
              "changed; write your notes into a note set of your own\n");
    EXPECT_EQ(Tool({"note", "Comm", "Gen 1:2"}).out,
              "A note on verses two and three.\n\nOut of order.\n");
    EXPECT_EQ(Tool({"note", "Comm", "Gen 1:1", "--plain"}).out.substr(0, 8), "Creation");
    EXPECT_EQ(Tool({"note", "mine", "Gen 1:1"}).out, "My own note\n");
    EXPECT_EQ(Tool({"note-write", "mine", "Gen 1:2", text}).exitCode, 0);

    // A failed build leaves the set in place, and no work folder behind.
    options.exportFile = tmp.File("missing.imp");
    EXPECT_FALSE(Build(error));
    EXPECT_EQ(Tool({"note", "Comm", "Gen 1:2"}).exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(tmp.File(".import-Comm")));

    // A set of one's own under the commentary's name is left as it is.
    std::filesystem::remove(tmp.File("Comm.readonly"));
    options.exportFile = exportPath;
    EXPECT_FALSE(Build(error));
    EXPECT_EQ(error, "Comm: " + tmp.File("Comm00") +
                         " belongs to a note set of your own; it is left as it is");
}

TEST_F(CommentaryImport, ASwapCutShortPutsTheOldSetBack) {
    std::string error;
    ASSERT_TRUE(Build(error)) << error;
    const std::string before = Tool({"note", "Comm", "Gen 1:2"}).out;
    const std::string log = tmp.Read("Comm.log");
    options.exportFile = tmp.Write("changed.imp", "$$$Genesis 1:2\nChanged.\n");
    // The new map cannot be moved in, after the new mark, log and read-me were.
    tp.fs.FailNth(FsOp::Rename, 1, ".import-Comm/Comm.map");
    EXPECT_FALSE(Build(error));
    EXPECT_EQ(error, "Comm: cannot move the new Comm.map into " + tmp.path());
    EXPECT_EQ(Tool({"note", "Comm", "Gen 1:2"}).out, before);
    EXPECT_EQ(tmp.Read("Comm.log"), log);
    EXPECT_TRUE(std::filesystem::exists(tmp.File("Comm.readonly")));
    EXPECT_FALSE(std::filesystem::exists(tmp.File(".import-Comm")));
    // The next build goes through.
    ASSERT_TRUE(Build(error)) << error;
    EXPECT_EQ(Tool({"note", "Comm", "Gen 1:2"}).out, "Changed.\n");
    EXPECT_EQ(Tool({"note", "Comm", "Gen 1:1"}).exitCode, 1);
}

// References as commentaries write them, read into book (0..65), chapter,
// verse and the end of the range (verse 0: a whole chapter).
TEST(CommentaryReferences, ReadTheFormsTheExportsUse) {
    struct Case {
        const char* osisRef;
        bool ok;
        std::vector<NaveUnit> units;
    };
    const Case cases[] = {
        {"ro 3:23", true, {{44, 3, 23, 3, 23}}},
        {"joh 1:4 joh 1:5", true, {{42, 1, 4, 1, 4}, {42, 1, 5, 1, 5}}},
        {"1co 15:21-22", true, {{45, 15, 21, 15, 22}}},
        {"ge 29:1-ge 31:55", true, {{0, 29, 1, 31, 55}}},
        {"Scofield:Ex 14:30", true, {{1, 14, 30, 14, 30}}},
        {"jud 2:13 jude 3", true, {{6, 2, 13, 2, 13}, {64, 3, 0, 3, 0}}},
        {"es 1", true, {{16, 1, 0, 1, 0}}},
        {"Ps.23.1-Ps.23.3", true, {{18, 23, 1, 23, 3}}},
        {"1Kgs.22.18", true, {{10, 22, 18, 22, 18}}},
        {"mt 22:43-35", false, {}},
        {"Mt 19.51", false, {}},
        {"11:13 ro 1:1", false, {{44, 1, 1, 1, 1}}},
        {"xx 1:1", false, {}},
    };
    for (const Case& c : cases) {
        std::vector<NaveUnit> units;
        EXPECT_EQ(ReadCommentaryReferences(c.osisRef, units), c.ok) << c.osisRef;
        EXPECT_EQ(units, c.units) << c.osisRef;
    }
}

TEST(CommentaryMarkup, WrappedLinesKeepTheirMarksBalanced) {
    RenderedEntry e = RenderCommentaryEntry(
        "<hi type=\"italic\">one two three four five six</hi> seven <hi type=\"bold\">eight</hi>");
    ASSERT_EQ(e.paragraphs.size(), 1u);
    EXPECT_EQ(WrapStyled(e.paragraphs[0].text, 14),
              (std::vector<std::string>{"\\@one two three\\@", "\\@four five six\\@",
                                        "seven \\_eight\\_"}));
    // A stray "<" is text; "|", "\" and "#" cannot reach the record as codes.
    e = RenderCommentaryEntry("a < b | c \\ d # e");
    ASSERT_EQ(e.paragraphs.size(), 1u);
    EXPECT_EQ(e.paragraphs[0].Plain(), "a < b / c / d e");
    EXPECT_EQ(e.problems, (std::vector<std::string>{"a \"<\" that begins no element"}));
}

}  // namespace
}  // namespace velmora::testing
