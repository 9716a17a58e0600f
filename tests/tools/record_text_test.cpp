// Record lines as the command line prints them: DOS text, with Greek and
// Hebrew words between their marks turned into Greek and Hebrew letters.

#include <gtest/gtest.h>

#include "tools/record_text.h"

namespace velmora::testing {
namespace {

TEST(RecordText, GreekAndHebrewWordsComeOutInTheirLetters) {
    const RecordTextUtf8 text;
    struct Case {
        const char* line;
        const char* utf8;
    } cases[] = {
        {"plain text", "plain text"},
        {"caf\x82", "caf\xC3\xA9"},  // DOS e acute
        // q and y are theta and psi in the versions' codes (the font swaps them).
        {"\\~qeoj\\~  theos", "\xCE\xB8\xCE\xB5\xCE\xBF\xCF\x82  theos"},
        {"\\~yuxh\\~", "\xCF\x88\xCF\x85\xCF\x87\xCE\xB7"},
        {"\\~Xristoj\\~", "\xCE\xA7\xCF\x81\xCE\xB9\xCF\x83\xCF\x84\xCE\xBF\xCF\x82"},
        // M is the final mem of a Hebrew version.
        {"\\^ALHYM\\^  'elohiym", "\xD7\x90\xD7\x9C\xD7\x94\xD7\x99\xD7\x9D  'elohiym"},
        {"\\^mYM\\^", "\xD7\x9E\xD7\x99\xD7\x9D"},
        {"a \\~a\\~ b \\^a\\^ c", "a \xCE\xB1 b \xD7\x90 c"},
        {"\\~lo", "\xCE\xBB\xCE\xBF"},  // a mark left open runs to the end
        {"\\~\\~", ""},
        {"\\", "\\"},
    };
    for (const Case& c : cases) EXPECT_EQ(text.LineToUtf8(c.line), c.utf8) << c.line;
}

}  // namespace
}  // namespace velmora::testing
