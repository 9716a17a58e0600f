// velmora-tool desktop show FILE: what a desktop file yields when the program
// reads it: the global settings and one description per window section, or
// the line at which the read fails and why. Nothing is written or deleted.

#include <cstdio>

#include "config/desktop_window.h"
#include "config/engine_start.h"
#include "config/message_file.h"
#include "config/message_language.h"
#include "config/settings_reader.h"
#include "config/settings_values.h"
#include "engine/engine_interface.h"
#include "engine/fatal.h"
#include "platform/path_util.h"
#include "tools/tool_commands.h"

namespace velmora {
namespace {

// Maps each read status to the words on the status line. The two deleting statuses say what the
// program would do, although this command only reads. "?" covers any value outside the listed
// enumerators.
const char* StatusText(ReadStatus s) {
    switch (s) {
        case ReadStatus::Complete:
            return "complete";
        case ReadStatus::EarlyPassEnd:
            return "early pass ended";
        case ReadStatus::WindowRefused:
            return "window refused";
        case ReadStatus::Abandoned:
            return "abandoned (the program deletes the file)";
        case ReadStatus::InvalidKeyword:
            return "invalid keyword (the program deletes the file)";
        case ReadStatus::ReadError:
            return "read error";
        case ReadStatus::NotOpened:
            return "cannot be opened";
    }
    return "?";
}

// The screen the file was saved on, so that showing it changes no size.
void SavedScreen(FileLayer& files, const std::string& path, HeadlessSettingsHost& host) {
    VBFile* fp = nullptr;
    // If the file cannot be opened here, the host keeps its default screen. The main read later
    // reports the open failure itself.
    if (!files.VBOpen(path, kTextRead, fp)) return;
    std::string line;
    // Every line is scanned rather than stopping at the first match, so the last ScreenWidth= or
    // ScreenHeight= in the file wins. A value that is not a strict positive integer leaves the
    // earlier value in place.
    while (files.VBLineInput(line, kSettingsLineCapacity, fp)) {
        int32_t n = 0;
        if (KeyOf(line) == "ScreenWidth=" && ParseStrictInt(ValueOf(line), n) && n > 0) {
            host.screenWidth = n;
        }
        if (KeyOf(line) == "ScreenHeight=" && ParseStrictInt(ValueOf(line), n) && n > 0) {
            host.screenHeight = n;
        }
    }
    files.VBClose(fp);
}

// Writes one "key: value" line per setting, indented by two spaces while a window section prints.
// Module puts the module's name beside its number, looked up in the table given at construction.
// The table is held by reference, so it must outlive the Printer.
class Printer {
  public:
    Printer(std::FILE* out, const ModuleNameTable& modules) : out_(out), modules_(modules) {}
    void Text(const std::string& key, const std::string& value) {
        PrintLine(out_, indent_ + key + ": " + value);
    }
    void Num(const std::string& key, int64_t value) { Text(key, std::to_string(value)); }
    void Flag(const std::string& key, bool value) { Text(key, value ? "yes" : "no"); }
    void Module(const std::string& key, int type, int32_t id) {
        Text(key, std::to_string(id) + " (" + ModuleIdToName(modules_, type, id) + ")");
    }
    // Numbers are joined by single spaces, so an empty list prints an empty value.
    void List(const std::string& key, const VerseNumbers& list) {
        std::string text;
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) text += ' ';
            text += std::to_string(list[i]);
        }
        Text(key, text);
    }
    void Indent(bool on) { indent_ = on ? "  " : ""; }

  private:
    std::FILE* out_;
    const ModuleNameTable& modules_;
    std::string indent_;
};

// Prints the global settings in a fixed order. The main window's rectangle is taken from frame,
// the host's rectangle, rather than from the settings.
void PrintSettings(Printer& p, const ProgramSettings& s, const FrameRect& frame) {
    const MainWindowSettings& w = s.window;
    const UserOptions& o = s.options;
    p.Text("DeskTop", w.DeskTopName);
    p.Num("RunNumber", w.RunNumber);
    // Rectangles print as top,left widthxheight; for example top 10, left 20, 640 wide and 480
    // high gives "10,20 640x480".
    p.Text("MainWindow", std::to_string(frame.top) + "," + std::to_string(frame.left) + " " +
                             std::to_string(frame.width) + "x" + std::to_string(frame.height));
    p.Text("Editor", std::to_string(w.EditorTop) + "," + std::to_string(w.EditorLeft) + " " +
                         std::to_string(w.EditorWidth) + "x" + std::to_string(w.EditorHeight));
    p.Text("VlrStyle", std::to_string(w.VlrStyleWidth) + "x" + std::to_string(w.VlrStyleHeight));
    p.Num("WindowArrangement", w.WindowArrangement);
    p.Flag("SyncScrolling", w.SyncScrolling);
    p.Flag("WordWrap", w.WordWrap);
    p.Flag("ShowHints", w.ShowHints);
    p.Flag("ShowToolBar", w.ShowToolBar);
    p.Flag("IconToolBar", w.ToolBarMode == kIconToolBar);
    p.Flag("NewWindowFlg", w.NewWindowFlg);
    p.Flag("TranslateNotes", w.TranslateNotes);
    p.Num("MenuCaptionMode", w.MenuCaptionMode);
    p.Num("BookNameMode", w.BookNameMode);
    p.Module("DefaultVersion", kBibleVersion, w.DefaultVersion);
    p.Flag("DefaultStrongs", w.DefaultStrongs);
    p.Flag("DefaultFootNotes", w.DefaultFootNotes);
    p.Flag("DefaultVariants", w.DefaultVariants);
    p.Text("DefaultRange", w.DefaultRange);
    p.Text("SearchText", w.SearchText);
    p.List("UserVerseList", w.UserVerseList);
    p.Text("SourcePath", w.SourcePath);
    p.Text("DestinationPath", w.DestinationPath);
    p.Text("WorkingPath", w.WorkingPath);
    p.Text("ControlPath", w.ControlPath);
    p.Text("ControlParm", w.ControlParm);
    p.Text("Colours", "text " + std::to_string(o.TextColour) + ", background " +
                          std::to_string(o.BackgroundColour) + ", highlight " +
                          std::to_string(o.HighlightColour));
    p.Text("Printer", o.Printer + ", page " + std::to_string(o.PrinterPageSize) + ", line " +
                          std::to_string(o.PrinterLineSize) + ", top " +
                          std::to_string(o.PrinterTopMargin) + ", left " +
                          std::to_string(o.PrinterLeftMargin));
    // style is a bit set, and each flag that is present adds its word. Bold plus italic on "Times"
    // at 12 gives "Times 12 bold italic"; style 0 gives only the name and size.
    auto font = [&](const std::string& name, int32_t size, int style) {
        return name + " " + std::to_string(size) + (style & kFontBold ? " bold" : "") +
               (style & kFontItalic ? " italic" : "") +
               (style & kFontUnderline ? " underline" : "") +
               (style & kFontStrikeOut ? " strike-out" : "");
    };
    p.Text("Font", font(s.DisplayFontName, o.FontSize, o.FontStyle));
    // The fixed font is passed style 0, so it never shows style words.
    p.Text("FixedFont", font(o.FixedFontName, o.FixedFontSize, 0));
    p.Text("PrinterFont", font(o.PrinterFontName, o.PrinterFontSize, o.PrinterFontStyle));
    p.Text("PrinterFixedFont", o.PrinterFixedFontName);
    p.Text("EditorFont", font(o.EditorFontName, o.EditorFontSize, o.EditorFontStyle));
    std::string keys;
    // Keys are numbered from F1 by position; for example, a second entry holding 7 prints "F2=7".
    for (size_t i = 0; i < o.FunctionKey.size(); ++i) {
        if (i) keys += ' ';
        keys += 'F';
        keys += std::to_string(i + 1);
        keys += '=';
        keys += std::to_string(o.FunctionKey[i]);
    }
    p.Text("FunctionKeys", keys);
    // Slots holding -1 are skipped. Each remaining version prints its own "Versions" line, so that
    // key may repeat.
    for (int32_t id : o.Versions) {
        if (id != -1) p.Module("Versions", kBibleVersion, id);
    }
    // Every type index from 0 up to kDefaultModuleTypes is printed. The index serves both in the
    // key and as the module type for the name lookup.
    for (int type = 0; type < kDefaultModuleTypes; ++type) {
        p.Module("DefaultNotes[" + std::to_string(type) + "]", type, o.DefaultNotes[type]);
    }
    for (int32_t id : o.Notes) {
        if (id != -1) p.Module("Notes", kNoteSet, id);
    }
}

// Fields tied to one kind of window print only for that kind. VertPosn appears for record windows,
// the search fields when the window has a verse list, and the topic stack for record windows
// showing topics.
void PrintWindow(Printer& p, const ModuleNameTable& modules, const WindowDescription& w) {
    p.Num("FormId", w.formId);
    p.Num("HelpId", w.helpId);
    p.Text("NoteLang", w.noteLang);
    p.Num("NoteType", w.noteType);
    p.Module("NotePtr", w.noteType, w.notePtr);
    p.Num("NoteNmbr", w.noteNmbr);
    p.Text("NoteLine/Char/Stack", std::to_string(w.noteLine) + " " + std::to_string(w.noteChar) +
                                      " " + std::to_string(w.noteStack));
    p.Module("VersionId", kBibleVersion, w.versionId);
    p.Text("FileName", w.fileName);
    p.Text("Flags", std::string(w.strongs ? " strongs" : "") + (w.variants ? " variants" : "") +
                        (w.footNotes ? " footnotes" : "") + (w.wordWrap ? " wrap" : " nowrap") +
                        (w.debug ? " debug" : ""));
    if (w.formId == kRecordWindow) p.Num("VertPosn", w.vertPosn);
    p.Text("Rect", std::to_string(w.top) + "," + std::to_string(w.left) + " " +
                       std::to_string(w.width) + "x" + std::to_string(w.height));
    if (w.hasVerseList) {
        p.Num("SearchPtr", w.searchPtr);
        p.Text("SearchText", w.searchText);
        p.Num("XrefVerseNo", w.xrefVerseNo);
        p.List("VerseList", w.verseList);
    }
    if (w.formId == kRecordWindow && w.noteType == kTopics) {
        // The stack prints from the deepest entry, kTopicStackDepth, down to 1, and entry i is
        // stored at index i - 1.
        for (int i = kTopicStackDepth; i >= 1; --i) {
            const TopicStackEntry& e = w.topicStack[i - 1];
            p.Text("Topic[" + std::to_string(i) + "]",
                   e.lang + " type " + std::to_string(e.type) + " " +
                       ModuleIdToName(modules, e.type, e.module) + " entry " +
                       std::to_string(e.number) + " line " + std::to_string(e.line));
        }
    }
}

}  // namespace

// Returns 2 on usage errors, 1 when the file cannot be opened or the read reports a failure, and 0
// otherwise. The settings and windows are printed even after a failed read.
int RunDesktopCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    if (!ParseToolArgs(args, {}, {}, a, &bad) || a.positional.size() != 2 ||
        a.positional[0] != "show") {
        std::fprintf(ctx.err, "usage: velmora-tool desktop show FILE\n");
        return 2;
    }
    const std::string path = a.positional[1];
    Engine engine(ctx.platform);
    EngineInterface ops(engine);
    ProgramSettings settings;
    settings.window.Initialised = true;
    // Module names and command names as the program would have them.
    MessageFile messages(ctx.platform);
    // The engine is started only to name modules. If it fails or aborts, the file is still shown,
    // with bare module numbers.
    try {
        ModuleCatalog catalog;
        // The start command is given the data directory with a trailing slash.
        if (EngineStart(ops, EngineStartCommand(WithTrailingSlash(ctx.dataDir)), catalog) ==
            kEngineStartOk) {
            FillModuleNames(ops, catalog, settings.modules);
        }
    } catch (const OperationAbort&) {
        // Shown already; the file is shown with module numbers only.
    }
    // The message file is MESSAGES. followed by the configured language, read from the data
    // directory.
    std::string language = ConfiguredLanguage(ctx.platform, ctx.dataDir);
    messages.LoadMessageFile(JoinPath(ctx.dataDir, "MESSAGES." + language));

    HeadlessSettingsHost host;
    // The saved screen size is read in a separate pass before the real read, so the host's frame
    // already matches the saved screen.
    SavedScreen(engine.files(), path, host);
    // The frame starts at 0,0 and spans the whole saved screen.
    host.rect = FrameRect{0, 0, host.screenWidth, host.screenHeight};
    CollectedWindows windows;
    SettingsContext sc{ctx.platform,         engine.files(), settings,
                       host.Host(&messages), &windows,       ctx.dataDir};
    VBFile* fp = nullptr;
    if (!engine.files().VBOpen(path, kTextRead, fp)) {
        std::fprintf(ctx.err, "velmora-tool: cannot open %s\n", path.c_str());
        return 1;
    }
    DeskTopReadResult r = ReadDeskTopFile(sc, fp, false);
    // The file is closed right after the read, before anything is printed.
    engine.files().VBClose(fp);

    Printer p(ctx.out, settings.modules);
    p.Text("file", path);
    p.Text("status", StatusText(r.status));
    if (r.status != ReadStatus::Complete) {
        p.Num("line", r.lineNumber);
        p.Text("text", r.line);
        p.Text("why", r.reason);
    }
    PrintSettings(p, settings, host.rect);
    // Windows are numbered from 1, in the order the read collected them.
    for (size_t i = 0; i < windows.windows.size(); ++i) {
        PrintLine(ctx.out, "window " + std::to_string(i + 1) + ":");
        p.Indent(true);
        PrintWindow(p, settings.modules, windows.windows[i]);
        p.Indent(false);
    }
    // The exit status follows Failed(), even though everything was printed.
    return r.Failed() ? 1 : 0;
}

}  // namespace velmora
