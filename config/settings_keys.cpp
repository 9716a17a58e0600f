/*
 * Builds the table of global settings keys in written order, using one small constexpr maker per
 * kind, together with the plain hooks that need only the settings or the host. FindGlobalKey gives
 * the reader the entry for each line, whose field is set before its Then hook runs. GlobalKeys
 * gives the writer the same entries in the same order. Because of this order, a key that spreads
 * its value to others must come before the keys that may override it.
 */
#include "config/settings_keys.h"

#include <algorithm>
#include <limits>

#include "config/desktop_file.h"
#include "config/settings_key_hooks.h"
#include "config/settings_values.h"

namespace velmora {
namespace {

using O = UserOptions;
using M = MainWindowSettings;

// The lower bound defaults to the smallest int32_t, so a value is raised only where a bound is
// given, as EditorTop= and EditorLeft= are raised to 1.
constexpr GlobalKey Number(const char* key, SettingsField<int32_t> field,
                           int32_t least = std::numeric_limits<int32_t>::min()) {
    return {.key = key, .kind = GlobalKind::Number, .number = field, .value = least};
}

constexpr GlobalKey Text(const char* key, SettingsField<std::string> field, size_t capacity) {
    return {.key = key, .kind = GlobalKind::Text, .text = field, .capacity = capacity};
}

// A path is kept as it is during a merge and, by kWrittenWhenSet, is written uncut and only when
// not empty.
constexpr GlobalKey Path(const char* key, std::string M::*field, size_t capacity) {
    return Text(key, field, capacity).With(kKeptWhenMerging | kWrittenWhenSet);
}

// The key is the whole line, for example "WordWrap=F"; finding that line sets the flag to `value`
// (1 or 0), and the writer puts the line only while the flag holds it.
constexpr GlobalKey Flag(const char* line, bool M::*field, bool value) {
    return {.key = line, .kind = GlobalKind::Flag, .flag = field, .value = value ? 1 : 0};
}

constexpr GlobalKey Choice(const char* line, int32_t M::*field, int32_t value) {
    return {.key = line, .kind = GlobalKind::Choice, .number = field, .value = value};
}

// `value` is the style bit that the whole line sets in the font-style byte.
constexpr GlobalKey Style(const char* line, uint8_t O::*field, uint8_t bit) {
    return {.key = line, .kind = GlobalKind::Style, .style = field, .value = bit};
}

// `which` tells a hook pair apart: an Axis for the geometry keys, a module type for Versions= and
// Notes=.
constexpr GlobalKey Hooked(const char* key, GlobalReadHook read, GlobalWriteHook write,
                           int32_t which = 0) {
    return {.key = key, .kind = GlobalKind::Hooked, .value = which, .read = read, .write = write};
}

LineTake ReadRunNumber(GlobalRead& r, const GlobalKey&, const std::string& line,
                       std::string* reason) {
    int32_t n = 0;
    if (TakeNumber(ValueOf(line), n, reason) == LineTake::Failed) return LineTake::Failed;
    // The highest run number seen stays, so the next save is the newest.
    r.settings.window.RunNumber = std::max(r.settings.window.RunNumber, n);
    return LineTake::Taken;
}

void WriteRunNumber(GlobalWrite& w, const GlobalKey& k) {
    w.out.PutNumber(k.key, w.settings.window.RunNumber);
}

LineTake ReadRelease(GlobalRead& r, const GlobalKey&, const std::string& line,
                     std::string* reason) {
    // The release goes into the read state, not the settings, so a file without the line keeps
    // kDefaultRelease. The writer always puts the program's own kDeskTopRelease, whatever was
    // read.
    return TakeNumber(ValueOf(line), r.release, reason);
}

void WriteRelease(GlobalWrite& w, const GlobalKey& k) {
    w.out.PutNumber(k.key, kDeskTopRelease);
}

// Synchronised scrolling takes effect at the end of the file.
LineTake ReadSyncFlag(GlobalRead& r, const GlobalKey&, const std::string&, std::string*) {
    r.sync = true;
    // The check mark is updated only when the host has menus; r.sync is recorded either way.
    if (r.host.checks) r.host.checks->CheckSyncScrolling(true);
    return LineTake::Taken;
}

void WriteSyncFlag(GlobalWrite& w, const GlobalKey& k) {
    // The line itself is the flag, so it is written only while synchronised scrolling is on.
    if (w.settings.window.SyncScrolling) w.out.Put(k.key);
}

// Runs after each Windows= choice line, so the menu marks the arrangement that line has just set.
void CheckArrangement(GlobalRead& r) {
    if (r.host.checks) r.host.checks->CheckArrangement(r.settings.window.WindowArrangement);
}

void HintsOff(GlobalRead& r) {
    if (r.host.controls) r.host.controls->SetHints(false);
}

void ToolBarHidden(GlobalRead& r) {
    if (r.host.controls) r.host.controls->SetToolBarVisible(false);
}

void ToolBarLaidOut(GlobalRead& r) {
    if (r.host.controls) r.host.controls->LayOutToolBar();
}

void ApplyDefaultRange(GlobalRead& r) {
    const MainWindowSettings& w = r.settings.window;
    // Without an engine side, the version and range stay only in the settings.
    if (!r.host.defaults) return;
    r.host.defaults->ApplyDefaultVersion(w.DefaultVersion, w.DefaultFootNotes, w.DefaultVariants,
                                         w.DefaultStrongs);
    r.host.defaults->SetDefaultRange(w.DefaultRange);
}

// The display font names every font and resets sizes and styles; the lines
// after it set them.
void FontFromName(GlobalRead& r) {
    UserOptions& o = r.settings.options;
    o.FontName = r.settings.DisplayFontName;
    // FontName= is written before every size and style key, so a saved file restores them after
    // this reset to size 10 with no style.
    o.FontSize = 10;
    o.FontStyle = 0;
    o.PrinterFontName = o.FontName;
    o.PrinterFontSize = 10;
    o.PrinterFontStyle = 0;
    o.EditorFontSize = 10;
}

// Sizes and colours a hand-edited file put out of range are taken into it,
// so that the next save writes values the program can use.
void SizesInRange(GlobalRead& r) {
    UserOptions& o = r.settings.options;
    // All four sizes are clamped, not only the one the line set, so an earlier out-of-range value
    // is corrected too.
    for (int32_t* size : {&o.FontSize, &o.FixedFontSize, &o.PrinterFontSize, &o.EditorFontSize}) {
        *size = FontSizeInRange(*size);
    }
}

void ColoursInRange(GlobalRead& r) {
    UserOptions& o = r.settings.options;
    for (int32_t* colour : {&o.TextColour, &o.BackgroundColour, &o.HighlightColour}) {
        *colour = ClampColourIndex(*colour);
    }
}

void SpreadFontSize(GlobalRead& r) {
    UserOptions& o = r.settings.options;
    // FontSize= also sets the fixed and printer sizes. FixedFontSize= and PrinterFontSize= come
    // later in the table, so their own lines, when present, override this spread.
    o.FontSize = FontSizeInRange(o.FontSize);
    o.FixedFontSize = o.PrinterFontSize = o.FontSize;
}

void SpreadFixedFontName(GlobalRead& r) {
    UserOptions& o = r.settings.options;
    // PrinterFixedFontName= and EditorFontName= come after FixedFontName=, so their own lines
    // override this copy.
    o.PrinterFixedFontName = o.EditorFontName = o.FixedFontName;
}

// The screen style spreads to the printer.
void SpreadScreenStyle(GlobalRead& r) {
    // The whole style byte is copied on each screen-style line; the PrinterFont*= style lines come
    // later and add their bits to the copy.
    r.settings.options.PrinterFontStyle = r.settings.options.FontStyle;
}

// Table order is both the writing order and the matching order: the first entry whose key takes a
// line wins. In the early pass, DefaultRange= leaves its field as it is and the pass stops after
// HighlightColour=, so the later keys are read only in the full pass. The Windows= choices are
// separate whole-line keys that each set WindowArrangement to its own value.
const GlobalKey kGlobalKeys[] = {
    Hooked("RunNumber=", ReadRunNumber, WriteRunNumber),
    Text("DeskTop=", &M::DeskTopName, kDeskTopNameCapacity).With(kKeptWhenMerging),
    Hooked("VLRVersion=", ReadRelease, WriteRelease),
    Hooked("MdiSyncFlg=T", ReadSyncFlag, WriteSyncFlag),
    Choice("Windows=Cascade", &M::WindowArrangement, kArrangeCascade).Then(CheckArrangement),
    Choice("Windows=Horizontal", &M::WindowArrangement, kArrangeHorizontal).Then(CheckArrangement),
    Choice("Windows=Vertical", &M::WindowArrangement, kArrangeVertical).Then(CheckArrangement),
    Choice("Window=VerticalHorizontal", &M::WindowArrangement, kArrangeVerticalHorizontal)
        .Then(CheckArrangement),
    Choice("Windows=VLRStyle", &M::WindowArrangement, kArrangeVlrStyle).Then(CheckArrangement),
    Hooked("MdiTop=", ReadFrameOrigin, WriteFrameOrigin, kVertical),
    Hooked("MdiLeft=", ReadFrameOrigin, WriteFrameOrigin, kHorizontal),
    Hooked("MdiWidth=", ReadFrameSize, WriteFrameSize, kHorizontal),
    Hooked("MdiHeight=", ReadFrameSize, WriteFrameSize, kVertical),
    Number("EditorTop=", &M::EditorTop, 1),
    Number("EditorLeft=", &M::EditorLeft, 1),
    Number("EditorWidth=", &M::EditorWidth),
    Number("EditorHeight=", &M::EditorHeight),
    Hooked("VlrStyleHeight=", ReadVlrSize, WriteVlrSize, kVertical),
    Hooked("VlrStyleWidth=", ReadVlrSize, WriteVlrSize, kHorizontal),
    Hooked("ScreenHeight=", ReadScreenSize, WriteScreenSize, kVertical),
    Hooked("ScreenWidth=", ReadScreenSize, WriteScreenSize, kHorizontal),
    Flag("WordWrap=F", &M::WordWrap, false),
    Flag("ShowHints=F", &M::ShowHints, false).Then(HintsOff),
    Flag("ShowToolBar=F", &M::ShowToolBar, false).Then(ToolBarHidden),
    Flag("NewWindowFlg=T", &M::NewWindowFlg, true),
    Choice("IconToolBar=T", &M::ToolBarMode, kIconToolBar).Then(ToolBarLaidOut),
    Hooked("UL=", ReadUserVerse, WriteUserVerseList),
    Hooked("FunctionKey=", ReadFunctionKey, WriteFunctionKeys),
    Hooked("SpeedKey=", ReadSpeedKey, WriteSpeedKeys),
    Hooked("[KeyBoard Stack]", ReadKeyEntries, WriteKeyEntries),
    Hooked("DefaultVersion=", ReadDefaultVersion, WriteDefaultVersion),
    Flag("DefaultStrongs=T", &M::DefaultStrongs, true),
    Flag("DefaultFootNotes=T", &M::DefaultFootNotes, true),
    Flag("DefaultVariants=T", &M::DefaultVariants, true),
    Path("SourcePath=", &M::SourcePath, kSettingsPathCapacity),
    Path("DestinationPath=", &M::DestinationPath, kSettingsPathCapacity),
    Path("WorkingPath=", &M::WorkingPath, kSettingsPathCapacity),
    Path("ControlPath=", &M::ControlPath, kSettingsPathCapacity),
    Path("ControlParm=", &M::ControlParm, kControlParmCapacity),
    Flag("TranslateNotes=F", &M::TranslateNotes, false),
    Choice("StandardMenuCaptions=Y", &M::MenuCaptionMode, 2),
    Choice("ShortBookNames=Y", &M::BookNameMode, 1),
    Text("DefaultRange=", &M::DefaultRange, kDefaultRangeCapacity)
        .With(kFullPassOnly)
        .Then(ApplyDefaultRange),
    Number("TextColour=", &O::TextColour).Then(ColoursInRange),
    Number("BackgroundColour=", &O::BackgroundColour).Then(ColoursInRange),
    Number("HighlightColour=", &O::HighlightColour).With(kEndsEarlyPass).Then(ColoursInRange),
    Text("Printer=", &O::Printer, kPrinterNameCapacity),
    Number("PrinterPageSize=", &O::PrinterPageSize),
    Number("PrinterLineSize=", &O::PrinterLineSize),
    Number("PrinterTopMargin=", &O::PrinterTopMargin),
    Number("PrinterLeftMargin=", &O::PrinterLeftMargin),
    Text("FontName=", &ProgramSettings::DisplayFontName, kFontNameCapacity).Then(FontFromName),
    Number("FontSize=", &O::FontSize).Then(SpreadFontSize),
    Number("FixedFontSize=", &O::FixedFontSize).Then(SizesInRange),
    Style("FontBold=T", &O::FontStyle, kFontBold).Then(SpreadScreenStyle),
    Style("FontItalic=T", &O::FontStyle, kFontItalic).Then(SpreadScreenStyle),
    Style("FontUnderline=T", &O::FontStyle, kFontUnderline).Then(SpreadScreenStyle),
    Style("FontStrikeOut=T", &O::FontStyle, kFontStrikeOut).Then(SpreadScreenStyle),
    Text("FixedFontName=", &O::FixedFontName, kFontNameCapacity).Then(SpreadFixedFontName),
    Text("PrinterFontName=", &O::PrinterFontName, kFontNameCapacity),
    Number("PrinterFontSize=", &O::PrinterFontSize).Then(SizesInRange),
    Style("PrinterFontBold=T", &O::PrinterFontStyle, kFontBold),
    Style("PrinterFontItalic=T", &O::PrinterFontStyle, kFontItalic),
    Style("PrinterFontUnderline=T", &O::PrinterFontStyle, kFontUnderline),
    Style("PrinterFontStrikeOut=T", &O::PrinterFontStyle, kFontStrikeOut),
    Text("PrinterFixedFontName=", &O::PrinterFixedFontName, kFontNameCapacity),
    Text("EditorFontName=", &O::EditorFontName, kFontNameCapacity),
    Number("EditorFontSize=", &O::EditorFontSize).Then(SizesInRange),
    Style("EditorFontBold=T", &O::EditorFontStyle, kFontBold),
    Style("EditorFontItalic=T", &O::EditorFontStyle, kFontItalic),
    Style("EditorFontUnderline=T", &O::EditorFontStyle, kFontUnderline),
    Style("EditorFontStrikeOut=T", &O::EditorFontStyle, kFontStrikeOut),
    Hooked("Versions=", ReadModuleList, WriteModuleList, kBibleVersion),
    Hooked("DefaultNotes=", ReadDefaultNotes, WriteDefaultNotes),
    Hooked("Notes=", ReadModuleList, WriteModuleList, kNoteSet),
};

}  // namespace

// The span refers to the static table, so it stays valid for the whole run of the program.
std::span<const GlobalKey> GlobalKeys() {
    return kGlobalKeys;
}

// A linear scan in table order that returns the first key KeyTakesLine accepts for the line, or
// null when none does.
const GlobalKey* FindGlobalKey(std::string_view line) {
    for (const GlobalKey& k : kGlobalKeys) {
        if (KeyTakesLine(k.key, line)) return &k;
    }
    return nullptr;
}

}  // namespace velmora
