// The printer options' ranges and sets.

#include "output/printer_options.h"

#include <algorithm>

#include "config/settings_program.h"

namespace velmora {

// The same numbers as the PrinterOptionValues defaults: a 59-line page, 65-character lines and
// margins of 6.
PrinterOptionValues EnglishPrinterSet() {
    return PrinterOptionValues{{59, 65, 6, 6}, "PRN"};
}
PrinterOptionValues MetricPrinterSet() {
    // Differs from the English set only in the 70-line page.
    return PrinterOptionValues{{70, 65, 6, 6}, "PRN"};
}

namespace {

bool SameValues(const PrinterOptionValues& a, const PrinterOptionValues& b) {
    // Only the four numbers are compared; the port plays no part in whether a set is the English
    // or Metric one.
    return std::equal(a.value, a.value + kPrinterOptionCount, b.value);
}

}  // namespace

bool IsEnglishSet(const PrinterOptionValues& v) {
    return SameValues(v, EnglishPrinterSet());
}
bool IsMetricSet(const PrinterOptionValues& v) {
    return SameValues(v, MetricPrinterSet());
}

bool InOptionRange(int option, int value) {
    if (option < 0 || option >= kPrinterOptionCount) return false;
    return value >= kPrinterOptionRanges[option].low && value <= kPrinterOptionRanges[option].high;
}

bool SetPrinterOption(PrinterOptionValues& v, int option, int value) {
    if (!InOptionRange(option, value)) return false;
    v.value[option] = value;
    int& page = v.value[kOptPageSize];
    int& top = v.value[kOptTopMargin];
    // With a page of 20, a top margin of 10 is pulled back to 4; with a top margin of 6, a page of
    // 16 is lengthened to 22.
    if (top + kLinesBelowTopMargin > page) {
        if (option == kOptTopMargin) {
            top = page - kLinesBelowTopMargin;
        } else {
            page = top + kLinesBelowTopMargin;
        }
    }
    return true;
}

PrinterOptionValues PrinterOptionsOf(const ProgramSettings& settings) {
    const UserOptions& o = settings.options;
    PrinterOptionValues v = EnglishPrinterSet();
    const int values[kPrinterOptionCount] = {o.PrinterPageSize, o.PrinterLineSize,
                                             o.PrinterTopMargin, o.PrinterLeftMargin};
    bool all = true;
    // One out-of-range value, or a top margin too close to the page end, keeps the whole English
    // set rather than mixing values.
    for (int i = 0; i < kPrinterOptionCount; ++i) all = all && InOptionRange(i, values[i]);
    if (all && values[kOptTopMargin] + kLinesBelowTopMargin <= values[kOptPageSize]) {
        std::copy(values, values + kPrinterOptionCount, v.value);
    }
    // The port is taken whatever the numbers are, cut to kPrinterPortCapacity bytes.
    v.port = o.Printer.substr(0, kPrinterPortCapacity);
    return v;
}

void StorePrinterOptions(const PrinterOptionValues& v, ProgramSettings& settings) {
    UserOptions& o = settings.options;
    o.PrinterPageSize = v.value[kOptPageSize];
    o.PrinterLineSize = v.value[kOptLineSize];
    o.PrinterTopMargin = v.value[kOptTopMargin];
    o.PrinterLeftMargin = v.value[kOptLeftMargin];
    o.Printer = v.port.substr(0, kPrinterPortCapacity);
}

PrintLayout PrintLayoutOf(const ProgramSettings& settings) {
    // Going through PrinterOptionsOf, the layout always gets values that are in range and
    // consistent.
    const PrinterOptionValues v = PrinterOptionsOf(settings);
    return PrintLayout{v.value[kOptPageSize], v.value[kOptLineSize], v.value[kOptTopMargin],
                       v.value[kOptLeftMargin]};
}

}  // namespace velmora
