/*
 * Tests the key arithmetic and formats shared by the record store. These cover which keys each
 * store kind accepts, how verses map to note records, and how records map to directories and file
 * names. They also cover key lines and escapes in record text, presence map bits and radix codes,
 * and how StoreModules assigns slots and geometry to registered directories. Each test checks a
 * table of inputs against expected outputs.
 */
#include <gtest/gtest.h>

#include "engine/store_modules.h"
#include "notes/presence_map.h"
#include "notes/record_format.h"
#include "notes/store_keys.h"

namespace velmora {
namespace {

// Greek accepts 0 to 5999 except 2717 and the block from 3203 to 3302. Hebrew ends at 8853, images
// at 1999, and notes at the verse count passed in; kind 7 is not a store kind.
TEST(StoreKeys, ValidKeysFollowEachKindsRange) {
    struct Case {
        int kind;
        int key;
        bool valid;
    } cases[] = {
        {kStoreGreek, 0, true},     {kStoreGreek, 2716, true},   {kStoreGreek, 2717, false},
        {kStoreGreek, 3203, false}, {kStoreGreek, 3302, false},  {kStoreGreek, 3303, true},
        {kStoreGreek, 5999, true},  {kStoreGreek, 6000, false},  {kStoreGreek, -1, false},
        {kStoreHebrew, 8853, true}, {kStoreHebrew, 8854, false}, {kStoreTopics, 40000, true},
        {kStoreTopics, -1, false},  {kStoreImages, 1999, true},  {kStoreImages, 2000, false},
        {kStoreNotes, 31102, true}, {kStoreNotes, 31103, false}, {7, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValidStoreKey(c.kind, c.key, 31102), c.valid) << c.kind << " " << c.key;
    }
}

TEST(StoreKeys, NewTestamentVersesComeFirst) {
    // Standard versification: 31102 verses, Matthew 1:1 is verse 23146.
    EXPECT_EQ(VerseToRecord(23146, 31102, 23146), 1);
    // The last verse, 31102, becomes record 31102 - 23146 + 1 = 7957, which is the count of New
    // Testament verses.
    EXPECT_EQ(VerseToRecord(31102, 31102, 23146), 7957);
    EXPECT_EQ(VerseToRecord(1, 31102, 23146), 7958);  // Genesis 1:1: NT count + 1
    EXPECT_EQ(VerseToRecord(23145, 31102, 23146), 31102);
    // Converting back must return each verse, including the verses on both sides of the testament
    // boundary.
    for (int v : {1, 2, 23145, 23146, 23147, 31102}) {
        EXPECT_EQ(RecordToVerse(VerseToRecord(v, 31102, 23146), 31102, 23146), v);
    }
    // Records outside 1 to 31102 map to verse 0.
    EXPECT_EQ(RecordToVerse(0, 31102, 23146), 0);
    EXPECT_EQ(RecordToVerse(31103, 31102, 23146), 0);
}

// The file number is the key rounded down to a multiple of the radix: 3072 with radix 50 gives
// 3050, and 2345 with radix 4 gives 2344. In these cases, names longer than six characters are cut
// to six before the directory digits, so mynotes becomes mynote while greek stays as it is. A
// trailing slash is ignored.
TEST(StoreKeys, FileNamesSpreadRecordsOverDirectoriesAndFiles) {
    EXPECT_EQ(StoreFileName("/d/mynotes", kStoreNotes, 3072, 50, 3000), "/d/mynote03/v03050");
    EXPECT_EQ(StoreFileName("/d/mynotes/", kStoreNotes, 0, 50, 3000), "/d/mynote00/v00000");
    EXPECT_EQ(StoreFileName("/d/greek", kStoreGreek, 5999, 50, 3000), "/d/greek03/g05950");
    EXPECT_EQ(StoreFileName("/d/notes", kStoreNotes, 31102, 25, 3000), "/d/notes30/v31100");
    // Block sizes below 1000 take the second and third digits.
    EXPECT_EQ(StoreFileName("/d/image", kStoreImages, 450, 1, 200), "/d/image04/i00450");
    EXPECT_EQ(StoreFileName("/d/4topics", kStoreTopics, 2345, 4, 1000), "/d/4topic02/t02344");
    // The map file is named by the directory with .map added, after any trailing slash is removed.
    EXPECT_EQ(PresenceMapName("/d/mynotes/"), "/d/mynotes.map");
}

// Greek has two slots, so a third registration returns -1. The topics radix depends on the
// directory name, and a trailing slash is removed from the stored directory.
TEST(StoreModules, SlotsAndGeometryFollowTheDirectory) {
    StoreModules m;
    EXPECT_EQ(m.Register(kStoreGreek, "/d/greek"), 0);
    EXPECT_EQ(m.Register(kStoreGreek, "/d/greek2"), 1);
    EXPECT_EQ(m.Register(kStoreGreek, "/d/greek3"), -1);  // kind 0 owns slots 0 and 1
    EXPECT_EQ(m.Register(kStoreTopics, "/d/topics"), 0);
    EXPECT_EQ(m.Register(kStoreTopics, "/d/3TOPICS"), 1);
    EXPECT_EQ(m.Register(kStoreTopics, "/d/4topics"), 2);
    EXPECT_EQ(m.Register(kStoreImages, "/d/image"), 0);
    EXPECT_EQ(m.Register(kStoreNotes, "/d/mynotes"), 0);
    EXPECT_EQ(m.Register(kStoreNotes, "/d/TSK/"), 1);
    EXPECT_EQ(m.Get(kStoreTopics, 0)->radix, 50);
    EXPECT_EQ(m.Get(kStoreTopics, 1)->radix, 12);
    EXPECT_EQ(m.Get(kStoreTopics, 2)->radix, 4);
    EXPECT_EQ(m.Get(kStoreTopics, 2)->blockSize, 1000);
    EXPECT_EQ(m.Get(kStoreImages, 0)->radix, 1);
    EXPECT_EQ(m.Get(kStoreImages, 0)->blockSize, 200);
    EXPECT_EQ(m.Get(kStoreNotes, 1)->directory, "/d/TSK");
    EXPECT_EQ(m.Get(kStoreNotes, 1)->shortName, "TSK");
    // The TSK set, registered as notes slot 1, is reported as the cross-reference module.
    EXPECT_EQ(m.crossReferenceModule(), 1);
    EXPECT_EQ(m.Slot(kStoreNotes, 1), 11);
    EXPECT_EQ(m.Get(kStoreNotes, 2), nullptr);
    EXPECT_EQ(m.Get(9, 0), nullptr);
}

TEST(RecordFormat, EscapesKeepTheirSixCharactersAndTurnOthersIntoBars) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"a\\xb", "a|xb"},
        {"\\~Greek\\~", "\\~Greek\\~"},
        {"\\^\\@\\%\\_", "\\^\\@\\%\\_"},
        {"\\\\x", "\\\\x"},
        {"end\\", "end|"},
        {"\\\\\\q", "\\\\|q"},
        {"no escapes", "no escapes"},
    };
    for (const Case& c : cases) {
        std::string s = c.in;
        NormaliseEscapes(s);
        EXPECT_EQ(s, c.out) << c.in;
    }
}

// Key lines pad the key to five digits and add the reference after a dash, with : turned into a
// dot. A line starting with a blank, or an empty line, is not a key line, and KeyOfLine reads only
// the first five digits. Non-empty text gets one leading blank when stored.
TEST(RecordFormat, KeyLines) {
    EXPECT_EQ(MakeKeyLine(12, ""), "00012");
    EXPECT_EQ(MakeKeyLine(1, "Mat 1:1"), "00001-Mat 1.1");
    EXPECT_TRUE(IsKeyLine("99999"));
    EXPECT_FALSE(IsKeyLine(" 12"));
    EXPECT_FALSE(IsKeyLine(""));
    EXPECT_EQ(KeyOfLine("00012-Mat 1.12"), 12);
    EXPECT_EQ(KeyOfLine("123456"), 12345);
    EXPECT_EQ(StoredTextLine(""), "");
    EXPECT_EQ(StoredTextLine("  x"), "   x");
}

// Record k uses bit k-1, counted from the high bit of each byte. Record 1 gives 0x80 in byte 0,
// record 9 gives 0x80 in byte 1, and record 8 sets the low bit of byte 0. Record 0 and records
// beyond the 3888 bytes of bits are refused.
TEST(PresenceMap, BitsAndRadixCodes) {
    PresenceMap map;
    EXPECT_TRUE(map.Set(1, true));
    EXPECT_EQ(map.bits[0], 0x80);
    EXPECT_TRUE(map.Set(9, true));
    EXPECT_EQ(map.bits[1], 0x80);
    EXPECT_TRUE(map.Set(8, true));
    EXPECT_EQ(map.bits[0], 0x81);
    EXPECT_TRUE(map.Test(8));
    EXPECT_TRUE(map.Set(1, false));
    EXPECT_EQ(map.bits[0], 0x01);
    EXPECT_FALSE(map.Set(0, true));
    EXPECT_FALSE(map.Set(3888 * 8 + 1, true));
    EXPECT_FALSE(map.Test(-5));

    // Codes 80, 37 and 18 stand for radixes 50, 25 and 12, other small values are the radix
    // itself, and code 0 means 50. For radix 0, the code for 50 is written.
    EXPECT_EQ(RadixFromCode(80), 50);
    EXPECT_EQ(RadixFromCode(37), 25);
    EXPECT_EQ(RadixFromCode(18), 12);
    EXPECT_EQ(RadixFromCode(5), 5);
    EXPECT_EQ(RadixFromCode(7), 7);
    EXPECT_EQ(RadixFromCode(0), 50);
    EXPECT_EQ(RadixCodeFor(25), 37);
    EXPECT_EQ(RadixCodeFor(12), 18);
    EXPECT_EQ(RadixCodeFor(5), 5);
    EXPECT_EQ(RadixCodeFor(50), 80);
    EXPECT_EQ(RadixCodeFor(0), 80);
}

}  // namespace
}  // namespace velmora
