// The copy commands of a text window's pop-up: Copy (the clipboard emptied
// first) and Append put plain text: the selection, else the verse at the top
// of a passage or list window with its reference, else the lines of the
// record a record window shows. Copy Window puts the window's whole text;
// Copy as Rich Text the verse or record as a rich-text document under the
// printer fonts' header. Ctrl+C puts the selection as it is shown: plain
// text, and rich text and HTML cut from the window's own document.

#include <QTextCursor>
#include <QTextDocumentFragment>

#include "display/copied_verse.h"
#include "display/popup_profile.h"
#include "display/qt/mwp_box.h"
#include "display/qt/record_kind.h"
#include "display/qt/text_window.h"
#include "display/rtf_header.h"
#include "display/window_copy.h"
#include "platform/clipboard_layer.h"
#include "platform/qt/qt_text.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

// The window's text without the empty lines under it.
std::string WholeText(const MwpBox& box) {
    QString text = box.toPlainText();
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    return text.toStdString();
}

}  // namespace

void TMdiChild::CopySelection() {
    Clipboard* clipboard = services_.clipboard;
    const QTextCursor selection = mwp_->textCursor();
    if (!clipboard || !selection.hasSelection()) return;
    const std::string rich = mwp_->SelectedSource();
    if (!rich.empty()) {
        ClipboardPutRtf(*clipboard, rich);
    } else {
        clipboard->Clear();
        clipboard->PutText(FromQt(selection.selection().toPlainText()));
    }
}

void TMdiChild::CopyCommand(int tag) {
    Clipboard* clipboard = services_.clipboard;
    if (!clipboard) return;
    if (tag == kPopCopyWindow) {
        ClipboardPutText(*clipboard, WholeText(*mwp_), false);
        return;
    }
    if (tag == kPopCopy) ClipboardClear(*clipboard);
    const QString selected = mwp_->SelectedPlainText();
    if (tag != kPopCopyRtf && !selected.isEmpty()) {
        ClipboardPutText(*clipboard, selected.toStdString(), true);
        return;
    }
    if (UseVersion() != kUseOk) return;
    const RecordKind* record = RecordOf(this);
    const int label = CopyLabel(services_.settings.window.BookNameMode);
    if (tag == kPopCopyRtf) {
        const std::string header = BuildRtfHeader(services_.ops, services_.fonts,
                                                  PrinterHeaderSettings(services_.settings));
        const std::string text =
            record ? RichRecordCopy(services_.codes, record->recordLines(), header)
                   : RichVerseCopy(services_.ops, services_.codes, CurrentVerse(), label, header);
        ClipboardPutRtf(*clipboard, text);
        return;
    }
    const std::string text =
        record ? PlainRecordCopy(services_.codes, record->recordLines())
               : PlainVerseCopy(services_.ops, services_.codes, CurrentVerse(), label);
    ClipboardPutText(*clipboard, DisplayTextToUtf8(text), true);
}

}  // namespace velmora
