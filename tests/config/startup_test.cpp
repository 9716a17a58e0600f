/*
 * Drives the program's start-up against a temporary data directory and a shared TestPlatform whose
 * files, shown messages and close requests the tests can inspect, and whose file operations they
 * can make fail. Each test builds a fresh HeadlessProgram on that platform. It then runs either
 * RunStartup, as the tool does, or StartupCheck followed by StartProgram, as the windowed program
 * does. Afterwards it reads back the configuration file Davuv.Ira, the seeded files and the
 * messages. The fixture points discovery at the temporary data directory and the repository's data
 * folder, with the environment turned off, so only those paths count.
 */
#include "config/startup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "config/desktop_file.h"
#include "config/install_source.h"
#include "config/message_checksum.h"
#include "config/optinit.h"
#include "config/program_start.h"
#include "engine/fatal.h"
#include "tests/support/raw_version_fixture.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::FsOp;
using testing::RawVersionFiles;
using testing::TempDir;
using testing::TestPlatform;

// The repository's data folder, with a trailing slash, used as the seeding source. Tests that need
// a different source, or none, replace options.sourcePath instead.
const std::string kSource = std::string(VELMORA_SOURCE_DIR) + "/data/";

// A user interface that answers from fields.
class ScriptedUi : public StartupUi {
  public:
    // When true, SignalRunningCopy reports another copy running. That ends the start before
    // anything is written to the data directory.
    bool runningCopy = false;
    // Any negative value, not only -1, skips the Select call.
    int languageIndex = -1;  // -1: the preselected one
    // Returned by ScreenHeight. The first-start language test sets 600 and expects exactly one
    // "Small Screen" message.
    int screenHeight = 0;
    // The list's names as they were offered, captured before any selection, so their order can be
    // checked.
    std::vector<std::string> offered;
    // Counts ShowOpeningScreen calls. The first-start language test expects exactly one.
    int openingScreens = 0;

    bool SignalRunningCopy() override { return runningCopy; }
    // Records what was offered, selects only when an index is set, and then lets the list fill the
    // choice through Take.
    void ChooseLanguage(LanguageList& list, LanguageChoice& choice) override {
        offered = list.names();
        if (languageIndex >= 0) list.Select(languageIndex);
        list.Take(choice);
    }
    void ShowOpeningScreen() override { ++openingScreens; }
    int ScreenHeight() override { return screenHeight; }
};

// tp outlives every program a test creates. Messages and file-system faults therefore accumulate
// across programs in one test until they are cleared explicitly.
class StartupTest : public ::testing::Test {
  protected:
    // hd is the data directory with a trailing slash. That is the form in which paths appear
    // inside the configuration file and in messages.
    StartupTest() {
        options.dataOption = tmp.File("data");
        options.sourcePath = kSource;
        options.mountRoots = {tmp.File("media")};
        options.useEnvironment = false;
        hd = tmp.File("data") + "/";
    }
    // Writes two versions from the same minimal raw fixture, differing only in short name and
    // id.dat, then a Greek, a Hebrew and a topics file, each ending in a 99999 line, and a
    // zero-filled notes map of 3890 bytes.
    void Library() {
        auto f = RawVersionFiles::Minimal();
        // The short-name field is 10 bytes wide. The fixture is renamed again before the second
        // version is written, so each directory gets its own name.
        f.header.SetString(header_layout::kShortName, 10, "KJV");
        f.WriteTo(tmp.File("data/biblekjv"));
        tmp.Write("data/biblekjv/id.dat", "KJV\r\nKing James Version\r\n");
        f.header.SetString(header_layout::kShortName, 10, "WEB");
        f.WriteTo(tmp.File("data/bibleweb"));
        tmp.Write("data/bibleweb/id.dat", "WEB\r\nWorld English Bible\r\n");
        tmp.Write("data/greek00/g00000", "00001-\r\n text\r\n99999\r\n");
        tmp.Write("data/hebrew00/h00000", "99999\r\n");
        tmp.Write("data/topics00/t00000", "99999\r\n");
        tmp.Write("data/notes.map", std::string(3890, '\0'));
    }
    // Each call makes a separate program on the shared platform. A later program therefore sees
    // every file an earlier one left behind.
    std::unique_ptr<HeadlessProgram> NewProgram() {
        auto p = std::make_unique<HeadlessProgram>(tp.platform);
        return p;
    }
    // The whole start as the tool runs it. A null ui is passed through unchanged.
    int Start(HeadlessProgram& p, ScriptedUi* ui = nullptr) {
        StartupServices s = p.Services();
        s.ui = ui;
        SettingsContext ctx = p.Context();
        return RunStartup(s, ctx, options);
    }
    // The start-up check, then the start as the desktop program runs it
    // with its window (or without one, as the tool does).
    int StartWithWindow(HeadlessProgram& p, StartupWindow* window) {
        StartupServices s = p.Services();
        SettingsContext ctx = p.Context();
        // A failed check returns kStartupEnded without ever reaching StartProgram.
        if (!StartupCheck(s, options)) return kStartupEnded;
        return StartProgram(s, ctx, window);
    }
    // Every message shown so far on the shared platform, in the order shown.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& m : tp.messages.shown) texts.push_back(m.text);
        return texts;
    }
    TestPlatform tp;
    TempDir tmp;
    StartupOptions options;
    std::string hd;
};

TEST_F(StartupTest, FirstStartSeedsTheDataDirectory) {
    Library();
    auto p = NewProgram();
    EXPECT_EQ(Start(*p), kEngineStartOk);
    // Texts()[0] is evaluated only when the expectation fails, and then at least one message
    // exists.
    EXPECT_TRUE(tp.messages.shown.empty()) << Texts()[0];
    EXPECT_TRUE(tp.fs.Exists(hd + "MESSAGES.ENG"));
    EXPECT_TRUE(tp.fs.Exists(hd + "Install.Msg"));
    EXPECT_EQ(p->state.language.code, "ENG");
    EXPECT_EQ(p->settings.options.FontName, "DejaVu Sans");
    EXPECT_EQ(p->settings.options.FixedFontName, "DejaVu Sans Mono");
    EXPECT_EQ(p->ops.ListedFontName(0), "DejaVu Sans");

    // The expected file opens with the lines of message 442 up to its first empty line, each ended
    // by CR LF.
    std::string config = tmp.Read("data/Davuv.Ira");
    std::string expected;
    for (const auto& line : p->messages.MessageLines(442)) {
        if (line.empty()) break;
        expected += line + "\r\n";
    }
    // Next come the header comments (release, CD and HD paths, language with its two font names)
    // and a lone ";" separator. After them is one quoted entry per discovered module, in the order
    // the library was laid out.
    expected +=
        "; July 1, 1998 7.06 (Rev 00033)\r\n; VLRVersion=703\r\n; CDPATH \r\n"
        "; HDPATH " +
        hd +
        "\r\n; LANGUAGE ENG \"DejaVu Sans\" \"DejaVu Sans Mono\"\r\n"
        ";\r\n"
        "l=\"" +
        hd + "greek\"\r\n2l=\"" + hd + "hebrew\"\r\nt=\"" + hd +
        "topics\"\r\n"
        "2d=\"" +
        hd + "biblekjv/|KJV\"\r\n2d=\"" + hd +
        "bibleweb/|WEB\"\r\n"
        "n=\"" +
        hd + "notes\"\r\n";
    EXPECT_EQ(config, expected);
    EXPECT_TRUE(p->ctl.Valid());
    // bible.$$$ is the temporary file the configuration is written through. After a successful
    // write it must be gone.
    EXPECT_FALSE(tp.fs.Exists(hd + "bible.$$$"));

    // The engine knows the library, the settings its names.
    EXPECT_EQ(p->ops.VersionCount(), 2);
    // Bible version ids count from 0 in the order the entries were written, so id 1 is the second
    // version, WEB.
    EXPECT_EQ(ModuleIdToName(p->settings.modules, kBibleVersion, 1), "WEB");
    // The lookup takes the name with its key prefix. The only Hebrew lexicon gets id 0.
    EXPECT_EQ(ModuleNameToId(p->settings.modules, kHebrewLexicon, "x=hebrew"), 0);
    EXPECT_EQ(p->ops.RecordStores().Count(kStoreNotes), 1);
    EXPECT_EQ(p->ops.Messages(), &p->messages);

    // And the first desktop was written.
    DeskTopHead head;
    // The first desktop file is numbered 000 and records run number 1 and the current release.
    ASSERT_TRUE(ReadDeskTopHead(p->ops.ModuleFiles(), hd + "DeskTop.000", head));
    EXPECT_EQ(head.line1, "RunNumber=1");
    EXPECT_EQ(head.line2, "DeskTop=Velmora Text DeskTop");
    EXPECT_EQ(head.line3, "VLRVersion=703");
}

// A later start reads the existing configuration instead of rebuilding it. A hand-added entry
// therefore survives, and the engine counts it as a third version.
TEST_F(StartupTest, LaterStartsKeepTheConfiguration) {
    Library();
    auto first = NewProgram();
    ASSERT_EQ(Start(*first), kEngineStartOk);
    // A hand-made change stays: nothing asks for a rebuild.
    std::string config = tmp.Read("data/Davuv.Ira");
    // The added entry points at an existing version directory under another name. It still counts
    // separately.
    config += "2d=\"" + hd + "bibleweb/|SECOND\"\r\n";
    tmp.Write("data/Davuv.Ira", config);
    auto second = NewProgram();
    ASSERT_EQ(Start(*second), kEngineStartOk);
    EXPECT_EQ(tmp.Read("data/Davuv.Ira"), config);
    EXPECT_EQ(second->ops.VersionCount(), 3);
    EXPECT_EQ(second->settings.window.RunNumber, 1);  // the desktop was read
    EXPECT_TRUE(tp.messages.shown.empty());
}

TEST_F(StartupTest, RebuildCases) {
    struct Case {
        const char* name;
        std::string config;
        std::string extraFile;
    } cases[] = {
        {"old release", "; VLRVersion=702\r\n; LANGUAGE ENG \"a\" \"b\"\r\n", ""},
        {"no release", "; LANGUAGE ENG \"a\" \"b\"\r\n", ""},
        {"empty", "", ""},
        {"garbage", std::string("\x01\x02\xff\"=\r\n", 6) + std::string(700, '='), ""},
        {"fonts to install", "; VLRVersion=703\r\n; LANGUAGE ENG \"a\" \"b\"\r\n", "Fonts.Win"},
    };
    for (const auto& c : cases) {
        TempDir t;
        // Only the data option moves to the case's directory. The fixture's source path still
        // seeds the message files.
        options.dataOption = t.File("data");
        std::string dir = t.File("data") + "/";
        t.Write("data/Davuv.Ira", c.config);
        // A version that opens: the start ends with the default version open.
        auto f = RawVersionFiles::Minimal();
        f.header.SetString(header_layout::kShortName, 10, "KJV");
        f.WriteTo(t.File("data/biblekjv"));
        t.Write("data/biblekjv/id.dat", "KJV\r\n");
        if (!c.extraFile.empty()) t.Write("data/" + c.extraFile, "Some Font\r\n");
        auto p = NewProgram();
        // The result is not checked here; only the files left behind matter.
        Start(*p);
        std::string config = t.Read("data/Davuv.Ira");
        EXPECT_NE(config.find("; VLRVersion=703\r\n"), std::string::npos) << c.name;
        EXPECT_NE(config.find("2d=\"" + dir + "biblekjv/|KJV\""), std::string::npos) << c.name;
        EXPECT_FALSE(tp.fs.Exists(dir + "Fonts.Win")) << c.name;
    }
}

// StartupCheck alone reads the LANGUAGE line. It takes the display and printer fonts from its
// first name and the editor font from its second, and sets default size and printer.
TEST_F(StartupTest, ConfiguredLanguageAndFonts) {
    tmp.Write("data/Davuv.Ira",
              "; VLRVersion=703\r\n; CDPATH \r\n; HDPATH " + hd +
                  "\r\n; LANGUAGE ENG \"Liberation Serif\" \"Liberation Mono\"\r\n"
                  ";\r\n");
    auto p = NewProgram();
    StartupServices first = p->Services();
    ASSERT_TRUE(StartupCheck(first, options));
    EXPECT_EQ(p->state.language.code, "ENG");
    EXPECT_EQ(p->state.language.displayFont, "Liberation Serif");
    EXPECT_EQ(p->settings.options.FontName, "Liberation Serif");
    EXPECT_EQ(p->settings.options.PrinterFontName, "Liberation Serif");
    EXPECT_EQ(p->settings.options.EditorFontName, "Liberation Mono");
    EXPECT_EQ(p->settings.options.FontSize, 10);
    EXPECT_EQ(p->settings.options.Printer, "PRN");
    EXPECT_EQ(p->settings.DisplayFontName, "Liberation Serif");
    EXPECT_EQ(p->state.applicationTitle, "Velmora Text");

    // Without a language line the first message file names the language.
    tmp.Write("data/Davuv.Ira", "; VLRVersion=703\r\n;\r\n");
    tmp.Write("data/Messages.fra", "x");
    auto q = NewProgram();
    StartupServices s = q->Services();
    // A missing source means nothing is copied back. Once MESSAGES.ENG is removed below, only
    // Messages.fra remains to be found.
    options.sourcePath = tmp.File("nosource");
    ASSERT_TRUE(StartupCheck(s, options));
    EXPECT_EQ(q->state.language.code, "ENG");  // MESSAGES.ENG sorts before Messages.fra
    tp.fs.Remove(hd + "MESSAGES.ENG");
    // The same services are checked again. The code now comes from the remaining file's extension,
    // upper-cased.
    ASSERT_TRUE(StartupCheck(s, options));
    EXPECT_EQ(q->state.language.code, "FRA");
    EXPECT_TRUE(tp.fs.Exists(hd + "Davuv.Ira"));
}

// Before any start there is no data path. OPTINIT shows exactly one message and throws
// OperationAbort.
TEST_F(StartupTest, OptinitNeedsTheDataDirectory) {
    auto p = NewProgram();
    EXPECT_THROW(OPTINIT(p->ops, p->ctl, p->state, p->settings), OperationAbort);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"OPTINIT: HdPath Not Initialised"}));
}

TEST_F(StartupTest, LanguageChosenAtTheFirstStart) {
    // A source with two present languages: the dialog is shown and its choice taken.
    TempDir source;
    FileLayer files(tp.platform);
    ASSERT_TRUE(files.CopyFile(kSource + "MESSAGES.ENG", source.File("MESSAGES.ENG")));
    std::string deu = source.Read("MESSAGES.ENG");
    // The German file is the English one with its first "English" (7 characters) replaced and its
    // checksum redone, so it still loads.
    deu.replace(deu.find("English"), 7, "Deutsch");
    source.Write("MESSAGES.DEU", WithMessageChecksum(deu));
    source.Write("Install.Msg",
                 " comment\r\nENG EN English \"DejaVu Sans\" \"DejaVu Sans Mono\"\r\n"
                 "DEU DE Deutsch \"DejaVu Serif\" \"DejaVu Sans Mono\"\r\n");
    options.sourcePath = source.path();
    ScriptedUi ui;
    // Index 1 picks the second language line of Install.Msg. The leading " comment" line is not
    // among the offered names.
    ui.languageIndex = 1;
    ui.screenHeight = 600;
    auto p = NewProgram();
    // No version exists in the data directory, so the start ends with kNoVersionRegistered. The
    // language choice has still been applied and written.
    EXPECT_EQ(Start(*p, &ui), kNoVersionRegistered);
    EXPECT_EQ(ui.offered, (std::vector<std::string>{"English", "Deutsch"}));
    EXPECT_EQ(ui.openingScreens, 1);
    EXPECT_EQ(p->state.language.code, "DEU");
    EXPECT_EQ(p->state.language.secondCode, "DE");
    EXPECT_NE(p->messages.GetMessageLine(0, 0).find("Deutsch"), std::string::npos);
    EXPECT_NE(
        tmp.Read("data/Davuv.Ira").find("; LANGUAGE DEU \"DejaVu Serif\" \"DejaVu Sans Mono\"\r\n"),
        std::string::npos);
    // The small screen was warned about while the configuration was written.
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_EQ(tp.messages.shown[0].title, "Small Screen");
}

// An empty source with no Install.Msg anywhere ends the start with -1. It shows one message naming
// both search paths, then the restart notice, and writes no configuration.
TEST_F(StartupTest, MissingLanguageListEndsInitialisation) {
    options.sourcePath = tmp.File("empty");
    auto p = NewProgram();
    EXPECT_EQ(Start(*p), -1);
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"Installation Error, Missing File \"SP=(" +
                                            tmp.File("empty/") + "), HD=(" + hd + ") Install.Msg\"",
                                        "Initialisation failed; Restart Program"}));
    EXPECT_FALSE(tp.fs.Exists(hd + "Davuv.Ira"));
}

// Install.Msg lists English, but MESSAGES.ENG exists neither in the source nor in the data
// directory, so loading fails with -1.
TEST_F(StartupTest, MissingMessageFileEndsInitialisation) {
    TempDir source;
    source.Write("Install.Msg", "ENG EN English A B\r\n");
    source.Write("LangENG.101", "");
    options.sourcePath = source.path();
    auto p = NewProgram();
    EXPECT_EQ(Start(*p), -1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Unable to Load Message File " + hd + "MESSAGES.ENG",
                                                 "Initialisation failed; Restart Program"}));
}

// A LANGUAGE line naming a code that has no message file falls back to English with one
// explanatory message. The configuration file stays exactly as written.
TEST_F(StartupTest, UnknownLanguageIsNamedAndTheConfigurationKept) {
    Library();
    auto first = NewProgram();
    ASSERT_EQ(Start(*first), kEngineStartOk);
    std::string config = tmp.Read("data/Davuv.Ira");
    const size_t at = config.find("LANGUAGE ENG");
    ASSERT_NE(at, std::string::npos);
    // 12 is the length of "LANGUAGE ENG"; the replacement keeps the line's length.
    config.replace(at, 12, "LANGUAGE EXG");
    tmp.Write("data/Davuv.Ira", config);
    tp.messages.shown.clear();
    auto second = NewProgram();
    EXPECT_EQ(Start(*second), kEngineStartOk);
    EXPECT_EQ(second->state.language.code, "ENG");
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "No message file " + hd + "MESSAGES.EXG for the language \"EXG\" named "
                           "in the LANGUAGE line of " + hd + "Davuv.Ira; using the English message "
                           "file instead."}));
    EXPECT_EQ(tmp.Read("data/Davuv.Ira"), config);
}

// When initialisation fails on a later start, Davuv.Ira is renamed unchanged to Davuv.Ira.bad, and
// the last message names that copy.
TEST_F(StartupTest, FailedInitialisationSetsTheConfigurationAside) {
    Library();
    auto first = NewProgram();
    ASSERT_EQ(Start(*first), kEngineStartOk);
    const std::string config = tmp.Read("data/Davuv.Ira");
    // With the message file gone and the source pointing nowhere, the second start cannot load its
    // messages.
    tp.fs.Remove(hd + "MESSAGES.ENG");
    options.sourcePath = tmp.File("nosource");
    tp.messages.shown.clear();
    auto second = NewProgram();
    EXPECT_EQ(Start(*second), -1);
    EXPECT_FALSE(tp.fs.Exists(hd + "Davuv.Ira"));
    EXPECT_EQ(tmp.Read("data/Davuv.Ira.bad"), config);
    ASSERT_FALSE(tp.messages.shown.empty());
    EXPECT_NE(tp.messages.LastText().find(hd + "Davuv.Ira.bad"), std::string::npos);
}

// The desktop program and the tool start alike: a default version that
// cannot be opened (its disk not mounted, say) sets Davuv.Ira aside with the
// lines the person wrote into it, says so, and ends the start.
TEST_F(StartupTest, ADefaultVersionThatCannotBeOpenedSetsTheConfigurationAside) {
    class Window : public StartupWindow {
      public:
        int layOuts = 0;
        void LayOut() override { ++layOuts; }
    };
    // The first pass runs without a window, as the tool does, and the second with one. Each pass
    // gets a fresh data directory and hd.
    for (const bool withWindow : {false, true}) {
        SCOPED_TRACE(withWindow ? "the program" : "the tool");
        TempDir data;
        options.dataOption = data.File("data");
        hd = data.File("data") + "/";
        auto f = RawVersionFiles::Minimal();
        f.header.SetString(header_layout::kShortName, 10, "KJV");
        f.WriteTo(data.File("data/biblekjv"));
        data.Write("data/biblekjv/id.dat", "KJV\r\nKing James Version\r\n");
        auto first = NewProgram();
        ASSERT_EQ(Start(*first), kEngineStartOk);
        const std::string config = data.Read("data/Davuv.Ira") + "; my own line\r\n";
        data.Write("data/Davuv.Ira", config);
        // The version stays listed in the configuration but can no longer be opened.
        tp.fs.Remove(hd + "biblekjv/text.dat");  // the version's disk is gone
        tp.messages.shown.clear();

        auto second = NewProgram();
        Window window;
        // Both paths end with kDefaultVersionUnavailable. Only the windowed one lays out its
        // window, once, before the failure.
        EXPECT_EQ(StartWithWindow(*second, withWindow ? &window : nullptr),
                  kDefaultVersionUnavailable);
        EXPECT_EQ(window.layOuts, withWindow ? 1 : 0);
        EXPECT_FALSE(tp.fs.Exists(hd + "Davuv.Ira"));
        EXPECT_EQ(data.Read("data/Davuv.Ira.bad"), config);
        const std::vector<std::string> texts = Texts();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_NE(texts[0].find("The default version could not be opened"), std::string::npos)
            << texts[0];
        EXPECT_NE(texts[1].find(hd + "Davuv.Ira.bad"), std::string::npos) << texts[1];

        // A second failure keeps the first copy and numbers the next.
        tp.messages.shown.clear();
        // The failure moved the file away, so it is restored before the second attempt.
        data.Write("data/Davuv.Ira", config);
        auto third = NewProgram();
        EXPECT_EQ(StartWithWindow(*third, withWindow ? &window : nullptr),
                  kDefaultVersionUnavailable);
        EXPECT_EQ(data.Read("data/Davuv.Ira.bad"), config);
        // The existing .bad copy is kept, and the next copy takes the number 2 before the suffix.
        EXPECT_EQ(data.Read("data/Davuv.Ira.2.bad"), config);
    }
}

// With a window and no version at all, the configuration just written is
// removed (it holds only what discovery found), so that the next start looks
// for versions again; without one, the tool reports the start as it was.
TEST_F(StartupTest, AStartWithoutAnyVersionLeavesNoCopiesBehind) {
    class Window : public StartupWindow {};
    Window window;
    auto p = NewProgram();
    // No library was written, so the configuration holds only what discovery found. It is removed
    // without leaving a .bad copy.
    EXPECT_EQ(StartWithWindow(*p, &window), kDefaultVersionUnavailable);
    EXPECT_FALSE(tp.fs.Exists(hd + "Davuv.Ira"));
    EXPECT_FALSE(tp.fs.Exists(hd + "Davuv.Ira.bad"));
    auto tool = NewProgram();
    // The tool path through RunStartup reports kNoVersionRegistered and keeps the file it wrote.
    EXPECT_EQ(Start(*tool), kNoVersionRegistered);
    EXPECT_TRUE(tp.fs.Exists(hd + "Davuv.Ira"));
}

// A running copy reported by the ui ends the start before any configuration exists.
TEST_F(StartupTest, RunningCopyEndsTheStart) {
    ScriptedUi ui;
    ui.runningCopy = true;
    auto p = NewProgram();
    EXPECT_EQ(Start(*p, &ui), kStartupEnded);
    EXPECT_FALSE(tp.fs.Exists(hd + "Davuv.Ira"));
}

// Each case makes one operation on the temporary bible.$$$ fail during a forced rebuild. The
// previous configuration must survive, the temporary file must be removed, and a close must be
// requested. Open failures and later write-side failures produce different fatal messages.
TEST_F(StartupTest, FailedRebuildKeepsThePreviousConfiguration) {
    Library();
    auto first = NewProgram();
    ASSERT_EQ(Start(*first), kEngineStartOk);
    const std::string before = tmp.Read("data/Davuv.Ira");
    struct Case {
        FsOp op;
        std::string text;
    } cases[] = {
        {FsOp::Open, "Fatal Error No. 9: cannot create " + hd + "bible.$$$"},
        {FsOp::Write, "Fatal Error No. 16: cannot write " + hd + "bible.$$$ for " + hd +
                          "Davuv.Ira (is the disk full or read-only?); the previous Davuv.Ira "
                          "is kept"},
        {FsOp::Close, "Fatal Error No. 16: cannot write " + hd + "bible.$$$ for " + hd +
                          "Davuv.Ira (is the disk full or read-only?); the previous Davuv.Ira "
                          "is kept"},
        {FsOp::Rename, "Fatal Error No. 16: cannot write " + hd + "bible.$$$ for " + hd +
                           "Davuv.Ira (is the disk full or read-only?); the previous Davuv.Ira "
                           "is kept"},
    };
    for (const auto& c : cases) {
        // Rewritten every round, so that each Initialise faces a rebuild.
        tmp.Write("data/Fonts.Win", "");  // asks for a rebuild
        tp.messages.shown.clear();
        auto p = NewProgram();
        StartupServices s = p->Services();
        ASSERT_TRUE(StartupCheck(s, options));
        // The fault is armed after the check, so only Initialise meets it, and only the first
        // matching operation on that file fails. It is cleared before the file checks below.
        tp.fs.FailNth(c.op, 1, "bible.$$$");
        EXPECT_EQ(Initialise(s), -1) << c.text;
        tp.fs.ClearFaults();
        EXPECT_EQ(Texts(), (std::vector<std::string>{c.text}));
        EXPECT_EQ(tmp.Read("data/Davuv.Ira"), before) << c.text;
        EXPECT_FALSE(tp.fs.Exists(hd + "bible.$$$")) << c.text;
        EXPECT_EQ(tp.close.requests > 0, true);
    }
}

// Entries in SETUP.DEL match regardless of case and surrounding blanks. Entries that leave the
// data directory, go into a subdirectory, are empty, or name missing files are skipped. The list
// itself is deleted afterwards.
TEST_F(StartupTest, SetupDeleteListStaysInTheDataDirectory) {
    tmp.Write("outside.txt", "keep");
    tmp.Write("data/old.exe", "x");
    tmp.Write("data/OLD2.DLL", "x");
    tmp.Write("data/sub/inner.txt", "keep");
    tmp.Write("data/SETUP.DEL", "old.exe\r\n old2.dll \r\n../outside.txt\r\n" +
                                    tmp.File("outside.txt") +
                                    "\r\nsub/inner.txt\r\n..\r\n\r\nmissing.txt");
    auto p = NewProgram();
    EXPECT_EQ(Start(*p), kNoVersionRegistered);
    EXPECT_FALSE(tp.fs.Exists(hd + "old.exe"));
    EXPECT_FALSE(tp.fs.Exists(hd + "OLD2.DLL"));
    EXPECT_FALSE(tp.fs.Exists(hd + "SETUP.DEL"));
    EXPECT_TRUE(tp.fs.Exists(tmp.File("outside.txt")));
    EXPECT_TRUE(tp.fs.Exists(hd + "sub/inner.txt"));
}

// SeedDataDirectory copies only names it recognises, matches existing files regardless of case,
// keeps a newer copy already in the data directory, and returns how many files it copied.
TEST_F(StartupTest, SeedingKeepsNewerUserFiles) {
    TempDir source;
    source.Write("MESSAGES.ENG", "new");
    source.Write("Help.Eng", "help");
    source.Write("other.txt", "not ours");
    tmp.Write("data/messages.eng", "user's own");
    FileLayer files(tp.platform);
    int64_t now = 0;
    ASSERT_TRUE(tp.fs.GetModified(source.File("MESSAGES.ENG"), &now));
    ASSERT_TRUE(tp.fs.SetModified(hd + "messages.eng", now + 100));
    // The one copy is Help.Eng. The newer messages.eng and the unrecognised other.txt are left
    // alone.
    EXPECT_EQ(SeedDataDirectory(files, source.path(), hd), 1);
    EXPECT_EQ(tmp.Read("data/messages.eng"), "user's own");
    EXPECT_EQ(tmp.Read("data/Help.Eng"), "help");
    EXPECT_FALSE(tp.fs.Exists(hd + "other.txt"));
    // An older copy in the data directory is replaced, under its own name.
    ASSERT_TRUE(tp.fs.SetModified(hd + "messages.eng", now - 100));
    EXPECT_EQ(SeedDataDirectory(files, source.path(), hd), 1);
    EXPECT_EQ(tmp.Read("data/messages.eng"), "new");
    std::vector<std::string> names;
    for (const auto& e : tp.fs.List(hd, nullptr)) names.push_back(e.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Help.Eng", "messages.eng"}));
    // Both files are now current, so a further call copies nothing.
    EXPECT_EQ(SeedDataDirectory(files, source.path(), hd), 0);
}

}  // namespace
}  // namespace velmora
