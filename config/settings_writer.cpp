#include "config/settings_writer.h"

#include <functional>

#include "config/settings_function_keys.h"
#include "config/settings_values.h"

namespace velmora {
namespace {

void WriteStyleFlags(const std::string& prefix, uint8_t style,
                     const std::function<void(const std::string&)>& put) {
    if (style & kFontBold) put(prefix + "Bold=T");
    if (style & kFontItalic) put(prefix + "Italic=T");
    if (style & kFontUnderline) put(prefix + "Underline=T");
    if (style & kFontStrikeOut) put(prefix + "StrikeOut=T");
}

}  // namespace

bool WriteGlobalSettings(SettingsContext& ctx, VBFile* fp) {
    HeadlessSettingsHost fallback;
    SettingsHost host = ctx.host;
    if (!host.screen) host.screen = &fallback;
    if (!host.frame) host.frame = &fallback;
    const ProgramSettings& s = ctx.settings;
    const UserOptions& o = s.options;
    const MainWindowSettings& w = s.window;
    bool ok = true;
    std::function<void(const std::string&)> put = [&](const std::string& line) {
        ok = ctx.files.VBPrint(line, fp) && ok;
    };
    auto num = [&](const char* key, int64_t value) { put(key + std::to_string(value)); };

    // 1.
    num("RunNumber=", w.RunNumber);
    put("DeskTop=" + Cut(w.DeskTopName, kDeskTopNameCapacity));
    put("VLRVersion=703");
    // 2.
    if (w.SyncScrolling) put("MdiSyncFlg=T");
    static const char* const kArrangements[] = {"Windows=Cascade", "Windows=Horizontal",
                                                "Windows=Vertical", "Window=VerticalHorizontal",
                                                "Windows=VLRStyle"};
    if (w.WindowArrangement >= 1 && w.WindowArrangement <= 5) {
        put(kArrangements[w.WindowArrangement - 1]);
    }
    // 3.
    const FrameRect frame = host.frame->Geometry();
    num("MdiTop=", frame.top);
    num("MdiLeft=", frame.left);
    // A zero size would make the file unreadable; such a line is left out.
    if (frame.width != 0) num("MdiWidth=", frame.width);
    if (frame.height != 0) num("MdiHeight=", frame.height);
    num("EditorTop=", w.EditorTop);
    num("EditorLeft=", w.EditorLeft);
    num("EditorWidth=", w.EditorWidth);
    num("EditorHeight=", w.EditorHeight);
    num("VlrStyleHeight=", w.VlrStyleHeight);
    num("VlrStyleWidth=", w.VlrStyleWidth);
    const int screenHeight = host.screen->ScreenHeight();
    const int screenWidth = host.screen->ScreenWidth();
    if (screenHeight > 0) num("ScreenHeight=", screenHeight);
    if (screenWidth > 0) num("ScreenWidth=", screenWidth);
    // 4.
    if (!w.WordWrap) put("WordWrap=F");
    if (!w.ShowHints) put("ShowHints=F");
    if (!w.ShowToolBar) put("ShowToolBar=F");
    if (w.NewWindowFlg) put("NewWindowFlg=T");
    if (w.ToolBarMode == kIconToolBar) put("IconToolBar=T");
    // 5. The user verse list, without its count.
    const VerseNumbers& ul = w.UserVerseList;
    if (!ul.empty()) {
        size_t count = ul[0] > 0 ? static_cast<size_t>(ul[0]) : 0;
        for (size_t i = 1; i <= count && i < ul.size(); ++i) num("UL=", ul[i]);
    }
    // 6.
    for (uint8_t code : o.FunctionKey) put("FunctionKey=" + FunctionKeyValue(code, host.messages));
    // 7. The entry history.
    put("");
    put("[KeyBoard Stack]");
    put("");
    for (int entry = 0; entry < EntryHistoryCells::kEntries; ++entry) {
        for (int kind = 0; kind < EntryHistoryCells::kKinds; ++kind) {
            std::string cell = host.history ? host.history->Cell(entry, kind) : std::string();
            put("KeyEntry=" + Cut(cell, 80));
        }
    }
    put("");
    // 8.
    put("DefaultVersion=" + ModuleIdToName(s.modules, kBibleVersion, w.DefaultVersion));
    if (w.DefaultStrongs) put("DefaultStrongs=T");
    if (w.DefaultFootNotes) put("DefaultFootNotes=T");
    if (w.DefaultVariants) put("DefaultVariants=T");
    // 9.
    if (!w.SourcePath.empty()) put("SourcePath=" + w.SourcePath);
    if (!w.DestinationPath.empty()) put("DestinationPath=" + w.DestinationPath);
    if (!w.WorkingPath.empty()) put("WorkingPath=" + w.WorkingPath);
    if (!w.ControlPath.empty()) put("ControlPath=" + w.ControlPath);
    if (!w.ControlParm.empty()) put("ControlParm=" + w.ControlParm);
    // 10.
    if (!w.TranslateNotes) put("TranslateNotes=F");
    if (w.MenuCaptionMode == 2) put("StandardMenuCaptions=Y");
    if (w.BookNameMode == 1) put("ShortBookNames=Y");
    put("DefaultRange=" + Cut(w.DefaultRange, kDefaultRangeCapacity));
    // 11.
    num("TextColour=", o.TextColour);
    num("BackgroundColour=", o.BackgroundColour);
    num("HighlightColour=", o.HighlightColour);
    // 12.
    put("Printer=" + Cut(o.Printer, kPrinterNameCapacity));
    num("PrinterPageSize=", o.PrinterPageSize);
    num("PrinterLineSize=", o.PrinterLineSize);
    num("PrinterTopMargin=", o.PrinterTopMargin);
    num("PrinterLeftMargin=", o.PrinterLeftMargin);
    // 13.
    put("FontName=" + Cut(s.DisplayFontName, kFontNameCapacity));
    num("FontSize=", o.FontSize);
    num("FixedFontSize=", o.FixedFontSize);
    WriteStyleFlags("Font", o.FontStyle, put);
    // 14.
    put("FixedFontName=" + Cut(o.FixedFontName, kFontNameCapacity));
    put("PrinterFontName=" + Cut(o.PrinterFontName, kFontNameCapacity));
    num("PrinterFontSize=", o.PrinterFontSize);
    WriteStyleFlags("PrinterFont", o.PrinterFontStyle, put);
    put("PrinterFixedFontName=" + Cut(o.PrinterFixedFontName, kFontNameCapacity));
    put("EditorFontName=" + Cut(o.EditorFontName, kFontNameCapacity));
    num("EditorFontSize=", o.EditorFontSize);
    WriteStyleFlags("EditorFont", o.EditorFontStyle, put);
    // 15.
    for (int32_t id : o.Versions) {
        if (id != -1) put("Versions=" + ModuleIdToName(s.modules, kBibleVersion, id));
    }
    for (int type = 0; type < kDefaultModuleTypes; ++type) {
        put("DefaultNotes=" + ModuleIdToName(s.modules, type, o.DefaultNotes[type]));
    }
    for (int32_t id : o.Notes) {
        if (id != -1) put("Notes=" + ModuleIdToName(s.modules, kNoteSet, id));
    }
    return ok;
}

}  // namespace velmora
