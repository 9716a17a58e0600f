// The print commands of TMDIForm: the print dialog in its five modes, the
// printer options, and a text window's Print.

#include "app/qt/main_window.h"
#include "display/qt/text_window.h"
#include "display/qt/text_window_kind.h"
#include "display/verse_list_page.h"
#include "output/qt/picture_print.h"
#include "output/qt/print_command.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/file_dialogs.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

// The form of reference asked of ReferenceOfVerse when the print range is taken from the current
// verse.
constexpr int kReferenceForm = 3;

// Builds the print services anew for each print entry point, from the frame's program services,
// dialogs, file dialogs and dialog look.
PrintCommandServices PrintServicesOf(TMDIForm& frame) {
    ProgramServices& s = frame.services();
    return PrintCommandServices{
        s.platform,      PrintSources{s.ops, s.codes, s.fonts, s.settings, s.notes},
        s.messages,      s.settings,
        frame.dialogs(), frame.fileDialogs(),
        &frame,          frame.Look()};
}

}  // namespace

// The context starts from the default version; a current window showing a Bible version gives its
// own version, its list (verse list mode, not a passage window) and a range taken from its current
// verse.
void TMDIForm::PrintCommand(int what) {
    PrintCommandServices s = PrintServicesOf(*this);
    PrintContext context;
    context.version = services_.settings.window.DefaultVersion;
    if (TMdiChild* c = CurrentChild(); c && c->state().noteType == kBibleVersion) {
        context.version = c->state().versionId;
        const VerseNumbers& list = c->state().verseList;
        if (what == kPrintVerseList && c->kind() != kPassageWindow) {
            const int count = ListCount(list);
            // Entries start at index 1, and the size check stops a count that is larger than the
            // stored entries.
            for (int i = 1; i <= count && i < static_cast<int>(list.size()); ++i) {
                context.verses.push_back(list[i]);
            }
        }
        // The version must be set current, with foot notes, variants and Strong's numbers off,
        // before its reference is read. If the shown text were "John 3:16", the range keeps
        // everything before the last colon ("John 3"); with no colon, rfind gives npos and the
        // whole text is kept.
        if (context.version >= 0 && context.version < services_.ops.DisplaySlotCount() &&
            services_.ops.SetVOpt(context.version, false, false, false) == 0) {
            std::string ref = services_.ops.ShownText(
                services_.ops.ReferenceOfVerse(c->CurrentVerse(), kReferenceForm));
            context.range = ref.substr(0, ref.rfind(':'));
        }
    }
    // An out-of-range version falls back to slot 0, or to -1 when there are no display slots.
    if (context.version < 0 || context.version >= services_.ops.DisplaySlotCount()) {
        context.version = services_.ops.DisplaySlotCount() > 0 ? 0 : -1;
    }
    // With no window list, the saved verse list is used, whose count is in element 0.
    if (what == kPrintVerseList && context.verses.empty()) {
        const auto& list = services_.settings.window.UserVerseList;
        for (int i = 1; i <= list[0] && i < static_cast<int>(list.size()); ++i) {
            context.verses.push_back(list[i]);
        }
    }
    // In verse list mode the range is replaced by the count, so 5 verses gives "5 verses".
    if (what == kPrintVerseList) context.range = std::to_string(context.verses.size()) + " verses";
    RunPrintCommand(s, what, context);
}

void TMDIForm::PrinterOptionsCommand() {
    PrintCommandServices s = PrintServicesOf(*this);
    RunPrinterOptions(s);
}

// A null child prints nothing; the window's Hebrew reading order is passed on.
void TMDIForm::PrintWindow(TMdiChild* child) {
    if (!child) return;
    PrintCommandServices s = PrintServicesOf(*this);
    PrintSourceCommand(s, child->textBox().source(), FromQt(child->caption()),
                       child->behaviour().traits().hebrewReadingOrder);
}

void TMDIForm::PrintPicture(const QImage& picture, const std::string& title, bool asIs) {
    PrintCommandServices s = PrintServicesOf(*this);
    PrintPictureCommand(s, picture, title, asIs);
}

void TMDIForm::PrintSource(TMdiChild* child, const std::string& source) {
    PrintCommandServices s = PrintServicesOf(*this);
    // Without a child, the title is empty; the reading order is always false here.
    PrintSourceCommand(s, source, child ? FromQt(child->caption()) : std::string(), false);
}

}  // namespace velmora
