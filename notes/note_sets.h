#pragma once
// Note sets: their names, creating one (eleven record directories, the
// presence map, the configuration line), rebuilding the presence map from the
// record files, importing and exporting a range of records as one text file
// per record (named by its interchange name), and the editor's working file.

#include <functional>
#include <string>
#include <string_view>

#include "notes/note_store.h"
#include "notes/note_transfer.h"

namespace velmora {

constexpr size_t kNoteSetNameLength = 8;
constexpr int kMessageNoMap = 965;
constexpr int kMessageBadMapLine = 966;
constexpr int kMessageImportFailed = 931;
constexpr int kMessageNoteSetExists = 944;
constexpr int kMessageNoteSetNotCreated = 945;

// At most 8 characters; anything but a letter or a digit becomes "_".
std::string CleanNoteSetName(std::string_view name);

// The configuration line of a note set: 2n="<root><name>".
std::string NoteSetConfigLine(const std::string& root, const std::string& name);

// Registers a new note set with the configuration and the running program.
class NoteSetRegistrar {
  public:
    virtual ~NoteSetRegistrar() = default;
    virtual bool AddNoteSet(const std::string& configLine, const std::string& directory) = 0;
};

enum class CreateResult { Created, MapExists, Failed };

// Another note set under root whose record directories the new set would
// share (their names begin with the same six characters); "" when none.
std::string ClashingNoteSet(FileSystem& fs, const std::string& root, const std::string& name);

// Creates the note set `name` (already cleaned) under root (a directory
// prefix, normally ending in "/"): the eleven directories root + first six
// characters of the name + 00, 03, ... 30 (existing ones stay); then, unless
// root + name + ".map" exists, the map (3888 zero bytes and the radix code)
// and, unless rebuilding, the configuration line. A set whose directories
// hold no record files yet is marked as holding UTF-8 records
// (Utf8MarkerName); one whose records are there already keeps the DOS set. When the configuration
// line cannot be added the new map is removed again, so that the set can be
// created once the cause is mended.
CreateResult CreateNoteSet(FileLayer& files, const std::string& root, const std::string& name,
                           uint16_t radixCode, bool rebuild, NoteSetRegistrar* registrar);

// The map of a note set: root + name + ".map", else the same under
// fallbackRoot (the program directory's "bible/" folder); "" when neither exists.
std::string FindNoteSetMap(FileSystem& fs, const std::string& root, const std::string& fallbackRoot,
                           const std::string& name);

struct RebuildResult {
    bool ok = false;
    int files = 0;     // record files read
    int records = 0;   // key lines seen
    int reported = 0;  // lines reported with message 966
    std::string problem;  // why the map was not written (another writer holds the set)
};

// Rebuilds the presence map at mapPath from the record files of its note set
// (every "v" file in the eleven directories): each key line sets its
// record's bit; any other line that does not begin with a blank is reported
// with message 966 and "<file> - <line>". The map's radix code is kept.
// status receives each file name, then "".
RebuildResult RebuildPresenceMap(EngineInterface& ops, const std::string& mapPath,
                                 const std::function<void(const std::string&)>& status);

// The file name a record goes by outside the store, in upper case: the kind
// letter and five digits ("G00123"), or for verse notes the book's short name,
// the chapter, "." and the verse ("GEN1.1"). Empty for an invalid key.
std::string InterchangeName(NoteStore& store, int kind, int key);

// Messages of a target kind: the export that cannot create its file, and the
// invalid key or range (lexicons 922/932, notes 925/935, topics 928/938).
int ExportFailedMessage(int kind);
int RangeErrorMessage(int kind);

// TransferRange (notes/note_transfer.h) with records in the DOS character
// set, or UTF-8 for a set whose records are UTF-8.
RangeRun ImportExportRange(NoteStore& store, int kind, int index, const std::string& rangeText,
                           const std::string& folder, bool import, bool append,
                           const std::function<void(const std::string&)>& status);

// Reads a typed key of the kind: a reference for verse notes, a number
// otherwise; -1 when it is not a valid key.
int ParseRecordKey(NoteStore& store, int kind, const std::string& text);

struct EditorFile {
    int message = 0;   // 0 or the message to show
    std::string path;  // the working file
    int key = -1;
};

// The editor's start: the key text read, the record exported to its working
// file (workingDir + interchange name); a record that does not exist yet
// gives an empty working file.
EditorFile ExportForEditing(NoteStore& store, int kind, int index, const std::string& keyText,
                            const std::string& workingDir);

}  // namespace velmora
