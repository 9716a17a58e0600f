/*
 * Moves notes filed under a verse other than the one their key line names to that verse's record.
 * RenumberNotes walks the presence map's set bits, reads each record file once through
 * KeyReferences, and compares each key with StandardVerseOfKeyReference of its reference. It
 * copies every file a move touches into a new backup folder, empties all misfiled records, then
 * writes the held lines at their targets.
 */
#include "notes/note_renumbering.h"

#include <map>
#include <set>

#include "engine/file_layer.h"
#include "engine/verse_alignment.h"
#include "notes/record_format.h"
#include "notes/store_keys.h"
#include "platform/path_util.h"

namespace velmora {
namespace {

constexpr size_t kKeyLineCapacity = 4096;

// One to four digits only: "12" gives 12, while "", "12a" and "12345" give 0.
int Number(std::string_view text) {
    if (text.empty() || text.size() > 4) return 0;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The key lines of a record file: record number -> the reference after "-".
std::map<int, std::string> KeyReferences(FileLayer& files, const std::string& file) {
    std::map<int, std::string> out;
    VBFile* in = nullptr;
    if (!files.VBOpen(file, kTextRead, in)) return out;
    std::string line;
    while (files.VBLineInput(line, kKeyLineCapacity, in)) {
        // Only a key line of seven or more characters with "-" at index 5 names a reference, kept
        // from index 6 on.
        if (!IsKeyLine(line) || line.size() < 7 || line[5] != '-') continue;
        out[KeyOfLine(line)] = line.substr(6);
    }
    files.VBClose(in);
    return out;
}

}  // namespace

int StandardVerseOfKeyReference(std::string_view reference) {
    // "Name chapter.verse": the name may hold blanks ("1 John 3.16").
    const size_t blank = reference.find_last_of(' ');
    if (blank == std::string_view::npos) return 0;
    // The last blank splits name from place: "1 John 3.16" gives "1 John" and "3.16".
    const std::string_view place = reference.substr(blank + 1);
    const size_t dot = place.find_first_of(".:");
    if (dot == std::string_view::npos) return 0;
    VerseAddress a;
    a.book = StandardBookOfName(reference.substr(0, blank));
    a.chapter = Number(place.substr(0, dot));
    a.verse = Number(place.substr(dot + 1));
    return a.valid() ? StandardVerseAt(a) : 0;
}

NoteRenumbering RenumberNotes(NoteStore& store, int index, const std::string& backupRoot) {
    NoteRenumbering out;
    const StoreSlot* slot = store.Module(kStoreNotes, index);
    if (!slot || store.ReadOnly(kStoreNotes, index)) return out;
    // Key references are compared as standard verse numbers, so this needs a standard-numbered
    // version.
    if (!StandardNumbered(store.ops().Header())) {
        out.ok = false;
        out.error = "no version in the standard numbering to read the notes with";
        return out;
    }
    FileLayer& files = store.ops().ModuleFiles();
    FileSystem& fs = store.ops().HostPlatform().fs;
    // Every record file of the set, read once.
    struct Misfiled {
        int verse;   // where it is
        int target;  // where it was written
        std::string reference;
    };
    std::vector<Misfiled> misfiled;
    const PresenceMap* map = store.NoteMap(index);
    if (!map) return out;
    // The files that hold notes, each read once: the map's bits tell which.
    std::set<std::string> filesSeen;
    for (int record = 1; record <= kStandardVerses; ++record) {
        if (!map->Test(record)) continue;
        const int verse = RecordToVerse(record, kStandardVerses, kStandardNtStart);
        std::string file;
        // Many records share a file; filesSeen keeps each file from being read twice.
        if (!store.RecordFile(kStoreNotes, index, verse, file) || !filesSeen.insert(file).second) {
            continue;
        }
        for (const auto& [key, reference] : KeyReferences(files, file)) {
            const int at = RecordToVerse(key, kStandardVerses, kStandardNtStart);
            const int target = StandardVerseOfKeyReference(reference);
            // Misfiled means record and reference both resolve, differ, and the record's map bit
            // is on; a key line naming no reference gives target 0 and stays put.
            if (at > 0 && target > 0 && target != at && map->Test(key)) {
                misfiled.push_back({at, target, reference});
            }
        }
    }
    if (misfiled.empty()) return out;

    // The files that will change, copied first.
    const std::string setName(BaseName(WithoutTrailingSlash(slot->directory)));
    out.backup = JoinPath(backupRoot, setName + ".before-renumbering");
    // A taken name gets a counter: ".before-renumbering.2", then ".3", until a free one is found.
    for (int n = 2; fs.Exists(out.backup); ++n) {
        out.backup = JoinPath(backupRoot, setName + ".before-renumbering." + std::to_string(n));
    }
    std::set<std::string> touched;
    for (const Misfiled& m : misfiled) {
        for (int verse : {m.verse, m.target}) {
            std::string file;
            if (store.RecordFile(kStoreNotes, index, verse, file)) touched.insert(file);
        }
    }
    touched.insert(PresenceMapName(slot->directory));
    if (!fs.CreateDirectory(out.backup)) {
        out.ok = false;
        out.error = "cannot create " + out.backup;
        return out;
    }
    for (const std::string& file : touched) {
        if (!fs.Exists(file)) continue;
        const std::string copy = JoinPath(
            out.backup, std::string(BaseName(DirName(file))) + "-" + std::string(BaseName(file)));
        if (!files.CopyFile(file, copy)) {
            out.ok = false;
            out.error = "cannot copy " + file + " into " + out.backup;
            return out;
        }
    }

    // Read every misfiled note, empty its record, then write each where it
    // belongs: a note it lands on keeps its text first.
    struct Held {
        const Misfiled* from;
        std::vector<std::string> lines;
    };
    std::vector<Held> held;
    for (const Misfiled& m : misfiled) {
        Held h{&m, {}};
        // An unreadable record is left out: neither emptied nor written.
        if (!store.ReadRecord(kStoreNotes, index, m.verse, h.lines)) continue;
        for (std::string& line : h.lines) {
            if (!line.empty() && line[0] == ' ') line.erase(0, 1);
        }
        held.push_back(std::move(h));
    }
    // All sources are emptied before any target is written: with A moving to B and B to C, writing
    // into B first would let B's emptying wipe A's lines.
    for (const Held& h : held) {
        const int code = store.WriteRecordLines(kStoreNotes, index, h.from->verse, {}, false);
        if (code != kWriteOk) {
            out.ok = false;
            out.error = "the note filed under " + h.from->reference + " could not be moved (code " +
                        std::to_string(code) + "); the backup is in " + out.backup;
            return out;
        }
    }
    for (const Held& h : held) {
        const bool append = store.HasNote(index, h.from->target);
        const int code =
            store.WriteRecordLines(kStoreNotes, index, h.from->target, h.lines, append);
        if (code != kWriteOk) {
            out.ok = false;
            out.error = "the note on " + h.from->reference + " could not be written (code " +
                        std::to_string(code) + "); its text is in " + out.backup;
            // A failure here leaves earlier moves done and later notes emptied at their sources,
            // their text still in the backup.
            return out;
        }
        out.moved.push_back(h.from->reference + ": moved from " +
                            StandardReferenceText(h.from->verse) +
                            (append ? " (after the note already there)" : ""));
    }
    return out;
}

}  // namespace velmora
