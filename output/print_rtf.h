#pragma once
// TPrintRTF, the printer's own reader of the program's rich-text source: it
// takes the source line by line, knows a fixed table of 19 control words and
// lays the words out on a PrintSurface with its own line breaking, page
// breaking, two columns and a page title at the top of every page.
//
// Geometry: the page and line sizes and the margins count lines of six to
// the inch and characters of ten to the inch; two columns share the line
// with a quarter inch between them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "output/print_surface.h"

namespace velmora {

struct PrintLayout {
    int pageSize = 59;   // lines per page (6 to the inch), from the page top
    int lineSize = 65;   // characters per line (10 to the inch)
    int topMargin = 6;   // lines
    int leftMargin = 6;  // characters
};

// The control words in the order they are matched: the first keyword that
// is a prefix of a control word wins, the rest of the word is its value.
constexpr int kPrintKeywordCount = 19;
extern const std::array<std::string_view, kPrintKeywordCount> kPrintKeywords;
// The index of the keyword of a control word ("\fs24" -> 6), -1 for none;
// value gets the rest of the word as a number (1 when empty).
int MatchPrintKeyword(std::string_view controlWord, int& value);

// The page title line of a title: underlined and centred, the page number
// ("%n") on the right unless the title places it itself, then a blank line.
std::string PrintPageTitle(const std::string& title);

constexpr size_t kPrintFontNameCapacity = 32;
constexpr int kPrintFontCount = 9;

class TPrintRTF {
  public:
    TPrintRTF(PrintSurface& surface, const PrintLayout& layout);

    // Interprets one line of source.
    void PrintLine(std::string_view line);
    // Splits a source at carriage returns and line feeds (and its first zero
    // byte) and prints each line.
    void PrintSource(std::string_view source);
    // Ends the column or the page.
    void NewPage();
    void SetTwoColumns(bool on) { twoColumns_ = on; }
    void SetLineSpacing(bool doubleSpacing) { double_ = doubleSpacing; }
    // The title printed at the top of every page; "%n" stands for the page
    // number. Source text (PrintPageTitle makes the usual one).
    void SetTitle(const std::string& titleSource) { title_ = titleSource; }
    // Ends the document: text still waiting for its alignment is drawn.
    void Finish();

    int page() const { return page_; }
    int column() const { return column_; }
    int y() const { return y_; }
    int groupDepth() const { return depth_; }
    bool failed() const { return failed_; }
    const std::string& fontName(int n) const { return fonts_[n]; }
    const PrintFont& font() const { return font_; }
    int leftIndent() const { return li_; }
    int firstIndent() const { return fi_; }
    int lineHeight() const { return lineHeight_; }

  private:
    enum class Align { Left, Centre, Right };
    enum class Mode { Text, SkipGroup, FontTable };
    struct Piece {
        PrintFont font;
        std::string text;  // empty for a blank
        int width;
    };

    // text: a word of text, even where it begins with a character by its code.
    void Token(std::string_view token, bool text = false);
    void ControlWord(std::string_view word);
    void FontTableToken(std::string_view token);
    void Text(std::string_view text);
    void Blank();
    void Word(std::string_view word);
    void Place(std::string_view word, int width);
    void Paragraph();
    void NewLine();
    void FlushAligned();
    void SetFont(int number);
    void StartPage();
    void PrintTitle();
    int Available() const;
    int Left() const;

    PrintSurface& surface_;
    int resX_, resY_;
    int top_, bottom_, left_, width_, gap_;
    std::array<std::string, kPrintFontCount + 1> fonts_{};
    PrintFont font_;
    int fontNumber_ = 0;
    int depth_ = 0;
    Mode mode_ = Mode::Text;
    int modeDepth_ = 0;  // the group depth the skipped or read group opened at
    int tableTokens_ = 0;
    int tableEntry_ = 0;
    std::string tableName_;
    int x_ = 0, y_ = 0, lineHeight_ = 0;
    int li_ = 0, fi_ = 0;
    bool firstLine_ = true;
    bool lineUsed_ = false;  // something stands on the current line
    int page_ = 1;
    bool twoColumns_ = false;
    int column_ = 0;
    int columnTop_ = 0;  // where the text of a page starts, below its title
    bool double_ = false;
    std::string title_;
    bool inTitle_ = false;
    bool started_ = false;
    bool failed_ = false;
    Align align_ = Align::Left;
    std::vector<Piece> aligned_;
    int alignedWidth_ = 0;
};

}  // namespace velmora
