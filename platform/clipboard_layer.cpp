/*
 * Bounded clipboard operations over the Clipboard interface. A plain-text put builds a work
 * string, starting from the clipboard's text when appending. It then adds the new text and two
 * blanks through AppendBounded and puts the result.
 */
#include "platform/clipboard_layer.h"

#include <algorithm>

namespace velmora {
namespace {

// Appends as much of piece as stays within the limit, whole characters only.
void AppendBounded(std::string& work, std::string_view piece) {
    if (work.size() >= kClipboardTextLimit) return;
    size_t take = std::min(piece.size(), kClipboardTextLimit - work.size());
    // Steps the cut back over UTF-8 continuation bytes (10xxxxxx), so it falls before a
    // character's lead byte; taking the whole piece needs no check.
    while (take > 0 && take < piece.size() &&
           (static_cast<unsigned char>(piece[take]) & 0xC0) == 0x80) {
        --take;
    }
    work.append(piece.substr(0, take));
}

}  // namespace

void ClipboardClear(Clipboard& clipboard) {
    clipboard.Clear();
}

std::string ClipboardReadText(Clipboard& clipboard, size_t max) {
    std::string text = clipboard.Text();
    if (text.size() > max) text.resize(max);
    return text;
}

void ClipboardPutText(Clipboard& clipboard, std::string_view text, bool append) {
    std::string work;
    if (append) {
        work = ClipboardReadText(clipboard, kClipboardTextLimit);
    } else {
        clipboard.Clear();
    }
    AppendBounded(work, text);
    AppendBounded(work, "  ");
    clipboard.PutText(work);
}

void ClipboardPutRtf(Clipboard& clipboard, std::string_view text) {
    clipboard.Clear();
    if (!text.empty()) clipboard.PutRichText(std::string(text));
}

}  // namespace velmora
