// TPrintRTF: tokens, the keyword table, the font table, word layout, line
// and page breaking, two columns and the page title.

#include "output/print_rtf.h"

#include <algorithm>
#include <cstdint>

#include "platform/text_encoding.h"

namespace velmora {

// The order is part of the matching: MatchPrintKeyword takes the first entry that is a prefix, so
// "\\fi", "\\fonttbl" and "\\fs" stand before "\\f", and "\\pard" before "\\par"; the Keyword enum
// must list the same entries in the same order.
const std::array<std::string_view, kPrintKeywordCount> kPrintKeywords = {
    "\\ansi", "\\b",   "\\colortbl;", "\\cf",  "\\fi", "\\fonttbl", "\\fs", "\\f",  "\\i",  "\\li",
    "\\pard", "\\par", "\\plain",     "\\rtf", "\\ul", "\\{",       "\\}",  "\\qc", "\\qr",
};

namespace {

// Each enumerator is the index of its keyword in kPrintKeywords, which is what MatchPrintKeyword
// returns and ControlWord switches on.
enum Keyword {
    kAnsi,
    kBold,
    kColourTable,
    kColour,
    kFirstIndent,
    kFontTable,
    kFontSize,
    kFont,
    kItalic,
    kLeftIndent,
    kParagraphDefaults,
    kParagraph,
    kPlain,
    kRtf,
    kUnderline,
    kOpenBrace,
    kCloseBrace,
    kCentre,
    kRight,
};

// Past this many tokens inside a font table, the rest of the table group is skipped.
constexpr int kMaxFontTableTokens = 256;
// "\\cf2" is drawn as underline; any other colour number, or a bare "\\cf", turns the underline
// off.
constexpr int kHighlightColour = 2;

// The number at the start of text (0 when there is none), kept within
// +-1000000 so that no conversion overflows.
int NumberOf(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    int64_t n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Capping at each step keeps n * 10 within range however many digits follow: "99999999"
        // gives 1000000, "-360" gives -360, "x" gives 0.
        n = std::min<int64_t>(n * 10 + (text[i] - '0'), 1000000);
    }
    return static_cast<int>(negative ? -n : n);
}

bool IsDelimiter(char c) {
    return c == ' ' || c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n';
}

}  // namespace

int MatchPrintKeyword(std::string_view controlWord, int& value) {
    for (int k = 0; k < kPrintKeywordCount; ++k) {
        // Prefix test: "\\li720" fails on "\\ansi" to "\\i" and matches "\\li" at index 9 with
        // value 720; "\\b0" matches "\\b" with value 0.
        if (controlWord.substr(0, kPrintKeywords[k].size()) != kPrintKeywords[k]) continue;
        std::string_view rest = controlWord.substr(kPrintKeywords[k].size());
        value = rest.empty() ? 1 : NumberOf(rest);
        return k;
    }
    // No keyword: value is 0 and -1 sends the word to ControlWord's default branch.
    value = 0;
    return -1;
}

std::string PrintPageTitle(const std::string& title) {
    std::string s = "\\li0\\fi0 \\ul1 \\qc " + title + "\\ul0 ";
    if (title.find("%n") == std::string::npos) s += "\\qr %n";
    return s + "\\par \\par ";
}

TPrintRTF::TPrintRTF(PrintSurface& surface, const PrintLayout& layout)
    : surface_(surface),
      resX_(std::max(1, surface.ResolutionX())),
      resY_(std::max(1, surface.ResolutionY())) {
    top_ = layout.topMargin * resY_ / 6;
    bottom_ = layout.pageSize * resY_ / 6;
    // A known page height caps the bottom so that text never runs past the device's page.
    if (surface.PageHeight() > 0) bottom_ = std::min(bottom_, surface.PageHeight());
    left_ = layout.leftMargin * resX_ / 10;
    width_ = std::max(1, layout.lineSize * resX_ / 10);
    gap_ = resX_ / 4;
    lineHeight_ = std::max(1, surface_.LineHeight(font_));
    y_ = top_;
}

void TPrintRTF::PrintSource(std::string_view source) {
    // Everything from the first zero byte on is dropped; without one, find gives npos and the
    // whole source stays.
    source = source.substr(0, source.find('\0'));
    size_t start = 0;
    // The "<=" also prints the text after the last break; empty pieces between "\r" and "\n" are
    // passed over by the end > start test.
    while (start <= source.size()) {
        size_t end = source.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = source.size();
        if (end > start) PrintLine(source.substr(start, end - start));
        start = end + 1;
    }
}

void TPrintRTF::PrintLine(std::string_view line) {
    std::string word;
    auto flushWord = [&] {
        if (!word.empty()) Token(word, true);
        word.clear();
    };
    // Once the device has failed, the rest of the line is not read.
    for (size_t i = 0; i < line.size() && !failed_; ++i) {
        const char c = line[i];
        if (c == '\r' || c == '\n') continue;
        if (c == '{' || c == '}' || c == ' ' || c == '\t') {
            flushWord();
            // A tab prints as a single blank.
            Token(c == '\t' ? std::string_view(" ") : line.substr(i, 1));
        } else if (size_t next = i; c == '\\' && ReadUnicodeEscape(line, next, nullptr)) {
            // A character by its code belongs to its word; the surface draws it.
            word.append(line.substr(i, next - i));
            i = next - 1;
        } else if (c == '\\') {
            flushWord();
            size_t end = i + 1;
            // "\\{", "\\}" and a doubled backslash are two-character symbols; any other control
            // word runs to the next blank, backslash, brace or line break.
            if (end < line.size() && (line[end] == '{' || line[end] == '}' || line[end] == '\\')) {
                ++end;
            } else {
                while (end < line.size() && !IsDelimiter(line[end])) ++end;
            }
            Token(line.substr(i, end - i));
            i = end - 1;
            // The one blank ending a control word is its delimiter and is not printed: "\\b bold"
            // yields "\\b" then "bold" with no blank between them.
            if (end < line.size() && line[end] == ' ') ++i;  // the control word's delimiter
        } else {
            word.push_back(c);
        }
    }
    flushWord();
    // Unless inside the title, a centred or right run ends with its source line and the next line
    // starts left-aligned.
    if (!inTitle_) {
        FlushAligned();
        align_ = Align::Left;
    }
}

void TPrintRTF::Token(std::string_view token, bool text) {
    if (token == "{") {
        ++depth_;
        return;
    }
    if (token == "}") {
        if (depth_ > 0) --depth_;
        // A closing brace that takes the depth below the depth a skipped or font table group
        // opened at ends that group: in "{\\fonttbl{\\f1 Arial;}}" the inner "}" leaves depth 1
        // and the outer one ends the table.
        if (mode_ != Mode::Text && depth_ < modeDepth_) mode_ = Mode::Text;
        return;
    }
    if (mode_ == Mode::SkipGroup) return;
    if (mode_ == Mode::FontTable) {
        FontTableToken(token);
        return;
    }
    // The text flag keeps a word that begins with a character escape from being read as a control
    // word.
    if (token[0] == '\\' && !text) {
        ControlWord(token);
    } else if (token == " ") {
        Blank();
    } else {
        Word(token);
    }
}

void TPrintRTF::FontTableToken(std::string_view token) {
    if (++tableTokens_ > kMaxFontTableTokens) {
        mode_ = Mode::SkipGroup;
        return;
    }
    if (token[0] == '\\') {
        // Only "\\f" followed by a digit starts an entry; every other control word in the table is
        // ignored.
        if (token.size() > 2 && token[1] == 'f' && token[2] >= '0' && token[2] <= '9') {
            tableEntry_ = NumberOf(token.substr(2));
            tableName_.clear();
        }
        return;
    }
    if (token == " ") return;
    const size_t semicolon = token.find(';');
    // The words of a name are rejoined with single blanks, and the semicolon ends the entry: "\\f1
    // Times New Roman;" stores "Times New Roman" as font 1, cut to kPrintFontNameCapacity bytes.
    if (!tableName_.empty()) tableName_ += ' ';
    tableName_ += token.substr(0, semicolon);
    if (semicolon == std::string_view::npos) return;
    // Entries numbered outside 1 to kPrintFontCount, such as "\\f0", are read and then dropped.
    if (tableEntry_ >= 1 && tableEntry_ <= kPrintFontCount) {
        fonts_[tableEntry_] = tableName_.substr(0, kPrintFontNameCapacity);
    }
    tableEntry_ = 0;
    tableName_.clear();
}

void TPrintRTF::ControlWord(std::string_view word) {
    int value = 0;
    switch (MatchPrintKeyword(word, value)) {
        // Accepted with no effect on the layout.
        case kAnsi:
        case kPlain:
        case kRtf:
            break;
        case kBold:
            font_.bold = value != 0;
            break;
        case kColourTable:
            // The colour table is skipped up to the brace that closes its group.
            mode_ = Mode::SkipGroup;
            modeDepth_ = depth_;
            break;
        case kColour:
            font_.underline = value == kHighlightColour;
            break;
        case kFirstIndent:
            // Twips to pixels, 1440 to the inch: "\\fi-360" at 600 pixels per inch gives -150; the
            // 64-bit product keeps a capped value times the resolution from overflowing.
            fi_ = static_cast<int>(int64_t{value} * resX_ / 1440);
            break;
        case kFontTable:
            mode_ = Mode::FontTable;
            modeDepth_ = depth_;
            tableTokens_ = 0;
            tableEntry_ = 0;
            tableName_.clear();
            break;
        case kFontSize:
            // Sizes are held to 2 to 1000 half points, and the line height is measured again so
            // that the next line advance uses it.
            font_.halfPoints = std::clamp(value, 2, 1000);
            lineHeight_ = std::max(1, surface_.LineHeight(font_));
            break;
        case kFont:
            SetFont(value);
            break;
        case kItalic:
            font_.italic = value != 0;
            break;
        case kLeftIndent:
            li_ = static_cast<int>(int64_t{value} * resX_ / 1440);
            break;
        case kParagraphDefaults:
            // "\\pard" resets only the indents; a pending alignment stays.
            li_ = fi_ = 0;
            break;
        case kParagraph:
            Paragraph();
            break;
        case kUnderline:
            font_.underline = value != 0;
            break;
        case kOpenBrace:
            Word("{");
            break;
        case kCloseBrace:
            Word("}");
            break;
        case kCentre:
        case kRight:
            // A pending centred or right run is drawn before the alignment changes, so each run is
            // aligned on its own.
            FlushAligned();
            align_ = word.substr(0, 3) == "\\qc" ? Align::Centre : Align::Right;
            break;
        default: {
            // An unknown control word is printed as text with its backslash shown as "*":
            // "\\sa120" prints "*sa120".
            std::string shown(word);
            shown[0] = '*';
            Word(shown);
            break;
        }
    }
}

void TPrintRTF::SetFont(int number) {
    // Only numbers 1 to kPrintFontCount that the font table named change the font; any other
    // number leaves the current font as it is.
    if (number < 1 || number > kPrintFontCount || fonts_[number].empty()) return;
    fontNumber_ = number;
    font_.name = fonts_[number];
    lineHeight_ = std::max(1, surface_.LineHeight(font_));
}

void TPrintRTF::Blank() {
    if (align_ != Align::Left) {
        // Inside a centred or right run a blank is stored as an empty piece; one before the run's
        // first word is dropped.
        if (aligned_.empty()) return;
        const int w = surface_.TextWidth(font_, " ");
        aligned_.push_back({font_, std::string(), w});
        alignedWidth_ += w;
        return;
    }
    // A blank at the start of a line is dropped, so wrapped lines do not begin indented.
    if (!lineUsed_) return;
    const int w = surface_.TextWidth(font_, " ");
    // An underlined blank joins the underlines of the words around it.
    if (font_.underline) surface_.DrawText(font_, Left() + x_, y_, " ");
    // A blank may push x_ past the room; the next word then wraps.
    x_ += w;
}

void TPrintRTF::Word(std::string_view word) {
    const int width = surface_.TextWidth(font_, word);
    if (align_ != Align::Left) {
        aligned_.push_back({font_, std::string(word), width});
        alignedWidth_ += width;
        return;
    }
    Place(word, width);
}

void TPrintRTF::Place(std::string_view word, int width) {
    // The first drawing of the document prints the first page's title before anything else.
    StartPage();
    if (lineUsed_ && x_ + width > Available()) NewLine();
    // A word longer than the whole line is cut where the line ends.
    while (width > Available() - x_ && word.size() > 1 && !failed_) {
        // fit shrinks until the prefix fits but never below one byte, so every pass draws
        // something and shortens the word.
        size_t fit = word.size() - 1;
        while (fit > 1 && surface_.TextWidth(font_, word.substr(0, fit)) > Available() - x_) {
            --fit;
        }
        surface_.DrawText(font_, Left() + x_, y_, word.substr(0, fit));
        lineUsed_ = true;
        NewLine();
        word = word.substr(fit);
        width = surface_.TextWidth(font_, word);
    }
    if (failed_) return;
    surface_.DrawText(font_, Left() + x_, y_, word);
    x_ += width;
    lineUsed_ = true;
}

void TPrintRTF::FlushAligned() {
    if (aligned_.empty()) return;
    std::vector<Piece> pieces;
    // The run is moved out and the alignment set to left first, so the Blank and Place calls below
    // place text directly rather than storing it again.
    pieces.swap(aligned_);
    const int total = alignedWidth_;
    alignedWidth_ = 0;
    const Align align = align_;
    align_ = Align::Left;
    const int room = Available();
    // A run wider than what is left of the line is not aligned but laid out as ordinary text with
    // its own fonts.
    if (total > room - x_) {
        // Too long to align: it runs on as ordinary text.
        for (const Piece& p : pieces) {
            const PrintFont saved = font_;
            font_ = p.font;
            if (p.text.empty()) {
                Blank();
            } else {
                Place(p.text, p.width);
            }
            font_ = saved;
        }
        align_ = align;
        return;
    }
    StartPage();
    // Offsets count from Left(): with room 3900 and a run 900 wide, centred starts at 1500 and
    // right at 3000, but never left of text already on the line.
    int x = align == Align::Centre ? (room - total) / 2 : room - total;
    x = std::max(x, x_);
    for (const Piece& p : pieces) {
        // Blanks are drawn only when underlined, to keep the underline unbroken.
        if (!p.text.empty() || p.font.underline) {
            surface_.DrawText(p.font, Left() + x, y_, p.text.empty() ? " " : p.text);
        }
        x += p.width;
    }
    x_ = x;
    lineUsed_ = true;
    // The alignment stays on for later text of the same source line.
    align_ = align;
}

void TPrintRTF::Paragraph() {
    FlushAligned();
    align_ = Align::Left;
    // StartPage before NewLine puts the first page's title in place before the line advances.
    StartPage();
    // Indents end with the paragraph, so "\\li" and "\\fi" take effect only when they follow the
    // "\\par".
    li_ = fi_ = 0;
    NewLine();
    firstLine_ = true;
}

void TPrintRTF::NewLine() {
    y_ += lineHeight_ * (double_ ? 2 : 1);
    x_ = 0;
    lineUsed_ = false;
    firstLine_ = false;
    // A page or column break comes when the next line would not fit above the bottom; the title
    // itself never breaks.
    if (!inTitle_ && y_ + lineHeight_ > bottom_) NewPage();
}

void TPrintRTF::NewPage() {
    if (inTitle_ || failed_) return;
    StartPage();
    x_ = 0;
    lineUsed_ = false;
    // With two columns, the end of the first column moves to the second column of the same page,
    // starting below the title.
    if (twoColumns_ && column_ == 0) {
        column_ = 1;
        y_ = columnTop_;
        return;
    }
    if (!surface_.NewPage()) {
        // A failed ejection stops the job: PrintLine and Place stop drawing once failed_ is set.
        failed_ = true;
        return;
    }
    ++page_;
    column_ = 0;
    y_ = top_;
    PrintTitle();
    // The text of the new page, in both columns, starts below its title.
    columnTop_ = y_;
}

void TPrintRTF::StartPage() {
    // Page 1 is never ejected; its title is printed once, before the first text.
    if (started_) return;
    started_ = true;
    y_ = top_;
    PrintTitle();
    columnTop_ = y_;
}

void TPrintRTF::PrintTitle() {
    if (title_.empty() || inTitle_) return;
    std::string text = title_;
    const std::string number = std::to_string(page_);
    // Every "%n" becomes the page number, the search going on after the inserted digits: "Page %n
    // of %n" on page 3 gives "Page 3 of 3".
    for (size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
        text.replace(at, 2, number);
        at += number.size();
    }
    // The title's own control words change this state; it is saved here and restored after, and a
    // pending aligned run of the body is set aside meanwhile.
    const PrintFont font = font_;
    const int lineHeight = lineHeight_, li = li_, fi = fi_, column = column_;
    const bool firstLine = firstLine_;
    const Align align = align_;
    std::vector<Piece> pending;
    pending.swap(aligned_);
    const int pendingWidth = alignedWidth_;
    alignedWidth_ = 0;
    align_ = Align::Left;
    column_ = 0;  // the title spans the page
    const bool two = twoColumns_;
    twoColumns_ = false;
    // inTitle_ keeps PrintLine from flushing and NewLine and NewPage from breaking the page while
    // the title is laid out, and PrintTitle from recursing.
    inTitle_ = true;
    PrintLine(text);
    FlushAligned();
    inTitle_ = false;
    twoColumns_ = two;
    column_ = column;
    font_ = font;
    lineHeight_ = lineHeight;
    li_ = li;
    fi_ = fi;
    firstLine_ = firstLine;
    align_ = align;
    aligned_.swap(pending);
    alignedWidth_ = pendingWidth;
    // The body starts at the left of the line below the title.
    x_ = 0;
    lineUsed_ = false;
}

void TPrintRTF::Finish() {
    FlushAligned();
    align_ = Align::Left;
}

int TPrintRTF::Left() const {
    int left = left_ + li_ + (firstLine_ ? fi_ : 0);
    // Each column is (width_ - gap_) / 2 wide: with width 3900 and gap 150 that is 1875, and the
    // second column starts 2025 right of the first.
    if (twoColumns_ && column_ == 1) left += (width_ - gap_) / 2 + gap_;
    return left;
}

int TPrintRTF::Available() const {
    const int line = twoColumns_ ? (width_ - gap_) / 2 : width_;
    // The room is never less than a tenth of an inch, so large indents leave a usable width.
    return std::max(resX_ / 10, line - li_ - (firstLine_ ? fi_ : 0));
}

}  // namespace velmora
