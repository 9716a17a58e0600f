#pragma once
// Help files of our own format (docs/help-format.md): pages of plain 8-bit
// text, each reached by one or more help-context numbers.

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace velmora {

struct HelpPage {
    std::vector<int> contexts;  // every context number that opens the page
    std::string title;
    std::vector<std::string> lines;  // the body, markup kept
};

// One piece of a body line: plain text or a link.
struct HelpSpan {
    std::string text;
    bool isLink = false;
    bool toManual = false;  // the link goes into the manual file
    int context = 0;
};

// The context numbers one help file may give its pages in all: the ranges
// of ".page" lines stop adding numbers beyond it.
constexpr size_t kMaxHelpContexts = 100000;

class HelpFile {
  public:
    // False when the file cannot be read; a file without pages is valid.
    bool Load(FileSystem& fs, const std::string& path);
    bool Parse(std::string_view bytes);

    // The page that holds the context; null when none does. Context 0 is the
    // first page when no page names it.
    const HelpPage* Find(int context) const;
    const std::vector<HelpPage>& pages() const { return pages_; }
    const std::string& path() const { return path_; }

  private:
    std::vector<HelpPage> pages_;
    std::string path_;
};

// Splits a body line at its links ("[[1019|text]]", "[[manual:0|text]]").
std::vector<HelpSpan> SplitHelpLine(std::string_view line);

// The help file and the manual of a language in the data directory: "Help."
// or "Man00." followed by the language code, else the English one.
std::string HelpFileFor(FileSystem& fs, const std::string& dataDir, const std::string& language);
std::string ManualFileFor(FileSystem& fs, const std::string& dataDir, const std::string& language);

}  // namespace velmora
