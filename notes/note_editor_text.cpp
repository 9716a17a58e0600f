/*
 * Works on the note editor's lines as plain vectors of strings, with no window. CountText and
 * ReplaceAll share FindFrom's case-blind search. FormatText joins each paragraph's lines and
 * breaks them again, using StandsAlone and SqueezeBlanks. CheckText scans the lines for brackets,
 * backslash escapes and "#" references, and LinesForSaving gives the lines that WriteFile
 * converts.
 */
#include "notes/note_editor_text.h"

#include <cctype>
#include <cstring>

#include "notes/record_format.h"
#include "platform/string_util.h"

namespace velmora {
namespace {

// Letters are compared through tolower on unsigned char, so a byte of a multibyte UTF-8 character
// never turns negative.
bool SameLetters(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
}

size_t FindFrom(const std::string& line, const std::string& text, size_t from) {
    // Empty text gives npos, so the loops in CountText and ReplaceAll end at once instead of
    // matching at the same index forever.
    if (text.empty() || line.size() < text.size()) return std::string::npos;
    for (size_t i = from; i + text.size() <= line.size(); ++i) {
        size_t k = 0;
        while (k < text.size() && SameLetters(line[i + k], text[k])) ++k;
        if (k == text.size()) return i;
    }
    return std::string::npos;
}

// A line that stands as a paragraph of its own in record text.
bool StandsAlone(const std::string& line) {
    if (line.empty()) return true;
    if (line[0] == '#') return true;
    if (line.rfind("++++", 0) == 0 || line.rfind("----", 0) == 0) return true;
    // Eleven or more leading blanks count. An all-blank line gives npos, which is also greater
    // than 10.
    if (line.find_first_not_of(' ') > 10) return true;
    return line.size() >= 2 && line[0] == '\\' && (line[1] == '-' || line[1] == '+');
}

std::string SqueezeBlanks(const std::string& line) {
    std::string out;
    for (char c : line) {
        // Only the first blank of each run is kept: "a   b" becomes "a b".
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    return out;
}

}  // namespace

std::vector<std::string> LinesForSaving(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const std::string& l : lines) out.emplace_back(Trim(l));
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
}

std::vector<EditorProblem> CheckText(const std::vector<std::string>& lines,
                                     const std::function<bool(const std::string&)>& readable) {
    std::vector<EditorProblem> problems;
    struct Pair {
        char open, close;
        const char* shown;
    };
    static constexpr Pair kPairs[] = {
        {'(', ')', " ( ... ) "}, {'[', ']', " [ ... ] "}, {'{', '}', " { ... } "},
        {'<', '>', " < ... > "}};
    for (const Pair& p : kPairs) {
        int depth = 0, firstBad = -1, lastOpen = -1;
        for (size_t n = 0; n < lines.size(); ++n) {
            for (char c : lines[n]) {
                if (c == p.open) {
                    if (depth == 0) lastOpen = static_cast<int>(n);
                    ++depth;
                } else if (c == p.close) {
                    if (depth == 0 && firstBad < 0) firstBad = static_cast<int>(n);
                    if (depth > 0) --depth;
                }
            }
        }
        // Each pair is checked on its own, so "( [ ) ]" passes.
        if (firstBad >= 0 || depth > 0) {
            problems.push_back({kUnbalancedBracketsMessage, p.shown, firstBad >= 0 ? firstBad : lastOpen});
        }
    }
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& l = lines[n];
        const size_t start = l.find_first_not_of(' ');
        for (size_t i = 0; i < l.size(); ++i) {
            if (l[i] != '\\') continue;
            const char next = i + 1 < l.size() ? l[i + 1] : '\0';
            const bool atStart = i == start && (next == '-' || next == '+');
            // A valid escape skips its second character, so "\\" is consumed whole. A backslash at
            // the end of a line has next '\0' and is reported. Only the first bad backslash of a
            // line is reported.
            if (next != '\0' && (std::strchr(kRecordEscapes, next) || atStart)) {
                ++i;
                continue;
            }
            problems.push_back({kFormattingErrorMessage, l, static_cast<int>(n)});
            break;
        }
        // Without a readable function, references are not checked.
        if (!l.empty() && l[0] == '#' && readable) {
            // "# Ps 51:1; Lu 15:29": each reference of the line.
            std::string rest = l.substr(1);
            size_t from = 0;
            while (from <= rest.size()) {
                size_t semi = rest.find(';', from);
                std::string one(Trim(rest.substr(from, semi == std::string::npos
                                                           ? std::string::npos
                                                           : semi - from)));
                // Empty pieces, as after a trailing ";", are skipped.
                if (!one.empty() && !readable(one)) {
                    problems.push_back({kInvalidReferenceMessage, one, static_cast<int>(n)});
                }
                if (semi == std::string::npos) break;
                from = semi + 1;
            }
        }
    }
    return problems;
}

int CountText(const std::vector<std::string>& lines, const std::string& text) {
    int count = 0;
    for (const std::string& l : lines) {
        for (size_t at = FindFrom(l, text, 0); at != std::string::npos;
             at = FindFrom(l, text, at + text.size())) {
            ++count;
        }
    }
    return count;
}

int ReplaceAll(std::vector<std::string>& lines, const std::string& text,
               const std::string& replacement) {
    int count = 0;
    for (std::string& l : lines) {
        for (size_t at = FindFrom(l, text, 0); at != std::string::npos;
             at = FindFrom(l, text, at + replacement.size())) {
            l.replace(at, text.size(), replacement);
            ++count;
        }
    }
    return count;
}

std::vector<std::string> FormatText(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    std::string paragraph;
    // Each break is at the last blank at or before index 76, so a line holds at most 76
    // characters. With no such blank, the break is at the first blank after that index. A run with
    // no blank at all stays whole, and the blank at each break is dropped.
    const auto flush = [&] {
        std::string rest = paragraph;
        paragraph.clear();
        while (!rest.empty()) {
            if (rest.size() <= kFormatWidth) {
                out.push_back(rest);
                break;
            }
            size_t cut = rest.rfind(' ', kFormatWidth);
            if (cut == std::string::npos || cut == 0) cut = rest.find(' ', kFormatWidth);
            if (cut == std::string::npos) {
                out.push_back(rest);
                break;
            }
            out.push_back(rest.substr(0, cut));
            rest = rest.substr(cut + 1);
        }
    };
    for (const std::string& raw : lines) {
        const std::string line(TrimRight(raw));
        // Empty lines stand alone, so they end the paragraph before them and are kept as they are.
        if (StandsAlone(line)) {
            flush();
            out.push_back(line);
            continue;
        }
        // Each line's words join the paragraph after a single blank.
        const std::string words = SqueezeBlanks(std::string(Trim(line)));
        paragraph += paragraph.empty() ? words : " " + words;
    }
    flush();
    return out;
}

void ShiftLines(std::vector<std::string>& lines, int first, int last, bool right) {
    // A negative first starts at 0, and a last past the end stops at the last line.
    for (int n = std::max(first, 0); n <= last && n < static_cast<int>(lines.size()); ++n) {
        std::string& l = lines[n];
        if (right) {
            // An empty line is not shifted right.
            if (!l.empty()) l.insert(0, "  ");
        } else {
            // At most two leading blanks are removed, and never text: a line with one leading
            // blank loses only that one.
            l.erase(0, std::min<size_t>(2, l.find_first_not_of(' ') == std::string::npos
                                               ? l.size()
                                               : l.find_first_not_of(' ')));
        }
    }
}

}  // namespace velmora
