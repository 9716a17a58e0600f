/*
 * Checks PdfFileName on a table of chosen paths: ".pdf" is appended when the last name has no
 * extension, with a leading dot, a trailing dot or a dot in a directory not counting as one; other
 * extensions and empty paths stay as chosen.
 */
#include "output/pdf_file_name.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(PdfFileName, ANameWithoutAnExtensionGetsPdf) {
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"/home/ann/John 3", "/home/ann/John 3.pdf"},
        {"/home/ann/john.pdf", "/home/ann/john.pdf"},
        {"/home/ann/john.PDF", "/home/ann/john.PDF"},
        {"/home/ann/notes.txt", "/home/ann/notes.txt"},  // the person's own choice
        {"/home/ann/.hidden", "/home/ann/.hidden.pdf"},
        {"/home/ann/v1.2/psalms", "/home/ann/v1.2/psalms.pdf"},
        {"/home/ann/trailing.", "/home/ann/trailing..pdf"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PdfFileName(c.chosen), c.written) << c.chosen;
}

}  // namespace
}  // namespace velmora
