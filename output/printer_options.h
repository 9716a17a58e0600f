#pragma once
// The printer options: page size (lines), line size (characters), top and
// left margin and the printer port, with their ranges, the English and
// Metric sets, and the rule that keeps sixteen lines below the top margin.

#include <string>

#include "output/print_rtf.h"

namespace velmora {

struct ProgramSettings;

enum PrinterOption : int { kOptPageSize, kOptLineSize, kOptTopMargin, kOptLeftMargin };
constexpr int kPrinterOptionCount = 4;

struct OptionRange {
    int low;
    int high;
};
constexpr OptionRange kPrinterOptionRanges[kPrinterOptionCount] = {
    {16, 255}, {40, 255}, {0, 16}, {0, 128}};
constexpr size_t kPrinterPortCapacity = 16;
constexpr int kLinesBelowTopMargin = 16;

struct PrinterOptionValues {
    int value[kPrinterOptionCount] = {59, 65, 6, 6};
    std::string port = "PRN";

    bool operator==(const PrinterOptionValues&) const = default;
};

PrinterOptionValues EnglishPrinterSet();
PrinterOptionValues MetricPrinterSet();
bool IsEnglishSet(const PrinterOptionValues& v);
bool IsMetricSet(const PrinterOptionValues& v);
bool InOptionRange(int option, int value);

// Sets one value (refused, returning false, outside its range) and keeps
// the page sixteen lines longer than the top margin: a top margin moved too
// far is pulled back, a page made too short is lengthened.
bool SetPrinterOption(PrinterOptionValues& v, int option, int value);

// The values of the settings (the English set where a setting is out of
// range) and back.
PrinterOptionValues PrinterOptionsOf(const ProgramSettings& settings);
void StorePrinterOptions(const PrinterOptionValues& v, ProgramSettings& settings);
PrintLayout PrintLayoutOf(const ProgramSettings& settings);

}  // namespace velmora
