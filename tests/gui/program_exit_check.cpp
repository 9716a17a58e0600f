// The program on the default library does a reader's work (Psalm 119 opened
// and paged, searches shown and checked to the end, windows closed) and then
// quits as velmora does: the main window and the program objects taken apart,
// then the QApplication at the end of main. Exit status 0 means the whole
// teardown ran clean (under the sanitizers too); 77 when the library is not
// built beside the build.

#include <QApplication>
#include <QKeyEvent>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/program_services.h"
#include "app/qt/main_window.h"
#include "config/startup.h"
#include "display/qt/mwp_box.h"
#include "display/qt/text_window.h"
#include "display/qt/window_registry.h"
#include "output/qt/qt_clipboard.h"
#include "platform/clock.h"
#include "platform/qt/qt_font_metrics.h"
#include "platform/qt/qt_message_box.h"
#include "search/search_engine.h"

namespace fs = std::filesystem;
using namespace velmora;

namespace {

constexpr int kPsalm119 = 15939;

int Fail(const char* what) {
    std::fprintf(stderr, "program_exit_check: %s\n", what);
    return 1;
}

// A data folder holding links to the library's KJV and study modules.
bool LinkLibrary(const fs::path& library, const fs::path& data) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(library, ec)) {
        const std::string name = entry.path().filename().string();
        for (const char* stem : {"bibleKJV", "greek", "hebrew", "topics"}) {
            if (name.rfind(stem, 0) == 0) fs::create_directory_symlink(entry.path(), data / name, ec);
        }
    }
    return !ec;
}

// The reader's work, all windows left open for the teardown to take apart.
int Work(TMDIForm& window, ProgramObjects& objects) {
    TMdiChild* psalm = window.OpenPassageWindow(0, kPsalm119, {});
    if (!psalm) return Fail("Psalm 119 did not open");
    QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i) psalm->FormKeyDown(&pageDown);
    psalm->mwpBox()->viewport()->grab();

    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    for (const char* query : {"love", "the son of", "grace | mercy"}) {
        std::vector<int16_t> saved;
        SearchEngine& search = objects.search;
        const bool phrase = std::string(query).find(' ') != std::string::npos &&
                            std::string(query).find('|') == std::string::npos;
        const int r = phrase ? search.PhraseSearch(query, saved) : search.WordSearch(query, saved);
        if (r != kSearchOk) return Fail("a search failed");
        TMdiChild* results =
            window.OpenSearchWindow(saved, query, 0, {}, search.state().verifyNow, false);
        if (!results) return Fail("search results did not open");
        results->FormKeyDown(&end);
        results->mwpBox()->viewport()->grab();
    }
    std::printf("%zu windows open at the quit\n", window.registry().Children().size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const fs::path library = VELMORA_LIBRARY_DIR;
    if (!fs::exists(library / "bibleKJV" / "text.dat")) {
        std::puts("the default library is not built");
        return 77;
    }
    char tmpl[] = "/tmp/velmora-exit-XXXXXX";
    const fs::path data = mkdtemp(tmpl);
    int rc = 0;
    {
        auto files = MakePosixFileSystem();
        QtMessageBox messages;
        messages.SetAutoAnswer(true);
        SystemClock clock;
        Platform platform{*files, messages, clock};
        QtFontMetrics fonts;
        QtClipboard clipboard;
        ProgramObjects objects(platform, fonts, clipboard);
        ProgramServices services = objects.Services();
        StartupServices startup{objects.ops,     objects.ctl,     objects.messages,
                                objects.settings, objects.state, objects.catalog,
                                nullptr};
        StartupOptions options;
        options.dataOption = data.string();
        options.sourcePath = VELMORA_SOURCE_DATA_DIR;
        options.mountRoots.clear();
        options.useEnvironment = false;
        options.seedFirstDesktop = true;
        if (!LinkLibrary(library, data)) {
            rc = Fail("the library could not be linked");
        } else if (!StartupCheck(startup, options)) {
            rc = Fail("the program did not start");
        } else {
            TMDIForm window(services);
            window.resize(1000, 700);
            window.show();
            if (!window.FormShow(nullptr)) {
                rc = Fail("the main window did not open");
            } else {
                rc = Work(window, objects);
                QApplication::processEvents();
            }
            window.close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::error_code ec;
    fs::remove_all(data, ec);
    return rc;
}
