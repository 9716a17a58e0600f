// libFuzzer entry point for the help file reader: the input is a help file.
// Every page's context numbers stay within the file's bound, every context
// number finds a page, and every body line splits into spans.
// Run with scripts/fuzz help_file_fuzz [SECONDS].

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "display/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmora::HelpFile help;
    help.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    size_t total = 0;
    for (const velmora::HelpPage& page : help.pages()) {
        total += page.contexts.size();
        for (int c : page.contexts) {
            if (help.Find(c) == nullptr) std::abort();
        }
        for (const std::string& line : page.lines) velmora::SplitHelpLine(line);
    }
    if (total > velmora::kMaxHelpContexts) std::abort();
    help.Find(0);
    return 0;
}
