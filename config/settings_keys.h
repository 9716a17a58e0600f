#pragma once
// The global settings of a desktop file as one table, in the order they are
// written: each key with the field it fills, its kind, its limits and the
// rules of its reading. The reader (settings_reader.cpp) and the writer
// (settings_writer.cpp) are both driven by it. A key with rules of its own
// (repeated or positional lines, the main window's geometry, module names)
// names a read and a write hook (settings_key_hooks.h).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "config/settings_host.h"
#include "config/settings_lines.h"
#include "config/settings_program.h"

namespace velmora {

// A file without a VLRVersion= line counts as this release.
constexpr int32_t kDefaultRelease = 699;

enum class GlobalKind : uint8_t {
    Number,  // a strict decimal number; below `value` it is raised to `value`
    Text,    // the value cut to `capacity`
    Flag,    // the whole line sets the flag to `value` (0 or 1); written when it holds it
    Choice,  // the whole line sets the number to `value`; written when it holds it
    Style,   // the whole line sets bit `value` of a font style; written when it is set
    Hooked,  // read and written by the key's hooks
};

// Rules of a key's reading and writing.
enum GlobalKeyRule : unsigned {
    kKeptWhenMerging = 1,  // a merge leaves the field as it is
    kWrittenWhenSet = 2,   // Text: written uncut, and only when not empty
    kFullPassOnly = 4,     // the early pass leaves the field as it is
    kEndsEarlyPass = 8,    // the early pass ends after this line
};

// A field of the program settings: of the options, of the main window or of
// the settings themselves.
template <typename T>
struct SettingsField {
    T UserOptions::*option = nullptr;
    T MainWindowSettings::*window = nullptr;
    T ProgramSettings::*program = nullptr;

    constexpr SettingsField() = default;
    constexpr SettingsField(T UserOptions::*m) : option(m) {}
    constexpr SettingsField(T MainWindowSettings::*m) : window(m) {}
    constexpr SettingsField(T ProgramSettings::*m) : program(m) {}

    template <typename Settings>  // ProgramSettings, const or not
    auto& In(Settings& s) const {
        if (option) return s.options.*option;
        if (window) return s.window.*window;
        return s.*program;
    }
};

// The lines of the file being read, for keys that read a block of lines.
class LineSource {
  public:
    virtual ~LineSource() = default;
    virtual bool NextLine(std::string& line) = 0;
    // Hands a line back: the next NextLine returns it.
    virtual void PutBack(std::string line) = 0;
};

// What reading the global lines works on. The values after the flags are
// held until the end of the file, where the reader puts them in place.
struct GlobalRead {
    ProgramSettings& settings;
    SettingsHost& host;  // with a screen and a main window
    LineSource& lines;
    bool merge = false;
    bool full = true;  // false: the early pass of start-up
    int32_t release = kDefaultRelease;
    int savedScreenWidth = 0, savedScreenHeight = 0;
    int64_t vlrHeight = 0, vlrWidth = 0;
    int heightRatio = 10, widthRatio = 10;  // how much of the saved main window fitted
    int64_t frameWidth = 0, frameHeight = 0;  // the main window's size as saved
    bool sync = false;
    // Lines seen of the positional and repeated keys.
    int functionKeys = 0, defaultNotes = 0, speedKeys = 0;
    int versionLines = 0, noteLines = 0, versionsAdded = 0, notesAdded = 0;
};

// What writing the global lines works on.
struct GlobalWrite {
    const ProgramSettings& settings;
    SettingsHost& host;  // with a screen and a main window
    LineSink& out;
};

struct GlobalKey;
using GlobalReadHook = LineTake (*)(GlobalRead&, const GlobalKey&, const std::string& line,
                                    std::string* reason);
using GlobalWriteHook = void (*)(GlobalWrite&, const GlobalKey&);
using GlobalAfterRead = void (*)(GlobalRead&);

struct GlobalKey {
    const char* key;  // "Key=" for valued keys; the whole line for flags and markers
    GlobalKind kind;
    SettingsField<int32_t> number{};    // Number, Choice
    SettingsField<bool> flag{};         // Flag
    SettingsField<std::string> text{};  // Text
    SettingsField<uint8_t> style{};     // Style
    int32_t value = 0;                  // by kind; Hooked: which of a pair (an Axis, a module type)
    size_t capacity = 0;                // Text
    unsigned rules = 0;                 // GlobalKeyRule bits
    GlobalReadHook read = nullptr;      // Hooked
    GlobalWriteHook write = nullptr;    // Hooked
    GlobalAfterRead then = nullptr;     // after the line set its field

    constexpr GlobalKey Then(GlobalAfterRead hook) const {
        GlobalKey k = *this;
        k.then = hook;
        return k;
    }
    constexpr GlobalKey With(unsigned moreRules) const {
        GlobalKey k = *this;
        k.rules |= moreRules;
        return k;
    }
};

// The global keys in written order.
std::span<const GlobalKey> GlobalKeys();
// The key a line belongs to; null for none.
const GlobalKey* FindGlobalKey(std::string_view line);

}  // namespace velmora
