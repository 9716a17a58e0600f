/*
 * Tests the helpers that read settings lines: splitting a line at its first equals sign, strict
 * and loose integer parsing, the module name table that groups names by type, and converting
 * function key codes to and from command names. The module name tests share one table filled by a
 * fixture, and the fixture adds the types out of type order.
 */
#include <gtest/gtest.h>

#include "config/settings_function_keys.h"
#include "config/settings_module_names.h"
#include "config/settings_values.h"
#include "tests/config/desktop_test_fixture.h"

namespace velmora {
namespace {

// The key keeps its equals sign, so "SearchText=a=b" splits into "SearchText=" and "a=b". A line
// without an equals sign has an empty key and is all value.
TEST(SettingsValues, KeyAndValueSplitAtTheFirstEquals) {
    EXPECT_EQ(KeyOf("SearchText=a=b"), "SearchText=");
    EXPECT_EQ(ValueOf("SearchText=a=b"), "a=b");
    EXPECT_EQ(KeyOf("no equals"), "");
    EXPECT_EQ(ValueOf("no equals"), "no equals");
    EXPECT_EQ(ValueOf("Key="), "");
}

// Leading spaces and a sign are accepted. Trailing characters, a hex prefix, a fraction or any
// value past the int32 range fail, as "2147483648" does.
TEST(SettingsValues, StrictIntegers) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"-7", true, -7},
        {"+7", true, 7},
        {"  12", true, 12},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"12 ", false, 0},
        {"1x", false, 0},
        {"$10", false, 0},
        {"0x10", false, 0},
        {"1.5", false, 0},
    };
    for (const auto& c : cases) {
        int32_t v = 0;
        EXPECT_EQ(ParseStrictInt(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    // LooseIntValue never fails: a value that is not a number, or a line with no equals sign,
    // gives 0.
    EXPECT_EQ(LooseIntValue("RunNumber=12"), 12);
    EXPECT_EQ(LooseIntValue("RunNumber=x"), 0);
    EXPECT_EQ(LooseIntValue("RunNumber"), 0);
}

class ModuleNamesTest : public ::testing::Test {
  protected:
    // Types are added as note set, Bible version, Greek lexicon, so the range checks below show
    // that the table sorts by type rather than by insertion.
    void SetUp() override {
        table.SetNames(kNoteSet, {"MyNotes", "Study"});
        table.SetNames(kBibleVersion, {"KJV", "WEB", "YLT"});
        table.SetNames(kGreekLexicon, {"Strong"});
    }
    ModuleNameTable table;
};

TEST_F(ModuleNamesTest, TableKeepsTypesTogetherInTypeOrder) {
    // Range bounds are inclusive: the two note set names sit at 1 and 2. A type with no names
    // counts zero, and so does an id such as 9.
    EXPECT_EQ(table.Range(kGreekLexicon).first, 0);
    EXPECT_EQ(table.Range(kNoteSet).first, 1);
    EXPECT_EQ(table.Range(kNoteSet).last, 2);
    EXPECT_EQ(table.Range(kBibleVersion).first, 3);
    EXPECT_EQ(table.Count(kBibleVersion), 3);
    EXPECT_EQ(table.Count(kTopics), 0);
    EXPECT_EQ(table.Count(9), 0);
}

TEST_F(ModuleNamesTest, NamesAreCutToEightCharactersAndSlotsEndAt151) {
    ModuleNameTable t;
    // Only eight characters of a name are kept. The 200 version names then fill every slot left
    // after the one topic name, so the table stops at kModuleNameSlots.
    t.SetNames(kTopics, {"ABCDEFGHIJ"});
    EXPECT_EQ(t.NameAt(0), "ABCDEFGH");
    std::vector<std::string> many(200, "N");
    t.SetNames(kBibleVersion, many);
    EXPECT_EQ(t.Size(), kModuleNameSlots);
    EXPECT_EQ(t.Count(kBibleVersion), kModuleNameSlots - 1);
}

TEST_F(ModuleNamesTest, IdToName) {
    EXPECT_EQ(ModuleIdToName(table, kBibleVersion, 1), "WEB");
    // An id of -1 comes back as the number "-1" instead of falling back to a name, and so does an
    // id under type 6.
    EXPECT_EQ(ModuleIdToName(table, kBibleVersion, -1), "-1");
    EXPECT_EQ(ModuleIdToName(table, 6, 3), "3");
    // Beyond the type's names: its first name.
    EXPECT_EQ(ModuleIdToName(table, kBibleVersion, 7), "KJV");
    EXPECT_EQ(ModuleIdToName(table, kBibleVersion, -5), "KJV");
    // A type without names keeps the number.
    EXPECT_EQ(ModuleIdToName(table, kTopics, 4), "4");
}

TEST_F(ModuleNamesTest, NameToId) {
    // The value is matched case-sensitively against this type's names only. A plain number is
    // taken as the id itself, and no match or a type of -1 gives -1.
    EXPECT_EQ(ModuleNameToId(table, kBibleVersion, "Versions=YLT"), 2);
    EXPECT_EQ(ModuleNameToId(table, kBibleVersion, "Versions=ylt"), -1);  // case matters
    EXPECT_EQ(ModuleNameToId(table, kBibleVersion, "Versions=2"), 2);
    EXPECT_EQ(ModuleNameToId(table, kBibleVersion, "Versions=Unknown"), -1);
    EXPECT_EQ(ModuleNameToId(table, -1, "Notes=MyNotes"), -1);
    EXPECT_EQ(ModuleNameToId(table, kNoteSet, "Notes=Study"), 1);
    // Names of another type do not match.
    EXPECT_EQ(ModuleNameToId(table, kNoteSet, "Notes=KJV"), -1);
    // Type 7 takes numbers but not names, so "KJV" fails there even though it is a version name.
    EXPECT_EQ(ModuleNameToId(table, 7, "NotePtr=12"), 12);
    EXPECT_EQ(ModuleNameToId(table, 7, "NotePtr=KJV"), -1);
}

TEST(FunctionKeys, NumberAndNameGiveTheSameCode) {
    testing::FakeCommandMessages m;
    EXPECT_EQ(ParseFunctionKey("FunctionKey=3", 0, &m), 3);
    EXPECT_EQ(ParseFunctionKey("FunctionKey=ImportNotes", 0, &m), 3);
    EXPECT_EQ(ParseFunctionKey("FunctionKey=FileExit", 0, &m), 20);
    // Exact comparison; a name found nowhere keeps the code.
    EXPECT_EQ(ParseFunctionKey("FunctionKey=fileexit", 7, &m), 7);
    EXPECT_EQ(ParseFunctionKey("FunctionKey=Nowhere", 7, &m), 7);
    EXPECT_EQ(ParseFunctionKey("FunctionKey=", 7, &m), 7);
    // Numbers outside the command codes keep the code.
    EXPECT_EQ(ParseFunctionKey("FunctionKey=101", 7, &m), 7);
    EXPECT_EQ(ParseFunctionKey("FunctionKey=-1", 7, &m), 7);
    // Zero is accepted and replaces the current code. Without a message source a name cannot be
    // looked up, so the current code stays.
    EXPECT_EQ(ParseFunctionKey("FunctionKey=0", 7, &m), 0);
    EXPECT_EQ(ParseFunctionKey("FunctionKey=FileExit", 5, nullptr), 5);
}

TEST(FunctionKeys, WrittenValue) {
    testing::FakeCommandMessages m;
    EXPECT_EQ(FunctionKeyValue(0, &m), "0");
    EXPECT_EQ(FunctionKeyValue(20, &m), "FileExit");
    EXPECT_EQ(FunctionKeyValue(33, &m), "0");   // line without "$"
    EXPECT_EQ(FunctionKeyValue(50, &m), "50");  // no such line: kept as a number
    EXPECT_EQ(FunctionKeyValue(20, nullptr), "20");
    // Each written value, whether a name or a number, must parse back to the same code.
    for (uint8_t code : {uint8_t{3}, uint8_t{20}, uint8_t{32}, uint8_t{50}}) {
        EXPECT_EQ(ParseFunctionKey("FunctionKey=" + FunctionKeyValue(code, &m), 0, &m), code);
    }
}

}  // namespace
}  // namespace velmora
