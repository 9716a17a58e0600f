#include "platform/clipboard_layer.h"

#include <algorithm>

namespace velmora {
namespace {

// Appends as much of piece as stays within the limit.
void AppendBounded(std::string& work, std::string_view piece) {
    if (work.size() >= kClipboardTextLimit) return;
    work.append(piece.substr(0, kClipboardTextLimit - work.size()));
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
