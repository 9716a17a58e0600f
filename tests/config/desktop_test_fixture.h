#pragma once
// A desktop-file test bed: a data directory, a file layer over the faulty
// file system, a settings object with a few installed modules, a headless
// main window and recording doubles of the program's hooks.

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config/desktop_window.h"
#include "config/settings_context.h"
#include "config/settings_reader.h"
#include "config/settings_values.h"
#include "engine/file_layer.h"
#include "tests/support/test_platform.h"

namespace velmora::testing {

// Message 10 with a few commands at their codes; other codes have no line.
class FakeCommandMessages : public MessageService {
  public:
    std::map<int, std::vector<std::string>> blocks{
        {10, {"Commands", "&File$mnuFile", "&Import$FileImport", "Import &Notes$ImportNotes"}},
    };
    std::vector<std::pair<int, std::string>> shown;

    FakeCommandMessages() {
        auto& list = blocks[10];
        list.resize(101);
        list[20] = "E&xit$FileExit";
        list[32] = "&Passage$ViewPassage";
        list[33] = "Verse &List";  // a line without a command name
    }
    void ShowNumberedMessage(int number, const std::string& detail) override {
        shown.emplace_back(number, detail);
    }
    std::string GetMessageLine(int number, int line) override {
        auto it = blocks.find(number);
        if (it == blocks.end() || line < 0 || line >= static_cast<int>(it->second.size()))
            return {};
        return it->second[line];
    }
};

class RecordingControls : public FrameControls {
  public:
    std::vector<std::string> calls;
    bool hints = true, visible = true;
    int busyDepth = 0;
    void SetHints(bool on) override {
        hints = on;
        calls.push_back(on ? "hints on" : "hints off");
    }
    void SetToolBarVisible(bool on) override {
        visible = on;
        calls.push_back(on ? "tool bar shown" : "tool bar hidden");
    }
    void LayOutToolBar() override { calls.push_back("lay out"); }
    void RefreshToolBar() override { calls.push_back("refresh tool bar"); }
    void RefreshCaptions() override { calls.push_back("refresh captions"); }
    void SetBusy(bool busy) override { busyDepth += busy ? 1 : -1; }
};

class RecordingDefaults : public SettingsDefaults {
  public:
    std::vector<std::string> calls;
    void ApplyDefaultVersion(int version, bool footNotes, bool variants, bool strongs) override {
        calls.push_back("version " + std::to_string(version) + (footNotes ? " F" : "") +
                        (variants ? " V" : "") + (strongs ? " S" : ""));
    }
    void SetDefaultRange(const std::string& range) override { calls.push_back("range " + range); }
    void RefreshNamedRanges() override { calls.push_back("named ranges"); }
};

struct DeskTopFixture {
    TestPlatform tp;
    FileLayer files{tp.platform};
    TempDir dir;
    ProgramSettings settings;
    HeadlessSettingsHost headless;
    FakeCommandMessages messages;
    RecordingControls controls;
    RecordingDefaults defaults;
    CollectedWindows windows;
    SettingsContext ctx{tp.platform, files, settings, MakeHost(), &windows, dir.path()};

    DeskTopFixture() {
        settings.window.Initialised = true;
        settings.modules.SetNames(kGreekLexicon, {"Strong"});
        settings.modules.SetNames(kTopics, {"Nave", "Torrey"});
        settings.modules.SetNames(kNoteSet, {"MyNotes", "Study"});
        settings.modules.SetNames(kBibleVersion, {"KJV", "WEB", "YLT"});
        headless.screenWidth = 1024;
        headless.screenHeight = 768;
        headless.rect = FrameRect{0, 0, 1000, 700};
    }

    SettingsHost MakeHost() {
        SettingsHost h = headless.Host(&messages);
        h.controls = &controls;
        h.defaults = &defaults;
        return h;
    }

    // Writes the text as a desktop file and reads it.
    DeskTopReadResult Read(const std::string& text, bool merge = false,
                           const std::string& name = "DeskTop.000") {
        std::string path = dir.Write(name, text);
        VBFile* fp = nullptr;
        if (!files.VBOpen(path, kTextRead, fp)) return {};
        DeskTopReadResult r = ReadDeskTopFile(ctx, fp, merge);
        files.VBClose(fp);
        return r;
    }
};

// Lines joined with CR LF, each line ended.
inline std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

// The lines of a written text, each also by its key part (up to "="), as
// the key tables name them.
inline void AddKeysOf(const std::string& text, std::set<std::string>& keys) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        keys.insert(KeyOf(line));
        keys.insert(std::move(line));
    }
}

}  // namespace velmora::testing
