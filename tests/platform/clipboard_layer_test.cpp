// The bounded clipboard operations over a clipboard in memory.

#include <gtest/gtest.h>

#include "platform/clipboard_layer.h"
#include "tests/support/memory_clipboard.h"

namespace velmora {
namespace {

using testing::MemoryClipboard;

TEST(ClipboardLayer, EveryPlainPutEndsWithTwoBlanks) {
    struct Case {
        const char* held;      // plain text on the clipboard before
        const char* heldRich;  // or rich text (with held as its text form)
        bool append;
        const char* put;
        const char* result;
    } cases[] = {
        {"old", nullptr, false, "new", "new  "},
        {"old", nullptr, true, "new", "oldnew  "},
        {"", nullptr, true, "", "  "},
        // Appending to rich text appends to its text form.
        {"Rich words\n", "{\\rtf1 Rich \\b words\\b0\\par}", true, "new", "Rich words\nnew  "},
    };
    for (const Case& c : cases) {
        MemoryClipboard clipboard;
        if (c.heldRich) {
            clipboard.HoldRichText(c.heldRich, c.held);
        } else {
            clipboard.PutText(c.held);
        }
        ClipboardPutText(clipboard, c.put, c.append);
        EXPECT_EQ(clipboard.text(), c.result) << c.put << " " << c.append;
        EXPECT_EQ(clipboard.rich(), "");
        EXPECT_EQ(clipboard.clears, c.append ? 0 : 1);
    }
}

TEST(ClipboardLayer, PlainTextStaysWithinTheWorkBuffer) {
    MemoryClipboard clipboard;
    clipboard.PutText(std::string(20000, 'a'));
    ClipboardPutText(clipboard, std::string(20000, 'b'), true);
    ASSERT_EQ(clipboard.text().size(), kClipboardTextLimit);
    EXPECT_EQ(clipboard.text().back(), 'b');
    // The blanks still fit after text one short of the limit.
    ClipboardPutText(clipboard, std::string(kClipboardTextLimit - 2, 'c'), false);
    EXPECT_TRUE(clipboard.text().ends_with("c  "));
    EXPECT_EQ(ClipboardReadText(clipboard, 5), "ccccc");
}

TEST(ClipboardLayer, RichTextReplacesAndEmptyRichTextOnlyClears) {
    MemoryClipboard clipboard;
    clipboard.PutText("old");
    ClipboardPutRtf(clipboard, "{\\rtf1 x}");
    EXPECT_EQ(clipboard.rich(), "{\\rtf1 x}");
    ClipboardPutRtf(clipboard, "");
    EXPECT_EQ(clipboard.rich(), "");
    EXPECT_EQ(clipboard.text(), "");
    EXPECT_EQ(clipboard.clears, 2);
}

}  // namespace
}  // namespace velmora
