/*
 * Reads a help text of ".page" headers and body lines into pages, each with context numbers and a
 * title, finds a page by context and splits a line into plain and [[link]] spans. One budget of
 * kMaxHelpContexts limits the context numbers a whole file may add across all its pages. Help and
 * manual files fall back to the "Eng" file.
 */
#include "display/help_file.h"

#include "platform/path_util.h"
#include "platform/string_util.h"

namespace velmora {
namespace {

// Blanks and tabs around a line's words, and the carriage return of a line
// that ended in CR LF.
std::string_view TrimLine(std::string_view s) {
    return TrimRight(TrimLeft(s, " \t"), " \t\r");
}

// Page and context numbers: at most nine digits.
bool ParseNumber(std::string_view s, int& value) {
    return ParseInteger(s, value, -99999999, 999999999);
}

// ".page 1016 1101-1120 Title": the numbers and ranges up to the first word
// that is neither; the rest is the title. `budget` is what the file may
// still add of context numbers: a number or range beyond it is left out.
HelpPage ParseHeader(std::string_view rest, size_t& budget) {
    HelpPage page;
    rest = TrimLine(rest);
    while (!rest.empty()) {
        size_t blank = rest.find(' ');
        std::string_view word = rest.substr(0, blank);
        size_t dash = word.find('-');
        int a = 0, b = 0;
        if (dash != std::string_view::npos && dash > 0 && ParseNumber(word.substr(0, dash), a) &&
            ParseNumber(word.substr(dash + 1), b) && a <= b && b - a <= 10000) {
            const size_t count = static_cast<size_t>(b - a) + 1;
            // A range that does not fit what is left of the budget is dropped whole: with 3 left,
            // "10-14" adds nothing.
            if (count <= budget) {
                for (int c = a; c <= b; ++c) page.contexts.push_back(c);
                budget -= count;
            }
        } else if (ParseNumber(word, a)) {
            if (budget > 0) {
                page.contexts.push_back(a);
                --budget;
            }
        } else {
            // The first word that is neither ends the numbers, so "1016 Help 5" has the title
            // "Help 5".
            break;
        }
        rest = blank == std::string_view::npos ? std::string_view() : TrimLine(rest.substr(blank));
    }
    page.title = std::string(rest);
    return page;
}

}  // namespace

bool HelpFile::Parse(std::string_view bytes) {
    pages_.clear();
    size_t budget = kMaxHelpContexts;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.starts_with(";")) continue;
        if (line.starts_with(".page ") || line == ".page") {
            // substr(5) keeps the blank after ".page", which TrimLine removes; a bare ".page"
            // gives no contexts and an empty title.
            pages_.push_back(ParseHeader(line.substr(5), budget));
            continue;
        }
        if (pages_.empty()) continue;  // text before the first page is ignored
        pages_.back().lines.emplace_back(line);
    }
    // Trailing blank lines of each page mean nothing.
    for (HelpPage& p : pages_) {
        while (!p.lines.empty() && TrimLine(p.lines.back()).empty()) p.lines.pop_back();
    }
    return true;
}

bool HelpFile::Load(FileSystem& fs, const std::string& path) {
    auto file = fs.Open(path, OpenMode::Read);
    if (!file) return false;
    std::string bytes;
    char buffer[8192];
    constexpr size_t kMaxHelpFile = 8 * 1024 * 1024;
    for (;;) {
        // Reads 8 KB at a time, failing on a read error or once more than 8 MiB is held; path_ is
        // set only after a whole read.
        int64_t n = file->Read(buffer, sizeof buffer);
        if (n < 0) return false;
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
        if (bytes.size() > kMaxHelpFile) return false;
    }
    path_ = path;
    return Parse(bytes);
}

const HelpPage* HelpFile::Find(int context) const {
    for (const HelpPage& p : pages_) {
        for (int c : p.contexts) {
            if (c == context) return &p;
        }
    }
    // Context 0 falls back to the first page when no page lists 0.
    if (context == 0 && !pages_.empty()) return &pages_.front();
    return nullptr;
}

std::vector<HelpSpan> SplitHelpLine(std::string_view line) {
    std::vector<HelpSpan> spans;
    while (!line.empty()) {
        size_t open = line.find("[[");
        // A "[[" with no later "]]" ends the splitting: the rest, brackets included, is one plain
        // span.
        size_t close = open == std::string_view::npos ? open : line.find("]]", open + 2);
        if (close == std::string_view::npos) {
            spans.push_back({std::string(line)});
            break;
        }
        if (open > 0) spans.push_back({std::string(line.substr(0, open))});
        std::string_view inner = line.substr(open + 2, close - open - 2);
        size_t bar = inner.find('|');
        std::string_view target = inner.substr(0, bar);
        // "[[1016|See this]]" shows "See this" and targets 1016; without "|" the target itself is
        // shown.
        std::string_view text = bar == std::string_view::npos ? target : inner.substr(bar + 1);
        HelpSpan link{std::string(text), true};
        if (target.starts_with("manual:")) {
            link.toManual = true;
            target.remove_prefix(7);
        }
        // A target that does not parse, after any "manual:" is removed, makes the span plain text
        // that keeps its shown text.
        if (!ParseNumber(target, link.context)) link.isLink = false;  // shown as plain text
        spans.push_back(link);
        line.remove_prefix(close + 2);
    }
    return spans;
}

namespace {
std::string LanguageFile(FileSystem& fs, const std::string& dataDir, const std::string& stem,
                         const std::string& language) {
    std::string own = JoinPath(dataDir, stem + language);
    // The language's file is used only for a non-empty code whose resolved path exists; otherwise
    // the "Eng" path is returned unchecked.
    if (!language.empty() && fs.Exists(fs.Resolve(own))) return fs.Resolve(own);
    return fs.Resolve(JoinPath(dataDir, stem + "Eng"));
}
}  // namespace

std::string HelpFileFor(FileSystem& fs, const std::string& dataDir, const std::string& language) {
    return LanguageFile(fs, dataDir, "Help.", language);
}

std::string ManualFileFor(FileSystem& fs, const std::string& dataDir, const std::string& language) {
    return LanguageFile(fs, dataDir, "Man00.", language);
}

}  // namespace velmora
