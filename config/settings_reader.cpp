/*
 * Reads a desktop file line by line and routes each line: window section markers open and close a
 * window description handed to the window registry, global keys go to TakeGlobal by kind, other
 * bracketed markers are ignored, and the rest goes to the window section reader. DeskTopReader is
 * also the line source of the key hooks, so a hook reading a block pulls further lines through
 * NextLine and may hand one back. Run resets per-file state, stops at the first failure or
 * early-pass end, and only after a full pass reaches the end runs the end-of-file steps.
 */
#include "config/settings_reader.h"

#include <algorithm>
#include <optional>

#include "config/desktop_section.h"
#include "config/settings_keys.h"
#include "config/settings_values.h"
#include "engine/fatal.h"

namespace velmora {
namespace {

class DeskTopReader : public LineSource {
  public:
    DeskTopReader(SettingsContext& ctx, VBFile* fp, bool merge)
        : ctx_(ctx),
          w_(ctx.settings.window),
          fp_(fp),
          read_{ctx.settings, ctx.host, *this, merge, ctx.settings.window.Initialised},
          section_(ctx.settings.modules, ctx.settings.window.SearchText) {}

    DeskTopReadResult Run();
    bool NextLine(std::string& line) override;
    void PutBack(std::string line) override { pending_ = std::move(line); }

  private:
    enum class Step { Next, Stop };

    void Prepare();
    Step TakeLine(const std::string& line);
    Step Fail(ReadStatus status, const std::string& reason);
    LineTake TakeGlobal(const GlobalKey& k, const std::string& line, std::string* reason);
    Step EndSection();
    void EndOfFile();
    void ApplyDefaults();
    void ShareVerseLists();
    void FitToScreen();

    SettingsContext& ctx_;
    MainWindowSettings& w_;
    VBFile* fp_;
    GlobalRead read_;
    WindowSectionReader section_;
    DeskTopReadResult result_;
    std::optional<std::string> pending_;  // a line handed back by a block of lines
    int lineNumber_ = 0;
    bool readError_ = false;
};

bool DeskTopReader::NextLine(std::string& line) {
    // A handed-back line is served first and not counted again, so lineNumber_ stays the number of
    // the last line taken from the file; only one line can wait.
    if (pending_) {
        line = std::move(*pending_);
        pending_.reset();
        return true;
    }
    if (!ctx_.files.VBLineInput(line, kSettingsLineCapacity, fp_)) {
        // End of file and a failed read both end the loop; a nonzero lastResult marks the failure.
        if (fp_ && fp_->lastResult != 0) readError_ = true;
        return false;
    }
    ++lineNumber_;
    return true;
}

void DeskTopReader::Prepare() {
    UserOptions& o = ctx_.settings.options;
    w_.UserVerseList.assign(1, 0);
    if (ctx_.host.checks) ctx_.host.checks->CheckArrangement(kArrangeNone);
    w_.WindowArrangement = kArrangeNone;
    w_.SyncScrolling = false;
    w_.SearchText.clear();
    o.Versions.fill(-1);
    o.Versions[0] = 0;
    o.Notes.fill(-1);
    o.Notes[0] = 0;
    // The present screen and VlrStyle sizes are the starting values, so a file giving none of them
    // leaves FitToScreen nothing to scale.
    read_.savedScreenWidth = ctx_.host.screen->ScreenWidth();
    read_.savedScreenHeight = ctx_.host.screen->ScreenHeight();
    read_.vlrHeight = w_.VlrStyleHeight;
    read_.vlrWidth = w_.VlrStyleWidth;
}

DeskTopReadResult DeskTopReader::Run() {
    Prepare();
    std::string line;
    while (NextLine(line)) {
        if (TakeLine(line) == Step::Stop) return result_;
    }
    if (readError_) {
        result_.status = ReadStatus::ReadError;
        // The failing line was never counted, hence the + 1.
        result_.lineNumber = lineNumber_ + 1;
        result_.reason = "the file could not be read";
        return result_;
    }
    // No line failed, so the last line kept for failure reports is cleared. An early pass that
    // reaches the end without HighlightColour= also ends as EarlyPassEnd.
    result_.line.clear();
    if (!read_.full) {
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
    // Stored first, so every failure below reports this line.
    result_.line = line;
    if (line == "[MdiChild Form]") {
        section_.Begin();
        if (ctx_.windows) ctx_.windows->BeginWindowSection();
        return Step::Next;
    }
    if (line == "[MdiChild End]") return EndSection();

    std::string reason;
    LineTake t = LineTake::NotMine;
    const GlobalKey* global = FindGlobalKey(line);
    if (global) {
        t = TakeGlobal(*global, line, &reason);
    } else if (!line.empty() && line[0] == '[') {
        return Step::Next;  // the other section markers mean nothing
    } else {
        t = section_.Take(line, read_.release, &reason);
    }
    if (t == LineTake::Failed) return Fail(ReadStatus::Abandoned, reason);
    if (t == LineTake::Taken) {
        // The early pass stops only after the ending key has been taken, so its value is kept.
        if (global && !read_.full && (global->rules & kEndsEarlyPass)) {
            result_.status = ReadStatus::EarlyPassEnd;
            return Step::Stop;
        }
        return Step::Next;
    }
    if (line.empty()) return Step::Next;

    // FatalMessage may end by throwing OperationAbort; it is caught so that the result still
    // reports the line.
    try {
        FatalMessage(ctx_.platform, InvalidKeywordText(line));
    } catch (const OperationAbort&) {
        // Reported; the read ends here.
    }
    return Fail(ReadStatus::InvalidKeyword, "no such key");
}

// A line of a global key, by the key's kind.
LineTake DeskTopReader::TakeGlobal(const GlobalKey& k, const std::string& line,
                                   std::string* reason) {
    // Lines skipped for merging or the early pass still count as taken, so they are never reported
    // as invalid keys.
    if ((k.rules & kKeptWhenMerging) && read_.merge) return LineTake::Taken;
    if ((k.rules & kFullPassOnly) && !read_.full) return LineTake::Taken;
    ProgramSettings& s = ctx_.settings;
    switch (k.kind) {
        case GlobalKind::Number: {
            int32_t n = 0;
            if (TakeNumber(ValueOf(line), n, reason) == LineTake::Failed) return LineTake::Failed;
            // k.value is a floor: with a floor of 5, "=2" stores 5.
            k.number.In(s) = std::max(n, k.value);
            break;
        }
        case GlobalKind::Text:
            k.text.In(s) = Cut(ValueOf(line), k.capacity);
            break;
        case GlobalKind::Flag:
            k.flag.In(s) = k.value != 0;
            break;
        case GlobalKind::Choice:
            k.number.In(s) = k.value;
            break;
        case GlobalKind::Style:
            // Each line ORs its bit in; nothing here clears bits already set.
            k.style.In(s) |= static_cast<uint8_t>(k.value);
            break;
        case GlobalKind::Hooked:
            return k.read(read_, k, line, reason);
    }
    // The after-step runs only for the kinds above; a hooked key returned earlier.
    if (k.then) k.then(read_);
    return LineTake::Taken;
}

DeskTopReader::Step DeskTopReader::EndSection() {
    WindowDescription& w = section_.current();
    w.searchText = w_.SearchText;
    // Without a window registry the section is dropped and reading goes on.
    if (!ctx_.windows) return Step::Next;
    if (!ctx_.windows->CreateWindow(w)) {
        result_.status = ReadStatus::WindowRefused;
        result_.lineNumber = lineNumber_;
        result_.reason = "the window could not be created";
        return Step::Stop;
    }
    // The last window created sets the program-wide debug flag.
    w_.Debug = w.debug;
    if (ctx_.host.checks) ctx_.host.checks->CheckDebug(w.debug);
    return Step::Next;
}

// The default version, range and named ranges.
void DeskTopReader::ApplyDefaults() {
    SettingsDefaults* defaults = ctx_.host.defaults;
    if (!defaults) return;
    defaults->ApplyDefaultVersion(w_.DefaultVersion, w_.DefaultFootNotes, w_.DefaultVariants,
                                  w_.DefaultStrongs);
    defaults->SetDefaultRange(w_.DefaultRange);
    defaults->RefreshNamedRanges();
}

// The last window verse list and the user verse list fill each other.
void DeskTopReader::ShareVerseLists() {
    VerseNumbers& windowList = section_.current().verseList;
    // Window {0} and user {2, 5, 7} both end as {2, 5, 7}; when both are empty, both end as {0}.
    if (windowList.empty() || windowList[0] == 0) windowList = w_.UserVerseList;
    if (w_.UserVerseList.empty() || w_.UserVerseList[0] == 0) {
        w_.UserVerseList = windowList;
        if (w_.UserVerseList.empty()) w_.UserVerseList.assign(1, 0);
    }
    result_.windowVerseList = windowList;
}

// Sizes saved on another screen scale in proportion; the note editor stays
// inside the main window.
void DeskTopReader::FitToScreen() {
    SettingsHost& host = ctx_.host;
    auto clamp16 = [](int64_t v) {
        return static_cast<uint16_t>(std::clamp<int64_t>(v, 0, 65535));
    };
    int64_t vlrHeight = clamp16(read_.vlrHeight);
    int64_t vlrWidth = clamp16(read_.vlrWidth);
    FrameRect r = host.frame->Geometry();
    const int64_t screenWidth = host.screen->ScreenWidth();
    const int64_t screenHeight = host.screen->ScreenHeight();
    // The main window scales from its size as saved: the size already cut
    // to this screen would shrink twice (a frame that filled a large screen
    // would come back at a fraction of a small one).
    if (screenWidth != read_.savedScreenWidth) {
        // For example, a frame saved 1800 wide on a 1920 screen and read on a 1280 screen becomes
        // 1800 * 1280 / 1920 = 1200.
        const int64_t saved = read_.frameWidth > 0 ? read_.frameWidth : r.width;
        r.width = static_cast<int>(saved * screenWidth / read_.savedScreenWidth);
        vlrWidth = vlrWidth * screenWidth / read_.savedScreenWidth;
    }
    if (screenHeight != read_.savedScreenHeight) {
        const int64_t saved = read_.frameHeight > 0 ? read_.frameHeight : r.height;
        r.height = static_cast<int>(saved * screenHeight / read_.savedScreenHeight);
        vlrHeight = vlrHeight * screenHeight / read_.savedScreenHeight;
    }
    if (!(r == host.frame->Geometry())) host.frame->SetGeometry(r);
    w_.VlrStyleHeight = clamp16(vlrHeight);
    w_.VlrStyleWidth = clamp16(vlrWidth);
    // An editor as wide or high as the frame, or more, is set to 4 less than it.
    if (w_.EditorWidth >= r.width) w_.EditorWidth = r.width - 4;
    if (w_.EditorHeight >= r.height) w_.EditorHeight = r.height - 4;
}

void DeskTopReader::EndOfFile() {
    ApplyDefaults();
    ShareVerseLists();
    // Sync scrolling is set only here, from what the lines gathered, so an early pass leaves it
    // off as Prepare left it.
    w_.SyncScrolling = read_.sync;
    if (ctx_.host.checks) ctx_.host.checks->CheckSyncScrolling(read_.sync);
    FitToScreen();
    if (ctx_.host.controls) ctx_.host.controls->RefreshToolBar();
    result_.status = ReadStatus::Complete;
}

}  // namespace

std::string InvalidKeywordText(const std::string& line) {
    return "Invalid KeyWord=\"" + KeyOf(line) + "\"**\"" + line + "\"";
}

DeskTopReadResult ReadDeskTopFile(SettingsContext& ctx, VBFile* fp, bool merge) {
    // A context without a screen or a main window reads as if headless.
    HeadlessSettingsHost fallback;
    // The substitutes go into a local copy, so the caller's context keeps its null pointers; the
    // fallback lives on this stack and is used only while Run lasts.
    SettingsContext local = ctx;
    if (!local.host.screen) local.host.screen = &fallback;
    if (!local.host.frame) local.host.frame = &fallback;
    DeskTopReader reader(local, fp, merge);
    return reader.Run();
}

}  // namespace velmora
