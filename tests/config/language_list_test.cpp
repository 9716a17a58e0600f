/*
 * Tests LanguageList, which reads Install.Msg from the source directory, or from the data
 * directory when the source lacks it, and offers each listed language whose messages file is
 * present. Create builds the list and preselects the current code, and Select and Take pass the
 * choice into a LanguageChoice only once. SelectLanguage gives the choice when only one language
 * is on offer.
 */
#include "config/language_list.h"

#include <gtest/gtest.h>

#include "engine/fatal.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::TempDir;
using testing::TestPlatform;

class LanguageListTest : public ::testing::Test {
  protected:
    LanguageListTest() {
        source = tmp.path() + "/cd";
        hd = tmp.path() + "/hd";
        tmp.Write("cd/.keep", "");
        tmp.Write("hd/.keep", "");
    }
    void List(const std::string& text) { tmp.Write("cd/Install.Msg", text); }
    TestPlatform tp;
    FileLayer files{tp.platform};
    TempDir tmp;
    std::string source, hd;
    LanguageList list;
};

// The columns are code, second code, name, display font and fixed font, quoted when they contain
// spaces, then an optional TranslateDosToWindows. The first line starts with a space, which marks
// a comment.
const char kThree[] =
    " code second name display fixed\r\n"
    "ENG EN English \"DejaVu Sans\" \"DejaVu Sans Mono\"\r\n"
    "FRA FR Fran\x87"
    "ais \"DejaVu Serif\" Courier TranslateDosToWindows\r\n"
    "DEU DE Deutsch Arial Courier   \r\n";

TEST_F(LanguageListTest, OffersOnlyPresentLanguages) {
    List(kThree);
    // A language is present through MESSAGES.<code> in the data directory or Lang<code>.101 in the
    // source; FRA has neither.
    tmp.Write("hd/MESSAGES.ENG", "x");
    tmp.Write("cd/LangDEU.101", "x");
    list.Create(files, source, hd, "***");
    EXPECT_EQ(list.names(), (std::vector<std::string>{"English", "Deutsch"}));
    EXPECT_EQ(list.codes(), (std::vector<std::string>{"ENG", "DEU"}));
    EXPECT_EQ(list.selected(), 0);
    EXPECT_FALSE(list.ClosesAtOnce());
}

TEST_F(LanguageListTest, PreselectsTheCurrentLanguage) {
    List(kThree);
    for (const char* code : {"ENG", "FRA", "DEU"})
        tmp.Write(std::string("hd/messages.") + code, "x");
    struct Case {
        const char* current;
        int selected;
    } cases[] = {{"DEU", 2}, {"FRA", 1}, {"ENG", 0}, {"XYZ", 0}, {"***", 0}};
    // The index counts within the offered list; an unknown code or *** selects 0.
    for (const auto& c : cases) {
        list.Create(files, source, hd, c.current);
        EXPECT_EQ(list.selected(), c.selected) << c.current;
    }
}

TEST_F(LanguageListTest, TakesTheSelectionOnce) {
    List(kThree);
    for (const char* code : {"ENG", "FRA", "DEU"})
        tmp.Write(std::string("hd/messages.") + code, "x");
    list.Create(files, source, hd, "***");
    list.Select(1);
    list.Select(7);  // out of range: ignored
    LanguageChoice choice;
    list.Take(choice);
    EXPECT_TRUE(list.taken());
    EXPECT_EQ(choice.code, "FRA");
    EXPECT_EQ(choice.secondCode, "FR");
    EXPECT_EQ(choice.displayFont, "DejaVu Serif");
    EXPECT_EQ(choice.fixedFont, "Courier");
    EXPECT_TRUE(choice.translate);
    // The name of a DOS-coded language shows in the Windows character set.
    EXPECT_EQ(list.names()[1],
              "Fran\xE7"
              "ais");
    // Closing the dialog afterwards takes nothing more.
    LanguageChoice again;
    list.Take(again);
    // The code stays "***", the value a fresh LanguageChoice holds.
    EXPECT_EQ(again.code, "***");
}

TEST_F(LanguageListTest, SingleLanguageClosesAtOnce) {
    List(kThree);
    // File names match in any letter case, so Messages.eng counts for ENG.
    tmp.Write("hd/Messages.eng", "x");
    list.Create(files, source, hd, "***");
    EXPECT_TRUE(list.ClosesAtOnce());
    LanguageChoice choice;
    SelectLanguage(files, source, hd, choice);
    EXPECT_EQ(choice.code, "ENG");
    EXPECT_EQ(choice.secondCode, "EN");
    EXPECT_EQ(choice.displayFont, "DejaVu Sans");
    EXPECT_EQ(choice.fixedFont, "DejaVu Sans Mono");
    EXPECT_FALSE(choice.translate);
}

TEST_F(LanguageListTest, NothingOfferedKeepsTheValues) {
    // The blank line and the space-led line give nothing, and ZZZ has no messages file, so nothing
    // is offered and Take leaves the choice unchanged.
    List(" ENG EN English a b\r\n\r\nZZZ ZZ Nothing a b\r\n");
    tmp.Write("hd/messages.ENG", "x");  // the ENG line is a comment
    list.Create(files, source, hd, "***");
    EXPECT_TRUE(list.names().empty());
    LanguageChoice choice;
    choice.code = "OLD";
    choice.displayFont = "Old Font";
    list.Take(choice);
    EXPECT_EQ(choice.code, "OLD");
    EXPECT_EQ(choice.displayFont, "Old Font");
}

TEST_F(LanguageListTest, ListFoundInTheDataDirectory) {
    // A lower-case install.msg in the data directory serves when the source has none.
    tmp.Write("hd/install.msg", "ENG EN English A B\r\n");
    tmp.Write("hd/messages.eng", "x");
    list.Create(files, source, hd, "***");
    EXPECT_EQ(list.names(), (std::vector<std::string>{"English"}));
}

TEST_F(LanguageListTest, MissingListIsFatal) {
    // With the list in neither place, one message names both directories and Create throws
    // OperationAbort.
    EXPECT_THROW(list.Create(files, source, hd, "***"), OperationAbort);
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_EQ(tp.messages.shown[0].text, "Installation Error, Missing File \"SP=(" + source +
                                             "), HD=(" + hd + ") Install.Msg\"");
}

TEST_F(LanguageListTest, BadInputNeverCrashes) {
    std::string garbage;
    // 37 is odd, so (i * 37) % 256 covers every byte value.
    for (int i = 0; i < 4000; ++i) garbage += static_cast<char>((i * 37) % 256);
    const std::string cases[] = {
        garbage,
        "ENG " + std::string(1000, 'n') + " \"unterminated",
        "ENG",                 // one word only
        "\"ENG EN English",    // quote never closed
        "ENG EN English A B",  // no final line break
    };
    tmp.Write("hd/messages.ENG", "x");
    for (const auto& text : cases) {
        List(text);
        list.Create(files, source, hd, "ENG");
        LanguageChoice choice;
        list.Take(choice);
        // Whatever the input, the taken code and font stay within their capacities.
        EXPECT_LE(choice.code.size(), kLanguageCodeCapacity);
        EXPECT_LE(choice.displayFont.size(), kLanguageFontCapacity);
    }
}

}  // namespace
}  // namespace velmora
