/*
 * Loads message files written to a temporary directory and checks how MessageFile splits them into
 * numbered messages. Each message begins with a header of two dollar or percent signs and a
 * three-digit number, and the rest of the header is its title. A numbered GetMessageLine call
 * selects a message and returns its title; calls with zero then walk its body lines until AtEnd,
 * and the two-argument form reads by position without moving that cursor. MessageChecksum and
 * WithMessageChecksum build the closing "$$999" line that LoadMessageFile checks; a wrong or
 * absent one is reported, but the text is still used. ShowNumberedMessage is checked through the
 * messages the test platform records.
 */
#include "config/message_file.h"

#include <gtest/gtest.h>

#include <random>

#include "config/message_checksum.h"
#include "engine/charset_maps.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::TempDir;
using testing::TestPlatform;

// A message file body with CR LF line ends and a correct checksum line.
std::string Sealed(const std::string& body) {
    // Appends the checksum line for body, so a file written from the result loads as
    // kMessageFileLoaded.
    return WithMessageChecksum(body);
}

// Members are built in declaration order, so tp exists before messages is bound to tp.platform,
// and each test starts with nothing loaded.
class MessageFileTest : public ::testing::Test {
  protected:
    // Returns the path of the written file, which LoadMessageFile takes; the name defaults to the
    // English message file.
    std::string Write(const std::string& bytes, const std::string& name = "MESSAGES.ENG") {
        return tmp.Write(name, bytes);
    }
    TestPlatform tp;
    TempDir tmp;
    MessageFile messages{tp.platform};
};

// Each case's trailing comment traces how its expected value is reached. The carriage-return cases
// show that a CR neither adds to the sum nor shifts the weights of the bytes after it.
TEST(MessageChecksum, FoldsTheWeightedSum) {
    struct Case {
        std::string bytes;
        int expected;
    } cases[] = {
        {"{", 1107},                    // 123 -> 369 -> 1107
        {"{\r", 1107},                  // carriage returns do not count
        {"\r{", 1107},                  // nor take a number
        {std::string(200, 'x'), 2832},  // 2412000 wraps to -12832, then loses 10000
        {std::string(100, 'A'), 1710},  // 328250 wraps to 570, then tripled
        {"\x64\x32", 1800},             // 1 x 100 + 2 x 50 = 200, tripled twice
        {"", 2187},                     // a zero sum counts as 1
    };
    for (const auto& c : cases) {
        // The size is printed on failure because several inputs are long runs of one letter or are
        // unprintable.
        EXPECT_EQ(MessageChecksum(c.bytes), c.expected) << c.bytes.size() << " bytes";
    }
}

TEST(MessageChecksum, ChecksTheStatedValue) {
    std::string body = "$$000 x (Rev 00033)\r\n";
    std::string sealed = WithMessageChecksum(body);
    ChecksumCheck check = CheckMessageChecksum(sealed);
    EXPECT_TRUE(check.hasMarker);
    EXPECT_TRUE(check.ok());
    // The stated value is the checksum of the body alone, so the "$$999" line does not count
    // itself, and it ends with CR LF like the other lines.
    EXPECT_EQ(sealed, body + "$$999 " + std::to_string(MessageChecksum(body)) + "\r\n");
    // Sealing again changes nothing; a file without its last line break gets one.
    EXPECT_EQ(WithMessageChecksum(sealed), sealed);
    EXPECT_EQ(WithMessageChecksum("$$000 x"), WithMessageChecksum("$$000 x\r\n"));

    // With no "$$999" line the check fails and expected reads 1; with the marker present but
    // followed by two digits, by letters or by nothing, expected reads -1.
    EXPECT_FALSE(CheckMessageChecksum(body).ok());
    EXPECT_EQ(CheckMessageChecksum(body).expected, 1);
    EXPECT_EQ(CheckMessageChecksum(body + "$$999 12").expected, -1);
    EXPECT_EQ(CheckMessageChecksum(body + "$$999 abcd").expected, -1);
    EXPECT_EQ(CheckMessageChecksum(body + "$$999").expected, -1);
}

TEST_F(MessageFileTest, LoadResults) {
    // A file that does not exist gives kMessageFileNotOpened and leaves nothing loaded.
    EXPECT_EQ(messages.LoadMessageFile(tmp.File("MESSAGES.XXX")), kMessageFileNotOpened);
    EXPECT_FALSE(messages.IsLoaded());

    std::string body = "$$001 Title\r\nText\r\n";
    EXPECT_EQ(messages.LoadMessageFile(Write(Sealed(body))), kMessageFileLoaded);
    // A second load does nothing while a file is loaded.
    EXPECT_EQ(messages.LoadMessageFile(Write("$$001 Other\r\n", "other")), kMessageFileLoaded);
    // The first file's title is still returned, so the second load was ignored.
    EXPECT_EQ(messages.GetMessageLine(1), "Title");

    // Unload is needed before each further load, because a loaded MessageFile keeps its file.
    messages.Unload();
    std::string wrong = Sealed(body);
    // The last two bytes are CR LF, so size minus three is the last checksum digit; flipping its
    // low bit turns it into another digit, for example '4' into '5'.
    wrong[wrong.size() - 3] ^= 1;  // one digit of the checksum
    EXPECT_EQ(messages.LoadMessageFile(Write(wrong)), kMessageFileChecksumWrong);
    // The text is used even though the checksum failed.
    EXPECT_EQ(messages.GetMessageLine(1), "Title");

    // Without its checksum line the file counts as corrupt but is used.
    messages.Unload();
    EXPECT_EQ(messages.LoadMessageFile(Write(body)), kMessageFileChecksumWrong);
    EXPECT_EQ(messages.GetMessageLine(1), "Title");
    EXPECT_EQ(messages.GetMessageLine(0), "Text");
}

TEST_F(MessageFileTest, ReadsLinesOfOneMessage) {
    ASSERT_EQ(
        messages.LoadMessageFile(Write(Sealed(
            "$$001 First   \r\nline two  \r\n\r\nline four\r\n$$003 Third\r\n$$005 Fifth\r\n"))),
        0);
    // The "$$999" checksum line counts as a message, so three text messages give four.
    EXPECT_EQ(messages.MessageCount(), 4);  // 1, 3, 5 and 999
    EXPECT_EQ(messages.GetMessageLine(1), "First");
    EXPECT_FALSE(messages.AtEnd());
    // Trailing spaces are cut from body lines as well as from the title.
    EXPECT_EQ(messages.GetMessageLine(0), "line two");
    EXPECT_EQ(messages.GetMessageLine(0), "");
    EXPECT_FALSE(messages.AtEnd());  // an empty line is a line
    EXPECT_EQ(messages.GetMessageLine(0), "line four");
    // Reading past the last body line gives empty strings and sets AtEnd; the next header is never
    // returned as a line.
    EXPECT_EQ(messages.GetMessageLine(0), "");
    EXPECT_TRUE(messages.AtEnd());
    EXPECT_EQ(messages.GetMessageLine(0), "");

    // A number between two present ones, or past the last, gives nothing.
    EXPECT_EQ(messages.GetMessageLine(2), "");
    EXPECT_TRUE(messages.AtEnd());
    EXPECT_EQ(messages.GetMessageLine(0), "");
    // 998 lies between message 5 and the checksum message 999, so it is absent too.
    EXPECT_EQ(messages.GetMessageLine(998), "");
    EXPECT_EQ(messages.GetMessageLine(3), "Third");
    EXPECT_EQ(messages.GetMessageLine(0), "");
    EXPECT_TRUE(messages.AtEnd());

    // Message5Read turns true only once message 5 has been selected.
    EXPECT_FALSE(messages.Message5Read());
    EXPECT_EQ(messages.GetMessageLine(5), "Fifth");
    EXPECT_TRUE(messages.Message5Read());

    // The service form counts lines within the message and leaves the cursor alone.
    EXPECT_EQ(messages.GetMessageLine(1), "First");
    EXPECT_EQ(messages.GetMessageLine(1, 3), "line four");
    EXPECT_EQ(messages.GetMessageLine(1, 4), "");
    EXPECT_EQ(messages.GetMessageLine(2, 0), "");
    EXPECT_EQ(messages.GetMessageLine(1, -1), "");
    // The cursor left by the numbered call before these calls still continues with the first body
    // line, so the two-argument calls did not move it.
    EXPECT_EQ(messages.GetMessageLine(0), "line two");
    // MessageLines returns the title and every body line, blank ones included, and nothing for an
    // absent number.
    EXPECT_EQ(messages.MessageLines(1),
              (std::vector<std::string>{"First", "line two", "", "line four"}));
    EXPECT_TRUE(messages.MessageLines(4).empty());
}

TEST_F(MessageFileTest, PercentReadsAsDollar) {
    // The file has no checksum line, so only a failed open is ruled out.
    ASSERT_NE(messages.LoadMessageFile(Write("%$010 Ten\r\nprice 5% off\r\n%%020 Twenty\r\n")),
              kMessageFileNotOpened);
    EXPECT_EQ(messages.GetMessageLine(10), "Ten");
    // A percent sign inside body text is also read as a dollar sign.
    EXPECT_EQ(messages.GetMessageLine(0), "price 5$ off");
    // Message 10 has one body line, and the header of message 20 ends it.
    EXPECT_EQ(messages.GetMessageLine(0), "");
    EXPECT_EQ(messages.GetMessageLine(20), "Twenty");
}

TEST_F(MessageFileTest, OddLineEndsAndHeaders) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;  // of message 7
    } cases[] = {
        {"line feeds only", "$$007 Seven\nmore\n$$008 x\n", {"Seven", "more"}},
        {"no final line break", "$$007 Seven\r\nlast", {"Seven", "last"}},
        {"bare header", "$$007\r\nbody\r\n", {"", "body"}},
        {"bare header, line feeds", "$$007\nbody\n", {"", "body"}},
        {"header at the very end", "$$007", {""}},
        {"short number", "$$7\r\n$$007 ok\r\n", {"ok"}},
        {"carriage returns only", "$$007 Seven\rmore\r", {"Seven", "more"}},
    };
    // In the short-number case "$$7" is not taken as a header, so message 7 is the later "$$007
    // ok"; a bare header gives an empty title.
    for (const auto& c : cases) {
        // A fresh MessageFile is used for each case, because a loaded one ignores further loads;
        // every case overwrites the same file name.
        MessageFile m(tp.platform);
        ASSERT_NE(m.LoadMessageFile(Write(c.bytes)), kMessageFileNotOpened) << c.name;
        EXPECT_EQ(m.MessageLines(7), c.lines) << c.name;
    }
}

TEST_F(MessageFileTest, StopsAfter254Messages) {
    std::string body;
    // Three hundred headers with no checksum line; each head fits the sixteen-byte buffer, since
    // the longest, "$$300 m300" with CR LF and the terminator, takes 13 bytes.
    for (int i = 1; i <= 300; ++i) {
        char head[16];
        std::snprintf(head, sizeof head, "$$%03d m%d\r\n", i, i);
        body += head;
    }
    ASSERT_EQ(messages.LoadMessageFile(Write(body)), kMessageFileChecksumWrong);
    // Messages after the 254th are dropped, so message 255 reads as absent.
    EXPECT_EQ(messages.MessageCount(), kMaxMessages);
    EXPECT_EQ(messages.GetMessageLine(254), "m254");
    EXPECT_EQ(messages.GetMessageLine(255), "");
}

TEST_F(MessageFileTest, GarbageAndLongLinesNeverCrash) {
    // A fixed seed makes every round the same on each run.
    std::mt19937 rng(7);
    for (int round = 0; round < 50; ++round) {
        // Lengths run from 1 to 3000 bytes.
        std::string bytes(1 + rng() % 3000, '\0');
        for (char& c : bytes) {
            // Plenty of the characters the scanner looks at.
            static const char kPick[] = "$$$%\r\n0123456789 ";
            // Two of every three bytes come from kPick, where the dollar sign appears three times,
            // so header-like runs are frequent; the third byte can be any value.
            c = rng() % 3 ? kPick[rng() % (sizeof kPick - 1)] : static_cast<char>(rng());
        }
        MessageFile m(tp.platform);
        ASSERT_NE(m.LoadMessageFile(Write(bytes)), kMessageFileNotOpened);
        // Every form of read and ShowNumberedMessage is called for numbers 0, 7, 14 and so on up
        // to 994, on files that may hold any mix of headers.
        for (int n = 0; n < 1000; n += 7) {
            m.GetMessageLine(n);
            m.GetMessageLine(0);
            m.GetMessageLine(n, 3);
            m.ShowNumberedMessage(n, "d");
        }
    }
    // A title line of 100000 bytes followed by a final line of 70000 bytes with no line break.
    std::string longLine = "$$001 " + std::string(100000, 'y') + "\r\n" + std::string(70000, 'z');
    MessageFile m(tp.platform);
    ASSERT_NE(m.LoadMessageFile(Write(longLine)), kMessageFileNotOpened);
    // GetMessageLine returns lines whole, while MessageTitle is cut to kMessageTitleCapacity.
    EXPECT_EQ(m.GetMessageLine(1).size(), 100000u);
    EXPECT_EQ(m.GetMessageLine(0).size(), 70000u);
    EXPECT_EQ(m.MessageTitle(1).size(), kMessageTitleCapacity);
}

TEST_F(MessageFileTest, TranslatesWhenAsked) {
    std::string body = Sealed("$$001 \x82t\x82\r\n");  // DOS e-acute
    // When a map is passed to LoadMessageFile, the lines come back with their bytes translated
    // through it.
    ASSERT_EQ(messages.LoadMessageFile(Write(body), &DosToWindowsMap()), kMessageFileLoaded);
    EXPECT_EQ(messages.GetMessageLine(1), "\xE9t\xE9");
}

TEST_F(MessageFileTest, ShowNumberedMessage) {
    // Message 915 has a padded body line, a line break inside its text, a blank line and a line
    // after that blank; message 916 has a 90-character title.
    ASSERT_EQ(messages.LoadMessageFile(Write(
                  Sealed("$$915 Nothing Found\r\n  No verse   \r\nmatches:\r\n\r\nnot shown\r\n"
                         "$$916 " +
                         std::string(90, 'T') + "\r\nbody\r\n"))),
              kMessageFileLoaded);
    struct Case {
        int number;
        std::string detail;
        MessageKind kind;
        std::string title, text;
    } cases[] = {
        {915, "love", MessageKind::Warning, "Nothing Found", "No verse matches: ->love<-"},
        {-915, "", MessageKind::Information, "Nothing Found", "No verse matches:"},
        {915, " ", MessageKind::Warning, "Nothing Found", "No verse matches:"},
        {915, "  ", MessageKind::Warning, "Nothing Found", "No verse matches: ->  <-"},
        {916, "", MessageKind::Warning, std::string(80, 'T'), "body"},
        {917, "x", MessageKind::Warning, "", " ->x<-"},
        {INT32_MIN, "", MessageKind::Information, "", ""},
    };
    // A negative number shows the message of its absolute value as Information, and a positive one
    // as Warning. Body lines are trimmed and joined with one space up to the first blank line. The
    // detail is added as " ->detail<-" unless it is empty or a single space. Titles are cut to 80
    // characters, and an absent number gives an empty title. INT32_MIN, whose absolute value does
    // not fit in an int32, shows an empty Information message.
    for (const auto& c : cases) {
        // The recorder is cleared so that shown[0] is this call's message.
        tp.messages.shown.clear();
        messages.ShowNumberedMessage(c.number, c.detail);
        ASSERT_EQ(tp.messages.shown.size(), 1u);
        EXPECT_EQ(tp.messages.shown[0].kind, c.kind) << c.number;
        EXPECT_EQ(tp.messages.shown[0].title, c.title) << c.number;
        EXPECT_EQ(tp.messages.shown[0].text, c.text) << c.number;
    }
}

TEST_F(MessageFileTest, NothingLoaded) {
    // With nothing loaded every read gives an empty string and AtEnd is true, yet
    // ShowNumberedMessage still shows one message, with an empty title.
    EXPECT_EQ(messages.GetMessageLine(1), "");
    EXPECT_TRUE(messages.AtEnd());
    EXPECT_EQ(messages.GetMessageLine(1, 0), "");
    messages.ShowNumberedMessage(5, "");
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_EQ(tp.messages.shown[0].title, "");
}

}  // namespace
}  // namespace velmora
