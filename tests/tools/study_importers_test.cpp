/*
 * Checks the importers' text helpers, and the conversion of Strong's lexicon and Nave's topic
 * exports, read as IMP text, into record lines. Greek and Hebrew words become internal codes,
 * which Shown turns back into UTF-8 the way the display would. Latin text becomes the DOS
 * character set and wraps by width. Nave's entries parse into topics of sub-entries, each with
 * prose and reference units. NaveTopicRecords then builds index record 0 plus one record per
 * topic, splitting long ones, and NaveCrossReferences keys records by verse.
 */
#include <gtest/gtest.h>

#include "engine/font_map.h"
#include "engine/verse_reference.h"
#include "platform/legacy_fonts.h"
#include "tests/support/header_fixture.h"
#include "tests/support/test_platform.h"
#include "tools/naves_importer.h"
#include "tools/strongs_importer.h"
#include "tools/study_text.h"

namespace velmora::testing {
namespace {

// What the display shows for internal codes: map 0, then the font's table.
std::string Shown(uint8_t charset, LegacyFont font, const std::string& internal) {
    // Starts from a fresh table with ASCII defaults, then applies the charset's defaults. The
    // tests pair 4 with the Greek font and 5 with the Hebrew font, and the font name set here is
    // never used.
    CharTables t;
    t.Reset();
    t.AsciiDefaults();
    std::string fontName;
    ApplyCharsetDefaults(charset, t, fontName);
    std::string mapped;
    // Each internal byte goes through map0 first, and only the mapped bytes reach the font
    // conversion.
    for (char c : internal) mapped.push_back(static_cast<char>(t.map0[static_cast<uint8_t>(c)]));
    return LegacyFontToUtf8(font, mapped);
}

TEST(StudyText, GreekAndHebrewWordsBecomeInternalCodes) {
    // Accents and breathing marks are dropped, so only base letters come back. Latin letters, as
    // in the last check, give an empty string.
    EXPECT_EQ(Shown(4, LegacyFont::Greek, GreekToInternal("ἀγάπη")), "αγαπη");
    EXPECT_EQ(Shown(4, LegacyFont::Greek, GreekToInternal("Ἀαρών")), "Ααρων");
    EXPECT_EQ(Shown(4, LegacyFont::Greek, GreekToInternal("θεός")), "θεος");
    EXPECT_EQ(Shown(4, LegacyFont::Greek, GreekToInternal("ψυχή")), "ψυχη");
    EXPECT_EQ(Shown(5, LegacyFont::Hebrew, HebrewToInternal("אֱלֹהִים")), "אלהים");
    EXPECT_EQ(Shown(5, LegacyFont::Hebrew, HebrewToInternal("שָׁלוֹם")), "שלום");
    EXPECT_EQ(GreekToInternal("abc"), "");
}

TEST(StudyText, LatinTextInTheDosCharacterSet) {
    // á becomes a single DOS byte. ē and ṓ have no DOS form and lose their marks, and the arrow
    // becomes a hyphen.
    EXPECT_EQ(ToDosText("agápē"), "ag\xA0pe");
    EXPECT_EQ(ToDosText("Aarṓn"), "Aaron");
    EXPECT_EQ(ToDosText("→ Lineage"), "- Lineage");
    EXPECT_EQ(ToDosText("plain"), "plain");
    // At width 9, "one two" is 7 characters, and adding "three" would make 13; the double blank is
    // not kept. A word longer than the width is cut into pieces of that width, so 12 letters give
    // 5, 5 and 2.
    EXPECT_EQ(WrapWords("one two  three four", 9),
              (std::vector<std::string>{"one two", "three", "four"}));
    EXPECT_EQ(WrapWords("abcdefghijkl", 5), (std::vector<std::string>{"abcde", "fghij", "kl"}));
}

TEST(StrongsImporter, EntriesBecomeRecordLines) {
    std::string greek =
        "<entryFree n=\"00002\">     <orth>Ἀαρών</orth> <orth type=\"writing\">*)AARW/N</orth>   "
        "<orth rend=\"bold\" type=\"trans\">Aarṓn</orth>    <pron rend=\"italic\">ah-ar-ohn'</pron>"
        "<lb/> <lb/> <def><orig>of Hebrew origin (<ref target=\"StrongsGreek:0175\">H0175</ref>);"
        "</orig><lb/> Aaron, the brother of Moses:--Aaron; see <ref "
        "target=\"StrongsGreek:427\">G427</ref>. </def> </entryFree>";
    std::vector<std::string> lines = StrongsEntryLines(greek, false);
    ASSERT_EQ(lines.size(), 3u);
    // The first line holds the word in internal codes between \~ marks, then the transliteration
    // and the pronunciation, each after two spaces; the writing form is left out. Each <lb/> in
    // the definition starts a new line, and ref tags keep only their text.
    EXPECT_EQ(lines[0], "\\~" + GreekToInternal("Ἀαρών") + "\\~  Aaron  ah-ar-ohn'");
    EXPECT_EQ(lines[1], "of Hebrew origin (H0175);");
    EXPECT_EQ(lines[2], "Aaron, the brother of Moses:--Aaron; see G427.");

    std::string hebrew =
        "<entryFree n=\"2\"> \t\t<orth>אב</orth><lb/> \t\t<orth rend=\"bold\" "
        "type=\"trans\">'ab</orth> \t\t<pron rend=\"italic\">ab</pron><lb/> \t\t<def>(Chaldee); "
        "corresponding to <ref target=\"StrongsHebrew:1\">H1</ref>: - father.</def> "
        "\t</entryFree>";
    lines = StrongsEntryLines(hebrew, true);
    ASSERT_EQ(lines.size(), 2u);
    // With the Hebrew flag set to true, the word is marked with \^ instead.
    EXPECT_EQ(lines[0], "\\^" + HebrewToInternal("אב") + "\\^  'ab  ab");
    EXPECT_EQ(lines[1], "(Chaldee); corresponding to H1: - father.");
}

TEST(StrongsImporter, KeysOutsideTheLexiconAreSkipped) {
    ImpReadResult imp = ParseImpText(
        "$$$00001\n<entryFree><orth>α</orth><def>first</def></entryFree>\n"
        "$$$02717\n<entryFree><def>none</def></entryFree>\n$$$abc\nx\n");
    // Three keys are read. Only 00001 becomes a record, keyed by the number 1, while 02717 and the
    // non-numeric abc are counted as skipped.
    LexiconImport lex = ImportStrongsLexicon(imp, false);
    EXPECT_EQ(lex.records.size(), 1u);
    EXPECT_EQ(lex.skipped, 2);
    ASSERT_EQ(lex.records.count(1), 1u);
}

TEST(NavesImporter, OsisReferences) {
    NaveUnit u;
    ASSERT_TRUE(ParseOsisUnit("Exod.6.16-Exod.6.20", u));
    // The values read as book index (Genesis is 0), start chapter and verse, then end chapter and
    // verse. A whole chapter has verse 0 at both ends.
    EXPECT_EQ(u, (NaveUnit{1, 6, 16, 6, 20}));
    ASSERT_TRUE(ParseOsisUnit("1Chr.24", u));
    EXPECT_EQ(u, (NaveUnit{12, 24, 0, 24, 0}));
    ASSERT_TRUE(ParseOsisUnit("Gen.1.31-Gen.2.3", u));
    EXPECT_EQ(u, (NaveUnit{0, 1, 31, 2, 3}));
    // A range into another book, an unknown book and an end before its start are all rejected.
    EXPECT_FALSE(ParseOsisUnit("Gen.1.5-Exod.1.1", u));
    EXPECT_FALSE(ParseOsisUnit("Nowhere.1.1", u));
    EXPECT_FALSE(ParseOsisUnit("Gen.2.5-Gen.2.1", u));
}

TEST(NavesImporter, ReferenceLinesNameTheBookAgainWhereNeeded) {
    std::vector<NaveUnit> units = {{1, 6, 16, 6, 20},
                                   {1, 6, 23, 6, 23},
                                   {5, 21, 4, 21, 4},
                                   {12, 24, 0, 24, 0},
                                   {12, 25, 1, 25, 1}};
    // The book is written only when it changes. A range within one chapter keeps only its end
    // verse, and a whole chapter shows just its number.
    EXPECT_EQ(ReferenceLines(units, 200),
              std::vector<std::string>{"# Ex 6:16-20; 6:23; Jos 21:4; 1Ch 24; 25:1"});
    std::vector<std::string> narrow = ReferenceLines(units, 20);
    // At width 20, "# Ex 6:16-20; 6:23" is 18 characters and the next reference would go past 20.
    // So it starts a new line, which names its book again.
    EXPECT_EQ(narrow.front(), "# Ex 6:16-20; 6:23");
    EXPECT_EQ(narrow[1], "# Jos 21:4; 1Ch 24");
}

class NaveTopics : public ::testing::Test {
  protected:
    NaveTopics() {
        InstallHeader(engine, StandardHeader());
        ImpReadResult imp = ParseImpText(
            "$$$AARON\n<entryFree n=\"AARON\"> <def> <lb/>→ Lineage of <ref "
            "osisRef=\"Exod.6.16-Exod.6.20\">Ex 6:16-20</ref>; <ref "
            "osisRef=\"Josh.21.4\">Jos 21:4</ref>,<ref osisRef=\"Josh.21.10\">10</ref> <lb/>→ "
            "Marriage of <ref osisRef=\"Exod.6.23\">Ex 6:23</ref></def></entryFree>\n"
            "$$$ABEL\n<entryFree n=\"ABEL\"><def><lb/>→ Son of Adam <ref "
            "osisRef=\"Gen.4.2\">Ge 4:2</ref>; <ref osisRef=\"Heb.11.4\">Heb 11:4</ref>"
            "</def></entryFree>\n");
        topics = ReadNaveTopics(imp);
    }
    TestPlatform tp;
    Engine engine{tp.platform};
    std::vector<NaveTopic> topics;
};

TEST_F(NaveTopics, TopicsAndTheirIndex) {
    ASSERT_EQ(topics.size(), 2u);
    ASSERT_EQ(topics[0].entries.size(), 2u);
    // Each <lb/> starts a sub-entry and the arrow is dropped. "Lineage of" holds three units
    // because ,10 carries its own osisRef.
    EXPECT_EQ(topics[0].entries[0].prose, "Lineage of");
    EXPECT_EQ(topics[0].entries[0].units.size(), 3u);
    auto records = NaveTopicRecords(topics);
    // Record 0 is the index, which numbers topics from 1 in the order they were read. Record n
    // holds topic n's name, then one line per sub-entry with the prose and references joined by #.
    EXPECT_EQ(records[0], (std::vector<std::string>{"1 AARON", "2 ABEL"}));
    EXPECT_EQ(records[1],
              (std::vector<std::string>{"AARON", "Lineage of # Ex 6:16-20; Jos 21:4; 21:10",
                                        "Marriage of # Ex 6:23"}));
    EXPECT_EQ(records[2], (std::vector<std::string>{"ABEL", "Son of Adam # Ge 4:2; Heb 11:4"}));
}

// The items of a sub-heading's list stand each on its line, indented under
// it, with their own references (GALILEE in the real export).
TEST_F(NaveTopics, EachListItemKeepsItsOwnReferences) {
    ImpReadResult imp = ParseImpText(
        "$$$GALILEE\n<entryFree n=\"GALILEE\"> <def> <lb/>1. The northern district <list> "
        "<item>A city of refuge in <ref osisRef=\"Josh.20.7\">Jos 20:7</ref>; <ref "
        "osisRef=\"Josh.21.32\">21:32</ref></item> <item>Cities in, given to Hiram <ref "
        "osisRef=\"1Kgs.9.11\">1Ki 9:11</ref>,<ref osisRef=\"1Kgs.9.12\">12</ref></item> "
        "</list> <lb/>2. Sea of Galilee <list> <item>Called SEA OF TIBERIAS <ref "
        "osisRef=\"John.21.1\">Joh 21:1</ref></item> </list> <lb/>→ See <ref "
        "target=\"Nave:GENNESARET\">GENNESARET</ref> </def> </entryFree>\n");
    std::vector<NaveTopic> read = ReadNaveTopics(imp);
    ASSERT_EQ(read.size(), 1u);
    // List items follow their heading, indented two spaces. A verse after a comma gets its chapter
    // back, as in 9:12. The reference to another topic keeps only its prose.
    EXPECT_EQ(NaveTopicRecords(read)[1],
              (std::vector<std::string>{
                  "GALILEE", "1. The northern district", "  A city of refuge in # Jos 20:7; 21:32",
                  "  Cities in, given to Hiram # 1Ki 9:11; 9:12", "2. Sea of Galilee",
                  "  Called SEA OF TIBERIAS # Joh 21:1", "See GENNESARET"}));
}

// References that do not fit a line go on in lines of their own; prose too
// long for the references beside it has them on the next line.
TEST(NavesImporter, SubEntryLinesWrapTheirReferences) {
    // The third field sets the two-space indent; the wordy entry below is not indented.
    NaveSubEntry e{"Called", {}, true};
    for (int v = 1; v <= 40; ++v) e.units.push_back({0, 1, v, 1, v});
    std::vector<std::string> lines = SubEntryLines(e);
    ASSERT_EQ(lines.size(), 2u);
    // Forty references go past the line limit, so the rest continue on a second line with no prose
    // and the book named again. Every line stays within 200 characters.
    EXPECT_EQ(lines[0].rfind("  Called # Ge 1:1; 1:2; ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("  # Ge 1:", 0), 0u);
    for (const std::string& l : lines) EXPECT_LE(l.size(), 200u) << l;
    NaveSubEntry wordy{std::string(190, 'x'), {{0, 1, 1, 1, 1}}, false};
    // Next to 190 characters of prose, the reference moves to a line of its own.
    EXPECT_EQ(SubEntryLines(wordy), (std::vector<std::string>{std::string(190, 'x'), "# Ge 1:1"}));
}

// A topic longer than a window shows goes on in a record after the index,
// named by its last line; no record is cut inside a sub-entry's references.
TEST(NavesImporter, ALongTopicGoesOnInAnotherRecord) {
    NaveTopic big{"BIG", {}};
    for (int i = 0; i < 1600; ++i) {
        NaveSubEntry e{"item " + std::to_string(i), {}, true};
        // Every hundredth item has references on a second line.
        const int units = i % 100 == 0 ? 60 : 1;
        for (int v = 1; v <= units; ++v) e.units.push_back({0, 1, v, 1, v});
        big.entries.push_back(std::move(e));
    }
    auto records = NaveTopicRecords({big, {"SMALL", {}}});
    EXPECT_EQ(records[0], (std::vector<std::string>{"1 BIG", "2 SMALL"}));
    const std::vector<std::string>& first = records[1];
    // The first record stops at 1,500 lines: the name, 1,498 entry lines and the link. The link
    // points to record 3, the first after the index (0), BIG (1) and SMALL (2).
    ASSERT_EQ(first.size(), 1500u);
    EXPECT_EQ(first.back(), "continued in T3");
    const std::vector<std::string>& rest = records[3];
    EXPECT_EQ(rest.front(), "BIG (continued)");
    EXPECT_EQ(rest[1].rfind("  item ", 0), 0u);
    size_t lines = first.size() - 2 + rest.size() - 1;  // without the name lines and the link
    EXPECT_EQ(lines, 1600u + 16u);
    EXPECT_EQ(records[2], std::vector<std::string>{"SMALL"});
}

TEST_F(NaveTopics, AReferenceToAnotherTopicKeepsItsName) {
    ImpReadResult imp = ParseImpText(
        "$$$ABARIM\n<entryFree n=\"ABARIM\"> <def> <lb/>See <ref target=\"Nave:NEBO\">NEBO</ref>"
        "</def></entryFree>\n");
    std::vector<NaveTopic> see = ReadNaveTopics(imp);
    ASSERT_EQ(see.size(), 1u);
    ASSERT_EQ(see[0].entries.size(), 1u);
    EXPECT_EQ(see[0].entries[0].prose, "See NEBO");
    EXPECT_TRUE(see[0].entries[0].units.empty());
}

// An index longer than a window shows becomes one record per initial letter
// (a letter with too many topics in parts), listed by record 0.
TEST_F(NaveTopics, ALongIndexIsSplitByInitial) {
    std::vector<NaveTopic> many;
    for (int i = 0; i < 1600; ++i) many.push_back({"A" + std::to_string(i), {}});
    for (int i = 0; i < 3; ++i) many.push_back({"B" + std::to_string(i), {}});
    many.push_back({"'TWAS", {}});
    auto records = NaveTopicRecords(many);
    // Topics keep records 1 to 1604 in their given order, and the index records follow from 1605.
    // The 1,600 A topics are split into 1,500 and 100, and # holds the name that starts with no
    // letter.
    EXPECT_EQ(records[0], (std::vector<std::string>{"1605 A 1", "1606 A 2", "1607 B", "1608 #"}));
    ASSERT_EQ(records[1605].size(), 1500u);
    EXPECT_EQ(records[1605].front(), "1 A0");
    EXPECT_EQ(records[1606].front(), "1501 A1500");
    EXPECT_EQ(records[1607], (std::vector<std::string>{"1601 B0", "1602 B1", "1603 B2"}));
    EXPECT_EQ(records[1608], (std::vector<std::string>{"1604 'TWAS"}));
    EXPECT_EQ(records[1604], (std::vector<std::string>{"'TWAS"}));
}

TEST_F(NaveTopics, CrossReferencesRelateTheVersesOfASubEntry) {
    auto records = NaveCrossReferences(engine, topics);
    int gen42 = VerseInBook(engine, 0, 4, 2);
    int heb114 = VerseInBook(engine, 57, 11, 4);
    // Each verse of a sub-entry gets a record keyed by its verse index. The record names the topic
    // and prose and lists the sub-entry's other references, but not the verse's own.
    EXPECT_EQ(records[gen42], (std::vector<std::string>{"ABEL: Son of Adam", "# Heb 11:4"}));
    EXPECT_EQ(records[heb114], (std::vector<std::string>{"ABEL: Son of Adam", "# Ge 4:2"}));
    int ex616 = VerseInBook(engine, 1, 6, 16);
    // ex616 + 2 is Exod 6:18, inside the 6:16-20 range, so a verse past a range's start also gets
    // the record. Its list holds Jos 21:4 and 21:10 but not its own range.
    EXPECT_EQ(records[ex616 + 2],
              (std::vector<std::string>{"AARON: Lineage of", "# Jos 21:4; 21:10"}));
    EXPECT_EQ(records.count(VerseInBook(engine, 1, 6, 23)), 0u);  // a sub-entry of one reference
}

}  // namespace
}  // namespace velmora::testing
