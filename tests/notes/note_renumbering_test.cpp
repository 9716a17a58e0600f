// Notes keyed by the standard numbering of the verse's reference: written
// through a version that numbers its verses otherwise (a 3 John 1:15 of its
// own), a note is found again on the same verse from a standard version; and
// notes filed under the wrong verse before that are moved back.

#include <gtest/gtest.h>

#include "engine/verse_alignment.h"
#include "notes/note_renumbering.h"
#include "notes/store_keys.h"
#include "platform/path_util.h"
#include "tests/notes/notes_fixture.h"

namespace velmora {
namespace {

using testing::BuildHeader;
using testing::HeaderSpec;
using testing::InstallHeader;
using testing::Slurp;

constexpr int kThirdJohn = 63;
constexpr int kRevelation = 65;

// The standard header with the standard abbreviations, and optionally an added 3 John 1:15.
VersionHeader Header(bool extraVerse) {
    HeaderSpec spec = testing::StandardHeaderSpec();
    for (int b = 0; b < kStandardBooks; ++b) {
        spec.books[static_cast<size_t>(b)].abbrev = std::string(StandardAbbreviation(b));
    }
    if (extraVerse) spec.books[kThirdJohn].verses[0] += 1;
    return BuildHeader(spec);
}

class NoteNumberingTest : public testing::NotesFixture {
  protected:
    NoteNumberingTest() { Use(false); }
    void Use(bool extraVerse) { InstallHeader(engine, Header(extraVerse)); }
    int Write(const std::string& ref, const std::string& text) {
        return store.WriteRecordLines(kStoreNotes, 0, Verse(ref), {text}, false);
    }
    std::string Read(const std::string& ref) {
        auto lines = Lines(kStoreNotes, 0, Verse(ref));
        std::string out;
        for (const auto& l : lines) out += l + "|";
        return out;
    }
};

TEST_F(NoteNumberingTest, ANoteWrittenThroughAnotherNumberingIsOnTheSameVerseEverywhere) {
    Use(true);
    ASSERT_FALSE(StandardNumbered(ops.Header()));
    ASSERT_EQ(Write("Re 1:1", "on the revelation"), kWriteOk);
    ASSERT_EQ(Write("Ge 1:1", "in the beginning"), kWriteOk);
    ASSERT_EQ(Write("3Jo 1:15", "the friends greet you"), kWriteOk);
    Use(false);
    EXPECT_EQ(Read("Re 1:1"), " on the revelation|");
    EXPECT_EQ(Read("Re 1:2"), "");
    EXPECT_EQ(Read("Ge 1:1"), " in the beginning|");
    EXPECT_EQ(Read("3Jo 1:14"), " the friends greet you|");
    EXPECT_TRUE(store.HasNote(0, Verse("Re 1:1")));
    EXPECT_FALSE(store.HasNote(0, Verse("Re 1:2")));
}

TEST_F(NoteNumberingTest, MisfiledNotesAreMovedToTheVerseTheyWereWrittenOn) {
    // As an earlier program filed them: the record of the verse with the same
    // absolute number in a version with one verse more before Revelation.
    auto misfile = [&](const std::string& writtenOn, const std::string& filedUnder,
                       const std::string& text) {
        store.SetReferenceFormatter([&](int) { return writtenOn; });
        ASSERT_EQ(Write(filedUnder, text), kWriteOk);
    };
    misfile("Re 1.1", "Re 1:2", "written on the first verse");
    misfile("Re 1.2", "Re 1:3", "written on the second verse");
    store.SetReferenceFormatter([this](int v) { return ops.ReferenceOfVerse(v, kNameAbbrev); });
    ASSERT_EQ(Write("Re 1:1", "already there"), kWriteOk);
    ASSERT_EQ(Write("Ge 1:1", "filed right"), kWriteOk);
    const std::string before = Slurp(NoteFile(Verse("Ge 1:1")));

    const NoteRenumbering r = RenumberNotes(store, 0, tmp.path());
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.moved.size(), 2u);
    EXPECT_EQ(r.moved[0], "Re 1.1: moved from Re 1:2 (after the note already there)");
    EXPECT_EQ(r.moved[1], "Re 1.2: moved from Re 1:3");
    EXPECT_EQ(Read("Re 1:1"), " already there| written on the first verse|");
    EXPECT_EQ(Read("Re 1:2"), " written on the second verse|");
    EXPECT_EQ(Read("Re 1:3"), "");
    EXPECT_FALSE(store.HasNote(0, Verse("Re 1:3")));
    EXPECT_EQ(Slurp(NoteFile(Verse("Ge 1:1"))), before);
    // The files as they were are kept, and a second run finds nothing to move.
    const std::string file = NoteFile(Verse("Re 1:1"));
    const std::string copy = r.backup + "/" + std::string(BaseName(DirName(file))) + "-" +
                             std::string(BaseName(file));
    EXPECT_NE(Slurp(copy).find("written on the first verse"), std::string::npos) << copy;
    EXPECT_TRUE(testing::FileExists(r.backup + "/" + std::string(BaseName(tmp.path())) +
                                    "-mynotes.map"));
    const NoteRenumbering again = RenumberNotes(store, 0, tmp.path());
    EXPECT_TRUE(again.ok);
    EXPECT_TRUE(again.moved.empty());
}

TEST_F(NoteNumberingTest, KeyLineReferences) {
    struct Case {
        const char* reference;
        const char* verse;  // "" for none
    } cases[] = {{"Re 1.1", "Re 1:1"}, {"1Jo 3.16", "1Jo 3:16"}, {"jn 3.16", "Joh 3:16"},
                 {"Re 22.22", ""},     {"Xy 1.1", ""},           {"Re", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        EXPECT_EQ(StandardVerseOfKeyReference(c.reference), *c.verse ? Verse(c.verse) : 0);
    }
}

}  // namespace
}  // namespace velmora
