// An export whose versification differs from the standard is numbered as the
// standard numbers its verses: the World English Bible's export has a 3 John
// 1:15 and a Revelation 12:18 of its own and places Romans 16:25-27 after
// Romans 14:23.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/standard_versification.h"
#include "tools/bible_importer.h"
#include "tools/standard_mapping.h"

namespace velmora {
namespace {

constexpr int kRomans = 44;
constexpr int kThirdJohn = 63;

// Builds verses 1 to verses of one chapter, each with the text prefix plus its number. So
// Chapter(63, 1, 3, "v") gives v1, v2 and v3, and a test can tell which verse a mapped text came
// from.
std::vector<ExportVerse> Chapter(int book, int chapter, int verses, const std::string& text) {
    std::vector<ExportVerse> out;
    for (int v = 1; v <= verses; ++v) out.push_back({book, chapter, v, text + std::to_string(v)});
    return out;
}

// Scans the mapped verses in order and returns null when the mapping has no such verse; the tests
// use null to show that a verse was removed.
const ExportVerse* Find(const StandardMapping& m, int book, int chapter, int verse) {
    for (const ExportVerse& v : m.verses) {
        if (v.book == book && v.chapter == chapter && v.verse == verse) return &v;
    }
    return nullptr;
}

TEST(StandardMapping, AVerseTheStandardLacksJoinsTheVerseBefore) {
    auto source = Chapter(kThirdJohn, 1, 15, "v");
    const StandardMapping m = MapOntoStandard(source, true);
    ASSERT_EQ(m.verses.size(), 14u);
    // Fifteen exported verses become fourteen. The extra verse's text follows the last standard
    // verse, after its own number in parentheses.
    EXPECT_EQ(Find(m, kThirdJohn, 1, 14)->text, "v14 (15) v15");
    EXPECT_EQ(Find(m, kThirdJohn, 1, 15), nullptr);
    EXPECT_EQ(m.log, std::vector<std::string>{"3John 1:15 joined to 3John 1:14"});
}

TEST(StandardMapping, AnEmptyExtraVerseAndMissingVersesAreLogged) {
    // Revelation 12 with an empty verse 18; 3 John stopping at verse 12.
    std::vector<ExportVerse> source = Chapter(kThirdJohn, 1, 12, "j");
    for (int c = 1; c <= 22; ++c) {
        auto chapter = Chapter(65, c, StandardChapterVerses(65, c), "r");
        source.insert(source.end(), chapter.begin(), chapter.end());
        if (c == 12) source.push_back({65, 12, 18, ""});
    }
    const StandardMapping m = MapOntoStandard(source, true);
    // The total is fourteen verses of 3 John, where 13 and 14 are left empty, plus 404 for
    // Revelation. So the empty 12:18 adds no verse and leaves 12:17 as r17; it is only logged.
    EXPECT_EQ(m.verses.size(), 14u + 404u);
    EXPECT_EQ(Find(m, kThirdJohn, 1, 13)->text, "");
    EXPECT_EQ(Find(m, 65, 12, 17)->text, "r17");
    const std::vector<std::string> log = {"3John 1:13 is not in the export; left empty",
                                          "3John 1:14 is not in the export; left empty",
                                          "Rev 12:18 (empty) joined to Rev 12:17"};
    EXPECT_EQ(m.log, log);
}

TEST(StandardMapping, AChapterTheStandardLacksJoinsTheBooksLastVerse) {
    auto source = Chapter(38, 1, 14, "a");  // Malachi, as a Hebrew-numbered export has it
    for (auto [c, n] : {std::pair{2, 17}, {3, 24}}) {
        auto chapter = Chapter(38, c, n, "m");
        source.insert(source.end(), chapter.begin(), chapter.end());
    }
    source.push_back({38, 5, 1, "extra"});
    const StandardMapping m = MapOntoStandard(source, true);
    // Standard chapter 3 ends at verse 18, so 3:19 onward is appended to it. Chapter 5 is not in
    // the standard, so its verse joins the book's last verse, 4:6, and is marked (5:1) because the
    // chapter differs.
    EXPECT_EQ(Find(m, 38, 3, 18)->text.rfind("m18 (19) m19 (20) m20", 0), 0u);
    EXPECT_EQ(Find(m, 38, 4, 6)->text, "(5:1) extra");
    // The log is searched for these entries, so the check does not depend on the log's other
    // entries or their order.
    EXPECT_NE(std::find(m.log.begin(), m.log.end(), "Mal 3:19 joined to Mal 3:18"), m.log.end());
    EXPECT_NE(std::find(m.log.begin(), m.log.end(), "Mal 5:1 joined to Mal 4:6"), m.log.end());
}

TEST(StandardMapping, TheDoxologyAfterRomans14SaysWhereItStands) {
    std::vector<ExportVerse> source;
    for (int c = 1; c <= 16; ++c) {
        auto chapter = Chapter(kRomans, c, StandardChapterVerses(kRomans, c), "r");
        source.insert(source.end(), chapter.begin(), chapter.end());
    }
    for (ExportVerse& v : source) {
        // Only 16:25 keeps a footnote; 16:26 and 16:27 are emptied, as in an export that moved
        // them.
        if (v.chapter == 16 && v.verse >= 25) v.text = v.verse == 25 ? "<fn>TR places them here</fn>" : "";
    }
    const StandardMapping english = MapOntoStandard(source, true);
    EXPECT_EQ(Find(english, kRomans, 16, 25)->text,
              "(Verses 25-27 stand after Romans 14:23 in this version.) <fn>TR places them here</fn>");
    // A version with its own words there keeps them; another language is left as it is.
    source.back().text = "amen";
    EXPECT_EQ(Find(MapOntoStandard(source, true), kRomans, 16, 25)->text, "<fn>TR places them here</fn>");
    source.back().text = "";
    EXPECT_EQ(Find(MapOntoStandard(source, false), kRomans, 16, 25)->text, "<fn>TR places them here</fn>");
}

TEST(StandardMapping, TheImporterWritesTheStandardNumberingAndListsTheChanges) {
    std::string imp = "$$$[ Module Heading ]\n\n";
    for (int v = 1; v <= 15; ++v) {
        imp += "$$$III John 1:" + std::to_string(v) + "\n" + (v == 15 ? "Peace be to you." : "x") + "\n";
    }
    // Importing IMP text with fifteen 3 John headings yields fourteen verses. The mapping log
    // comes back in the result, and the source text holds the joined line.
    const BibleImportResult r = ImportBible(ParseImpText(imp), {"TEST", "Test", "2026", "eng"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.verses, 14);
    EXPECT_NE(r.source.find("\n3John 1:14 x (15) Peace be to you.\n"), std::string::npos) << r.source;
    EXPECT_EQ(r.source.find("3John 1:15"), std::string::npos);
    EXPECT_EQ(r.mapping, std::vector<std::string>{"3John 1:15 joined to 3John 1:14"});
}

}  // namespace
}  // namespace velmora
