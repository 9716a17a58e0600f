/*
 * Keeps a text window's rich-text source as one string, plus two tables giving each paragraph's
 * byte length and display length. Offsets are found by summing these tables, so ParaInsert and
 * ParaDelete shift the table entries and the string together. ClearBox must come first, laying
 * down the header and trailer; content paragraphs go between them. The caret is kept in display
 * characters and is mapped back to a paragraph through the display lengths.
 */
#include "display/text_box.h"

#include <algorithm>

#include "display/long_lines.h"
#include "platform/text_encoding.h"

namespace velmora {

namespace {

// Walks a piece of source by the display-length rule; visit(byteIndex,
// displayPosition) is called for every byte with the position before it.
template <typename Visit>
int WalkDisplay(std::string_view text, Visit visit) {
    // Depth starts at 1 so top-level text counts, and nothing inside braces counts: "{\i x}y" has
    // length 1, "\b1 God\b0 " length 3.
    int depth = 1;
    int length = 0;
    size_t i = 0;
    const size_t n = text.size();
    auto take = [&](size_t count, int counts) {
        for (size_t k = 0; k < count && i < n; ++k) visit(i++, length);
        // visit gets the position before this piece's count is added.
        if (depth <= 1) length += counts;
    };
    while (i < n) {
        const char c = text[i];
        // A NUL byte ends the walk; bytes after it are neither visited nor counted.
        if (c == 0) break;
        if (c == '{') {
            take(1, 0);
            ++depth;
        } else if (c == '}') {
            take(1, 0);
            --depth;
        } else if (c == '\\') {
            // An escaped brace or backslash is one character.
            if (i + 1 < n && (text[i + 1] == '{' || text[i + 1] == '}' || text[i + 1] == '\\')) {
                take(2, 1);
            } else if (size_t end = i; ReadUnicodeEscape(text, end, nullptr)) {
                take(end - i, 1);  // a character by its code
            } else if (text.substr(i, 4) == "\\par") {
                // \par counts 2 and also takes the byte after it, unless that byte starts another
                // control word.
                take(i + 4 < n && text[i + 4] != '\\' ? 5 : 4, 2);
            } else {
                // A control word: up to a blank (consumed) or a line end.
                size_t end = i + 1;
                while (end < n && text[end] != ' ' && text[end] != '\r' && text[end] != '\n' &&
                       text[end] != 0) {
                    ++end;
                }
                if (end < n && text[end] == ' ') ++end;
                take(end - i, 0);
            }
        } else if (c == '\r' || c == '\n') {
            take(1, 0);
        } else {
            // Every other byte counts 1, so a multi-byte UTF-8 character counts once per byte.
            take(1, 1);
        }
    }
    return length;
}

}  // namespace

int TextBox::DisplayLength(std::string_view text) {
    return WalkDisplay(text, [](size_t, int) {});
}

void TextBox::SetDebug(bool on) {
    debug_ = on;
    // Each stored display length is recomputed, so leaving the debug state restores the rule-based
    // lengths.
    for (int i = 0; i <= count_ && i < kTableSize; ++i) {
        displayLength_[i] =
            on ? sourceLength_[i]
               : DisplayLength(std::string_view(source_).substr(SourceOffset(i), sourceLength_[i]));
    }
}

void TextBox::ClearBox(std::string_view header, bool withTrailerLines) {
    source_.clear();
    // count_ is -1 first, so the header goes in as paragraph 0, where no lines are broken, and the
    // trailer goes in as paragraph 1.
    count_ = -1;
    sourceLength_.fill(0);
    displayLength_.fill(0);
    caret = 0;
    selectionLength = 0;
    ParaInsert(0, header);
    std::string trailer;
    if (withTrailerLines) {
        for (int i = 0; i < 30; ++i) trailer += "\\par ";
    }
    trailer += "}";
    ParaInsert(1, trailer);
}

std::string_view TextBox::Paragraph(int index) const {
    if (!Valid(index)) return {};
    return std::string_view(source_).substr(SourceOffset(index), sourceLength_[index]);
}

int TextBox::SourceOffset(int index) const {
    // Index 0 returns 0, which is also its true offset.
    if (index < 1 || index > count_) return 0;
    int sum = 0;
    for (int i = 0; i < index; ++i) sum += sourceLength_[i];
    return sum;
}

int TextBox::DisplayOffset(int index) const {
    // The trailer's index also returns 0 here.
    if (index < 1 || index > count_ - 1) return 0;
    int sum = 0;
    for (int i = 0; i < index; ++i) sum += displayLength_[i];
    return sum;
}

bool TextBox::ParaInsert(int index, std::string_view textIn) {
    if (count_ >= kMaxParagraphs) return false;
    // Any index past the end appends: with count_ 0, index 5 becomes 1.
    if (index > count_) index = count_ + 1;
    if (index < 0) index = 0;

    std::string text(textIn);
    // The break is added before the length is taken, so each stored length includes its "\r\n".
    text += kBreak;
    if (index > 0) BreakLongLines(text);
    const int length = static_cast<int>(text.size());
    // The whole document must stay within the source space, wherever the
    // paragraph goes.
    if (static_cast<int>(source_.size()) + length >= kSourceCapacity - 1) {
        messages_.Show(MessageKind::Warning, "MWPBox_ParaInsert",
                       "Note truncated, too large too load.");
        return false;
    }
    // Offset of the insertion point: the paragraphs before index.
    int at = 0;
    for (int i = 0; i < index && i <= count_; ++i) at += sourceLength_[i];
    // Entries from the end down to index move up one; the start is capped so that i + 1 stays
    // inside the tables.
    for (int i = std::min(count_, kTableSize - 2); i >= index; --i) {
        sourceLength_[i + 1] = sourceLength_[i];
        displayLength_[i + 1] = displayLength_[i];
    }
    ++count_;
    source_.insert(static_cast<size_t>(at), text);
    sourceLength_[index] = length;
    displayLength_[index] = debug_ ? length : DisplayLength(text);
    return true;
}

void TextBox::ParaDelete(int index) {
    // The header (0) and the trailer (count_) are never removed.
    if (index < 1 || index >= count_) return;
    const int at = SourceOffset(index);
    source_.erase(static_cast<size_t>(at), static_cast<size_t>(sourceLength_[index]));
    for (int i = index; i < count_; ++i) {
        sourceLength_[i] = sourceLength_[i + 1];
        displayLength_[i] = displayLength_[i + 1];
    }
    sourceLength_[count_] = displayLength_[count_] = 0;
    --count_;
}

int TextBox::CaretParagraph() const {
    // Example: display lengths 0, 12, 7, 60 and caret 15 leave 15, 3, -4, giving paragraph 2. A
    // caret of exactly 12 also goes to paragraph 2, and a caret past the end gives count_ - 1.
    int rest = caret;
    for (int i = 0; i <= count_; ++i) {
        rest -= displayLength_[i];
        if (rest < 0) return i;
    }
    return count_ - 1;
}

std::string TextBox::TextAroundCaret() const {
    const int para = CaretParagraph();
    if (!Valid(para)) return {};
    std::string_view text = Paragraph(para);
    int caretInPara = caret;
    for (int i = 0; i < para; ++i) caretInPara -= displayLength_[i];
    // Takes the bytes whose display position lies from 100 before to 100 after the caret, at most
    // 200 of them; control words carry the position before them, so nearby ones come along.
    const int from = caretInPara - 100, to = caretInPara + 100;
    std::string out;
    WalkDisplay(text, [&](size_t i, int pos) {
        if (pos >= from && pos < to && out.size() < 200) out += text[i];
    });
    std::string clean;
    for (size_t i = 0; i < out.size(); ++i) {
        // A CR LF pair is dropped whole; a lone CR or LF stays.
        if (out[i] == '\r' && i + 1 < out.size() && out[i + 1] == '\n') {
            ++i;
            continue;
        }
        clean += out[i];
    }
    return clean;
}

}  // namespace velmora
