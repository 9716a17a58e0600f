/*
 * Turns a record's stored lines into rich-text control words one call at a time, keeping paragraph
 * state between calls. Line decides whether a line joins the open paragraph or starts one, and
 * with what indents; End closes the last paragraph once the record runs out.
 */
#include "notes/note_rich_text.h"

#include <cctype>

#include "notes/note_store.h"

namespace velmora {
namespace {

constexpr int kTwipsPerChar = 80;
constexpr size_t kLongLine = 127;
constexpr int kParagraphIndent = 10;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Length of an outline label at the start of body ("12)", "a.", ...), 0 when none.
size_t LabelLength(std::string_view body) {
    // Only the first word counts: "12)" gives 3 and "a." gives 2, while "ab." and a lone ")" give
    // 0.
    size_t end = body.find(' ');
    std::string_view word = body.substr(0, end);
    if (word.size() < 2) return 0;
    char last = word.back();
    if (last != ')' && last != '.') return 0;
    std::string_view stem = word.substr(0, word.size() - 1);
    if (stem.size() == 1 && IsLetter(stem[0])) return word.size();
    for (char c : stem) {
        if (!IsDigit(c)) return 0;
    }
    return word.size();
}

}  // namespace

void RichTextConverter::Reset() {
    width_ = 80;
    reflow_ = true;
    open_ = false;
    forceNew_ = false;
    afterMinus_ = false;
    paragraphs_ = 0;
    hang_ = 0;
    hangIndent_ = 0;
}

std::string RichTextConverter::Line(int lineNumber, std::string_view stored) {
    if (lineNumber <= 1) Reset();
    std::string s(stored);
    if (s == " ////") s.clear();
    size_t last = s.find_last_not_of(' ');
    // Measured before trimming, so trailing blanks count toward the 127-character limit.
    if (s.size() > kLongLine) reflow_ = false;
    s.resize(last == std::string::npos ? 0 : last + 1);
    if (s.empty()) {
        hang_ = 0;
        open_ = false;
        return "\\par ";
    }
    size_t minus = s.find("\\-");
    if (minus != std::string::npos && minus < 4) {
        std::string out = lineNumber > 1 ? "\\par " : "";
        out += "\\- \\fi0\\li0 ";
        reflow_ = false;
        afterMinus_ = true;
        open_ = false;
        hang_ = 0;
        return out;
    }
    size_t plus = s.find("\\+");
    if (plus != std::string::npos && plus < 4) {
        reflow_ = true;
        forceNew_ = true;
        hang_ = 0;
        return "\\+ \\fi0\\li0 ";
    }
    std::string text = s[0] == ' ' ? s.substr(1) : s;
    if (!reflow_) {
        std::string out = (afterMinus_ ? "\\-\\par " : "\\par ") + text;
        afterMinus_ = false;
        open_ = true;
        ++paragraphs_;
        return out;
    }
    afterMinus_ = false;
    size_t first = text.find_first_not_of(' ');
    int indent = static_cast<int>(first);
    std::string body = text.substr(first);
    size_t label = LabelLength(body);
    bool rule = body.compare(0, 4, "++++") == 0 || body.compare(0, 4, "----") == 0;
    // True once a paragraph has been closed or a second one started, so "{" opens a paragraph only
    // after the first.
    bool firstDone = paragraphs_ > 1 || (paragraphs_ == 1 && !open_);
    bool brace = body[0] == '{' && firstDone;
    bool start = !open_ || forceNew_ || rule || body[0] == '#' || label > 0 || brace ||
                 indent > kParagraphIndent;
    // A continuation joins the open paragraph after one blank, its indent dropped.
    if (!start) return " " + body;

    std::string out = open_ ? "\\par " : "";
    forceNew_ = false;
    open_ = true;
    ++paragraphs_;
    if (label > 0) {
        size_t after = body.find_first_not_of(' ', label);
        // The hang reaches the first non-blank after the label: "12)   text" indented 2 gives hang
        // 6 and "\li640\fi-480 "; with nothing after, it is the label plus one.
        int hang = static_cast<int>(after == std::string::npos ? label + 1 : after);
        hang_ = hang;
        hangIndent_ = indent;
        out += "\\li" + std::to_string((hang + indent) * kTwipsPerChar) + "\\fi-" +
               std::to_string(hang * kTwipsPerChar) + " ";
    } else if (hang_ > 0) {
        out += "\\li" + std::to_string((hang_ + hangIndent_) * kTwipsPerChar) + "\\fi0 ";
    } else if (indent > 0) {
        out += "\\li0 \\fi" + std::to_string(indent * kTwipsPerChar) + " ";
    } else {
        out += "\\li0 \\fi0 ";
    }
    return out + body;
}

std::string RichTextConverter::End() {
    if (!open_) return {};
    open_ = false;
    return "\\par ";
}

bool NoteToRichText(NoteStore& store, RichTextConverter& converter, int lineNumber,
                    std::string& line) {
    std::string stored;
    if (store.ReadRecordLine(lineNumber, stored, true)) {
        line = converter.Line(lineNumber, stored);
        return true;
    }
    // Once the record runs out, End gives "\par " once if a paragraph is open, then "" and false,
    // since it clears open_.
    line = converter.End();
    return !line.empty();
}

}  // namespace velmora
