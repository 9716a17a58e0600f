#pragma once
// The clipboard operations of the copy commands: clearing, reading the text
// (bounded), putting plain text in place of or after what is there, and
// putting a rich-text document. Plain text (UTF-8) is bounded to the 32766
// bytes of the work buffer, never inside a character, and every put ends
// with two blanks.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/clipboard.h"

namespace velmora {

// The work buffer of ClipboardPutText: 32767 bytes with its terminator.
constexpr size_t kClipboardTextLimit = 32766;

void ClipboardClear(Clipboard& clipboard);

// At most max bytes of the clipboard's text (plain, or the text form of rich
// text); empty when it holds no text.
std::string ClipboardReadText(Clipboard& clipboard, size_t max);

// Append: starts from the clipboard's text; replace: clears the clipboard
// and starts from nothing. Adds text, then two blanks, each bounded to
// kClipboardTextLimit bytes, and puts the result as plain text.
void ClipboardPutText(Clipboard& clipboard, std::string_view text, bool append);

// Clears the clipboard and, unless text is empty, puts it as rich text.
void ClipboardPutRtf(Clipboard& clipboard, std::string_view text);

}  // namespace velmora
