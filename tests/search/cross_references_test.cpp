/*
 * Tests reading cross-reference records into verse lists, captioning and titling them, and
 * fetching the verse a list position points at. The fixture registers a notes store under a "tsk"
 * directory before each test, and that store becomes the cross-reference module.
 * BuildReferenceList reads the record at the request's key and fills its list.
 * CrossReferenceCaption then formats the source verse, the shown verse, the version and the
 * position in that list. A second part builds a two-verse version with a code translator that
 * leaves lines as they are, and checks which list positions give a shown verse.
 */
#include "search/cross_references.h"

#include <gtest/gtest.h>

#include "tests/notes/notes_fixture.h"

namespace velmora::testing {
namespace {

class CrossReferences : public NotesFixture {
  protected:
    CrossReferences() {
        xref = ops.RecordStores().Register(kStoreNotes, tmp.path() + "/tsk");
        // Marks converted text with a trailing "~". The caption test shows it only after
        // moduleKind is set to topics, so conversion depends on the kind.
        store.SetDisplayConversion([](std::string& s) { s += "~"; });
    }
    // Stays -1 unless Register in the constructor succeeds.
    int xref = -1;
};

TEST_F(CrossReferences, TheModuleIsFoundByItsDirectory) {
    EXPECT_EQ(xref, 1);
    EXPECT_EQ(ops.RecordStores().crossReferenceModule(), 1);
}

TEST_F(CrossReferences, ReferenceLinesBecomeTheListAndProseIsSkipped) {
    int gen11 = Verse("Gen 1:1");
    // "Creation" and the prose line give nothing, and "Ps 1:1" after the "*" is dropped. Ps 33:6
    // is named on two lines but stands once in the expected list.
    ASSERT_EQ(store.WriteRecordLines(kStoreNotes, xref, gen11,
                                     {"Creation", "# Joh 1:1-3; Heb 11:3", "prose with no refs",
                                      "no hash / Ps 33:6", "# / Ps 33:6 * Ps 1:1 after the star"},
                                     false),
              kWriteOk);
    ReferenceRequest req;
    req.key = gen11;
    BuildReferenceList(store, req);
    std::vector<int> expected = {Verse("Joh 1:1"), Verse("Joh 1:2"), Verse("Joh 1:3"),
                                 Verse("Heb 11:3"), Verse("Ps 33:6")};
    EXPECT_EQ(req.list, expected);
}

TEST_F(CrossReferences, AVerseWithoutARecordListsItself) {
    ReferenceRequest req;
    req.key = Verse("Gen 1:2");
    BuildReferenceList(store, req);
    // With no record, the key itself is the whole list, so the caption counts 1/1.
    EXPECT_EQ(req.list, std::vector<int>{req.key});
    CrossReferenceCaptionInput in;
    in.sourceVerse = req.key;
    in.shownVerse = req.key;
    in.list = &req.list;
    in.versionName = "KJV";
    EXPECT_EQ(CrossReferenceCaption(store, in), "Genesis 1:2<-Genesis 1:2 (KJV) (1/1)");
}

TEST_F(CrossReferences, CaptionsCountThePosition) {
    std::vector<int> list;
    for (int v = 100; v < 112; ++v) list.push_back(v);
    CrossReferenceCaptionInput in;
    in.sourceVerse = 1;
    in.shownVerse = 102;
    in.list = &list;
    in.versionName = "KJV";
    in.referenceForm = kNameStandard;
    // Shown verse 102 is the third entry of 100..111, hence 3/12. kNameStandard gives abbreviated
    // books where the default form gave "Genesis".
    EXPECT_EQ(CrossReferenceCaption(store, in), "Ge 1:1<-Ge 4:22 (KJV) (3/12)");
    in.sourceVerse = 0;
    in.shownVerse = 5000;  // not in the list: position 1
    in.suffix = " *";
    in.diagnostics = true;
    in.counterA = 4;
    in.counterB = 9;
    // With source 0 the "<-" part gives way to the shown verse followed by "CR". The suffix
    // follows the position, and diagnostics add the two counters in brackets.
    EXPECT_EQ(CrossReferenceCaption(store, in), "De 3:24 CR (KJV) (1/12) * [4,9]");
    in.moduleKind = kStoreTopics;  // converted for display
    EXPECT_EQ(CrossReferenceCaption(store, in), "De 3:24 CR (KJV) (1/12) * [4,9]~");
    in.versionName = std::string(80, 'v');
    // An 80-character version name cuts the caption to 64 characters.
    EXPECT_EQ(CrossReferenceCaption(store, in).size(), 64u);
}

TEST_F(CrossReferences, Title) {
    EXPECT_EQ(CrossReferenceTitle(store, kCrossReferenceModule, 1, kNameFull),
              "Genesis 1:1 (Cross References tsk)");
}

}  // namespace
}  // namespace velmora::testing

#include "engine/code_translation.h"
#include "tests/support/version_fixture.h"

namespace velmora::testing {
namespace {

class PlainCodes : public CodeTranslation {
  public:
    int OutputMode() const override { return kOutputPlain; }
    // Returns the length and leaves the line unchanged, so fetched text stays readable.
    int TranslateCodes(std::string& line, int) override { return static_cast<int>(line.size()); }
};

TEST(CrossReferenceVerses, FetchingTheShownVerse) {
    TestPlatform tp;
    TempDir tmp;
    Engine engine(tp.platform);
    PlainCodes codes;
    EngineInterface ops(engine, codes);
    std::string dir = BuildVersion(tp.platform, tmp.File("bible1"),
                                   SourceWithBooks({"Gen 1:1 In the beginning", "Gen 1:2 And"}));
    ASSERT_GE(UseBuiltVersion(engine, dir), 0);
    // 31103 and 40000 lie past the standard count of 31102. 31101 is inside it but beyond this
    // two-verse version.
    std::vector<int> list = {2, 31103, 40000, 31101};
    CrossReferenceVerse v = FetchCrossReferenceVerse(ops, list, 0, kLabelNone);
    EXPECT_TRUE(v.shown);
    EXPECT_NE(v.text.find("And"), std::string::npos);
    EXPECT_FALSE(FetchCrossReferenceVerse(ops, list, 1, kLabelNone).shown);  // no verse
    EXPECT_FALSE(FetchCrossReferenceVerse(ops, list, 2, kLabelNone).shown);
    EXPECT_FALSE(FetchCrossReferenceVerse(ops, list, 9, kLabelNone).shown);
    // A verse of the standard numbering the version lacks shows its number.
    v = FetchCrossReferenceVerse(ops, list, 3, kLabelNone);
    EXPECT_TRUE(v.shown);
    EXPECT_EQ(v.message, 0);
}

}  // namespace
}  // namespace velmora::testing
