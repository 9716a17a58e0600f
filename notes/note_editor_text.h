#pragma once
// What the note editor does with its text, apart from its window: the lines
// as they are saved, the markup check, counting and replacing a search text,
// and the Format and Shift Text rules. Lines are UTF-8 as the person typed
// them; the store's character set is chosen only when the lines are saved.
//
// Format: within each paragraph (lines between empty lines) the lines are
// joined and broken again at blanks so that no line is longer than 76
// characters; lines that begin a paragraph of their own in record text stay
// as they are (a "#" reference line, a "++++" or "----" rule, a line indented
// by more than ten blanks, a formatting switch "\-" or "\+"). Runs of blanks
// inside a line become one blank.
// Shift Text: the selected lines move right by two blanks, or left by up to
// two blanks.

#include <functional>
#include <string>
#include <vector>

namespace velmora {

constexpr int kFormattingErrorMessage = 995;
constexpr int kUnbalancedBracketsMessage = 996;
constexpr int kInvalidReferenceMessage = 947;
constexpr size_t kFormatWidth = 76;

struct EditorProblem {
    int message = 0;     // 995, 996 or 947
    std::string detail;  // " ( ... ) ", the line, or the reference
    int line = 0;        // from 0
};

// Every line trimmed at both ends; trailing lines that are empty dropped.
std::vector<std::string> LinesForSaving(const std::vector<std::string>& lines);

// The markup check: the pairs ( ), [ ], { } and < > balance over the whole
// text (each pair that does not is one problem), a backslash starts one of
// the record escapes (\^ \~ \@ \% \\ \_, and \- or \+ at the start of a
// line), and each reference after "#" can be read (readable tells).
std::vector<EditorProblem> CheckText(const std::vector<std::string>& lines,
                                     const std::function<bool(const std::string&)>& readable);

// Occurrences of text in the lines, without regard to case (ASCII letters).
int CountText(const std::vector<std::string>& lines, const std::string& text);
// Replaces every occurrence; returns how many were replaced.
int ReplaceAll(std::vector<std::string>& lines, const std::string& text,
               const std::string& replacement);

std::vector<std::string> FormatText(const std::vector<std::string>& lines);
// Lines first..last (from 0) shifted right (or left) by two blanks.
void ShiftLines(std::vector<std::string>& lines, int first, int last, bool right);

}  // namespace velmora
