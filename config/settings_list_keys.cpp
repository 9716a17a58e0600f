// The repeated and positional keys of the global settings: the user verse
// list, the function keys, the entry history block and the module lists.

#include "config/settings_function_keys.h"
#include "config/settings_key_hooks.h"
#include "config/settings_values.h"

namespace velmora {
namespace {

// Each cell has its own KeyEntry= line, entry by entry: cell c is kind c % kKinds of entry c /
// kKinds, so with two kinds cell 5 is kind 1 of entry 2.
constexpr int kKeyEntryLines = EntryHistoryCells::kEntries * EntryHistoryCells::kKinds;
// Cell text is cut to 80 characters both on reading and on writing.
constexpr size_t kKeyEntryCapacity = 80;
const std::string kKeyEntry = "KeyEntry=";

}  // namespace

// Element 0 counts the verses. The resize drops anything stored past the count before the new
// verse goes on, so {2, 10, 20, 99} plus verse 5 gives {3, 10, 20, 5}. Values outside the 16-bit
// range fail as malformed.
LineTake ReadUserVerse(GlobalRead& r, const GlobalKey&, const std::string& line,
                       std::string* reason) {
    int16_t verse = 0;
    if (TakeNumber(ValueOf(line), verse, reason) == LineTake::Failed) return LineTake::Failed;
    VerseNumbers& list = r.settings.window.UserVerseList;
    if (list.empty()) list.assign(1, 0);
    if (list[0] >= kStandardVerses) {
        *reason = "more than 31102 UL= entries";
        return LineTake::Failed;
    }
    list.resize(static_cast<size_t>(list[0]) + 1);
    list.push_back(verse);
    ++list[0];
    return LineTake::Taken;
}

// The user verse list without its count.
void WriteUserVerseList(GlobalWrite& w, const GlobalKey& k) {
    const VerseNumbers& list = w.settings.window.UserVerseList;
    if (list.empty()) return;
    // A negative count writes nothing, and a count beyond the stored verses writes only those
    // stored.
    const size_t count = list[0] > 0 ? static_cast<size_t>(list[0]) : 0;
    for (size_t i = 1; i <= count && i < list.size(); ++i) w.out.PutNumber(k.key, list[i]);
}

// Lines fill the slots in the order read, counted by r.functionKeys; the slot's present code goes
// to ParseFunctionKey with the line, and the result replaces it.
LineTake ReadFunctionKey(GlobalRead& r, const GlobalKey&, const std::string& line,
                         std::string* reason) {
    if (r.functionKeys >= kFunctionKeys) {
        *reason = "more than 12 FunctionKey= lines";
        return LineTake::Failed;
    }
    uint8_t& code = r.settings.options.FunctionKey[r.functionKeys++];
    code = ParseFunctionKey(line, code, r.host.messages);
    return LineTake::Taken;
}

// One line per slot, in slot order, the order in which ReadFunctionKey fills them back.
void WriteFunctionKeys(GlobalWrite& w, const GlobalKey& k) {
    for (uint8_t code : w.settings.options.FunctionKey) {
        w.out.Put(k.key + FunctionKeyValue(code, w.host.messages));
    }
}

// The first SpeedKey= line of a read empties the list even if that line is then passed over, so
// the file's keys replace the old ones; a file without such lines keeps them. The value splits at
// its first comma, so "X,a,b" gives name "X" and keys "a,b".
LineTake ReadSpeedKey(GlobalRead& r, const GlobalKey&, const std::string& line,
                      std::string*) {
    std::vector<SpeedKey>& keys = r.settings.options.SpeedKeys;
    if (r.speedKeys++ == 0) keys.clear();
    const std::string value = ValueOf(line);
    const size_t comma = value.find(',');
    if (comma == std::string::npos || comma + 1 == value.size()) return LineTake::Taken;
    const uint8_t code = ParseFunctionKey("=" + value.substr(0, comma), 0, r.host.messages);
    SpeedKey key{value.substr(comma + 1), code};
    // A command name this program does not know, or a key given twice, is
    // passed over; the line itself is no error.
    if (code == 0 || keys.size() >= kSpeedKeyLimit) return LineTake::Taken;
    // Keys already bound keep their first command.
    for (const SpeedKey& k : keys) {
        if (k.keys == key.keys) return LineTake::Taken;
    }
    keys.push_back(std::move(key));
    return LineTake::Taken;
}

// Written as name, comma, keys: the split ReadSpeedKey makes at the first comma.
void WriteSpeedKeys(GlobalWrite& w, const GlobalKey& k) {
    for (const SpeedKey& s : w.settings.options.SpeedKeys) {
        const std::string name = FunctionKeyValue(s.code, w.host.messages);
        if (name != "0") w.out.Put(k.key + name + "," + s.keys);
    }
}

// The block's KeyEntry= lines fill the entry history, entry by entry, up to
// its forty cells. Empty lines before the first are skipped; the block ends
// at any other line, which goes back to the reader unless it is empty.
LineTake ReadKeyEntries(GlobalRead& r, const GlobalKey&, const std::string&, std::string*) {
    std::string line;
    int cell = 0;
    bool started = false;
    // Lines come from r.lines, the reader's own source, so those consumed here are not seen again;
    // the marker line passed in goes unused.
    while (r.lines.NextLine(line)) {
        if (line.empty() && !started) continue;
        // Once all cells are filled, a further KeyEntry= line also ends the block and is handed
        // back.
        if (cell < kKeyEntryLines && line.starts_with(kKeyEntry)) {
            started = true;
            if (r.host.history) {
                r.host.history->SetCell(cell / EntryHistoryCells::kKinds,
                                        cell % EntryHistoryCells::kKinds,
                                        line.substr(kKeyEntry.size(), kKeyEntryCapacity));
            }
            ++cell;
            continue;
        }
        // An empty line that ends the block is consumed, so the blank written after the block
        // never reaches the reader.
        if (!line.empty()) r.lines.PutBack(std::move(line));
        break;
    }
    return LineTake::Taken;
}

void WriteKeyEntries(GlobalWrite& w, const GlobalKey& k) {
    // The blank after the marker is skipped by the reader and the final one ends the block. Every
    // cell is written, an empty one as a bare "KeyEntry=", so each line refills the cell it came
    // from.
    w.out.Put("");
    w.out.Put(k.key);
    w.out.Put("");
    for (int entry = 0; entry < EntryHistoryCells::kEntries; ++entry) {
        for (int kind = 0; kind < EntryHistoryCells::kKinds; ++kind) {
            std::string cell = w.host.history ? w.host.history->Cell(entry, kind) : std::string();
            w.out.Put(kKeyEntry + Cut(cell, kKeyEntryCapacity));
        }
    }
    w.out.Put("");
}

// A version beyond the installed ones becomes the first; an unknown name
// leaves the default as it is.
LineTake ReadDefaultVersion(GlobalRead& r, const GlobalKey&, const std::string& line,
                            std::string*) {
    ModuleNameTable& modules = r.settings.modules;
    int32_t id = ModuleNameToId(modules, kBibleVersion, line);
    if (id == -1) return LineTake::Taken;
    // For example "7" with three versions installed gives 0, and the type's current module
    // follows.
    if (id < 0 || id >= modules.Count(kBibleVersion)) id = 0;
    r.settings.window.DefaultVersion = id;
    modules.Range(kBibleVersion).current = id;
    return LineTake::Taken;
}

void WriteDefaultVersion(GlobalWrite& w, const GlobalKey& k) {
    const ProgramSettings& s = w.settings;
    w.out.Put(k.key + ModuleIdToName(s.modules, kBibleVersion, s.window.DefaultVersion));
}

// Each line is one of the list's 26 slots; unknown modules take none.
LineTake ReadModuleList(GlobalRead& r, const GlobalKey& k, const std::string& line,
                        std::string* reason) {
    // Keys other than the note set list read as the version list, with their own counters. Every
    // line counts towards the 26, but only known modules take a slot: "A", an unknown name, "B"
    // fill slots 0 and 1. Unfilled slots keep what Prepare gave them.
    const bool notes = k.value == kNoteSet;
    int& lines = notes ? r.noteLines : r.versionLines;
    int& added = notes ? r.notesAdded : r.versionsAdded;
    if (++lines > kListSlots) {
        *reason = "more than 26 " + std::string(k.key) + " lines";
        return LineTake::Failed;
    }
    int32_t id = ModuleNameToId(r.settings.modules, k.value, line);
    if (!ModuleIdInRange(id)) {
        *reason = "module id outside -1 to 99";
        return LineTake::Failed;
    }
    UserOptions& o = r.settings.options;
    if (id != -1) (notes ? o.Notes : o.Versions)[added++] = id;
    return LineTake::Taken;
}

void WriteModuleList(GlobalWrite& w, const GlobalKey& k) {
    const UserOptions& o = w.settings.options;
    // -1 slots are skipped, so the list is written packed, as the reader packs it back.
    for (int32_t id : k.value == kNoteSet ? o.Notes : o.Versions) {
        if (id != -1) w.out.Put(k.key + ModuleIdToName(w.settings.modules, k.value, id));
    }
}

LineTake ReadDefaultNotes(GlobalRead& r, const GlobalKey&, const std::string& line,
                          std::string* reason) {
    if (r.defaultNotes >= kDefaultModuleTypes) {
        *reason = "more than 5 DefaultNotes= lines";
        return LineTake::Failed;
    }
    // The n-th line sets the default of module type n, so the lines must come in type order.
    const int type = r.defaultNotes++;
    ModuleNameTable& modules = r.settings.modules;
    int32_t id = ModuleNameToId(modules, type, line);
    if (!ModuleIdInRange(id)) {
        *reason = "module id outside -1 to 99";
        return LineTake::Failed;
    }
    if (id == -1) return LineTake::Taken;
    // Only a note set beyond those installed falls back to 0; other types keep the id as given.
    if (type == kNoteSet && id >= modules.Count(kNoteSet)) id = 0;
    r.settings.options.DefaultNotes[type] = id;
    modules.Range(type).current = id;
    return LineTake::Taken;
}

void WriteDefaultNotes(GlobalWrite& w, const GlobalKey& k) {
    const ProgramSettings& s = w.settings;
    // Every type is written; a -1 writes as "-1", which reads back as leaving that type's default
    // alone.
    for (int type = 0; type < kDefaultModuleTypes; ++type) {
        w.out.Put(k.key + ModuleIdToName(s.modules, type, s.options.DefaultNotes[type]));
    }
}

}  // namespace velmora
