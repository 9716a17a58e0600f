#include "display/qt/rich_text_reader.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <map>

#include "platform/legacy_fonts.h"
#include "platform/qt/qt_text.h"

namespace velmora {

// Empties all three tables, including the leading entries the members start with. A build must
// then run AddText/AddBreak in document order and end with Finish, whose closing entry
// displayLength relies on (size minus one).
void RichTextMap::Clear() {
    displayToDoc_.clear();
    docToDisplay_.clear();
    sources_.clear();
    doc_ = display_ = 0;
}

// A counted piece adds one display position pointing at its first document character. Every
// document character maps to the current display position. Example: doc_ 3, display_ 5, AddText(1,
// true) pushes 3 and 5, then doc_ becomes 4 and display_ 6. An uncounted piece (nested group)
// moves doc_ on but leaves display_, so its characters share one display position.
void RichTextMap::AddText(int docChars, bool counted) {
    if (counted) displayToDoc_.push_back(doc_);
    for (int i = 0; i < docChars; ++i) docToDisplay_.push_back(display_);
    doc_ += docChars;
    if (counted) ++display_;
}

// A paragraph end is one document character (the block separator) but two display positions, both
// pointing at it. Example: doc_ 10, display_ 12 pushes 10, 10 and 12, then doc_ is 11 and display_
// 14.
void RichTextMap::AddBreak(bool counted) {
    if (counted) {
        displayToDoc_.push_back(doc_);
        displayToDoc_.push_back(doc_);
    }
    docToDisplay_.push_back(display_);
    ++doc_;
    if (counted) display_ += 2;
}

void RichTextMap::ExtendLastSource(size_t end) {
    if (!sources_.empty()) sources_.back().end = std::max(sources_.back().end, end);
}

// The closing entry stands for the caret after the last character, so an end-of-text position maps
// too.
void RichTextMap::Finish() {
    displayToDoc_.push_back(doc_);
    docToDisplay_.push_back(display_);
}

// Out-of-range positions snap to the ends. With entries {0, 1, 2}, display 7 gives 2 and -3 gives
// 0. The table is empty only between Clear and the first entry.
int RichTextMap::DocPosition(int display) const {
    if (displayToDoc_.empty()) return 0;
    display = std::clamp(display, 0, static_cast<int>(displayToDoc_.size()) - 1);
    return displayToDoc_[display];
}

int RichTextMap::DisplayPosition(int doc) const {
    if (docToDisplay_.empty()) return 0;
    doc = std::clamp(doc, 0, static_cast<int>(docToDisplay_.size()) - 1);
    return docToDisplay_[doc];
}

namespace {

constexpr double kTwipsPerPixel = 15.0;  // 1440 twips per inch at 96 pixels per inch

// Character formatting carried by groups. font -1 (no \f) and halfPoints 0 (no \fs) make Format
// fall back to the base font. colour indexes the colour table, where 0 is the automatic colour.
struct CharState {
    int font = -1;
    int halfPoints = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = 0;
    bool operator==(const CharState&) const = default;
};

// Where plain bytes go: text, font-table names, colour-table entries, or nowhere.
enum class Dest { Text, FontTable, ColourTable, Skip };

struct Group {
    CharState chars;
    Dest dest = Dest::Text;
    int ucSkip = 1;
};

struct FontEntry {
    LegacyFont legacy = LegacyFont::None;
    QString family;
};

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Used once per Read: it reads src_ from the start and writes into doc_ and map_ together.
class Parser {
  public:
    Parser(std::string_view src, QTextDocument& doc, RichTextMap& map,
           const RichTextOptions& options)
        : src_(src), doc_(doc), map_(map), options_(options), cursor_(&doc) {}

    void Run();

  private:
    void Control();
    void Word(std::string_view word, bool hasParam, int param);
    void TextByte(unsigned char c);
    void TextChar(QChar c);
    void Paragraph();
    void Flush();
    // Hebrew words come letter-reversed (laid out for a screen without
    // bidirectional text); they are turned back into reading order here and
    // Qt lays them out right to left.
    void FlushHebrew();
    void FlushRun();
    QTextCharFormat Format(const CharState& s) const;
    QTextBlockFormat BlockFormat() const;
    bool Counted() const { return depth_ == 1; }

    std::string_view src_;
    QTextDocument& doc_;
    RichTextMap& map_;
    const RichTextOptions& options_;
    QTextCursor cursor_;

    size_t pos_ = 0;
    size_t start_ = 0;  // where the piece of source being read began
    // Brace depth. Only text at depth 1, directly inside the document group, takes display
    // positions, which matches the text box's counting rule.
    int depth_ = 0;
    Group g_;
    std::vector<Group> stack_;
    // Left and first-line indents in twips. They are not saved with groups; only \pard resets
    // them.
    int li_ = 0, fi_ = 0;
    int skipChars_ = 0;  // characters still to skip after \uN

    // Font number to legacy encoding and system family, filled in from the font table.
    std::map<int, FontEntry> fonts_;
    int fontNumber_ = 0;
    std::string fontName_;
    // In table order. An entry with no \red, \green or \blue is an invalid QColor, which Format
    // replaces by options_.textColour.
    std::vector<QColor> colours_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colourSet_ = false;

    // Text waiting for insertion, all of it in runState_'s format.
    QString run_;
    CharState runState_;
    // Letters of the Hebrew word being read, in source order, with their counted flags and source
    // spans, held until the word ends.
    QString hebrew_;
    std::vector<bool> hebrewCounted_;
    std::vector<SourceSpan> hebrewSources_;
};

// Size comes from half points: \fs24 gives 12 points. With no \fs, the base font's size is used;
// if that is not positive (a pixel-sized font), no size is set. Colour index 2 of a three-entry
// table takes colours_[2]; 0 or an index outside the table takes the text colour.
QTextCharFormat Parser::Format(const CharState& s) const {
    QTextCharFormat f;
    auto font = fonts_.find(s.font);
    if (font != fonts_.end()) {
        f.setFontFamilies(QStringList{font->second.family});
    } else {
        f.setFontFamilies(QStringList{options_.baseFont.family()});
    }
    double points = s.halfPoints > 0 ? s.halfPoints / 2.0 : options_.baseFont.pointSizeF();
    if (points > 0) f.setFontPointSize(points);
    f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.italic);
    f.setFontUnderline(s.underline);
    QColor colour = s.colour > 0 && s.colour < static_cast<int>(colours_.size())
                        ? colours_[s.colour]
                        : QColor();
    f.setForeground(colour.isValid() ? colour : options_.textColour);
    return f;
}

// Twips become pixels: \li720 is a 48-pixel margin, on the right side for right-to-left text. \fi
// may be negative, giving a hanging first line.
QTextBlockFormat Parser::BlockFormat() const {
    QTextBlockFormat b;
    double indent = li_ / kTwipsPerPixel;
    if (options_.rightToLeft) {
        b.setLayoutDirection(Qt::RightToLeft);
        b.setRightMargin(indent);
    } else {
        // A line that starts with a Hebrew word still runs left to right.
        b.setLayoutDirection(Qt::LeftToRight);
        b.setLeftMargin(indent);
    }
    b.setTextIndent(fi_ / kTwipsPerPixel);
    return b;
}

// A change of format first flushes the run, so the word gets its own format. Reversed words also
// enter their source spans reversed, so that sources stay in document order. Example: letters a,
// b, c read in that order are inserted as c, b, a, with c's span first.
void Parser::FlushHebrew() {
    if (hebrew_.isEmpty()) return;
    if (!(g_.chars == runState_)) {
        FlushRun();
        runState_ = g_.chars;
    }
    if (options_.hebrewInReadingOrder) {
        run_.append(hebrew_);
        for (const SourceSpan& span : hebrewSources_) map_.AddSource(span);
    } else {
        for (qsizetype i = hebrew_.size() - 1; i >= 0; --i) run_.append(hebrew_[i]);
        for (auto span = hebrewSources_.rbegin(); span != hebrewSources_.rend(); ++span) {
            map_.AddSource(*span);
        }
    }
    for (bool counted : hebrewCounted_) map_.AddText(1, counted);
    hebrew_.clear();
    hebrewCounted_.clear();
    hebrewSources_.clear();
}

void Parser::Flush() {
    // Hebrew goes first because FlushHebrew only appends to run_; the run's insertion then carries
    // the word too.
    FlushHebrew();
    FlushRun();
}

void Parser::FlushRun() {
    if (run_.isEmpty()) return;
    // The map entries were already made as each character arrived; only the document is written
    // here.
    cursor_.insertText(run_, Format(runState_));
    run_.clear();
}

void Parser::TextChar(QChar c) {
    if (skipChars_ > 0) {
        --skipChars_;
        if (g_.dest == Dest::Text) map_.ExtendLastSource(pos_);
        return;
    }
    if (g_.dest != Dest::Text) return;
    // A pending Hebrew word ends here and goes in before this character.
    FlushHebrew();
    if (!(g_.chars == runState_)) {
        Flush();
        runState_ = g_.chars;
    }
    run_.append(c);
    map_.AddText(1, Counted());
    // start_ is where the current token began and pos_ has moved past it, so an escape such as
    // \'e1 read at 40 gets the span [40, 44).
    map_.AddSource({start_, pos_});
}

void Parser::TextByte(unsigned char c) {
    // In the font table, name bytes collect until ';'. The trimmed name then picks the legacy
    // encoding and the system family.
    if (g_.dest == Dest::FontTable) {
        if (c == ';') {
            std::string name = fontName_;
            while (!name.empty() && name.front() == ' ') name.erase(name.begin());
            while (!name.empty() && name.back() == ' ') name.pop_back();
            fonts_[fontNumber_] = {LegacyFontByName(name), SystemFontFamily(name)};
            fontName_.clear();
        } else {
            fontName_.push_back(static_cast<char>(c));
        }
        return;
    }
    if (g_.dest == Dest::ColourTable) {
        // In the colour table only ';' matters: it commits the colour gathered by the
        // \red/\green/\blue words.
        if (c == ';') {
            colours_.push_back(colourSet_ ? QColor(red_, green_, blue_) : QColor());
            red_ = green_ = blue_ = 0;
            colourSet_ = false;
        }
        return;
    }
    if (g_.dest != Dest::Text) return;
    auto font = fonts_.find(g_.chars.font);
    LegacyFont legacy = font != fonts_.end() ? font->second.legacy : LegacyFont::None;
    char32_t cp = LegacyFontCodePoint(legacy, c);
    // Hebrew letters not being skipped are held back so a word can be reordered as a whole. A
    // space is not held: it goes through TextChar, which ends the word.
    if (legacy == LegacyFont::Hebrew && c != ' ' && skipChars_ == 0) {
        // One QChar is written per byte, so code points above 0xFFFF become U+FFFD.
        hebrew_.append(QChar(static_cast<char16_t>(cp <= 0xFFFF ? cp : 0xFFFD)));
        hebrewCounted_.push_back(Counted());
        hebrewSources_.push_back({start_, pos_});
        return;
    }
    TextChar(QChar(static_cast<char16_t>(cp <= 0xFFFF ? cp : 0xFFFD)));
}

void Parser::Paragraph() {
    if (g_.dest != Dest::Text) return;
    Flush();
    // The block just ended takes the indents in force at \par. The new block starts with the same
    // format, and later \li/\fi changes reach it at the next \par or at the end of Run.
    cursor_.setBlockFormat(BlockFormat());
    cursor_.insertBlock(BlockFormat());
    map_.AddBreak(Counted());
    map_.AddSource({start_, pos_});
}

void Parser::Word(std::string_view w, bool hasParam, int param) {
    // A bare switch means on: \b sets bold and \b0 clears it. Words that read param get 0 when no
    // digits follow.
    const int on = hasParam ? param : 1;
    if (w == "par") {
        Paragraph();
    } else if (w == "pard") {
        li_ = fi_ = 0;
    } else if (w == "plain") {
        g_.chars = CharState();
    } else if (w == "li") {
        li_ = param;
    } else if (w == "fi") {
        fi_ = param;
    } else if (w == "b") {
        g_.chars.bold = on != 0;
    } else if (w == "i") {
        g_.chars.italic = on != 0;
    } else if (w == "ul") {
        g_.chars.underline = on != 0;
    } else if (w == "ulnone") {
        g_.chars.underline = false;
    } else if (w == "cf") {
        g_.chars.colour = param;
    } else if (w == "fs") {
        // Half points, so at most 1638 points.
        g_.chars.halfPoints = std::clamp(param, 0, 3276);
    } else if (w == "f") {
        // Inside the font table \f starts a new entry; elsewhere it selects the font.
        if (g_.dest == Dest::FontTable) {
            fontNumber_ = param;
            fontName_.clear();
        } else {
            g_.chars.font = param;
        }
    } else if (w == "tab") {
        TextChar(QChar('\t'));
    } else if (w == "line") {
        TextChar(QChar::LineSeparator);
    } else if (w == "uc") {
        g_.ucSkip = std::clamp(param, 0, 8);
    } else if (w == "u") {
        int code = param < 0 ? param + 65536 : param;
        TextChar(QChar(static_cast<char16_t>(code & 0xFFFF)));
        skipChars_ = g_.ucSkip;
    } else if (w == "fonttbl") {
        g_.dest = Dest::FontTable;
        fontName_.clear();
    } else if (w == "colortbl") {
        g_.dest = Dest::ColourTable;
    } else if (w == "red" || w == "green" || w == "blue") {
        int v = std::clamp(param, 0, 255);
        (w == "red" ? red_ : w == "green" ? green_ : blue_) = v;
        colourSet_ = true;
    } else if (w == "stylesheet" || w == "info" || w == "pict" || w == "header" || w == "footer" ||
               w == "object") {
        g_.dest = Dest::Skip;
    }
    // Everything else (rtf, ansi, deff, fcharset, fprq, font families...) is skipped.
}

void Parser::Control() {
    // pos_ is on the backslash.
    FlushHebrew();
    // A control word or symbol also ends a Hebrew word, because of the FlushHebrew before this.
    ++pos_;
    if (pos_ >= src_.size()) return;
    char c = src_[pos_];
    if (IsLetter(c)) {
        size_t start = pos_;
        while (pos_ < src_.size() && IsLetter(src_[pos_])) ++pos_;
        std::string_view word = src_.substr(start, pos_ - start);
        bool negative = false, hasParam = false;
        long param = 0;
        // '-' counts only when a digit follows. Digits past 1000000 are still consumed but no
        // longer added, so the value cannot overflow. Example: "\fs24 x" gives word fs, param 24,
        // and pos_ on x, because the one delimiting space is consumed.
        if (pos_ < src_.size() && src_[pos_] == '-' && pos_ + 1 < src_.size() &&
            IsDigit(src_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < src_.size() && IsDigit(src_[pos_])) {
            hasParam = true;
            if (param < 1000000) param = param * 10 + (src_[pos_] - '0');
            ++pos_;
        }
        if (pos_ < src_.size() && src_[pos_] == ' ') ++pos_;
        Word(word, hasParam, static_cast<int>(negative ? -param : param));
        return;
    }
    ++pos_;
    switch (c) {
        case '{':
        case '}':
        case '\\':
            if (g_.dest == Dest::FontTable) {
                fontName_.push_back(c);
            } else {
                TextChar(QChar(c));
            }
            break;
        case '\'': {
            // \'hh needs two hex digits; otherwise the escape shows nothing and reading goes on
            // after the quote.
            if (pos_ + 1 < src_.size() && HexValue(src_[pos_]) >= 0 &&
                HexValue(src_[pos_ + 1]) >= 0) {
                int v = HexValue(src_[pos_]) * 16 + HexValue(src_[pos_ + 1]);
                pos_ += 2;
                TextByte(static_cast<unsigned char>(v));
            }
            break;
        }
        case '*':
            // The destination is stored in g_, so the rest of the group is skipped.
            g_.dest = Dest::Skip;
            break;
        case '~':
            TextChar(QChar(0x00A0));
            break;
        case '_':
            TextChar(QChar(0x2011));
            break;
        case '\r':
        case '\n':
            // A backslash before a raw line end is a paragraph break.
            Paragraph();
            break;
        default:
            break;  // \- and other symbols show nothing
    }
}

void Parser::Run() {
    // Document and map are both rebuilt from empty. The single edit block groups all the
    // insertions.
    doc_.clear();
    doc_.setDefaultFont(options_.baseFont);
    map_.Clear();
    cursor_ = QTextCursor(&doc_);
    cursor_.beginEditBlock();
    runState_ = g_.chars;
    while (pos_ < src_.size()) {
        char c = src_[pos_];
        // Each token's start is kept so that source spans cover whole escapes.
        start_ = pos_;
        if (c == '{' || c == '}') FlushHebrew();
        if (c == '{') {
            stack_.push_back(g_);
            ++depth_;
            ++pos_;
        } else if (c == '}') {
            // A font name not closed by ';' before '}' is still committed.
            if (g_.dest == Dest::FontTable && !fontName_.empty()) TextByte(';');
            // An unmatched '}' leaves the group state as it is.
            if (!stack_.empty()) {
                g_ = stack_.back();
                stack_.pop_back();
            }
            if (depth_ > 0) --depth_;
            ++pos_;
        } else if (c == '\\') {
            Control();
        } else if (c == '\r' || c == '\n' || c == 0) {
            ++pos_;
        } else {
            ++pos_;
            if (depth_ == 0) continue;  // nothing lives outside the document group
            TextByte(static_cast<unsigned char>(c));
        }
    }
    Flush();
    // The last paragraph gets the indents in force at the end.
    cursor_.setBlockFormat(BlockFormat());
    cursor_.endEditBlock();
    map_.Finish();
}

}  // namespace

bool RichTextReader::Read(std::string_view source, QTextDocument& doc, RichTextMap& map,
                          const RichTextOptions& options) {
    if (!source.starts_with("{\\rtf")) {
        doc.clear();
        doc.setDefaultFont(options.baseFont);
        doc.setPlainText(ToQt(source));
        map.Clear();
        // characterCount includes the final block separator, hence i + 1. Each character, line
        // ends included, takes one display position, and no source spans are added.
        for (int i = 0; i + 1 < doc.characterCount(); ++i) map.AddText(1, true);
        map.Finish();
        return false;
    }
    Parser parser(source, doc, map, options);
    parser.Run();
    return true;
}

}  // namespace velmora
