// A note set whose records are UTF-8 keeps every character a person types:
// Greek with its breathings, pointed Hebrew, typographic quotes and dashes.
// New sets are such sets; a set that holds records already keeps its
// single-byte character set and refuses what that set cannot hold, naming it.

#include <gtest/gtest.h>

#include <filesystem>

#include "notes/note_editor.h"
#include "notes/note_sets.h"
#include "notes/record_charset.h"
#include "notes/record_view.h"
#include "notes/store_keys.h"
#include "platform/text_encoding.h"
#include "tests/notes/notes_fixture.h"

namespace velmora::testing {
namespace {

// café naïve ἀγάπη “love” — Zürich שָׁלוֹם
const std::string kTyped =
    "caf\xC3\xA9 na\xC3\xAFve \xE1\xBC\x80\xCE\xB3\xCE\xAC\xCF\x80\xCE\xB7 "
    "\xE2\x80\x9Clove\xE2\x80\x9D \xE2\x80\x94 Z\xC3\xBCrich "
    "\xD7\xA9\xD7\x81\xD6\xB8\xD7\x9C\xD7\x95\xD6\xB9\xD7\x9D";

class Utf8NoteSet : public NotesFixture {
  protected:
    Utf8NoteSet() {
        EXPECT_EQ(CreateNoteSet(engine.files(), tmp.path() + "/", "typed", kRadixCode50, true,
                              nullptr),
                  CreateResult::Created);
        typedDir = tmp.path() + "/typed";
        typed = ops.RecordStores().Register(kStoreNotes, typedDir);
    }

    EditorDocument Note(int set, int verse) {
        EditorDocument doc;
        doc.type = kStoreNotes;
        doc.set = set;
        doc.key = verse;
        doc.file = tmp.File("GEN1.1");
        doc.charset = StoreCharset(store, kStoreNotes, set, true);
        return doc;
    }

    std::string typedDir;
    int typed = -1;
    NoteEditorDocument document{store};
};

TEST_F(Utf8NoteSet, TheEditorsTextIsStoredAndReadBackAsTyped) {
    ASSERT_TRUE(FileExists(typedDir + ".utf8"));
    ASSERT_EQ(StoreCharset(store, kStoreNotes, typed, true), RecordCharset::Utf8);
    const int verse = Verse("Ge 1:1");
    const EditorDocument doc = Note(typed, verse);
    const std::vector<std::string> lines = {kTyped, "", "second \xCF\x89 line"};
    const EditorSave saved = document.Save(doc, lines, true);
    ASSERT_EQ(saved.failure, SaveFailure::None) << saved.line << ", " << saved.column;

    // The record file holds the characters themselves.
    std::string file;
    ASSERT_TRUE(store.RecordFile(kStoreNotes, typed, verse, file));
    EXPECT_NE(Slurp(file).find("\r\n " + kTyped + "\r\n\r\n second \xCF\x89 line\r\n"),
              std::string::npos);
    EXPECT_EQ(Lines(kStoreNotes, typed, verse),
              (std::vector<std::string>{" " + kTyped, " ", " second \xCF\x89 line"}));
    EXPECT_TRUE(store.HasNote(typed, verse));

    // Opened again in the editor: the same lines.
    ASSERT_EQ(ExportForEditing(store, kStoreNotes, typed, "Ge 1:1", tmp.path()).message, 0);
    EXPECT_EQ(document.Load(doc).lines, lines);

    // The record window's lines, untouched by the byte maps of the display.
    store.SetDisplayConversion([](std::string& s) { s = "mapped"; });
    const RecordText shown = ShowRecord(store, kStoreNotes, typed, verse, false, "Ge 1:1");
    ASSERT_FALSE(shown.lines.empty());
    EXPECT_EQ(shown.lines[0], "|| " + kTyped + "||");
}

TEST_F(Utf8NoteSet, ExportAndImportCarryTheTextAsTyped) {
    const int verse = Verse("Ge 1:1");
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, typed, verse, {kTyped}, false), kWriteOk);
    std::filesystem::create_directories(tmp.File("out"));
    RangeRun run =
        ImportExportRange(store, kStoreNotes, typed, "Ge 1:1", tmp.File("out"), false, false, {});
    ASSERT_EQ(run.message, 0) << run.detail;
    EXPECT_EQ(tmp.Read("out/GEN1.1"), kTyped + "\r\n");
    std::filesystem::rename(tmp.File("out/GEN1.1"), tmp.File("out/GEN1.2"));
    run = ImportExportRange(store, kStoreNotes, typed, "Ge 1:2", tmp.File("out"), true, false, {});
    ASSERT_EQ(run.message, 0) << run.detail;
    EXPECT_EQ(Lines(kStoreNotes, typed, Verse("Ge 1:2")), std::vector<std::string>{" " + kTyped});
}

TEST_F(Utf8NoteSet, AnExistingSetKeepsItsCharacterSetAndNamesWhatItRefuses) {
    // mynotes was written before: no mark, DOS records.
    EXPECT_FALSE(FileExists(notesDir + ".utf8"));
    ASSERT_EQ(StoreCharset(store, kStoreNotes, 0, true), RecordCharset::Dos);
    const EditorSave r = document.Save(Note(0, Verse("Ge 1:1")), {kTyped}, true);
    EXPECT_EQ(r.failure, SaveFailure::Unstorable);
    EXPECT_EQ(r.line, 1);
    EXPECT_EQ(r.column, 12);
    EXPECT_EQ(r.refused, "U+1F00");
    // A character the messages can show is shown as well.
    EXPECT_EQ(document.Save(Note(0, Verse("Ge 1:1")), {"5 \xE2\x82\xAC"}, true).refused,
              "\"\x80\" U+20AC");
    EXPECT_FALSE(store.HasNote(0, Verse("Ge 1:1")));
}

TEST_F(Utf8NoteSet, OnlyControlCharactersAreRefused) {
    struct Case {
        std::string typed;
        bool kept;
        size_t column;
        std::string named;
    } cases[] = {
        {kTyped, true, 0, ""},
        {"tab\there", true, 0, ""},
        {"\xF0\x9F\x98\x80 beyond the 16-bit plane", true, 0, ""},
        {"bell\x07", false, 5, "U+0007"},
        {"x\xC2\x85y", false, 2, "U+0085"},  // a C1 control
        {"del\x7F", false, 4, "U+007F"},
        {"bad\xFF", false, 4, "text that is not UTF-8"},
    };
    for (const Case& c : cases) {
        const RecordLineResult r = Utf8ToRecord(c.typed, RecordCharset::Utf8);
        EXPECT_EQ(r.ok, c.kept) << c.typed;
        if (c.kept) {
            EXPECT_EQ(r.text, c.typed);
        } else {
            EXPECT_EQ(r.column, c.column) << c.typed;
            EXPECT_EQ(RefusedCharacterText(r, true), c.named) << c.typed;
        }
    }
}

TEST_F(Utf8NoteSet, ALongLineIsCutBetweenCharacters) {
    // 200 Greek letters of two bytes each after one ASCII letter: a cut at
    // 254 bytes would fall inside a letter.
    std::string line = "a";
    for (int i = 0; i < 200; ++i) line += "\xCE\xB1";
    const int verse = Verse("Ge 1:2");
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, typed, verse, {line}, false), kWriteOk);
    const std::vector<std::string> stored = Lines(kStoreNotes, typed, verse);
    ASSERT_EQ(stored.size(), 2u);
    std::string joined;
    for (const std::string& s : stored) {
        bool valid = true;
        Utf8ToCp1252(s, &valid);
        EXPECT_TRUE(valid) << s;
        EXPECT_LE(s.size(), 255u);
        joined += s.substr(1);
    }
    EXPECT_EQ(joined, line);
}

TEST_F(Utf8NoteSet, ASetWhoseRecordsAreThereAlreadyIsNotMarked) {
    // The map of an old set was lost; its record files are still there.
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, 0, Verse("Ge 1:1"), {"caf\x82"}, false),
              kWriteOk);
    std::filesystem::remove(notesDir + ".map");
    EXPECT_EQ(CreateNoteSet(engine.files(), tmp.path() + "/", "mynotes", kRadixCode50, true,
                            nullptr),
              CreateResult::Created);
    EXPECT_FALSE(FileExists(notesDir + ".utf8"));
    EXPECT_EQ(StoreCharset(store, kStoreNotes, 0, true), RecordCharset::Dos);
    EXPECT_EQ(Utf8MarkerName(typedDir + "/"), typedDir + ".utf8");
}

TEST(Utf8DisplayStream, CharactersBeyondTheWindowsSetTravelAsEscapes) {
    struct Case {
        std::string utf8;
        std::string display;
    } cases[] = {
        {"caf\xC3\xA9", "caf\xE9"},
        {"\xE2\x80\x9Clove\xE2\x80\x9D \xE2\x80\x94", "\x93love\x94 \x97"},  // in code page 1252
        {"\xE1\xBC\x80\xCE\xB3", "\\u7936?\\u947?"},
        {"\xD7\xA9\xD7\x81", "\\u1513?\\u1473?"},
        {"\xEF\xBF\xBD", "\\u-3?"},                  // above 32767: negative
        {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},  // a UTF-16 pair
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecordToDisplay(c.utf8, RecordCharset::Utf8), c.display) << c.utf8;
        EXPECT_EQ(DisplayTextToUtf8(c.display), c.utf8) << c.display;
    }
    EXPECT_EQ(DisplayTextToUtf8(RecordToDisplay(kTyped, RecordCharset::Utf8)), kTyped);
    // The other sets as before.
    EXPECT_EQ(RecordToDisplay("caf\x82", RecordCharset::Dos), "caf\xE9");
    EXPECT_EQ(RecordToDisplay("caf\xE9", RecordCharset::Windows), "caf\xE9");
}

}  // namespace
}  // namespace velmora::testing
