#pragma once
// The note editor's document apart from its window: a record exported to
// its working file, or a plain text file, read into lines for the person and
// saved back. The person's lines are UTF-8; the file keeps the store's
// character set (notes/record_charset.h; a plain file is in code page 1252),
// and a character the set cannot hold is refused before anything is written.
// Saving writes the file beside the old one and renames it over,
// then writes the record back through the store's crash-safe write; a
// failure leaves the text with the person and says so.

#include <string>
#include <vector>

#include "notes/note_store.h"
#include "notes/record_charset.h"

namespace velmora {

// What an editor edits (NoteType): 0 Greek lexicon, 1 Hebrew lexicon, 2
// topics, 4 verse notes, 8 a plain text file.
constexpr int kEditPlainFile = 8;

struct EditorDocument {
    int type = kEditPlainFile;
    int set = 0;       // module index within its type
    int key = -1;      // the record's key (records only)
    std::string file;  // the working file, or the file edited
    RecordCharset charset = RecordCharset::Windows;  // the file's character set
};

// Why a save did not happen or did not finish.
enum class SaveFailure {
    None,
    Unstorable,  // a character the file's set cannot hold (line, column given)
    FileWrite,   // the file could not be written (the old one is whole)
    WriteBack,   // the record could not be written back (the working file stays)
};

struct EditorSave {
    SaveFailure failure = SaveFailure::None;
    int line = 0, column = 0;  // Unstorable: where (from 1)
    std::string refused;       // Unstorable: the character, named for a message
    int code = 0;              // WriteBack: the store's result
    std::string problem;       // WriteBack: why, in words, when the store said
    bool configuration = false;  // the file saved was the configuration file
};

// A file read for editing.
struct EditorLoad {
    std::vector<std::string> lines;  // as UTF-8
    // Why the file could not be read whole (naming it); empty when it was, or
    // when it does not exist yet. With a problem there are no lines.
    std::string problem;
};

class NoteEditorDocument {
  public:
    explicit NoteEditorDocument(NoteStore& store) : store_(store) {}

    // The file's lines as UTF-8 (none when it does not exist yet). Lines are
    // taken whole, however long; a file that is no regular file, is larger
    // than kPersonFileLimit or cannot be read to its end gives no lines and a
    // problem, so that nothing half-read is ever saved over it.
    EditorLoad Load(const EditorDocument& doc);
    // Saves the lines (trimmed, trailing empty lines dropped) into the
    // document's file, or into another file; with writeBack a record's file
    // is then written back as the record.
    EditorSave Save(const EditorDocument& doc, const std::vector<std::string>& lines,
                    bool writeBack, const std::string& otherFile = {});
    // Writes the lines as another record (Save As Note, Topic, Definition).
    EditorSave SaveAsRecord(const EditorDocument& target, const std::vector<std::string>& lines);

  private:
    EditorSave WriteFile(const std::string& file, RecordCharset charset,
                         const std::vector<std::string>& lines);

    NoteStore& store_;
};

}  // namespace velmora
