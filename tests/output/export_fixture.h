#pragma once
// A small version for the copy tests: Genesis 1 (5 verses), Genesis 2 (4)
// and Exodus 1 (3), verses 1 to 12, each "<place> text and [more] words.",
// made current behind a formatting table; or verses of many words, which
// fill the clipboard's buffer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/ht_rep.h"
#include "engine/engine_interface.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"

namespace velmora::testing {

inline std::vector<std::string> ThreeChapterVerses() {
    std::vector<std::string> lines;
    const struct {
        const char* book;
        int chapter;
        int verses;
    } chapters[] = {{"Gen", 1, 5}, {"Gen", 2, 4}, {"Exod", 1, 3}};
    for (const auto& c : chapters) {
        for (int v = 1; v <= c.verses; ++v) {
            const std::string place =
                std::string(c.book) + " " + std::to_string(c.chapter) + ":" + std::to_string(v);
            lines.push_back(place + " " + place + " text and [more] words.");
        }
    }
    return lines;
}

// Twelve verses of Genesis 1 of `words` words each ("word1 word2 ...").
inline std::vector<std::string> LongVerses(int words) {
    std::vector<std::string> lines;
    for (int v = 1; v <= 12; ++v) {
        std::string line = "Gen 1:" + std::to_string(v);
        for (int w = 0; w < words; ++w) line += " abcd";
        lines.push_back(line);
    }
    return lines;
}

class ExportFixture : public ::testing::Test {
  protected:
    ExportFixture() {
        codes.LoadDisplayCodes(false);
        ops.SetCodeTranslation(codes);
    }
    void Open(const std::vector<std::string>& verses) {
        const std::string dir =
            BuildVersion(tp.platform, tmp.File("bible1"), SourceWithBooks(verses));
        ASSERT_FALSE(dir.empty());
        ASSERT_EQ(UseBuiltVersion(engine, dir), 0);
    }
    // The line of a verse in an output mode, without a label.
    std::string Line(int mode, int verse) {
        codes.SetOutputMode(mode);
        std::string line;
        EXPECT_EQ(ops.GetVerseText(verse, line, kLabelNone), kVerseTextOk);
        return line;
    }

    TempDir tmp;
    TestPlatform tp;
    Engine engine{tp.platform};
    EngineInterface ops{engine};
    HTRep codes{tp.platform, ops};
};

}  // namespace velmora::testing
