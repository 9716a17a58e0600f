// A record window from a record to the screen: the record's lines through
// the rich-text conversion, each translated to the display character set and
// through the topic output form of the formatting table, under the window's
// rich-text header, and the caption of key and module.

#include "display/qt/record_kind.h"

#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "display/qt/mwp_box.h"
#include "display/qt/text_window_host.h"
#include "display/record_follow.h"
#include "engine/charset_maps.h"
#include "engine/verse_reference.h"
#include "notes/record_charset.h"
#include "notes/record_view.h"
#include "notes/store_keys.h"
#include "platform/qt/qt_text.h"
#include "search/reference_list_reader.h"

namespace velmora {
namespace {

// Record windows treat their item as a verse, follow synchronisation and read Hebrew in its own
// order.
constexpr WindowKindTraits kRecordTraits{.formId = kRecordWindow,
                                         .itemIsVerse = true,
                                         .followsSync = true,
                                         .homeKeyHelp = true,
                                         .popupSeparator = false,
                                         .textScrolls = true,
                                         .hebrewReadingOrder = true};

// Steps a topics window may take over missing records to the next one.
constexpr int kTopicTries = 100;
// The capacity passed to TranslateCodes for each line.
constexpr int kTranslateCapacity = 32001;
// One wheel step scrolls three text lines.
constexpr int kWheelLines = 3;

// The lines of a block as the engine reads them (blanks for line breaks).
std::string PieceText(const QString& text) {
    // Qt marks block and line breaks with U+2029 and U+2028, which selectedText also uses, so they
    // become blanks before the text reaches the engine.
    QString t = text;
    t.replace(QChar::ParagraphSeparator, QLatin1Char(' '));
    t.replace(QChar::LineSeparator, QLatin1Char(' '));
    return FromQt(t);
}

}  // namespace

RecordKind::RecordKind(TMdiChild& window) : TextWindowKind(window, kRecordTraits) {}

RecordKind* RecordOf(TMdiChild* window) {
    return window ? dynamic_cast<RecordKind*>(&window->behaviour()) : nullptr;
}

// The character set depends on the store kind, the module and the TranslateNotes setting.
RecordCharset RecordKind::Charset() const {
    return StoreCharset(services_.notes, storeKind(), module(),
                        services_.settings.window.TranslateNotes);
}

bool RecordKind::Translated() const {
    return Charset() == RecordCharset::Dos;
}

// Empty when the module slot does not exist.
std::string RecordKind::ShortName() const {
    const StoreSlot* slot = services_.notes.Module(storeKind(), module());
    return slot ? slot->shortName : std::string();
}

void RecordKind::Refresh(int item) {
    Show(item);
}

// Only notes get a verse reference, and only when a Bible version can be used.
void RecordKind::Show(int key) {
    const bool haveVersion = UseVersion() == kUseOk;
    std::string reference;
    if (storeKind() == kStoreNotes && haveVersion) {
        reference = services_.ops.ReferenceOfVerse(key, kNameFull);
    }
    // Lexicon entries and topics keep their lines (the topic form of the
    // formatting table ends each); the prose of notes flows into paragraphs.
    const bool formatting = storeKind() == kStoreNotes;
    RecordText record =
        ShowRecord(services_.notes, storeKind(), module(), key, formatting, reference);
    // The key is taken from the record returned, not from the one asked for.
    state_.noteNmbr = static_cast<int16_t>(record.key);

    // The record's lines end with the closing brace alone: the text scrolls
    // by itself, so no empty lines are needed under it.
    services_.codes.SetOutputMode(kOutputTopic);
    // Lines are translated under the topic output form. The window form is restored afterwards, so
    // later output uses the window form again.
    std::string source = Header();
    const RecordCharset charset = Charset();
    const bool translated = charset == RecordCharset::Dos;
    recordLines_.clear();
    for (std::string& line : record.lines) {
        // recordLines_ keeps each line after the character-set step but before code translation.
        line = RecordToDisplay(line, charset);
        recordLines_.push_back(line);
        services_.codes.TranslateCodes(line, kTranslateCapacity);
        source += line;
        source += "\r\n";
    }
    // The brace closes the document opened by the header.
    source += "}";
    services_.codes.SetOutputMode(kOutputWindow);
    lines_ = static_cast<int>(record.lines.size());
    ShowText(source);
    window_.mwpBox()->verticalScrollBar()->setValue(0);
    // A topic's name comes from its record, in the record's characters.
    const bool named = storeKind() == kStoreTopics && translated;
    SetCaptionText(named ? DosToWindows(record.caption) : record.caption);
    host().RefreshStatus();
}

// Only notes follow the verse, and they reload only when the verse changes. Every kind reports the
// verse as handled.
bool RecordKind::FollowVerse(int verse) {
    if (storeKind() != kStoreNotes) return true;
    if (verse != key()) Show(verse);
    return true;
}

void RecordKind::ShowEntry(int module, int key) {
    state_.notePtr = module;
    Show(key);
    window_.PreparePopup();
}

// Modules cycle modulo the count: with 3 modules, module 2 goes to 0. With one module or none,
// nothing happens.
bool RecordKind::RotateModule() {
    const int count = services_.ops.RecordStores().Count(storeKind());
    if (count > 1) ShowEntry((module() + 1) % count, key());
    return true;
}

// Topics may skip up to 100 missing records. A negative result means none was found, and nothing
// changes.
void RecordKind::Step(int direction) {
    const int tries = storeKind() == kStoreTopics ? kTopicTries : 1;
    const int next = StepKey(services_.notes, storeKind(), module(), key(), direction, tries);
    if (next < 0) return;
    Show(next);
}

// Only a move from a topic to a topic is pushed. On a full stack, the rotate drops entry 0 and the
// new entry takes the last place.
void RecordKind::MoveTo(int kind, int module, int key) {
    if (kind == kStoreTopics && storeKind() == kStoreTopics) {
        auto& stack = state_.topicStack;
        int depth = std::clamp(state_.noteStack, 0, kTopicStackDepth);
        if (depth == kTopicStackDepth) {
            std::rotate(stack.begin(), stack.begin() + 1, stack.end());  // the oldest goes
            --depth;
        }
        // The line at the top comes back with the topic.
        const int line = window_.TextScroll() / LineHeight();
        stack[static_cast<size_t>(depth)] = {state_.noteLang, state_.noteType, state_.notePtr,
                                             state_.noteNmbr,
                                             static_cast<uint16_t>(std::clamp(line, 0, 65535))};
        state_.noteStack = depth + 1;
    }
    state_.noteType = kind;
    state_.notePtr = module;
    Show(key);
    window_.PreparePopup();
}

// Pops the newest entry, restores its language, kind and module, shows its record and scrolls back
// to its saved line. Returns false when the stack is empty.
bool RecordKind::Back() {
    const int depth = std::clamp(state_.noteStack, 0, kTopicStackDepth);
    if (depth == 0) return false;
    const TopicStackEntry& e = state_.topicStack[static_cast<size_t>(depth - 1)];
    state_.noteStack = depth - 1;
    state_.noteLang = e.lang;
    state_.noteType = e.type;
    state_.notePtr = e.module;
    Show(e.number);
    window_.SetTextScroll(e.line * LineHeight());
    window_.PreparePopup();
    return true;
}

// FollowReference asks for pieces as it needs them. Piece 0 is the selection, else the line from
// its first '#', else the word at the caret. Piece n is the nth block after the caret's, or empty
// past the end.
bool RecordKind::Follow() {
    MwpBox* box = window_.mwpBox();
    const QTextCursor caret = box->textCursor();
    const QTextBlock block = caret.block();
    const std::string line = PieceText(block.text());
    auto piece = [&](int n) -> std::string {
        if (n == 0) {
            if (caret.hasSelection()) return PieceText(caret.selectedText());
            const size_t hash = line.find('#');
            if (hash != std::string::npos) return line.substr(hash);
            return WordAt(line, static_cast<size_t>(caret.positionInBlock()));
        }
        QTextBlock b = block;
        for (int i = 0; i < n && b.isValid(); ++i) b = b.next();
        return b.isValid() ? PieceText(b.text()) : std::string();
    };
    FollowOutcome outcome =
        FollowReference(services_.ops, piece, storeKind(), key(), ShortName(), Translated());
    // When nothing else matches in a topic, a topic named on the line is opened instead.
    if (outcome.result == FollowResult::Nothing && storeKind() == kStoreTopics) {
        // A topic named on the line: the topic index's "12 ABIJAH", "See ABIJAH".
        const int topic = TopicOfLine(services_.notes, module(), line);
        if (topic >= 0) {
            outcome.result = FollowResult::Open;
            outcome.kind = kStoreTopics;
            outcome.key = topic;
        }
    }
    // A failure shows message 947 with the error but still counts as handled.
    if (outcome.result == FollowResult::Failed) {
        services_.messages.ShowNumberedMessage(947, outcome.error);
        return true;
    }
    if (outcome.result == FollowResult::Nothing) return false;
    Open(outcome);
    return true;
}

// A target of the current kind keeps the current module, and any other starts at module 0. A
// topic-to-topic move, or the VlrStyle arrangement, reuses this window; otherwise a new note
// window opens.
void RecordKind::Open(const FollowOutcome& o) {
    const MainWindowSettings& w = services_.settings.window;
    const DisplayFlags flags{w.DefaultStrongs, w.DefaultFootNotes, w.DefaultVariants};
    const int version = services_.settings.modules.Range(kBibleVersion).current;
    switch (o.kind) {
        case kStoreGreek:
        case kStoreHebrew:
        case kStoreTopics:
        case kStoreNotes: {
            const int target = o.kind == storeKind() ? module() : 0;
            if ((o.kind == kStoreTopics && storeKind() == kStoreTopics) ||
                w.WindowArrangement == kArrangeVlrStyle) {
                MoveTo(o.kind, target, o.key);
            } else {
                host().OpenNoteWindow(o.kind, target, o.key);
            }
            break;
        }
        case kEntrySingleVerse:
            host().OpenPassageWindow(version, o.key, flags);
            break;
        case kEntryVerseList: {
            // Element 0 holds the count. Verses stop being added once the size exceeds
            // kStandardVerses, so at most kStandardVerses follow it; three verses give {3, a, b,
            // c}.
            VerseNumbers list{0};
            for (int v : o.list) {
                if (list.size() > kStandardVerses) break;
                list.push_back(static_cast<int16_t>(v));
            }
            list[0] = static_cast<int16_t>(list.size() - 1);
            // A notes window opens the list at its own verse, and other kinds open it at 0.
            const int at = storeKind() == kStoreNotes ? key() : 0;
            host().OpenListWindow(list, version, at, flags, 0);
            break;
        }
        case kStoreImages:
            // Pictures open in their own windows.
            host().OpenPictureWindow(o.module < 0 ? 0 : o.module, o.key);
            break;
        default:
            break;
    }
}

// Shift and Alt combinations go unhandled, and every key is swallowed while busy. Ctrl with Left
// or Right is left to the caller, and Home and End act only with Ctrl.
bool RecordKind::Key(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ShiftModifier | Qt::AltModifier)) return false;
    if (busy()) return true;
    const bool ctrl = modifiers & Qt::ControlModifier;
    QScrollBar* bar = window_.mwpBox()->verticalScrollBar();
    switch (key) {
        case Qt::Key_Escape:
            Back();
            return true;
        case Qt::Key_Right:
            if (ctrl) return false;
            Step(1);
            return true;
        case Qt::Key_Left:
            if (ctrl) return false;
            Step(-1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Follow();
            return true;
        case Qt::Key_Down:
            ScrollBy(1);
            return true;
        case Qt::Key_Up:
            ScrollBy(-1);
            return true;
        case Qt::Key_PageDown:
            bar->setValue(bar->value() + bar->pageStep());
            return true;
        case Qt::Key_PageUp:
            bar->setValue(bar->value() - bar->pageStep());
            return true;
        case Qt::Key_Home:
            if (!ctrl) return false;
            bar->setValue(bar->minimum());
            return true;
        case Qt::Key_End:
            if (!ctrl) return false;
            bar->setValue(bar->maximum());
            return true;
        default:
            return false;
    }
}

// The height is at least 1, so MoveTo's division by it never divides by zero.
int RecordKind::LineHeight() const {
    return std::max(1, window_.mwpBox()->fontMetrics().lineSpacing());
}

// The scroll bar counts pixels, so lines are converted by the line height.
void RecordKind::ScrollBy(int lines) {
    QScrollBar* bar = window_.mwpBox()->verticalScrollBar();
    bar->setValue(bar->value() + lines * LineHeight());
}

void RecordKind::Wheel(int steps) {
    ScrollBy(steps * kWheelLines);
}

}  // namespace velmora
