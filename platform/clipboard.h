#pragma once
// The system clipboard as the Qt-free code sees it: plain text as UTF-8, and
// rich-text documents in the program's 8-bit rich text (characters beyond it
// as "\uN?" escapes). The desktop program puts
// them on the real clipboard (output/qt/qt_clipboard.h); tests keep them in
// memory. The bounded operations the commands use are in clipboard_layer.h.

#include <string>

namespace velmora {

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // Empties the clipboard.
    virtual void Clear() = 0;
    // The clipboard's text: its plain text, or the text form of the rich
    // text it holds; empty when it holds neither.
    virtual std::string Text() = 0;
    // Replaces the clipboard's content by plain text.
    virtual void PutText(const std::string& text) = 0;
    // Replaces the clipboard's content by a rich-text document (with its
    // plain-text form beside it, for programs that take only text).
    virtual void PutRichText(const std::string& source) = 0;
};

}  // namespace velmora
