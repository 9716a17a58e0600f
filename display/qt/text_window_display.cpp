// How a text window shows its text box: the rich-text header from the
// display settings, the document handed to MWPBox (or to the MemoBox in the
// debug state), a paragraph put at the top, the caption, and the scroll bar
// moved by the window itself.

#include <QAbstractTextDocumentLayout>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>

#include "display/colour_index.h"
#include "display/font_characters.h"
#include "display/qt/mwp_box.h"
#include "display/qt/text_window.h"
#include "display/qt/text_window_kind.h"
#include "display/rtf_header.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

QColor ToColour(uint32_t rgb) {
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

}  // namespace

std::string TMdiChild::Header() {
    const ProgramSettings& s = services_.settings;
    RtfHeaderSettings h;
    h.bold = s.options.FontStyle & kFontBold;
    h.sizePoints = s.options.FontSize > 0 ? s.options.FontSize : 10;
    h.defaultFontName = s.DisplayFontName.empty() ? "DejaVu Sans" : s.DisplayFontName;
    h.bodyFontName = s.options.FontName.empty() ? h.defaultFontName : s.options.FontName;
    h.fixedFontName =
        s.options.FixedFontName.empty() ? "DejaVu Sans Mono" : s.options.FixedFontName;
    h.textColour = ColourIndexRgb(s.options.TextColour, &s.systemColours);
    h.highlightColour = ColourIndexRgb(s.options.HighlightColour, &s.systemColours);
    return BuildRtfHeader(services_.ops, services_.fonts, h);
}

void TMdiChild::ShowDocument() {
    ShowText(box_.source());
}

void TMdiChild::ShowText(const std::string& source) {
    const ProgramSettings& s = services_.settings;
    const QColor background = ToColour(ColourIndexRgb(s.options.BackgroundColour, &s.systemColours));
    const QColor text = ToColour(ColourIndexRgb(s.options.TextColour, &s.systemColours));
    bool rightToLeft = false;
    int charset = 0;
    if (UseVersion() == kUseOk) {
        // Records run left to right whatever the version.
        rightToLeft =
            (services_.ops.Capabilities() & kCapRightToLeft) && !kind_->traits().hebrewReadingOrder;
        charset = services_.ops.Header().charset();
    }
    if (state_.debug) {
        box_.SetDebug(true);
        QPalette p = memo_->palette();
        p.setColor(QPalette::Base, background);
        memo_->setPalette(p);
        memo_->setPlainText(ToQt(source));
        mwp_->hide();
        memo_->show();
    } else {
        QPalette p = mwp_->palette();
        p.setColor(QPalette::Base, background);
        p.setColor(QPalette::Text, text);
        mwp_->setPalette(p);
        RichTextOptions options;
        options.baseFont =
            ProgramFont(s.options.FontName.empty() ? s.DisplayFontName : s.options.FontName,
                        s.options.FontSize, s.options.FontStyle);
        options.textColour = text;
        options.rightToLeft = rightToLeft;
        options.hebrewInReadingOrder = kind_->traits().hebrewReadingOrder;
        mwp_->ShowSource(source, options);
        memo_->hide();
        mwp_->show();
    }
    // Without word wrap for right-to-left text and character set 3, or when
    // the window's own word wrap is off.
    const bool noWrap = charset == 3 || (rightToLeft && charset != 1) || !state_.wordWrap;
    QTextEdit::LineWrapMode mode = noWrap ? QTextEdit::NoWrap : QTextEdit::WidgetWidth;
    if (state_.debug) {
        memo_->setLineWrapMode(noWrap ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        memo_->setHorizontalScrollBarPolicy(noWrap ? Qt::ScrollBarAsNeeded
                                                   : Qt::ScrollBarAlwaysOff);
    } else {
        mwp_->setLineWrapMode(mode);
        mwp_->setHorizontalScrollBarPolicy(noWrap ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    }
    StartDisplayTimer(300);
}

int TMdiChild::TextScroll() const {
    return mwp_->verticalScrollBar()->value();
}

void TMdiChild::SetTextScroll(int position) {
    // The range is known once the text is laid out at the view's width.
    mwp_->document()->documentLayout()->documentSize();
    QScrollBar* bar = mwp_->verticalScrollBar();
    bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
}

void TMdiChild::ScrollToParagraph(int index) {
    topParagraph_ = index;
    box_.caret = box_.DisplayOffset(index);
    if (state_.debug) {
        QTextCursor c = memo_->textCursor();
        c.setPosition(std::min(box_.SourceOffset(index), memo_->document()->characterCount() - 1));
        memo_->setTextCursor(c);
        memo_->ensureCursorVisible();
        return;
    }
    mwp_->TopAt(box_.caret);
    if (!busy_) mwp_->setFocus();
}

void TMdiChild::SetCaptionText(const std::string& caption) {
    // References and book names are in the version's characters: shown
    // through its map, as its text is ("Génesis" in a DOS version).
    std::string shown = caption;
    if (UseVersion() == kUseOk && ShowsThroughMap0(services_.ops.Header().charset())) {
        shown = ToFontCharacters(caption, services_.ops.CharacterTables().map0);
    }
    caption_ = ToQt(shown);
    setWindowTitle(caption_);
}

void TMdiChild::MoveScroll(int newPosition) {
    newPosition = std::clamp(newPosition, scroll_->minimum(), scroll_->maximum());
    if (newPosition == scroll_->value()) return;
    scroll_->setValue(newPosition);  // the scroll handler moves the window
    host_.RefreshStatus();
}

void TMdiChild::SetScrollBarRange(int maximum) {
    updatingScroll_ = true;
    scroll_->setRange(0, maximum);
    scroll_->setPageStep(5);
    updatingScroll_ = false;
}

void TMdiChild::SetScrollPosition(int position) {
    updatingScroll_ = true;
    lastScroll_ = position;
    scroll_->setValue(position);
    updatingScroll_ = false;
}

}  // namespace velmora
