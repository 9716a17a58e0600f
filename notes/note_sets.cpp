/*
 * Creates note sets on disk, rebuilds their presence maps, and links typed keys and interchange
 * file names to the store's transfer and editing paths. CreateNoteSet makes the block directories,
 * then writes the UTF-8 marker for a new set, the map and the configuration line in that order,
 * undoing earlier steps when a later one fails. RebuildPresenceMap holds the store lock while it
 * rescans every record file and swaps a fresh map in. ExportForEditing combines ParseRecordKey,
 * InterchangeName and the message helpers.
 */
#include "notes/note_sets.h"

#include <cctype>

#include "engine/range_parser.h"
#include "engine/verse_reference.h"
#include "notes/presence_map.h"
#include "notes/record_format.h"
#include "notes/store_keys.h"
#include "notes/store_lock.h"
#include "platform/path_util.h"
#include "platform/temporary_name.h"

namespace velmora {
namespace {

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Block b covers records from b * kDefaultBlockSize; StoreDirectory names its directory.
std::string RecordDirectory(const std::string& moduleDir, int block) {
    return StoreDirectory(moduleDir, block * kDefaultBlockSize, kDefaultBlockSize);
}

constexpr int kBlocks = 11;  // records 0..32999 in blocks of 3000

// True when a record directory of the set holds a record file already (the
// directories of a set whose map was lost, or of another set's name).
bool HasRecordFiles(FileSystem& fs, const std::string& moduleDir) {
    for (int b = 0; b < kBlocks; ++b) {
        for (const DirEntry& e : fs.List(RecordDirectory(moduleDir, b))) {
            if (!e.isDirectory && !e.name.empty() && (e.name[0] == 'v' || e.name[0] == 'V')) {
                return true;
            }
        }
    }
    return false;
}

// Marks a new, empty set as holding UTF-8 records.
bool WriteUtf8Marker(FileSystem& fs, const std::string& moduleDir) {
    auto f = fs.Open(Utf8MarkerName(moduleDir), OpenMode::Write);
    if (!f) return false;
    static constexpr char kText[] = "UTF-8\n";
    // Succeeds only when all six bytes are written and the file closes cleanly.
    bool ok = f->Write(kText, sizeof kText - 1) == static_cast<int64_t>(sizeof kText - 1);
    if (!f->Close()) ok = false;
    return ok;
}

}  // namespace

std::string CleanNoteSetName(std::string_view name) {
    // Cut to eight characters first, then cleaned: "my notes!" gives "my_notes".
    std::string out(name.substr(0, kNoteSetNameLength));
    for (char& c : out) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return out;
}

std::string NoteSetConfigLine(const std::string& root, const std::string& name) {
    return "2n=\"" + root + name + "\"";
}

CreateResult CreateNoteSet(FileLayer& files, const std::string& root, const std::string& name,
                           uint16_t radixCode, bool rebuild, NoteSetRegistrar* registrar) {
    if (name.empty()) return CreateResult::Failed;
    const std::string moduleDir = root + name;
    bool ok = true;
    for (int b = 0; b < kBlocks; ++b) {
        if (!files.ForceDirectories(RecordDirectory(moduleDir, b))) ok = false;
    }
    PresenceMap map;
    map.path = moduleDir + ".map";
    // An existing map is reported before any directory failure, and nothing more is written, so an
    // existing set's map, marker and registration are left untouched.
    if (files.platform().fs.Exists(map.path)) return CreateResult::MapExists;
    if (!ok) return CreateResult::Failed;
    map.code = radixCode;
    FileSystem& fs = files.platform().fs;
    // A new set keeps whatever a person types: its records are UTF-8. Records
    // found in its directories were written in the DOS set and stay so.
    const bool utf8 = !HasRecordFiles(fs, moduleDir);
    // A failed marker is removed again, leaving only the directories.
    if (utf8 && !WriteUtf8Marker(fs, moduleDir)) {
        fs.Remove(Utf8MarkerName(moduleDir));
        return CreateResult::Failed;
    }
    if (!WritePresenceMap(fs, map)) {
        if (utf8) fs.Remove(Utf8MarkerName(moduleDir));
        return CreateResult::Failed;
    }
    // Rebuilding skips registration; a failed registration removes the map and marker so a later
    // attempt does not stop at MapExists.
    if (!rebuild && registrar && !registrar->AddNoteSet(NoteSetConfigLine(root, name), moduleDir)) {
        fs.Remove(map.path);
        if (utf8) fs.Remove(Utf8MarkerName(moduleDir));
        return CreateResult::Failed;
    }
    return CreateResult::Created;
}

std::string ClashingNoteSet(FileSystem& fs, const std::string& root, const std::string& name) {
    // Only "<set>.map" files count: for "psalms01", a "psalms02.map" returns "psalms02", while
    // "psalms01.map" itself is passed over.
    const std::string prefix = name.substr(0, 6);
    for (const DirEntry& e : fs.List(root)) {
        if (e.isDirectory || e.name.size() <= 4 || !e.name.ends_with(".map")) continue;
        const std::string other = e.name.substr(0, e.name.size() - 4);
        if (other != name && other.substr(0, 6) == prefix) return other;
    }
    return {};
}

std::string FindNoteSetMap(FileSystem& fs, const std::string& root, const std::string& fallbackRoot,
                           const std::string& name) {
    std::string path = root + name + ".map";
    if (fs.Exists(path)) return path;
    path = fallbackRoot + name + ".map";
    return fs.Exists(path) ? path : std::string();
}

RebuildResult RebuildPresenceMap(EngineInterface& ops, const std::string& mapPath,
                                 const std::function<void(const std::string&)>& status) {
    RebuildResult result;
    FileSystem& fs = ops.HostPlatform().fs;
    FileLayer& files = ops.ModuleFiles();
    std::string moduleDir = mapPath.substr(0, mapPath.size() - 4);
    // No note may be written while the map is rebuilt without it.
    int error = 0;
    const std::unique_ptr<FileLock> lock = LockStore(fs, moduleDir, &error);
    if (!lock) {
        result.problem =
            StoreLockProblem(kStoreNotes, std::string(BaseName(moduleDir)), moduleDir, error);
        return result;
    }
    PresenceMap map;
    // An unreadable map starts afresh with kRadixCode50; a readable one keeps its code while its
    // bits are cleared.
    if (!ReadPresenceMap(fs, mapPath, map)) {
        map.path = mapPath;
        map.code = kRadixCode50;
    }
    map.ClearBits();
    for (int b = 0; b < kBlocks; ++b) {
        std::string dir = RecordDirectory(moduleDir, b);
        // VBDir is called with the pattern first, then with "" for each further match, until it
        // returns "".
        for (std::string name = files.VBDir(dir + "/v?????", 0, true); !name.empty();
             name = files.VBDir("", 0, false)) {
            std::string path = dir + "/" + name;
            if (status) status(path);
            VBFile* in = nullptr;
            if (!files.VBOpen(path, kTextRead, in)) continue;
            ++result.files;
            std::string line;
            while (files.VBLineInput(line, 255, in)) {
                if (IsKeyLine(line)) {
                    int key = KeyOfLine(line);
                    if (key != kEndKey && map.Set(key, true)) ++result.records;
                } else if (!line.empty() && line[0] != ' ') {
                    ++result.reported;
                    ops.ShowNumberedMessage(kMessageBadMapLine, path + " - " + line);
                }
            }
            files.VBClose(in);
        }
    }
    // Written whole beside the old map, then put in its place.
    PresenceMap fresh = map;
    fresh.path = OwnTemporaryName(map.path);
    // If the write or rename fails the temporary is removed, the old map stays, and ok is false.
    result.ok = WritePresenceMap(fs, fresh) && fs.Rename(fresh.path, map.path);
    if (!result.ok) fs.Remove(fresh.path);
    if (status) status("");
    return result;
}

std::string InterchangeName(NoteStore& store, int kind, int key) {
    // Other kinds use their letter and five digits; verse notes go through the current version's
    // abbreviated reference.
    if (kind != kStoreNotes) {
        if (!ValidStoreKey(kind, key, 0)) return {};
        return Upper(std::string(1, StorePrefix(kind)) + FiveDigits(key));
    }
    EngineInterface& ops = store.ops();
    if (!ops.VerseValid(key)) return {};
    ops.ReferenceOfVerse(key, kNameAbbrev);
    const ReferenceRecord& r = ops.CurrentReference();
    // The formatted reference is cut at its first blank to leave the book name: Genesis 1:1
    // abbreviated "Gen" gives "GEN1.1".
    std::string book = ops.FormatCurrentReference(kNameAbbrev);
    book = book.substr(0, book.find(' '));
    return Upper(book + std::to_string(r.chapter) + "." + std::to_string(r.verse));
}

int ExportFailedMessage(int kind) {
    switch (kind) {
        case kStoreGreek:
        case kStoreHebrew:
            return 922;
        case kStoreTopics:
            return 928;
        default:
            return 925;
    }
}

int RangeErrorMessage(int kind) {
    return ExportFailedMessage(kind) + 10;
}

int ParseRecordKey(NoteStore& store, int kind, const std::string& text) {
    if (kind == kStoreNotes) {
        // A reference in the current version; a non-positive verse becomes -1.
        int v = store.ops().ReferenceToVerse(text);
        return v > 0 ? v : -1;
    }
    RangeResult r =
        store.ops().ParseRange(text, kind <= kStoreHebrew ? kRangeStrongs : kRangeShort);
    if (!r.ok() || r.from != r.to) return -1;
    int key = r.from < 0 ? -r.from : r.from;
    return ValidStoreKey(kind, key, 0) ? key : -1;
}

RangeRun ImportExportRange(NoteStore& store, int kind, int index, const std::string& rangeText,
                           const std::string& folder, bool import, bool append,
                           const std::function<void(const std::string&)>& status) {
    TransferRequest request;
    request.kind = kind;
    request.index = index;
    request.rangeText = rangeText;
    request.folder = folder;
    request.import = import;
    request.append = append;
    // Utf8Records is false for every kind but verse notes, so other kinds always transfer in the
    // DOS set.
    request.charset = store.Utf8Records(kind, index) ? RecordCharset::Utf8 : RecordCharset::Dos;
    request.status = status;
    return TransferRange(store, request);
}

EditorFile ExportForEditing(NoteStore& store, int kind, int index, const std::string& keyText,
                            const std::string& workingDir) {
    EditorFile out;
    out.key = ParseRecordKey(store, kind, keyText);
    if (out.key < 0 || !store.ValidKey(kind, index, out.key)) {
        out.message = RangeErrorMessage(kind);
        return out;
    }
    out.path = JoinPath(workingDir, InterchangeName(store, kind, out.key));
    int code = store.ExportRecord(kind, index, out.key, out.path, false);
    // ExportRecord opened the destination before looking the record up, so a missing record leaves
    // an empty working file and no message.
    if (code != kExportOk && code != kExportNotFound) out.message = ExportFailedMessage(kind);
    return out;
}

}  // namespace velmora
