#pragma once
// The paragraphs of a text window: the rich-text source of what the window
// shows, one paragraph per verse (or line), between the document header
// (paragraph 0) and the trailer (the last paragraph). Whole verses can be put
// in and taken out at either end; positions in the control are mapped to
// paragraphs by the display length of each paragraph.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/message_box.h"

namespace velmora {

class TextBox {
  public:
    static constexpr int kSourceCapacity = 31999;  // bytes of source
    static constexpr int kMaxParagraphs = 1500;
    static constexpr int kTableSize = 1501;
    static constexpr std::string_view kBreak = "\r\n";

    explicit TextBox(MessageBox& messages) : messages_(messages) {}

    // Empties the box: the header as paragraph 0 and the trailer ("\par " 30
    // times and "}", or "}" alone without trailer lines) as paragraph 1.
    void ClearBox(std::string_view header, bool withTrailerLines);
    // Inserts a paragraph before paragraph index (clamped); false when the
    // box is full (silently at 1500 paragraphs, with a message when the
    // source space is exhausted).
    bool ParaInsert(int index, std::string_view text);
    // Removes a content paragraph (1 <= index < paragraphCount()).
    void ParaDelete(int index);
    // Sum of the source lengths before index (0 outside 1 .. count).
    int SourceOffset(int index) const;
    // Sum of the display lengths before index (0 outside 1 .. count - 1).
    int DisplayOffset(int index) const;
    // The paragraph that holds the caret.
    int CaretParagraph() const;
    // Up to 200 bytes of the caret paragraph around the caret, line breaks removed.
    std::string TextAroundCaret() const;

    // The highest paragraph index (header 0 ... trailer); -1 when empty.
    int paragraphCount() const { return count_; }
    int SourceLength(int index) const { return Valid(index) ? sourceLength_[index] : 0; }
    int DisplayLengthOf(int index) const { return Valid(index) ? displayLength_[index] : 0; }
    std::string_view Paragraph(int index) const;
    const std::string& source() const { return source_; }

    // Caret position and selection length in display characters.
    int caret = 0;
    int selectionLength = 0;

    // In the debug state the raw source is shown: display length = source length.
    void SetDebug(bool on);
    bool debug() const { return debug_; }

    // The display-length rule: the characters a piece of rich-text source
    // takes in the control.
    static int DisplayLength(std::string_view text);

  private:
    bool Valid(int index) const { return index >= 0 && index <= count_ && index < kTableSize; }

    MessageBox& messages_;
    std::string source_;
    int count_ = -1;
    std::array<int, kTableSize> sourceLength_{};
    std::array<int, kTableSize> displayLength_{};
    bool debug_ = false;
};

}  // namespace velmora
