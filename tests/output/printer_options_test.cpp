// The printer options: ranges, the top-margin rule, the English and Metric
// sets, the rich-text file name and line breaking of the composed source.

#include "output/printer_options.h"

#include <gtest/gtest.h>

#include "output/print_composer.h"

namespace velmora {
namespace {

// Each option must refuse one step past either end of its range and accept both ends. The low end
// is set last, so it is the value left stored.
TEST(PrinterOptionsTest, ValuesOutsideTheirRangesAreRefused) {
    const struct {
        int option;
        int low, high;
    } cases[] = {{kOptPageSize, 16, 255},
                 {kOptLineSize, 40, 255},
                 {kOptTopMargin, 0, 16},
                 {kOptLeftMargin, 0, 128}};
    for (const auto& c : cases) {
        PrinterOptionValues v;
        // Page size 255 and top margin 0 keep the margin-plus-16 rule from adjusting any value
        // tried: margin 16 fits under 255, and page size 16 fits above margin 0.
        v.value[kOptPageSize] = 255;
        v.value[kOptTopMargin] = 0;
        EXPECT_FALSE(SetPrinterOption(v, c.option, c.low - 1)) << c.option;
        EXPECT_FALSE(SetPrinterOption(v, c.option, c.high + 1)) << c.option;
        EXPECT_TRUE(SetPrinterOption(v, c.option, c.high)) << c.option;
        EXPECT_TRUE(SetPrinterOption(v, c.option, c.low)) << c.option;
        EXPECT_EQ(v.value[c.option], c.low) << c.option;
    }
}

// Page size is kept at no less than top margin + 16. A smaller page size is raised and a larger
// margin is pulled back, and each call still reports success.
TEST(PrinterOptionsTest, SixteenLinesStayBelowTheTopMargin) {
    PrinterOptionValues v;
    ASSERT_TRUE(SetPrinterOption(v, kOptPageSize, 20));
    EXPECT_EQ(v.value[kOptPageSize], 22);  // raised to the top margin 6 + 16
    ASSERT_TRUE(SetPrinterOption(v, kOptTopMargin, 4));
    ASSERT_TRUE(SetPrinterOption(v, kOptPageSize, 20));
    ASSERT_TRUE(SetPrinterOption(v, kOptTopMargin, 10));
    EXPECT_EQ(v.value[kOptTopMargin], 4);  // pulled back to 20 - 16
    EXPECT_EQ(v.value[kOptPageSize], 20);
    ASSERT_TRUE(SetPrinterOption(v, kOptPageSize, 16));
    EXPECT_EQ(v.value[kOptPageSize], 20);  // raised to 4 + 16
}

TEST(PrinterOptionsTest, TheEnglishAndMetricSets) {
    PrinterOptionValues v = EnglishPrinterSet();
    EXPECT_TRUE(IsEnglishSet(v));
    EXPECT_FALSE(IsMetricSet(v));
    SetPrinterOption(v, kOptLeftMargin, 7);
    EXPECT_FALSE(IsEnglishSet(v));
    v = MetricPrinterSet();
    EXPECT_TRUE(IsMetricSet(v));
    EXPECT_EQ(v.value[kOptPageSize], 70);
}

// Only the last name's extension becomes .RTF, and a dot in a folder name is not taken as an
// extension.
TEST(PrintComposerTest, RtfFileNames) {
    EXPECT_EQ(RtfFileName("psalms"), "psalms.RTF");
    EXPECT_EQ(RtfFileName("/tmp/out.txt"), "/tmp/out.RTF");
    EXPECT_EQ(RtfFileName("/tmp/dir.d/out"), "/tmp/dir.d/out.RTF");
}

TEST(PrintComposerTest, LongLinesBreakAfterTheBlankAt200Bytes) {
    EXPECT_EQ(BreakSourceLine("short line"), (std::vector<std::string>{"short line"}));
    // The line is 354 bytes, and index 199 holds its first blank. The first piece ends there at
    // 200 bytes, the remaining 154 need no break, and the joined pieces give the line back.
    std::string line = std::string(199, 'a') + " " + std::string(150, 'b') + " end";
    std::vector<std::string> pieces = BreakSourceLine(line);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], std::string(199, 'a') + " ");
    EXPECT_EQ(pieces[0] + pieces[1], line);
}

}  // namespace
}  // namespace velmora
