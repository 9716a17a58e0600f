#pragma once
// What the print interpreter draws on: a page canvas of a given resolution
// that measures and draws words in a font state and ejects pages. The printer
// (output/qt/) puts it on a QPainter; tests record the calls.

#include <string>
#include <string_view>

namespace velmora {

// The character format a word is measured and drawn in. name is the font
// table's name of the current font (empty: the surface's default font);
// halfPoints the size in half points.
struct PrintFont {
    std::string name;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const PrintFont&) const = default;
};

class PrintSurface {
  public:
    virtual ~PrintSurface() = default;
    // Logical pixels per inch across and down.
    virtual int ResolutionX() const = 0;
    virtual int ResolutionY() const = 0;
    // The height of the page in device pixels (0: unknown, no limit).
    virtual int PageHeight() const = 0;
    // The width of text (bytes in the font's own character set, and
    // characters beyond it as rich-text escapes "\uN?") in pixels.
    virtual int TextWidth(const PrintFont& font, std::string_view text) = 0;
    // The height of one line of the font in pixels.
    virtual int LineHeight(const PrintFont& font) = 0;
    // Draws text with the top of its line at (x, y).
    virtual void DrawText(const PrintFont& font, int x, int y, std::string_view text) = 0;
    // Ejects the page; false when the device failed (the job then stops).
    virtual bool NewPage() = 0;
};

}  // namespace velmora
