#pragma once
// The keyed record store shared by notes, lexicons, topics, image collections
// and the cross-reference module: finding a record, reading it line by line
// (from its file or from a text buffer whose lines are separated by 0x1F),
// writing it safely through a temporary file, exporting it, and the presence
// maps of note sets.
//
// Keys: lexicon, topic and image keys are used as they are; for kind 4 the
// key is a verse of the current version, stored under its record number
// (New Testament first).
//
// Writing goes through a temporary file of the writing process beside F
// (F.<process id>.$$$, platform/temporary_name.h) and keeps the old file as
// F.%%% until the new one is in place, all under the store's lock
// (notes/store_lock.h): two programs writing into one store take turns, and
// one that cannot have the lock in time writes nothing (kWriteInUse). A
// F.%%% found before a write is the previous contents of an interrupted
// commit: when F is missing it is put back; when F exists and is whole (it
// ends with "99999") the interrupted save had finished and the copy is
// removed; otherwise the copy is set aside (F.%%%.bad), said so, and the
// write goes on.
//
// Text a person writes is made safe first (PersonTextLines): line breaks
// inside a line split it, structure characters become blanks, and lone
// backslashes are doubled so that they read back as written. A write reports
// a failure only when the record was not written: the presence map follows,
// rebuilt from the records when it cannot be read or written.

#include <functional>
#include <string>
#include <vector>

#include "engine/engine_interface.h"
#include "notes/presence_map.h"

namespace velmora {

// Results of WriteRecord.
constexpr int kWriteOk = 0;
constexpr int kWriteInvalidKey = 1;
constexpr int kWriteNoTemporary = 2;
constexpr int kWriteCopyFailed = 3;
constexpr int kWriteCommitFailed = 7;
constexpr int kWriteMapFailed = 8;
constexpr int kWriteKeyLineFailed = 9;
constexpr int kWriteTextFailed = 12;
// The note set is read-only (a commentary of the library): nothing is written.
constexpr int kWriteReadOnly = 13;
// Another program is writing into the store (or its lock file cannot be
// used): nothing is written. LastWriteProblem() says which.
constexpr int kWriteInUse = 14;

// Results of ExportRecord.
constexpr int kExportOk = 0;
constexpr int kExportInvalidKey = 1;
constexpr int kExportNotOpened = 3;
constexpr int kExportNotFound = 4;
constexpr int kExportWriteError = 5;

class NoteStore {
  public:
    explicit NoteStore(EngineInterface& ops);
    ~NoteStore();
    NoteStore(const NoteStore&) = delete;
    NoteStore& operator=(const NoteStore&) = delete;

    // The engine the store reads the current version's facts and references from.
    EngineInterface& ops() { return ops_; }

    // The registered module (kind, index), null when there is none; the
    // index within kind 4 of the cross-reference module (-1: none).
    const StoreSlot* Module(int kind, int index) const {
        return ops_.RecordStores().Get(kind, index);
    }
    int CrossReferenceModule() const { return ops_.RecordStores().crossReferenceModule(); }

    // With diagnostics on, a malformed line shows "Invalid Note Format".
    void SetDiagnostics(bool on) { diagnostics_ = on; }
    // The reference written after "-" in the key line of a verse note.
    void SetReferenceFormatter(std::function<std::string(int verse)> f) {
        referenceOf_ = std::move(f);
    }
    // The display conversion applied to lines read without raw.
    void SetDisplayConversion(std::function<void(std::string&)> f) { toDisplay_ = std::move(f); }
    void ToDisplay(std::string& text) {
        if (toDisplay_) toDisplay_(text);
    }

    // The current version's highest verse and first New Testament verse.
    int MaxVerse();
    int NtStart();

    bool ValidKey(int kind, int index, int key);
    // The record number of a key (for kind 4 of a verse), -1 when invalid.
    int RecordOf(int kind, int index, int key);
    // The record number of a verse note of the current version.
    int NoteRecord(int verse);
    // The file that holds the key's record; false when the key is invalid.
    bool RecordFile(int kind, int index, int key, std::string& file);
    // Records per file of a module (for note sets from the presence map).
    int Radix(int kind, int index);

    // Moves the reader to the key's record; true when the record exists.
    bool RecordPosition(int kind, int index, int key);
    // Makes a text buffer (lines separated by 0x1F) the reader's source; its
    // lines are read as the text of one record.
    void OpenBuffer(const std::string& text);
    // Text line i (from 1) of the current record, with its leading blank;
    // false after the last line. Unless raw the line is wrapped in "||" and
    // converted for display.
    bool ReadRecordLine(int i, std::string& line, bool raw);
    void CloseRecord();
    // The key of the record the reader stands on (-1: none).
    int currentKey() const { return key_; }

    // All text lines of a record (raw, with their leading blank), at most maxLines.
    bool ReadRecord(int kind, int index, int key, std::vector<std::string>& lines,
                    size_t maxLines = SIZE_MAX);

    // True for a note set that may not be changed (its ".readonly" file).
    bool ReadOnly(int kind, int index);
    // True for a note set whose records are UTF-8 text (its ".utf8" file):
    // lines are read without the display conversion and written in pieces
    // that never cut a character in two.
    bool Utf8Records(int kind, int index);

    // Writes the lines of a text file as the record's text (see the codes above).
    int WriteRecord(int kind, int index, int key, const std::string& textFile, bool append);
    int WriteRecordLines(int kind, int index, int key, const std::vector<std::string>& text,
                         bool append);
    // Why the last write that failed did so, in words for a message (empty
    // when it gave no more than its code).
    const std::string& LastWriteProblem() const { return lastWriteProblem_; }
    // Writes the record's text lines, without their leading blank, to dest.
    int ExportRecord(int kind, int index, int key, const std::string& dest, bool append);

    // Replaces file F by the temporary file beside it, keeping F.%%% until
    // the new file is in place.
    bool Commit(const std::string& file, const std::string& temporary);

    // The presence map of note set `index` (kind 4), null when it has none.
    // A map file too short to read is rebuilt from the records first.
    PresenceMap* NoteMap(int index);
    // Rebuilds the presence map of note set `index` from its record files and
    // writes it whole (beside the old map, then renamed over it). Null when
    // it could not be written.
    PresenceMap* RepairNoteMap(int index);
    // True when the verse has a note in note set `index` (its presence bit).
    bool HasNote(int index, int verse);
    // Forgets the cached presence maps: the next look reads them from disk
    // again (another program may have written a note meanwhile).
    void ForgetNoteMaps() { maps_.Clear(); }
    PresenceMapCache& maps() { return maps_; }

  private:
    // Holds the store's lock for as long as it lives; a store that holds it
    // already (a write that rebuilds the map) takes it again at once.
    class WriteLock;
    friend class WriteLock;

    int WriteLocked(int kind, int index, int key, const std::vector<std::string>& text,
                    bool append);
    void RemoveLeftOverTemporaries(const std::string& file);
    bool ReadSourceLine(std::string& line);
    bool NextRecordLine(std::string& line);
    int RecoverInterruptedCommit(const std::string& file);
    bool CompleteRecordFile(const std::string& file);
    std::string NoteMapPath(int index);
    bool PrepareGeometry(int kind, int index);

    EngineInterface& ops_;
    PresenceMapCache maps_;
    std::string lastWriteProblem_;
    // The store whose lock this store holds, and how often it was taken.
    std::string lockedDirectory_;
    int lockDepth_ = 0;
    bool diagnostics_ = false;
    std::function<std::string(int)> referenceOf_;
    std::function<void(std::string&)> toDisplay_;

    // The record reader: one cursor over one source.
    VBFile* file_ = nullptr;
    std::string buffer_;
    size_t bufferPos_ = 0;
    bool fromBuffer_ = false;
    bool ended_ = true;  // the current record has no further line
    int lineCounter_ = 0;
    int key_ = -1;
    int kind_ = -1, index_ = -1, positionKey_ = -1;
    bool utf8_ = false;  // the current record is UTF-8 text
};

}  // namespace velmora
