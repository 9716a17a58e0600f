// The verse list commands of TMDIForm: the editor (Edit Verse List), the
// import and export of the verse list file, showing the saved verse list in
// a list window, and adding a text window's verse to it.
//
// The saved verse list is the settings' UserVerseList. The current list,
// which the editor can merge, is the list of the current text window when it
// is a verse list or search results window, else of the list or search
// window opened last.

#include <QLabel>
#include <algorithm>

#include "app/command_table.h"
#include "app/qt/main_window.h"
#include "display/qt/text_window.h"
#include "display/qt/window_registry.h"
#include "display/verse_list_page.h"
#include "engine/code_translation.h"
#include "engine/guarded.h"
#include "engine/verse_reference.h"
#include "notes/qt/verse_list_dialog.h"
#include "notes/qt/verse_list_file_dialog.h"
#include "notes/verse_list_editor.h"
#include "notes/verse_list_file.h"
#include "notes/verse_list_transfer.h"
#include "platform/path_util.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/qt_text.h"
#include "search/reference_list_reader.h"

namespace velmora {
namespace {

std::vector<int> Verses(const VerseNumbers& list) {
    const int count = ListCount(list);
    return std::vector<int>(list.begin() + 1, list.begin() + 1 + count);
}

// The window opened last of those `wanted` takes; null when there is none.
template <typename Wanted>
TMdiChild* OpenedLast(const std::vector<TMdiChild*>& children, Wanted wanted) {
    TMdiChild* last = nullptr;
    for (TMdiChild* w : children) {
        if (wanted(w) && (!last || w->windowNumber() > last->windowNumber())) last = w;
    }
    return last;
}

}  // namespace

int TMDIForm::VerseListVersion() const {
    TMdiChild* c = CurrentChild();
    return c && c->state().versionId >= 0 ? c->state().versionId
                                          : services_.settings.window.DefaultVersion;
}

bool TMDIForm::UseVerseListVersion(int version) {
    const MainWindowSettings& w = services_.settings.window;
    services_.codes.SetOutputMode(kOutputPlain);
    if (version < 0 || version >= services_.ops.DisplaySlotCount()) return false;
    return services_.ops.SetVOpt(version, w.DefaultFootNotes, w.DefaultVariants,
                                 w.DefaultStrongs) == kUseOk;
}

std::vector<int> TMDIForm::CurrentVerseList() const {
    auto isList = [](const TMdiChild* c) {
        return c && (c->kind() == kVerseListWindow || c->kind() == kSearchWindow);
    };
    TMdiChild* c = CurrentChild();
    if (!isList(c)) c = OpenedLast(registry_->Children(), isList);
    return c ? Verses(c->state().verseList) : std::vector<int>();
}

void TMDIForm::ShowVerseList(int version) {
    const MainWindowSettings& w = services_.settings.window;
    const VerseNumbers& list = w.UserVerseList;
    const int first = ListCount(list) > 0 ? list[1] : 0;
    OpenListWindow(list, version, first, {w.DefaultStrongs, w.DefaultFootNotes, w.DefaultVariants},
                   0);
}

void TMDIForm::EditVerseList() {
    const int version = VerseListVersion();
    ReferenceLineParser parser(services_.ops);
    VerseListEditor editor(services_.ops, parser, [&] { return UseVerseListVersion(version); });
    editor.Open(Verses(services_.settings.window.UserVerseList), CurrentVerseList());
    TVerseLst dialog(this, Look(), services_.messages, editor);
    dialog.onHelp = [this] { ShowHelp(kMenuHelpBase + 26); };
    dialog.onContext = [&](int verse) {
        const MainWindowSettings& w = services_.settings.window;
        OpenPassageWindow(version, verse,
                          {w.DefaultStrongs, w.DefaultFootNotes, w.DefaultVariants});
    };
    dialog.onSave = [&](const std::vector<int>& verses) { SaveVerseListFile(verses, version); };
    const int result = dialogs_->Run(dialog);
    services_.codes.SetOutputMode(kOutputWindow);
    if (result != QDialog::Accepted) return;
    services_.settings.window.UserVerseList = ToListForm(editor.verses());
    ShowVerseList(version);
}

std::string TMDIForm::VerseListPath() const {
    return verseListPath_.empty() ? JoinPath(services_.state.hdPath, kDefaultVerseListFile)
                                  : verseListPath_;
}

void TMDIForm::LoadVerseListFile() {
    const int version = VerseListVersion();
    MainWindowSettings& w = services_.settings.window;
    TVL dialog(this, Look(), services_.messages, *fileDialogs_, TVL::Mode::Load, VerseListPath(),
               ListCount(w.UserVerseList));
    dialog.onHelp = [this] { ShowHelp(kMenuHelpBase + 6); };
    VerseListLoad load;
    dialog.onOk = [&](const std::string& path, VerseListLoadMode mode) {
        UseVerseListVersion(version);
        ReferenceLineParser parser(services_.ops);
        load = LoadVerseList(services_.ops, path, parser, mode, Verses(w.UserVerseList));
        if (!load.ok) {
            services_.messages.ShowNumberedMessage(kVerseListNotReadMessage,
                                                   load.problem.empty() ? path : load.problem);
            return false;
        }
        verseListPath_ = path;
        return true;
    };
    const int result = dialogs_->Run(dialog);
    services_.codes.SetOutputMode(kOutputWindow);
    if (result != QDialog::Accepted || !load.ok) return;
    w.UserVerseList = ToListForm(load.verses);
    ShowVerseList(version);
    if (load.failedLines > 0) {
        services_.messages.ShowRefusedEntry(kInvalidReferenceMessage, load.firstFailure,
                                            load.firstReason);
    }
}

// The query line names the last search only for a list made from its
// results (at least half of the list's verses were found by it, whatever was
// added or taken away since): a list built by hand is not titled with
// whatever was searched for last.
std::string TMDIForm::QueryTitleFor(const std::vector<int>& verses) const {
    const std::string& query = services_.settings.window.SearchText;
    const TMdiChild* search = OpenedLast(
        registry_->Children(), [](const TMdiChild* w) { return w->kind() == kSearchWindow; });
    if (query.empty() || !search || verses.empty()) return {};
    std::vector<int> found = Verses(search->state().verseList);
    std::sort(found.begin(), found.end());
    const auto fromSearch = std::count_if(verses.begin(), verses.end(), [&](int v) {
        return std::binary_search(found.begin(), found.end(), v);
    });
    return 2 * static_cast<size_t>(fromSearch) >= verses.size() ? query : std::string();
}

void TMDIForm::SaveVerseListFile(const std::vector<int>& verses, int version) {
    if (verses.empty()) {
        // An empty file would read back as nothing at all.
        services_.platform.messages.Show(MessageKind::Information, "",
                                         "The verse list is empty: there is nothing to save.",
                                         MessageButtons::Ok);
        return;
    }
    const std::string title = QueryTitleFor(verses);
    TVL dialog(this, Look(), services_.messages, *fileDialogs_, TVL::Mode::Save, VerseListPath(),
               static_cast<int>(verses.size()));
    dialog.onHelp = [this] { ShowHelp(kMenuHelpBase + 11); };
    dialog.onOk = [&](const std::string& path, VerseListLoadMode) {
        const int lineSize = services_.settings.options.PrinterLineSize > 0
                                 ? services_.settings.options.PrinterLineSize
                                 : kDefaultPrinterLineSize;
        int r = kVerseListWritten;
        std::string problem;
        Guarded([&] {
            UseVerseListVersion(version);
            r = ExportVerseList(services_.ops, path, verses, title, lineSize, &problem);
        });
        if (r == kVerseListWritten) {
            verseListPath_ = path;
            return true;
        }
        // The file the person chose could not be written: said with its error
        // number, and the dialog stays for another name; the program goes on.
        services_.platform.messages.Show(
            MessageKind::Error, "",
            "File Error No. " + std::to_string(r) + ": " +
                (problem.empty() ? "the verse list could not be written to " + path : problem),
            MessageButtons::Ok);
        return false;
    };
    dialogs_->Run(dialog);
    services_.codes.SetOutputMode(kOutputWindow);
}

void TMDIForm::ExportSavedVerseList() {
    SaveVerseListFile(Verses(services_.settings.window.UserVerseList), VerseListVersion());
}

void TMDIForm::ViewVerseList() {
    ShowVerseList(VerseListVersion());
}

void TMDIForm::AddToVerseList(int verse) {
    VerseNumbers& list = services_.settings.window.UserVerseList;
    std::vector<int> verses = Verses(list);
    if (verse <= 0 || verses.size() >= static_cast<size_t>(kStandardVerses)) return;
    verses.push_back(verse);
    list = ToListForm(verses);
    std::string ref;
    Guarded([&] {
        if (UseVerseListVersion(VerseListVersion())) {
            ref = services_.ops.ReferenceOfVerse(verse, kNameAbbrev);
        }
    });
    services_.codes.SetOutputMode(kOutputWindow);
    RefreshStatus();
    statusLine_->setText(statusLine_->text() +
                         QString("   %1 added to the verse list (%2 verses)")
                             .arg(ToQt(ref.empty() ? std::to_string(verse) : ref))
                             .arg(verses.size()));
}

}  // namespace velmora
