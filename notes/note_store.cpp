/*
 * Reads and writes keyed records of the store kinds held as text files, and keeps each note set's
 * presence map in step. RecordOf and RecordFile locate a record; RecordPosition and ReadRecordLine
 * then read it through one cursor (file or buffer, line counter, end flag) that CloseRecord
 * resets. WriteRecordLines takes the store lock and calls WriteLocked, which copies the record
 * file to a temporary with the new text spliced in and commits by renames, keeping the old file as
 * F.%%% until the new one is in place. A map that cannot follow is rebuilt from the records.
 */
#include "notes/note_store.h"

#include <algorithm>
#include <cerrno>

#include "engine/verse_alignment.h"
#include "notes/record_format.h"
#include "notes/store_keys.h"
#include "notes/store_lock.h"
#include "platform/error_text.h"
#include "platform/path_util.h"
#include "platform/set_aside.h"
#include "platform/temporary_name.h"

namespace velmora {
namespace {

// Lines of record files are copied whole, however long a hand-edited line is.
constexpr size_t kCopyCapacity = size_t{1} << 24;
// Lines read for display: a blank and 254 characters.
constexpr size_t kReadCapacity = kRecordTextWidth + 1;

// "F could not be written: the disk is full".
std::string WriteProblem(const std::string& file, int32_t error) {
    // An error code of 0 is reported as EIO, so a failure is never described without a reason.
    return file + " could not be written: " + FailureReason(error != 0 ? error : EIO);
}

bool HasNonBlank(const std::string& line) {
    return line.find_first_not_of(' ') != std::string::npos;
}

}  // namespace

// Holds the store's file lock for one set while it lives, re-entrantly: a nested lock on the same
// directory only raises lockDepth_, so RepairNoteMap called from WriteLocked does not lock the set
// twice.
class NoteStore::WriteLock {
  public:
    WriteLock(NoteStore& store, int kind, int index) : store_(store) {
        const StoreSlot* slot = store.Module(kind, index);
        if (!slot) return;
        directory_ = slot->directory;
        if (store.lockDepth_ > 0 && store.lockedDirectory_ == directory_) {
            ++store.lockDepth_;
            counted_ = held_ = true;
            return;
        }
        int error = 0;
        lock_ = LockStore(store.ops_.HostPlatform().fs, directory_, &error);
        if (!lock_) {
            problem_ = StoreLockProblem(kind, slot->shortName, directory_, error);
            return;
        }
        held_ = true;
        // A lock on a second directory while another is counted is held but not counted, so
        // lockedDirectory_ keeps naming the first.
        if (store.lockDepth_ == 0) {
            store.lockedDirectory_ = directory_;
            store.lockDepth_ = 1;
            counted_ = true;
        }
    }
    ~WriteLock() {
        // Only counted locks lower the depth; the last clears the directory, and lock_ is released
        // with the object.
        if (counted_ && --store_.lockDepth_ == 0) store_.lockedDirectory_.clear();
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    bool held() const { return held_; }
    const std::string& problem() const { return problem_; }

  private:
    NoteStore& store_;
    std::string directory_;
    std::unique_ptr<FileLock> lock_;
    std::string problem_;
    bool held_ = false;
    bool counted_ = false;
};

NoteStore::NoteStore(EngineInterface& ops) : ops_(ops) {}

NoteStore::~NoteStore() {
    CloseRecord();
}

int NoteStore::MaxVerse() {
    return ops_.Header().verseCount();
}
int NoteStore::NtStart() {
    return ops_.Header().ntStart();
}

bool NoteStore::ValidKey(int kind, int index, int key) {
    if (!ops_.RecordStores().Get(kind, index)) return false;
    // Note keys are verses of the current version, 1..MaxVerse; other kinds defer to
    // ValidStoreKey.
    if (kind == kStoreNotes) return key >= 1 && key <= MaxVerse();
    return ValidStoreKey(kind, key, MaxVerse());
}

int NoteStore::RecordOf(int kind, int index, int key) {
    if (!ValidKey(kind, index, key)) return -1;
    return kind == kStoreNotes ? NoteRecord(key) : key;
}

int NoteStore::NoteRecord(int verse) {
    // A whole Bible keys its notes by the standard numbering of the verse's
    // reference, so a note is found again from every version, however each
    // numbers its verses.
    const VersionHeader& h = ops_.Header();
    // Only a version with the standard number of books is mapped; a verse ToStandardVerse cannot
    // place (0) falls back to the version's own numbering.
    if (h.BookCount() == kStandardBooks) {
        if (const int standard = ToStandardVerse(h, verse)) {
            return VerseToRecord(standard, kStandardVerses, kStandardNtStart);
        }
    }
    return VerseToRecord(verse, MaxVerse(), NtStart());
}

bool NoteStore::PrepareGeometry(int kind, int index) {
    StoreSlot* slot = ops_.RecordStores().Get(kind, index);
    if (!slot) return false;
    // The radix is read from the set's presence map once per slot and cached; with no map the
    // default is used.
    if (!slot->radixKnown) {
        PresenceMap* map = maps_.Get(ops_.HostPlatform().fs, PresenceMapName(slot->directory));
        slot->radix = map ? map->Radix() : kDefaultRadix;
        slot->radixKnown = true;
    }
    return true;
}

int NoteStore::Radix(int kind, int index) {
    if (!PrepareGeometry(kind, index)) return 0;
    return ops_.RecordStores().Get(kind, index)->radix;
}

bool NoteStore::RecordFile(int kind, int index, int key, std::string& file) {
    int record = RecordOf(kind, index, key);
    if (record < 0 || !PrepareGeometry(kind, index)) return false;
    const StoreSlot* slot = ops_.RecordStores().Get(kind, index);
    file = StoreFileName(slot->directory, kind, record, slot->radix, slot->blockSize);
    return true;
}

// ---- reading ----

void NoteStore::CloseRecord() {
    // ended_ true makes NextRecordLine fail until RecordPosition or OpenBuffer starts a record.
    if (file_) ops_.ModuleFiles().VBClose(file_);
    file_ = nullptr;
    fromBuffer_ = false;
    buffer_.clear();
    bufferPos_ = 0;
    ended_ = true;
    lineCounter_ = 0;
    key_ = -1;
    utf8_ = false;
}

bool NoteStore::ReadSourceLine(std::string& line) {
    if (fromBuffer_) {
        // bufferPos_ passes the size after the last line: "a\nb" yields "a" then "b", while "a\n"
        // yields "a" then one empty line; lines are cut to kReadCapacity.
        if (bufferPos_ > buffer_.size()) return false;
        size_t end = buffer_.find(kBufferLineSeparator, bufferPos_);
        if (end == std::string::npos) end = buffer_.size();
        line = buffer_.substr(bufferPos_, std::min(end - bufferPos_, kReadCapacity));
        bufferPos_ = end + 1;
        return true;
    }
    if (!file_) return false;
    return ops_.ModuleFiles().VBLineInput(line, kReadCapacity, file_);
}

bool NoteStore::RecordPosition(int kind, int index, int key) {
    CloseRecord();
    std::string name;
    int record = RecordOf(kind, index, key);
    if (record < 0 || !RecordFile(kind, index, key, name)) return false;
    kind_ = kind;
    index_ = index;
    positionKey_ = key;
    utf8_ = Utf8Records(kind, index);
    if (!ops_.ModuleFiles().VBOpen(name, kTextRead, file_)) {
        // A commit that failed halfway left the previous contents in F.%%%.
        file_ = nullptr;
        if (!ops_.ModuleFiles().VBOpen(name + ".%%%", kTextRead, file_)) {
            file_ = nullptr;
            return false;
        }
    }
    std::string line;
    // Keys run in ascending order (WriteLocked inserts before the first larger key), so a larger
    // key means the record is absent.
    while (ReadSourceLine(line)) {
        if (!IsKeyLine(line)) continue;
        int k = KeyOfLine(line);
        if (k == record) {
            key_ = k;
            ended_ = false;
            return true;
        }
        if (k > record) break;
    }
    CloseRecord();
    return false;
}

void NoteStore::OpenBuffer(const std::string& text) {
    CloseRecord();
    buffer_ = text;
    bufferPos_ = 0;
    fromBuffer_ = true;
    ended_ = false;
    // kind_ -1 keeps a later rewind from reopening a file position.
    kind_ = -1;
}

bool NoteStore::NextRecordLine(std::string& line) {
    if (ended_) return false;
    if (!ReadSourceLine(line)) {
        ended_ = true;
        return false;
    }
    // An empty line counts as blank text; a line starting with anything else ends the record, and
    // only a non-key one is warned about, and only when diagnostics_ is set.
    if (line.empty()) line.push_back(' ');
    if (line[0] != ' ') {
        if (!IsKeyLine(line) && diagnostics_) {
            ops_.HostPlatform().messages.Show(MessageKind::Warning, "", "Invalid Note Format");
        }
        ended_ = true;
        return false;
    }
    NormaliseEscapes(line);
    ++lineCounter_;
    return true;
}

bool NoteStore::ReadRecordLine(int i, std::string& line, bool raw) {
    line.clear();
    if (i < 1) return false;
    // Reading is forward only: asking for line i at or before the current one restarts the record,
    // so ascending reads cost one pass.
    if (i <= lineCounter_) {
        // Going back: read the record again from its start.
        if (fromBuffer_) {
            // Copied first because OpenBuffer's CloseRecord clears buffer_.
            std::string text = buffer_;
            OpenBuffer(text);
        } else if (kind_ < 0 || !RecordPosition(kind_, index_, positionKey_)) {
            return false;
        }
    }
    std::string next;
    while (lineCounter_ < i) {
        if (!NextRecordLine(next)) return false;
    }
    line = next;
    if (!raw) {
        // The display form is wrapped in "||" and, for DOS-set records only, passed through
        // toDisplay_.
        line = "||" + line + "||";
        if (toDisplay_ && !utf8_) toDisplay_(line);
    }
    return true;
}

bool NoteStore::ReadRecord(int kind, int index, int key, std::vector<std::string>& lines,
                           size_t maxLines) {
    lines.clear();
    if (!RecordPosition(kind, index, key)) return false;
    std::string line;
    // maxLines caps the lines kept; an existing empty record still returns true with no lines.
    while (lines.size() < maxLines &&
           ReadRecordLine(static_cast<int>(lines.size()) + 1, line, true)) {
        lines.push_back(line);
    }
    CloseRecord();
    return true;
}

// ---- writing ----

bool NoteStore::Commit(const std::string& file, const std::string& temporary) {
    FileSystem& fs = ops_.HostPlatform().fs;
    // F is renamed to F.%%% before the temporary takes its name, so either F or F.%%% holds the
    // old contents until the new file is in place.
    const std::string previous = file + ".%%%";
    // An earlier copy is never deleted here (see RecoverInterruptedCommit).
    if (fs.Exists(previous)) return false;
    // A failed rename stops the commit only while F is still there.
    if (fs.Exists(file) && !fs.Rename(file, previous) && fs.Exists(file)) {
        fs.Remove(temporary);
        return false;
    }
    if (fs.Rename(temporary, file)) {
        fs.Remove(previous);
        return true;
    }
    // The temporary is removed only when the old contents are back in F.
    if (fs.Exists(previous) && fs.Rename(previous, file)) fs.Remove(temporary);
    return false;
}

int NoteStore::RecoverInterruptedCommit(const std::string& file) {
    FileSystem& fs = ops_.HostPlatform().fs;
    const std::string previous = file + ".%%%";
    // No F.%%% means no interrupted save; F.%%% alone is renamed back to F.
    if (!fs.Exists(previous)) return kWriteOk;
    if (!fs.Exists(file)) return fs.Rename(previous, file) ? kWriteOk : kWriteCommitFailed;
    // Both are there: the save was cut off after its last rename or before
    // its first. A whole F (it ends with "99999") is the finished save, and
    // removing the copy finishes it as the commit would have.
    if (CompleteRecordFile(file) && fs.Remove(previous)) return kWriteOk;
    // Otherwise F.%%% is moved aside under a new name, since Commit refuses to run while it
    // exists.
    const std::string kept = SetAsideFile(fs, previous);
    if (kept.empty()) {
        ops_.HostPlatform().messages.Show(
            MessageKind::Warning, "",
            "An earlier save of " + file + " did not finish, and its previous contents in " +
                previous + " could not be moved aside; the record is not saved.");
        return kWriteCommitFailed;
    }
    ops_.HostPlatform().messages.Show(
        MessageKind::Warning, "",
        "An earlier save of " + file + " did not finish. Its previous contents are kept in " +
            kept + ".");
    return kWriteOk;
}

// Complete means read to the end without error, with the last non-empty line the end key line.
bool NoteStore::CompleteRecordFile(const std::string& file) {
    FileLayer& files = ops_.ModuleFiles();
    VBFile* in = nullptr;
    if (!files.VBOpen(file, kTextRead, in)) return false;
    std::string line, last;
    while (files.VBLineInput(line, kCopyCapacity, in)) {
        if (!line.empty()) last = line;
    }
    const bool readOk = in->lastResult == 0;
    files.VBClose(in);
    return readOk && IsKeyLine(last) && KeyOfLine(last) == kEndKey;
}

bool NoteStore::ReadOnly(int kind, int index) {
    const StoreSlot* slot = Module(kind, index);
    return kind == kStoreNotes && slot != nullptr &&
           ops_.HostPlatform().fs.Exists(ReadOnlyMarkerName(slot->directory));
}

bool NoteStore::Utf8Records(int kind, int index) {
    const StoreSlot* slot = Module(kind, index);
    // Only note sets can be UTF-8 or read-only; both are marked by files in the set's directory.
    return kind == kStoreNotes && slot != nullptr &&
           ops_.HostPlatform().fs.Exists(Utf8MarkerName(slot->directory));
}

int NoteStore::WriteRecord(int kind, int index, int key, const std::string& textFile, bool append) {
    lastWriteProblem_.clear();
    if (!ValidKey(kind, index, key)) return kWriteInvalidKey;
    if (ReadOnly(kind, index)) return kWriteReadOnly;
    FileLayer& files = ops_.ModuleFiles();
    VBFile* src = nullptr;
    if (!files.VBOpen(textFile, kTextRead, src)) return kWriteTextFailed;
    std::vector<std::string> text;
    std::string line;
    while (files.VBLineInput(line, kCopyCapacity, src)) text.push_back(line);
    bool readOk = src->lastResult == 0;
    files.VBClose(src);
    if (!readOk) return kWriteTextFailed;
    return WriteRecordLines(kind, index, key, text, append);
}

int NoteStore::WriteRecordLines(int kind, int index, int key,
                                const std::vector<std::string>& personText, bool append) {
    lastWriteProblem_.clear();
    if (RecordOf(kind, index, key) < 0) return kWriteInvalidKey;
    if (ReadOnly(kind, index)) return kWriteReadOnly;
    // Taken after the cheap checks and held through WriteLocked, including any map repair it does.
    WriteLock lock(*this, kind, index);
    if (!lock.held()) {
        lastWriteProblem_ = lock.problem();
        return kWriteInUse;
    }
    return WriteLocked(kind, index, key, PersonTextLines(personText), append);
}

void NoteStore::RemoveLeftOverTemporaries(const std::string& file) {
    // Under the lock no other writer has a temporary file of this one: any
    // found was left by a writer that was stopped.
    FileSystem& fs = ops_.HostPlatform().fs;
    const std::string dir(DirName(file));
    const std::string_view base = BaseName(file);
    for (const DirEntry& e : fs.List(dir)) {
        if (e.isDirectory) continue;
        // Both this program's temporary names for the file and its ".$$$" name are removed.
        if (IsTemporaryNameOf(e.name, base) || e.name == std::string(base) + ".$$$") {
            fs.Remove(JoinPath(dir, e.name));
        }
    }
}

int NoteStore::WriteLocked(int kind, int index, int key, const std::vector<std::string>& text,
                           bool append) {
    std::string name;
    int record = RecordOf(kind, index, key);
    if (record < 0 || !RecordFile(kind, index, key, name)) return kWriteInvalidKey;
    CloseRecord();  // the reader must not hold the file being replaced
    const bool utf8 = Utf8Records(kind, index);
    // A save cut short earlier is settled first; Commit would otherwise refuse while F.%%%
    // remains.
    int recovered = RecoverInterruptedCommit(name);
    if (recovered != kWriteOk) return recovered;
    RemoveLeftOverTemporaries(name);

    FileLayer& files = ops_.ModuleFiles();
    FileSystem& fs = ops_.HostPlatform().fs;
    files.ForceDirectories(std::string(DirName(name)));
    VBFile* in = nullptr;
    bool haveOld = files.VBOpen(name, kTextRead, in);
    // A missing file just means a new one; a file that exists but cannot be opened stops the write
    // so its other records are not lost.
    if (!haveOld && fs.Exists(name)) {  // there but unreadable
        lastWriteProblem_ = FileLayer::ReadProblem(name, files.lastOpenResult());
        return kWriteCopyFailed;
    }
    const std::string temporary = OwnTemporaryName(name);
    VBFile* out = nullptr;
    if (!files.VBOpen(temporary, kTextWrite, out)) {
        if (in) files.VBClose(in);
        lastWriteProblem_ = WriteProblem(name, files.lastOpenResult());
        return kWriteNoTemporary;
    }
    // On failure a read problem is reported before a write problem, both files are closed and the
    // temporary removed, leaving F untouched.
    auto fail = [&](int code) {
        lastWriteProblem_ = in && in->lastResult != 0
                                ? FileLayer::ReadProblem(name, in->lastResult)
                                : WriteProblem(name, out->lastResult);
        if (in) files.VBClose(in);
        files.VBClose(out);
        fs.Remove(temporary);
        return code;
    };

    // Verse-note key lines also carry referenceOf_'s text for the key when that callback is set;
    // other kinds get none.
    std::string keyLine = MakeKeyLine(
        record, kind == kStoreNotes && referenceOf_ ? referenceOf_(key) : std::string());
    bool anyText = false;
    // RecordPieceEnd splits long lines into record-sized pieces, and an empty line still writes
    // one stored line; anyText notes any non-blank piece, which decides the presence bit.
    auto writeNewText = [&]() {
        for (const std::string& t : text) {
            // Longer lines than a record line holds go on in further lines.
            size_t pos = 0;
            do {
                const size_t end = RecordPieceEnd(t, pos, utf8);
                std::string piece = t.substr(pos, end - pos);
                pos = end;
                if (HasNonBlank(piece)) anyText = true;
                if (!files.VBPrint(StoredTextLine(piece), out)) return false;
            } while (pos < t.size());
        }
        return true;
    };

    // The old file is copied line by line; the record goes in at its own key or before the first
    // larger one, so keys stay ascending.
    bool inserted = false;
    bool sawEnd = false;
    std::string line;
    bool pending = false;  // `line` holds a line read ahead
    for (;;) {
        if (!pending) {
            if (!haveOld || !files.VBLineInput(line, kCopyCapacity, in)) break;
        }
        pending = false;
        if (IsKeyLine(line) && !inserted) {
            int k = KeyOfLine(line);
            if (k == record && k != kEndKey) {
                // Appending keeps the old key line; replacing writes the new one.
                if (!files.VBPrint(append ? line : keyLine, out)) return fail(kWriteKeyLineFailed);
                // The old text lines: kept when appending, dropped when replacing.
                while (files.VBLineInput(line, kCopyCapacity, in)) {
                    if (IsKeyLine(line)) {
                        // The key line that ended the old text stays in line and is handled on the
                        // next pass without another read.
                        pending = true;
                        break;
                    }
                    if (!append) continue;
                    // Kept old text counts toward anyText, so appending nothing to a note leaves
                    // its bit on.
                    if (line.size() > 1 && HasNonBlank(line.substr(1))) anyText = true;
                    if (!files.VBPrint(line, out)) return fail(kWriteCopyFailed);
                }
                if (in->lastResult != 0) return fail(kWriteCopyFailed);
                if (!writeNewText()) return fail(kWriteTextFailed);
                inserted = true;
                continue;
            }
            // A larger key means the record was absent: it is inserted here, then that key line is
            // copied as usual.
            if (k > record) {
                if (!files.VBPrint(keyLine, out)) return fail(kWriteKeyLineFailed);
                if (!writeNewText()) return fail(kWriteTextFailed);
                inserted = true;
            }
        }
        if (IsKeyLine(line) && KeyOfLine(line) == kEndKey) sawEnd = true;
        if (!files.VBPrint(line, out)) return fail(kWriteCopyFailed);
    }
    if (haveOld && in->lastResult != 0) return fail(kWriteCopyFailed);
    if (!inserted) {
        if (!files.VBPrint(keyLine, out)) return fail(kWriteKeyLineFailed);
        if (!writeNewText()) return fail(kWriteTextFailed);
    }
    // The end key is added when the old file lacked one, so every file written here ends with it,
    // as CompleteRecordFile expects.
    if (!sawEnd && !files.VBPrint(FiveDigits(kEndKey), out)) return fail(kWriteCopyFailed);
    if (in) files.VBClose(in);
    if (!files.VBClose(out)) {
        lastWriteProblem_ = WriteProblem(name, files.lastCloseResult());
        fs.Remove(temporary);
        return kWriteCopyFailed;
    }
    // The presence bit goes on before the commit and off after it, so that
    // an interruption in between never hides a note that is there.
    PresenceMap* map = nullptr;
    bool mapOk = true;
    // Only note sets other than the cross-reference module have presence maps to update.
    const bool tracked = kind == kStoreNotes && index != ops_.RecordStores().crossReferenceModule();
    if (tracked) {
        // Read afresh: another program may have changed it since it was cached.
        maps_.Close(NoteMapPath(index));
        map = NoteMap(index);
        // An unreadable map is rebuilt now; the lock is already held, so RepairNoteMap's WriteLock
        // nests.
        if (!map) map = RepairNoteMap(index);
    }
    const bool wasOn = map && map->Test(record);
    if (map && anyText && !wasOn) {
        map->Set(record, true);
        mapOk = WritePresenceByte(fs, *map, record);
    }
    // If the commit fails, a bit just set is cleared again, since F kept its old contents.
    if (!Commit(name, temporary)) {
        if (map && anyText && !wasOn) {
            map->Set(record, false);
            WritePresenceByte(fs, *map, record);
        }
        lastWriteProblem_ = name + " could not be replaced by its new copy";
        return kWriteCommitFailed;
    }
    // The bit goes off only after the commit, once the record surely holds no text.
    if (map && !anyText && wasOn) {
        map->Set(record, false);
        mapOk = WritePresenceByte(fs, *map, record) && mapOk;
    }
    // The note is saved: a map that could not follow is rebuilt from the
    // records, and failing that rebuilt at its next reading.
    if (tracked && (!map || !mapOk) && !RepairNoteMap(index)) maps_.Close(NoteMapPath(index));
    return kWriteOk;
}

std::string NoteStore::NoteMapPath(int index) {
    const StoreSlot* slot = ops_.RecordStores().Get(kStoreNotes, index);
    return slot ? PresenceMapName(slot->directory) : std::string();
}

PresenceMap* NoteStore::RepairNoteMap(int index) {
    const StoreSlot* slot = ops_.RecordStores().Get(kStoreNotes, index);
    // The map is rebuilt from nothing by scanning every record file of the set, with the slot's
    // radix naming the files.
    if (!slot || !PrepareGeometry(kStoreNotes, index)) return nullptr;
    // A writer must not set a bit while the map is rebuilt without it.
    WriteLock lock(*this, kStoreNotes, index);
    if (!lock.held()) return nullptr;
    FileSystem& fs = ops_.HostPlatform().fs;
    FileLayer& files = ops_.ModuleFiles();
    PresenceMap map;
    map.path = PresenceMapName(slot->directory);
    map.code = RadixCodeFor(slot->radix);
    // Whatever a damaged map still holds of its radix code is kept.
    if (auto f = fs.Open(map.path, OpenMode::Read)) {
        uint8_t code[2];
        if (f->ReadAt(code, 2, presence_map_layout::kCodeOffset) == 2) {
            map.code = static_cast<uint16_t>(code[0] | (code[1] << 8));
        }
        f->Close();
    }
    // Records run from 0 to the smaller of the verse count and the map's capacity; consecutive
    // records share a file, so each file is opened once, when its name changes.
    const int last = std::min(MaxVerse(), presence_map_layout::kMaxRecord);
    std::string previous;
    for (int record = 0; record <= last; ++record) {
        const std::string file =
            StoreFileName(slot->directory, kStoreNotes, record, slot->radix, slot->blockSize);
        if (file == previous) continue;
        previous = file;
        VBFile* in = nullptr;
        if (!files.VBOpen(file, kTextRead, in)) {
            // A file left only as F.%%% by an interrupted commit still counts.
            if (!files.VBOpen(file + ".%%%", kTextRead, in)) continue;
        }
        std::string line;
        int key = -1;
        // A bit is set only for a record with a blank-led, non-blank text line, as WriteLocked
        // judges anyText; key > 0 skips text before the first key line.
        while (files.VBLineInput(line, kCopyCapacity, in)) {
            if (IsKeyLine(line)) {
                key = KeyOfLine(line);
            } else if (key > 0 && line.size() > 1 && line[0] == ' ' &&
                       HasNonBlank(line.substr(1))) {
                map.Set(key, true);
            }
        }
        files.VBClose(in);
    }
    // Written whole beside the old map, then put in its place.
    PresenceMap fresh = map;
    fresh.path = OwnTemporaryName(map.path);
    if (!WritePresenceMap(fs, fresh) || !fs.Rename(fresh.path, map.path)) {
        fs.Remove(fresh.path);
        return nullptr;
    }
    // The cached copy is dropped so the map returned is the one just written.
    maps_.Close(map.path);
    return maps_.Get(fs, map.path);
}

int NoteStore::ExportRecord(int kind, int index, int key, const std::string& dest, bool append) {
    if (!ValidKey(kind, index, key)) return kExportInvalidKey;
    FileLayer& files = ops_.ModuleFiles();
    VBFile* out = nullptr;
    // The destination is opened before the record is looked up, so a missing record still leaves
    // it created, or appended to with nothing.
    if (!files.VBOpen(dest, append ? kTextAppend : kTextWrite, out)) return kExportNotOpened;
    if (!RecordPosition(kind, index, key)) {
        files.VBClose(out);
        return kExportNotFound;
    }
    std::string line;
    bool ok = true;
    // As the person edits it: a backslash as written is one backslash again.
    for (int i = 1; ok && ReadRecordLine(i, line, true); ++i) {
        ok = files.VBPrint(PlainRecordText(line.substr(1)), out);
    }
    CloseRecord();
    if (!files.VBClose(out)) ok = false;
    return ok ? kExportOk : kExportWriteError;
}

// ---- presence ----

PresenceMap* NoteStore::NoteMap(int index) {
    const StoreSlot* slot = ops_.RecordStores().Get(kStoreNotes, index);
    if (!slot) return nullptr;
    FileSystem& fs = ops_.HostPlatform().fs;
    const std::string path = PresenceMapName(slot->directory);
    PresenceMap* map = maps_.Get(fs, path);
    // A map cut short (or lost) is rebuilt from the records it describes.
    if (!map && fs.KindOf(path) == EntryKind::Regular) map = RepairNoteMap(index);
    return map;
}

bool NoteStore::HasNote(int index, int verse) {
    // Verses outside the current version never have notes; others are looked up by record, which
    // for a standard-book version is the standard number.
    if (verse < 1 || verse > MaxVerse()) return false;
    PresenceMap* map = NoteMap(index);
    return map && map->Test(NoteRecord(verse));
}

}  // namespace velmora
