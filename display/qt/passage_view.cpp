// The passage display of TMdiChild (kind 5): the two block slots, loading
// verses into the text box, handing the document to MWPBox, the scroll bar
// and the caption.

#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "config/settings_module_names.h"
#include "display/colour_index.h"
#include "display/font_characters.h"
#include "display/qt/mwp_box.h"
#include "display/rtf_header.h"
#include "display/text_window.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

// The low byte is red, the next green and the third blue; for example 0x00FF8000 gives red 0x00,
// green 0x80 and blue 0xFF.
QColor ToColour(uint32_t rgb) {
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

}  // namespace

// Slot 0 holds the earlier block whenever anything is loaded, because LoadBlock moves a lone
// second block into slot 0. Its first verse is therefore the first one shown, or 0 when nothing is
// loaded.
int TMdiChild::FirstLoaded() const {
    return slots_[0].empty() ? 0 : slots_[0].first;
}

// Sums the inclusive size of each non-empty slot; blocks 1–31 and 32–56 give 31 + 25 = 56. Callers
// treat FirstLoaded() + LoadedCount() - 1 as the last verse, which holds because a second block is
// only ever loaded right next to the first.
int TMdiChild::LoadedCount() const {
    int n = 0;
    for (const PassageBlock& b : slots_) {
        if (!b.empty()) n += b.last - b.first + 1;
    }
    return n;
}

bool TMdiChild::VerseLoaded(int verse) const {
    for (const PassageBlock& b : slots_) {
        if (!b.empty() && verse >= b.first && verse <= b.last) return true;
    }
    return false;
}

// Any empty or zero setting falls back: size 10 points, a body font equal to the display font, and
// that font itself falling back to "DejaVu Sans".
std::string TMdiChild::Header() {
    const ProgramSettings& s = services_.settings;
    RtfHeaderSettings h;
    h.bold = s.options.FontStyle & kFontBold;
    h.sizePoints = s.options.FontSize > 0 ? s.options.FontSize : 10;
    h.defaultFontName = s.DisplayFontName.empty() ? "DejaVu Sans" : s.DisplayFontName;
    h.bodyFontName = s.options.FontName.empty() ? h.defaultFontName : s.options.FontName;
    h.fixedFontName =
        s.options.FixedFontName.empty() ? "DejaVu Sans Mono" : s.options.FixedFontName;
    h.textColour = ColourIndexRgb(s.options.TextColour);
    h.highlightColour = ColourIndexRgb(s.options.HighlightColour);
    return BuildRtfHeader(services_.ops, services_.fonts, h);
}

// A block that adjoins what is loaded is added to it, dropping the block on the far side if both
// slots are full. Anything else clears the box and loads afresh.
void TMdiChild::ShowPassageAt(int verse) {
    if (UseVersion() != kUseOk) return;
    const VersionHeader& h = services_.ops.Header();
    std::string name = ModuleIdToName(services_.settings.modules, kBibleVersion, state_.versionId);
    if (services_.settings.modules.Count(kBibleVersion) == 0) name = h.ShortName();
    // The block mode is chosen only when nothing is loaded, so two loaded blocks are always cut
    // the same way.
    if (slots_[0].empty() && slots_[1].empty()) blockMode_ = BlockModeOf(h, name);
    const PassageBlock block = BlockOf(h, verse, blockMode_);
    if (block.empty()) return;
    const int s = block.first, e = block.last;

    // Verse paragraphs are numbered from 1 in slot order. With slot 0 holding 32–56 (25 verses)
    // and slot 1 holding 57–80, paragraph 26 is deleted 24 times, which leaves only slot 0's
    // verses.
    if (!slots_[0].empty() && slots_[0].first == e + 1) {
        // The new block comes just before the first: the second goes.
        if (!slots_[1].empty()) {
            const int keep = slots_[0].last - slots_[0].first + 1;
            for (int n = slots_[1].last - slots_[1].first + 1; n > 0; --n)
                box_.ParaDelete(keep + 1);
        }
        slots_[1] = slots_[0];
        slots_[0] = {};
        // Inserting at paragraph 1 puts the new verses above the kept ones, which now sit in slot
        // 1.
        LoadBlock(0, block, 1);
    } else if (!slots_[1].empty() && slots_[1].last == s - 1) {
        // The new block follows the second: the first goes from the top.
        for (int n = slots_[0].last - slots_[0].first + 1; n > 0; --n) box_.ParaDelete(1);
        slots_[0] = slots_[1];
        slots_[1] = {};
        LoadBlock(1, block, box_.paragraphCount());
    } else if (!slots_[0].empty() && slots_[0].last == s - 1 && slots_[1].empty()) {
        // The block follows a lone first block, so it is appended without dropping anything.
        LoadBlock(1, block, box_.paragraphCount());
    } else {
        // The mode is chosen again and the block is recomputed, because a fresh start may cut
        // blocks differently.
        blockMode_ = BlockModeOf(h, name);
        const PassageBlock fresh = BlockOf(h, verse, blockMode_);
        slots_ = {};
        box_.SetDebug(state_.debug);
        box_.ClearBox(Header(), true);
        LoadBlock(0, fresh, 1);
    }
    // This happens when LoadBlock stopped early, through a failed read or a failed insert.
    if (!VerseLoaded(verse)) {
        // Loading stopped before the verse: show what there is.
        if (slots_[0].empty()) {
            ShowDocument();
            SetCaption();
            return;
        }
        // For example, with verses 1–20 loaded a request for verse 25 shows verse 20.
        verse = std::clamp(verse, FirstLoaded(), FirstLoaded() + LoadedCount() - 1);
    }
    ShowDocument();
    ScrollToVerse(verse);
}

void TMdiChild::LoadBlock(int slot, PassageBlock block, int insertAt) {
    if (UseVersion() != kUseOk) return;
    services_.codes.SetOutputMode(kOutputWindow);
    const bool throughMap0 = ShowsThroughMap0(services_.ops.Header().charset());
    int last = -1;
    std::string line;
    for (int verse = block.first; verse <= block.last; ++verse) {
        int status = services_.ops.GetVerseText(verse, line, kLabelVerseNumber);
        // A failed read reports error 999. Any other bad status reports message 948 only when it
        // happens on the block's first verse, so a block that ends early quietly keeps what was
        // read.
        if (status == kVerseTextFailed) {
            services_.platform.messages.Show(MessageKind::Error, "Text Display",
                                             "The verse text could not be read (999).");
            break;
        }
        if (status != kVerseTextOk) {
            if (verse == block.first) services_.messages.ShowNumberedMessage(948, "");
            break;
        }
        if (throughMap0) line = ToFontCharacters(line, services_.ops.CharacterTables().map0);
        if (!box_.ParaInsert(insertAt, line)) break;
        ++insertAt;
        last = verse;
    }
    // The slot records only the verses actually inserted: a block of 1–31 that stops after 20
    // becomes {1, 20}, and one with none becomes empty.
    slots_[slot] = last < 0 ? PassageBlock{} : PassageBlock{block.first, last};
    // This keeps slot 0 non-empty whenever slot 1 is.
    if (slots_[0].empty() && !slots_[1].empty()) {
        slots_[0] = slots_[1];
        slots_[1] = {};
    }
    SetScrollRange();
}

// Positions 1 to LoadedCount() stand for the loaded verses, and 0 and LoadedCount() + 1 are one
// past either end. updatingScroll_ is held true while this code moves the bar.
void TMdiChild::SetScrollRange() {
    updatingScroll_ = true;
    scroll_->setRange(0, LoadedCount() + 1);
    scroll_->setPageStep(5);
    updatingScroll_ = false;
    // With verse 32 first loaded and the current verse 40, the position is 9. A current verse that
    // is not loaded puts the bar at 1.
    int position = std::clamp<int>(state_.noteNmbr - FirstLoaded() + 1, 0, LoadedCount() + 1);
    SetScrollPosition(VerseLoaded(state_.noteNmbr) ? position : 1);
}

void TMdiChild::SetScrollPosition(int position) {
    updatingScroll_ = true;
    lastScroll_ = position;
    scroll_->setValue(position);
    updatingScroll_ = false;
}

// In debug mode the plain memo shows the raw rich-text source; otherwise MWP renders it in the
// configured font and colours.
void TMdiChild::ShowDocument() {
    const ProgramSettings& s = services_.settings;
    const QColor background = ToColour(ColourIndexRgb(s.options.BackgroundColour));
    const QColor text = ToColour(ColourIndexRgb(s.options.TextColour));
    bool rightToLeft = false;
    int charset = 0;
    if (UseVersion() == kUseOk) {
        rightToLeft = services_.ops.Capabilities() & kCapRightToLeft;
        charset = services_.ops.Header().charset();
    }
    if (state_.debug) {
        box_.SetDebug(true);
        QPalette p = memo_->palette();
        p.setColor(QPalette::Base, background);
        memo_->setPalette(p);
        memo_->setPlainText(ToQt(box_.source()));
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
        mwp_->ShowSource(box_.source(), options);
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

// In debug mode the source offset is capped at characterCount() - 1 so the cursor position stays
// inside the memo's document.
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

// With verse 32 first loaded, verse 40 is paragraph 9 and scroll position 9. noteNmbr is set
// before SetCaption because the caption reads it.
void TMdiChild::ScrollToVerse(int verse) {
    if (!VerseLoaded(verse)) return;
    ScrollToParagraph(verse - FirstLoaded() + 1);
    state_.noteNmbr = static_cast<int16_t>(verse);
    SetCaption();
    SetScrollPosition(verse - FirstLoaded() + 1);
}

void TMdiChild::SetCaption() {
    if (state_.formId != kPassageWindow) return;
    if (UseVersion() != kUseOk) return;
    // Reference form 1 is used when BookNameMode is 1, and form 3 otherwise.
    const int form = services_.settings.window.BookNameMode == 1 ? 1 : 3;
    std::string ref = services_.ops.ReferenceOfVerse(state_.noteNmbr, form);
    std::string name = ModuleIdToName(services_.settings.modules, kBibleVersion, state_.versionId);
    if (services_.settings.modules.Count(kBibleVersion) == 0) {
        name = services_.ops.Header().ShortName();
    }
    std::string caption =
        PassageCaption(ref, name, state_.strongs, state_.footNotes, state_.variants);
    // The debug suffix shows the scroll value, the loaded count and each slot's size, for example
    // " [9/56 25 31]".
    if (state_.debug) {
        caption +=
            " [" + std::to_string(scroll_->value()) + "/" + std::to_string(LoadedCount()) + " " +
            std::to_string(slots_[0].empty() ? 0 : slots_[0].last - slots_[0].first + 1) + " " +
            std::to_string(slots_[1].empty() ? 0 : slots_[1].last - slots_[1].first + 1) + "]";
    }
    caption_ = ToQt(caption);
    setWindowTitle(caption_);
}

}  // namespace velmora
