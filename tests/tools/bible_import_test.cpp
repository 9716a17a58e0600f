/*
 * Tests the converter from OSIS verse markup to source text, and the importer that turns an IMP
 * export into a full version source with a book table, filled-in verses and warnings. The
 * converter cases check text, paragraph flags and warnings one verse at a time. The importer cases
 * check the source it writes, compile a whole-Bible export and query it through the tool, and
 * match the line-numbered errors of broken exports.
 */
#include <gtest/gtest.h>

#include <map>

#include "tests/support/run_command.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"
#include "tools/bible_books.h"
#include "tools/bible_importer.h"
#include "tools/osis_to_source.h"

namespace velmora {
namespace {

using testing::BuildVersion;
using testing::CommandResult;
using testing::RunTool;
using testing::TempDir;
using testing::TestPlatform;

// Each case pairs markup with the source it must give: Strong's numbers from lemma become tags
// after the whole word, other lemma parts are dropped, added words are bracketed, divine names in
// "Lord" form become LORD, footnotes become fn tags, and cross-references, titles and line
// milestones vanish.
TEST(OsisVerse, MarkupBecomesSourceText) {
    struct Case {
        const char* osis;
        const char* source;
    };
    const Case cases[] = {
        {R"(In the <w lemma="strong:H7225">beginning</w> God.)", "In the beginning <H7225> God."},
        {R"(<w lemma="strong:H0853 strong:H0430">and</w> x)", "and <H0853> <H0430> x"},
        {R"(<w lemma="strong:H5315 H2416 lemma.TR:x">vida</w>)", "vida <H5315> <H2416>"},
        {R"(being <w lemma="strong:G5399">afrai</w>d <w lemma="strong:G2296">wondered</w>,)",
         "being afraid <G5399> wondered <G2296>,"},
        {R"(darkness <transChange type="added">was</transChange> upon)", "darkness [was] upon"},
        {R"(the <divineName><w lemma="strong:H3068">Lord</w></divineName> God)",
         "the LORD <H3068> God"},
        {R"(darkness.<note placement="foot"><reference type="annotateRef">1.4 </reference>Heb. between</note>)",
         "darkness. <fn>Heb. between</fn>"},
        {R"(x<note type="crossReference"><reference>Isaiah 57:15</reference></note> y)", "x y"},
        {R"(<title type="psalm">A Psalm of David.</title> <l sID="a"/>The LORD <l eID="a"/>)",
         "The LORD"},
        {R"(<q marker="“">Let there be</q> light &amp; more)", "\"Let there be light & more"},
        {R"(said, “Let there be light,” and)", "said, \"Let there be light,\" and"},
        {R"(a &lt;b&gt; c\nd JEHOVAH)", "a <lt>b<gt> c JEHOVAH"},
        {R"(name <divineName>Jah</divineName>, <divineName>Lord's</divineName>)",
         "name Jah, LORD's"},
        {"name’s sake — selah…", "name's sake -- selah..."},
        {R"(<speaker>Friends</speaker> Return, <speaker>Lover</speaker> Why)", "Return, Lover Why"},
        // A closing quotation mark after the word's element is not part of the word.
        {R"(light “<w lemma="strong:H3117">day</w>”, and)", "light \"day <H3117>\", and"},
        {R"(“<w lemma="strong:H3915">night</w>”. There)", "\"night <H3915>\". There"},
        {R"(<w lemma="strong:H1">say</w>’?” and)", "say <H1>'?\" and"},
        {R"(<q marker="">‘Take up your mat and walk’</q> ?”)", "'Take up your mat and walk'?\""},
        {R"(he said, ‘Go’, and ‘ ,’)", "he said, 'Go', and ' ,'"},
        // Letters (accented too) and an apostrophe before a letter are.
        {R"(<w lemma="strong:H3068">Lord</w>’s sake)", "Lord's <H3068> sake"},
        {R"(<w lemma="strong:H3820">coraz</w>ón, y)", "corazón <H3820>, y"},
    };
    // SCOPED_TRACE names the failing markup; every case must also convert without warnings.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.osis);
        ConvertedVerse v = ConvertOsisVerse(c.osis);
        EXPECT_EQ(v.text, c.source);
        EXPECT_TRUE(v.warnings.empty());
    }
}

// The ¶ mark and the division milestone only count at the start of the verse, and the ¶ itself is
// removed from the text.
TEST(OsisVerse, ParagraphMarks) {
    EXPECT_TRUE(ConvertOsisVerse("¶ These are the generations").pilcrow);
    EXPECT_EQ(ConvertOsisVerse("¶ These are").text, "These are");
    EXPECT_FALSE(ConvertOsisVerse("These ¶ are").pilcrow);
    EXPECT_TRUE(ConvertOsisVerse(R"(<div sID="g1" type="x-p"/>And God said)").division);
    EXPECT_FALSE(ConvertOsisVerse(R"(And God said <div sID="g1" type="x-p"/>)").division);
}

// Broken markup still gives text: the unclosed element is closed at the verse's end, the unknown
// one keeps its content, and the warnings come in the order met.
TEST(OsisVerse, BrokenMarkupWarnsAndKeepsText) {
    ConvertedVerse v = ConvertOsisVerse(R"(a <transChange type="added">b <zzz>c</zzz> d)");
    EXPECT_EQ(v.text, "a [b c d]");
    ASSERT_EQ(v.warnings.size(), 2u);
    EXPECT_EQ(v.warnings[0], "unclosed <transChange>");
    EXPECT_EQ(v.warnings[1], "unknown element <zzz> (text kept)");
    // A footnote closed with markup left open inside still ends at its own end tag.
    v = ConvertOsisVerse(R"(x<note placement="foot">the <divineName>LORD: or</note> y)");
    EXPECT_EQ(v.text, "x <fn>the LORD: or</fn> y");
}

// Shorthand that parses IMP text for ImportBible.
ImpReadResult Imp(const std::string& text) {
    return ParseImpText(text);
}

TEST(BibleImport, WritesBooksVersesAndMarks) {
    auto r = ImportBible(Imp("$$$[ Module Heading ]\n\n"
                             "$$$Genesis 0:0\n<milestone n=\"Génesis\" type=\"x-usfm-toc2\"/>\n"
                             "$$$Genesis 1:1\n¶ EN el principio\n"
                             "$$$Genesis 1:3\ny la tierra\n"
                             "$$$Genesis 2:1\nÁrbol\n"
                             "$$$Genesis 2:2\nא ALEPH\n"
                             "$$$Tobit 1:1\nleft out\n"
                             "$$$Matthew 1:1\nLibro\n"),
                         {"RV", "Reina", "1909", "spa"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_NE(r.source.find("@book Gen | Génesis | Gén\n"), std::string::npos);
    EXPECT_NE(r.source.find("@book Matt | Matthew | Mat\n"), std::string::npos);
    EXPECT_NE(r.source.find("@nt Matt\n"), std::string::npos);
    // Genesis 1:2, absent from the export, is written as a verse line with no text.
    EXPECT_NE(r.source.find("\nGen 1:1 EN el principio\nGen 1:2\nGen 1:3 y la tierra\n"),
              std::string::npos);
    EXPECT_NE(r.source.find("\nGen 2:1 Árbol\nGen 2:2 ALEPH\n"), std::string::npos);
    // Genesis and Matthew, numbered as the standard numbers them.
    EXPECT_EQ(r.verses, 1533 + 1071);
    EXPECT_EQ(r.marked, std::vector<int>{1});
    ASSERT_FALSE(r.warnings.empty());
    // The Hebrew letter has no place in the DOS character set.
    EXPECT_EQ(r.warnings[0],
              "line 12: character U+05D0 has no place in the version's character set; left out");
    EXPECT_EQ(r.warnings[1], "line 13: book 'Tobit' is not one of the 66 books; left out");
    EXPECT_EQ(r.warnings[2], "line 15: book 'Exodus' is missing from the export");
}

// An export of every book: the last verses written are Genesis 1:5 and 2:3,
// Exodus 3:4, Judges 3:1 and Jude 1:5 (the importer fills the verses between),
// and 1:1 of every other book.
std::string WholeBibleExport() {
    // Chapter and verse keys written for these books; the gaps before each are left for the
    // importer to fill.
    const std::map<std::string, std::vector<std::pair<int, int>>> lastVerses = {
        {"Gen", {{1, 5}, {2, 3}}},
        {"Exod", {{1, 1}, {2, 1}, {3, 4}}},
        {"Judg", {{1, 1}, {2, 1}, {3, 1}}},
        {"Jude", {{1, 5}}}};
    std::string imp = "$$$[ Module Heading ]\n\n";
    // Books are taken in canon order, so the keys are already in the order the importer requires.
    for (int b = 0; b < kCanonBooks; ++b) {
        auto it = lastVerses.find(CanonBookAt(b).code);
        for (auto [chapter, verse] :
             it == lastVerses.end() ? std::vector<std::pair<int, int>>{{1, 1}} : it->second) {
            imp += std::string("$$$") + CanonBookAt(b).exportName + " " +
                   std::to_string(chapter) + ":" + std::to_string(verse) + "\nverse\n";
        }
    }
    return imp;
}

// With the book names of the export, both languages give English names and the standard short
// abbreviations, with Jude kept whole beside Jud for Judges.
TEST(BibleImport, AWholeBibleTakesTheStandardAbbreviations) {
    for (const char* lang : {"eng", "spa"}) {
        SCOPED_TRACE(lang);
        auto r = ImportBible(Imp(WholeBibleExport()), {"TEST", "Test", "2026", lang});
        ASSERT_TRUE(r.ok) << r.error;
        for (const char* book : {"@book Gen | Genesis | Ge\n", "@book Judg | Judges | Jud\n",
                                 "@book Jude | Jude | Jude\n", "@book Song | Song of Solomon | So\n",
                                 "@book Rev | Revelation | Re\n"}) {
            EXPECT_NE(r.source.find(book), std::string::npos) << book;
        }
    }
    // Compiled, "Jud" is Judges, and a verse list is written with the standard
    // abbreviations.
    TestPlatform tp;
    TempDir tmp;
    auto r = ImportBible(Imp(WholeBibleExport()), {"TEST", "Test", "2026", "eng"});
    ASSERT_TRUE(r.ok) << r.error;
    // The imported source must compile as it stands for the reference and verse-list checks below.
    const std::string dir = BuildVersion(tp.platform, tmp.File("bibletest"), r.source);
    ASSERT_FALSE(dir.empty());
    const struct {
        const char* text;
        const char* first;
    } refs[] = {{"Jud 3:1", "Judges 3:1"}, {"jud 3:1", "Judges 3:1"}, {"Jude 5", "Jude 1:5"},
                {"Ge 2:3", "Genesis 2:3"}, {"So 1:1", "Song of Solomon 1:1"}};
    // Each reference is resolved by the tool, in either case, to the full name between tabs; "Jude
    // 5" with no chapter resolves to chapter 1.
    for (const auto& ref : refs) {
        CommandResult out = RunTool({"--data", tmp.path(), "ref", dir, ref.text});
        EXPECT_EQ(out.exitCode, 0) << out.err;
        EXPECT_NE(out.out.find(std::string("\t") + ref.first + "\t"), std::string::npos)
            << ref.text << ": " << out.out;
    }
    CommandResult out =
        RunTool({"--data", tmp.path(), "verselist", "export", dir, tmp.File("verse.lst"),
                 "Gen 1:1-2", "Gen 1:5", "Gen 2:3", "Exod 3:4"});
    ASSERT_EQ(out.exitCode, 0) << out.err;
    // The list opens with an empty line, uses CRLF, puts each book on its own line and separates
    // chapters of one book by two spaces.
    EXPECT_EQ(tmp.Read("verse.lst"), "\r\n# Ge 1:1,2,5  2:3\r\n# Ex 3:4\r\n");
}

// Every case must fail with exactly this error; the line named is the key or text line at fault,
// and an export without verses names no line.
TEST(BibleImport, BadExportsNameTheLine) {
    struct Case {
        const char* imp;
        const char* error;
    };
    const Case cases[] = {
        {"$$$Genesis 1:2\na\n$$$Genesis 1:1\nb\n", "line 3: 'Genesis 1:1' is out of order"},
        {"$$$Genesis 1:1\na\n$$$Genesis 3:1\nb\n", "line 3: 'Genesis 3:1' is out of order"},
        {"$$$Exodus 1:1\na\n$$$Genesis 1:1\nb\n", "line 3: 'Genesis 1:1' is out of order"},
        {"$$$Genesis 1:1\na\n$$$Hezekiah 1:1\nb\n", "line 3: unknown book 'Hezekiah'"},
        {"$$$Genesis 1:1\nbad \xC3(\n", "line 2: the text is not valid UTF-8"},
        {"$$$[ Module Heading ]\n", "the export holds no verses of the 66 books"},
        {"stray text\n$$$Genesis 1:1\na\n", "line 1: text before the first $$$ key"},
        // A verse number whose gap would fill more verses than a version holds.
        {"$$$Genesis 1:1\na\n$$$Genesis 1:800007\nb\n", "line 3: 'Genesis 1:800007': number too large"},
        // A word the version compiler would refuse is reported here.
        {"$$$Genesis 1:1\nin the Supercalifragilisticexpialidociouses time\n",
         "line 2: word longer than 31 characters: Supercalifragilisticexpialidociouses"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.imp);
        // Run with empty options, so each case fails on the export alone.
        auto r = ImportBible(Imp(c.imp), {});
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.error);
    }
}

}  // namespace
}  // namespace velmora
