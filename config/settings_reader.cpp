#include "config/settings_reader.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "config/desktop_section.h"
#include "config/settings_function_keys.h"
#include "config/settings_values.h"
#include "engine/fatal.h"

namespace velmora {
namespace {

constexpr int32_t kDefaultRelease = 699;
constexpr int kKeyEntryLines = EntryHistoryCells::kEntries * EntryHistoryCells::kKinds;
constexpr size_t kKeyEntryCapacity = 80;
const char kKeyEntry[] = "KeyEntry=";

bool ModuleIdInRange(int32_t id) {
    return id >= -1 && id <= 99;
}

class DeskTopReader {
  public:
    DeskTopReader(SettingsContext& ctx, VBFile* fp, bool merge)
        : ctx_(ctx),
          s_(ctx.settings),
          o_(ctx.settings.options),
          w_(ctx.settings.window),
          fp_(fp),
          merge_(merge),
          full_(ctx.settings.window.Initialised),
          section_(ctx.settings.modules) {}

    DeskTopReadResult Run();

  private:
    enum class Step { Next, Stop };

    bool NextLine(std::string& line);
    void Prepare();
    Step TakeLine(const std::string& line);
    Step Fail(ReadStatus status, const std::string& reason);
    LineTake TakeGlobal(const std::string& key, const std::string& line, std::string* reason);
    bool TakeGlobalFlag(const std::string& line);
    Step EndSection();
    void ReadKeyboardStack();
    void EndOfFile();

    FrameRect Frame() { return ctx_.host.frame->Geometry(); }
    void SetFrame(const FrameRect& r) {
        if (!(r == Frame())) ctx_.host.frame->SetGeometry(r);
    }

    SettingsContext& ctx_;
    ProgramSettings& s_;
    UserOptions& o_;
    MainWindowSettings& w_;
    VBFile* fp_;
    bool merge_;
    bool full_;
    WindowSectionReader section_;
    DeskTopReadResult result_;
    std::optional<std::string> pending_;  // a line handed back by the keyboard-stack block
    int lineNumber_ = 0;
    bool readError_ = false;

    // Working values of the read.
    int savedScreenWidth_ = 0, savedScreenHeight_ = 0;
    int64_t vlrHeight_ = 0, vlrWidth_ = 0;
    int32_t release_ = kDefaultRelease;
    int heightRatio_ = 10, widthRatio_ = 10;
    bool sync_ = false;
    int functionKeys_ = 0, versionLines_ = 0, noteLines_ = 0, defaultNotes_ = 0;
    int versionsAdded_ = 0, notesAdded_ = 0;
};

bool DeskTopReader::NextLine(std::string& line) {
    if (pending_) {
        line = std::move(*pending_);
        pending_.reset();
        return true;
    }
    if (!ctx_.files.VBLineInput(line, kSettingsLineCapacity, fp_)) {
        if (fp_ && fp_->lastResult != 0) readError_ = true;
        return false;
    }
    ++lineNumber_;
    return true;
}

void DeskTopReader::Prepare() {
    w_.UserVerseList.assign(1, 0);
    if (ctx_.host.checks) ctx_.host.checks->CheckArrangement(kArrangeNone);
    w_.WindowArrangement = kArrangeNone;
    w_.SyncScrolling = false;
    w_.SearchText.clear();
    o_.Versions.fill(-1);
    o_.Versions[0] = 0;
    o_.Notes.fill(-1);
    o_.Notes[0] = 0;
    savedScreenWidth_ = ctx_.host.screen->ScreenWidth();
    savedScreenHeight_ = ctx_.host.screen->ScreenHeight();
    vlrHeight_ = w_.VlrStyleHeight;
    vlrWidth_ = w_.VlrStyleWidth;
}

DeskTopReadResult DeskTopReader::Run() {
    Prepare();
    std::string line;
    while (NextLine(line)) {
        if (TakeLine(line) == Step::Stop) return result_;
    }
    if (readError_) {
        result_.status = ReadStatus::ReadError;
        result_.lineNumber = lineNumber_ + 1;
        result_.reason = "the file could not be read";
        return result_;
    }
    result_.line.clear();
    if (!full_) {
        result_.status = ReadStatus::EarlyPassEnd;
        return result_;
    }
    EndOfFile();
    return result_;
}

DeskTopReader::Step DeskTopReader::Fail(ReadStatus status, const std::string& reason) {
    result_.status = status;
    result_.lineNumber = lineNumber_;
    result_.reason = reason;
    return Step::Stop;
}

DeskTopReader::Step DeskTopReader::TakeLine(const std::string& line) {
    result_.line = line;
    if (line == "[MdiChild Form]") {
        section_.Begin();
        if (ctx_.windows) ctx_.windows->BeginWindowSection();
        return Step::Next;
    }
    if (line == "[MdiChild End]") return EndSection();
    if (line == "[KeyBoard Stack]") {
        ReadKeyboardStack();
        return Step::Next;
    }
    if (!line.empty() && line[0] == '[') return Step::Next;

    if (line.find('=') != std::string::npos) {
        const std::string key = KeyOf(line);
        std::string reason;
        LineTake t = TakeGlobal(key, line, &reason);
        if (t == LineTake::NotMine) t = section_.TakeValue(key, line, release_, &reason);
        if (t == LineTake::Failed) return Fail(ReadStatus::Abandoned, reason);
        if (t == LineTake::Taken) {
            // The early pass ends with the highlight colour.
            if (!full_ && key == "HighlightColour=") {
                result_.status = ReadStatus::EarlyPassEnd;
                return Step::Stop;
            }
            return Step::Next;
        }
    }
    if (TakeGlobalFlag(line) || section_.TakeFlag(line) == LineTake::Taken) return Step::Next;
    if (line.empty()) return Step::Next;

    try {
        FatalMessage(ctx_.platform, InvalidKeywordText(line));
    } catch (const OperationAbort&) {
        // Reported; the read ends here.
    }
    return Fail(ReadStatus::InvalidKeyword, "no such key");
}

LineTake DeskTopReader::TakeGlobal(const std::string& key, const std::string& line,
                                   std::string* reason) {
    const std::string value = ValueOf(line);
    auto number = [&](int32_t& out) {
        if (ParseStrictInt(value, out)) return LineTake::Taken;
        *reason = "malformed number";
        return LineTake::Failed;
    };
    auto text = [&](std::string& out, size_t capacity) {
        out = Cut(value, capacity);
        return LineTake::Taken;
    };
    auto path = [&](std::string& out, size_t capacity) {
        if (!merge_) out = Cut(value, capacity);
        return LineTake::Taken;
    };
    int32_t n = 0;

    if (key == "RunNumber=") {
        if (number(n) == LineTake::Failed) return LineTake::Failed;
        // The highest run number seen stays, so the next save is the newest.
        w_.RunNumber = std::max(w_.RunNumber, n);
        return LineTake::Taken;
    }
    if (key == "DeskTop=") return path(w_.DeskTopName, kDeskTopNameCapacity);
    if (key == "VLRVersion=") return number(release_);
    if (key == "MdiTop=" || key == "MdiLeft=") {
        if (number(n) == LineTake::Failed) return LineTake::Failed;
        FrameRect r = Frame();
        (key == "MdiTop=" ? r.top : r.left) = std::max(n, 0);
        SetFrame(r);
        return LineTake::Taken;
    }
    if (key == "MdiHeight=" || key == "MdiWidth=") {
        if (number(n) == LineTake::Failed) return LineTake::Failed;
        if (n == 0) {
            *reason = "zero " + key;
            return LineTake::Failed;
        }
        const bool height = key == "MdiHeight=";
        const int64_t stored = n;
        int64_t size = n;
        FrameRect r = Frame();
        if (height) {
            int64_t screen = ctx_.host.screen->ScreenHeight();
            if (screen < r.top + size) size = (screen - r.top) * 9 / 10;
        } else {
            int64_t screen = ctx_.host.screen->ScreenWidth();
            if (screen < r.left + size) size = screen - r.left;
        }
        int ratio = static_cast<int>(10 - std::llabs((stored - size) * 10) / std::llabs(stored));
        (height ? heightRatio_ : widthRatio_) = ratio;
        (height ? r.height : r.width) = static_cast<int>(std::max<int64_t>(size, 0));
        SetFrame(r);
        return LineTake::Taken;
    }
    if (key == "EditorLeft=" || key == "EditorTop=") {
        if (number(n) == LineTake::Failed) return LineTake::Failed;
        (key == "EditorLeft=" ? w_.EditorLeft : w_.EditorTop) = std::max(n, 1);
        return LineTake::Taken;
    }
    if (key == "EditorHeight=") return number(w_.EditorHeight);
    if (key == "EditorWidth=") return number(w_.EditorWidth);
    if (key == "VlrStyleHeight=" || key == "VlrStyleWidth=") {
        if (number(n) == LineTake::Failed) return LineTake::Failed;
        if (key == "VlrStyleHeight=") {
            vlrHeight_ = static_cast<int64_t>(n) * heightRatio_ / 10;
        } else {
            vlrWidth_ = static_cast<int64_t>(n) * widthRatio_ / 10;
        }
        return LineTake::Taken;
    }
    if (key == "ScreenHeight=" || key == "ScreenWidth=") {
        if (number(n) == LineTake::Failed) return LineTake::Failed;
        if (n <= 0) {
            *reason = "screen size not above 0";
            return LineTake::Failed;
        }
        (key == "ScreenHeight=" ? savedScreenHeight_ : savedScreenWidth_) = n;
        return LineTake::Taken;
    }
    if (key == "UL=") {
        if (number(n) == LineTake::Failed) return LineTake::Failed;
        if (n < -32768 || n > 32767) {
            *reason = "malformed number";
            return LineTake::Failed;
        }
        if (w_.UserVerseList.empty()) w_.UserVerseList.assign(1, 0);
        if (w_.UserVerseList[0] >= kStandardVerses) {
            *reason = "more than 31102 UL= entries";
            return LineTake::Failed;
        }
        w_.UserVerseList.resize(static_cast<size_t>(w_.UserVerseList[0]) + 1);
        w_.UserVerseList.push_back(static_cast<int16_t>(n));
        ++w_.UserVerseList[0];
        return LineTake::Taken;
    }
    if (key == "TextColour=") return number(o_.TextColour);
    if (key == "BackgroundColour=") return number(o_.BackgroundColour);
    if (key == "HighlightColour=") return number(o_.HighlightColour);
    if (key == "Printer=") return text(o_.Printer, kPrinterNameCapacity);
    if (key == "PrinterPageSize=") return number(o_.PrinterPageSize);
    if (key == "PrinterLineSize=") return number(o_.PrinterLineSize);
    if (key == "PrinterTopMargin=") return number(o_.PrinterTopMargin);
    if (key == "PrinterLeftMargin=") return number(o_.PrinterLeftMargin);
    if (key == "FontName=") {
        o_.FontName = Cut(value, kFontNameCapacity);
        s_.DisplayFontName = o_.FontName;
        o_.FontSize = 10;
        o_.FontStyle = 0;
        o_.PrinterFontName = o_.FontName;
        o_.PrinterFontSize = 10;
        o_.PrinterFontStyle = 0;
        o_.EditorFontSize = 10;
        return LineTake::Taken;
    }
    if (key == "FixedFontName=") {
        o_.FixedFontName = Cut(value, kFontNameCapacity);
        o_.PrinterFixedFontName = o_.FixedFontName;
        o_.EditorFontName = o_.FixedFontName;
        return LineTake::Taken;
    }
    if (key == "FontSize=") {
        if (number(n) == LineTake::Failed) return LineTake::Failed;
        o_.FontSize = o_.FixedFontSize = o_.PrinterFontSize = n;
        return LineTake::Taken;
    }
    if (key == "FixedFontSize=") return number(o_.FixedFontSize);
    if (key == "PrinterFontSize=") return number(o_.PrinterFontSize);
    if (key == "EditorFontSize=") return number(o_.EditorFontSize);
    if (key == "PrinterFontName=") return text(o_.PrinterFontName, kFontNameCapacity);
    if (key == "PrinterFixedFontName=") return text(o_.PrinterFixedFontName, kFontNameCapacity);
    if (key == "EditorFontName=") return text(o_.EditorFontName, kFontNameCapacity);
    if (key == "SearchText=") {
        w_.SearchText = Cut(value, kSearchTextCapacity);
        section_.current().searchText = w_.SearchText;
        return LineTake::Taken;
    }
    if (key == "FunctionKey=") {
        if (functionKeys_ >= kFunctionKeys) {
            *reason = "more than 12 FunctionKey= lines";
            return LineTake::Failed;
        }
        uint8_t& code = o_.FunctionKey[functionKeys_++];
        code = ParseFunctionKey(line, code, ctx_.host.messages);
        return LineTake::Taken;
    }
    if (key == "Notes=" || key == "Versions=") {
        const bool notes = key == "Notes=";
        int& lines = notes ? noteLines_ : versionLines_;
        int& added = notes ? notesAdded_ : versionsAdded_;
        if (++lines > kListSlots) {
            *reason = "more than 26 " + key + " lines";
            return LineTake::Failed;
        }
        int32_t id = ModuleNameToId(s_.modules, notes ? kNoteSet : kBibleVersion, line);
        if (!ModuleIdInRange(id)) {
            *reason = "module id outside -1 to 99";
            return LineTake::Failed;
        }
        if (id != -1) (notes ? o_.Notes : o_.Versions)[added++] = id;
        return LineTake::Taken;
    }
    if (key == "DefaultNotes=") {
        if (defaultNotes_ >= kDefaultModuleTypes) {
            *reason = "more than 5 DefaultNotes= lines";
            return LineTake::Failed;
        }
        const int type = defaultNotes_++;
        int32_t id = ModuleNameToId(s_.modules, type, line);
        if (!ModuleIdInRange(id)) {
            *reason = "module id outside -1 to 99";
            return LineTake::Failed;
        }
        if (id != -1) {
            if (type == kNoteSet && id >= s_.modules.Count(kNoteSet)) id = 0;
            o_.DefaultNotes[type] = id;
            s_.modules.Range(type).current = id;
        }
        return LineTake::Taken;
    }
    if (key == "DefaultVersion=") {
        int32_t id = ModuleNameToId(s_.modules, kBibleVersion, line);
        if (id != -1) {
            if (id < 0 || id >= s_.modules.Count(kBibleVersion)) id = 0;
            w_.DefaultVersion = id;
            s_.modules.Range(kBibleVersion).current = id;
        }
        return LineTake::Taken;
    }
    if (key == "DefaultRange=") {
        if (!full_) return LineTake::Taken;
        w_.DefaultRange = Cut(value, kDefaultRangeCapacity);
        if (ctx_.host.defaults) {
            ctx_.host.defaults->ApplyDefaultVersion(w_.DefaultVersion, w_.DefaultFootNotes,
                                                    w_.DefaultVariants, w_.DefaultStrongs);
            ctx_.host.defaults->SetDefaultRange(w_.DefaultRange);
        }
        return LineTake::Taken;
    }
    if (key == "SourcePath=") return path(w_.SourcePath, kSettingsPathCapacity);
    if (key == "DestinationPath=") return path(w_.DestinationPath, kSettingsPathCapacity);
    if (key == "WorkingPath=") return path(w_.WorkingPath, kSettingsPathCapacity);
    if (key == "ControlPath=") return path(w_.ControlPath, kSettingsPathCapacity);
    if (key == "ControlParm=") return path(w_.ControlParm, kControlParmCapacity);
    return LineTake::NotMine;
}

bool DeskTopReader::TakeGlobalFlag(const std::string& line) {
    struct StyleFlag {
        const char* line;
        uint8_t UserOptions::*style;
        uint8_t bit;
    };
    static const StyleFlag kStyles[] = {
        {"FontBold=T", &UserOptions::FontStyle, kFontBold},
        {"FontItalic=T", &UserOptions::FontStyle, kFontItalic},
        {"FontUnderline=T", &UserOptions::FontStyle, kFontUnderline},
        {"FontStrikeOut=T", &UserOptions::FontStyle, kFontStrikeOut},
        {"PrinterFontBold=T", &UserOptions::PrinterFontStyle, kFontBold},
        {"PrinterFontItalic=T", &UserOptions::PrinterFontStyle, kFontItalic},
        {"PrinterFontUnderline=T", &UserOptions::PrinterFontStyle, kFontUnderline},
        {"PrinterFontStrikeOut=T", &UserOptions::PrinterFontStyle, kFontStrikeOut},
        {"EditorFontBold=T", &UserOptions::EditorFontStyle, kFontBold},
        {"EditorFontItalic=T", &UserOptions::EditorFontStyle, kFontItalic},
        {"EditorFontUnderline=T", &UserOptions::EditorFontStyle, kFontUnderline},
        {"EditorFontStrikeOut=T", &UserOptions::EditorFontStyle, kFontStrikeOut},
    };
    for (const auto& f : kStyles) {
        if (line != f.line) continue;
        o_.*f.style |= f.bit;
        // The screen style spreads to the printer.
        if (f.style == &UserOptions::FontStyle) o_.PrinterFontStyle = o_.FontStyle;
        return true;
    }
    static const char* const kArrangements[] = {"Windows=Cascade", "Windows=Horizontal",
                                                "Windows=Vertical", "Window=VerticalHorizontal",
                                                "Windows=VLRStyle"};
    for (int i = 0; i < 5; ++i) {
        if (line != kArrangements[i]) continue;
        w_.WindowArrangement = i + 1;
        if (ctx_.host.checks) ctx_.host.checks->CheckArrangement(i + 1);
        return true;
    }
    FrameControls* controls = ctx_.host.controls;
    if (line == "DefaultStrongs=T") {
        w_.DefaultStrongs = true;
    } else if (line == "DefaultFootNotes=T") {
        w_.DefaultFootNotes = true;
    } else if (line == "DefaultVariants=T") {
        w_.DefaultVariants = true;
    } else if (line == "StandardMenuCaptions=Y") {
        w_.MenuCaptionMode = 2;
    } else if (line == "ShortBookNames=Y") {
        w_.BookNameMode = 1;
    } else if (line == "IconToolBar=T") {
        w_.ToolBarMode = kIconToolBar;
        if (controls) controls->LayOutToolBar();
    } else if (line == "NewWindowFlg=T") {
        w_.NewWindowFlg = true;
    } else if (line == "ShowHints=F") {
        w_.ShowHints = false;
        if (controls) controls->SetHints(false);
    } else if (line == "ShowToolBar=F") {
        w_.ShowToolBar = false;
        if (controls) controls->SetToolBarVisible(false);
    } else if (line == "WordWrap=F") {
        w_.WordWrap = false;
    } else if (line == "TranslateNotes=F") {
        w_.TranslateNotes = false;
    } else if (line == "MdiSyncFlg=T") {
        sync_ = true;
        if (ctx_.host.checks) ctx_.host.checks->CheckSyncScrolling(true);
    } else {
        return false;
    }
    return true;
}

DeskTopReader::Step DeskTopReader::EndSection() {
    WindowDescription& w = section_.current();
    w.searchText = w_.SearchText;
    if (!ctx_.windows) return Step::Next;
    if (!ctx_.windows->CreateWindow(w)) {
        result_.status = ReadStatus::WindowRefused;
        result_.lineNumber = lineNumber_;
        result_.reason = "the window could not be created";
        return Step::Stop;
    }
    w_.Debug = w.debug;
    if (ctx_.host.checks) ctx_.host.checks->CheckDebug(w.debug);
    return Step::Next;
}

void DeskTopReader::ReadKeyboardStack() {
    std::string line;
    int cell = 0;
    bool started = false;
    while (NextLine(line)) {
        if (line.empty() && !started) continue;
        if (cell < kKeyEntryLines && line.compare(0, sizeof kKeyEntry - 1, kKeyEntry) == 0) {
            started = true;
            if (ctx_.host.history) {
                ctx_.host.history->SetCell(cell / EntryHistoryCells::kKinds,
                                           cell % EntryHistoryCells::kKinds,
                                           line.substr(sizeof kKeyEntry - 1, kKeyEntryCapacity));
            }
            ++cell;
            continue;
        }
        // The block ends here; a line other than the closing empty one goes
        // back to the reader.
        if (!line.empty()) pending_ = std::move(line);
        return;
    }
}

void DeskTopReader::EndOfFile() {
    SettingsHost& host = ctx_.host;
    // 1. The default version, range and named ranges.
    if (host.defaults) {
        host.defaults->ApplyDefaultVersion(w_.DefaultVersion, w_.DefaultFootNotes,
                                           w_.DefaultVariants, w_.DefaultStrongs);
        host.defaults->SetDefaultRange(w_.DefaultRange);
        host.defaults->RefreshNamedRanges();
    }
    // 2. The last window verse list and the user verse list fill each other.
    VerseNumbers& windowList = section_.current().verseList;
    if (windowList.empty() || windowList[0] == 0) windowList = w_.UserVerseList;
    if (w_.UserVerseList.empty() || w_.UserVerseList[0] == 0) {
        w_.UserVerseList = windowList;
        if (w_.UserVerseList.empty()) w_.UserVerseList.assign(1, 0);
    }
    result_.windowVerseList = windowList;
    // 3. Synchronised scrolling and the VLR-style sizes.
    w_.SyncScrolling = sync_;
    if (host.checks) host.checks->CheckSyncScrolling(sync_);
    auto clamp16 = [](int64_t v) {
        return static_cast<uint16_t>(std::clamp<int64_t>(v, 0, 65535));
    };
    // 4. Screen adaptation: sizes saved on another screen scale in proportion.
    vlrHeight_ = clamp16(vlrHeight_);
    vlrWidth_ = clamp16(vlrWidth_);
    FrameRect r = Frame();
    const int64_t screenWidth = host.screen->ScreenWidth();
    const int64_t screenHeight = host.screen->ScreenHeight();
    if (screenWidth != savedScreenWidth_) {
        r.width = static_cast<int>(int64_t{r.width} * screenWidth / savedScreenWidth_);
        vlrWidth_ = vlrWidth_ * screenWidth / savedScreenWidth_;
    }
    if (screenHeight != savedScreenHeight_) {
        r.height = static_cast<int>(int64_t{r.height} * screenHeight / savedScreenHeight_);
        vlrHeight_ = vlrHeight_ * screenHeight / savedScreenHeight_;
    }
    SetFrame(r);
    w_.VlrStyleHeight = clamp16(vlrHeight_);
    w_.VlrStyleWidth = clamp16(vlrWidth_);
    // 5. The note editor stays inside the main window.
    if (w_.EditorWidth >= r.width) w_.EditorWidth = r.width - 4;
    if (w_.EditorHeight >= r.height) w_.EditorHeight = r.height - 4;
    // 6. The tool bar.
    if (host.controls) host.controls->RefreshToolBar();
    result_.status = ReadStatus::Complete;
}

}  // namespace

std::string InvalidKeywordText(const std::string& line) {
    return "Invalid KeyWord=\"" + KeyOf(line) + "\"**\"" + line + "\"";
}

DeskTopReadResult ReadDeskTopFile(SettingsContext& ctx, VBFile* fp, bool merge) {
    // A context without a screen or a main window reads as if headless.
    HeadlessSettingsHost fallback;
    SettingsContext local = ctx;
    if (!local.host.screen) local.host.screen = &fallback;
    if (!local.host.frame) local.host.frame = &fallback;
    DeskTopReader reader(local, fp, merge);
    return reader.Run();
}

}  // namespace velmora
