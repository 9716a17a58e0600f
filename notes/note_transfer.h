#pragma once
// Import and export of a range of records, one text file per record named by
// its interchange name (notes/note_sets.h), in a folder.
//
// The files are UTF-8 text; the records keep their store's character set
// (notes/record_charset.h). Export writes each record that exists, its text
// lines without their leading blank. Import writes each file of the range
// that exists as its record (replacing or appending) and deletes the file
// once its record is written. Before anything is written, import reads every
// file of the range whole and converts it: a file that cannot be read to its
// end, or a character the store cannot keep, stops the run with nothing
// written. A write that fails part-way stops at that record: the records
// before it are written (their files gone), it and the ones after it are
// unchanged, and the result says how many were written.

#include <functional>
#include <string>

#include "notes/note_store.h"
#include "notes/record_charset.h"

namespace velmora {

// Messages of a run besides the range errors (932, 935, 938) and 931.
constexpr int kMessageImportUnreadable = 940;
constexpr int kMessageCharacterRefused = 941;
constexpr int kMessageReadOnlySet = 942;
constexpr int kMessageExportFailed = 943;

struct TransferRequest {
    int kind = kStoreNotes;
    int index = 0;
    std::string rangeText;
    std::string folder;
    bool import = false;
    bool append = false;  // import: after the old text instead of replacing it
    RecordCharset charset = RecordCharset::Dos;
    // Receives "Impt NAME" or "Expt NAME" before each record, then "".
    std::function<void(const std::string&)> status;
};

struct RangeRun {
    int message = 0;     // 0: every record done
    std::string detail;  // the range text, the file, or the record and the count
    std::string reason;  // what is wrong with a range of verses that was refused
    int done = 0;        // records imported or exported
    int total = 0;       // records (import: files) the range holds
};

RangeRun TransferRange(NoteStore& store, const TransferRequest& request);

// The parts of a run, as TransferRange uses them.
// Reads an import file whole and converts it; false with the run's message.
bool ReadImportFile(FileLayer& files, const std::string& path, RecordCharset charset,
                    std::vector<std::string>& lines, RangeRun& run);

}  // namespace velmora
