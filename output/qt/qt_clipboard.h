#pragma once
// The system clipboard through QClipboard. Plain text goes out as UTF-8
// "text/plain"; a rich-text document as "text/rtf" and "application/rtf"
// (its bytes beyond ASCII as \'hh escapes, which other readers take best),
// as "text/html" made from the same source by the
// program's rich-text reader, and as the document's plain text. Reading
// gives the plain text, or the text form of rich text another program put
// there without one.

#include "platform/clipboard.h"

namespace velmora {

class QtClipboard : public Clipboard {
  public:
    void Clear() override;
    std::string Text() override;
    void PutText(const std::string& text) override;
    void PutRichText(const std::string& source) override;
};

}  // namespace velmora
